// The texts that describe skills and items quote the tables' own figures, so a table that is tuned and a text that is
// not are caught here. Each case names the figures that its text shows, and the text may show no others.
#include "bake/core/Xml.h"
#include "bake/rules/Content.h"

#include <gmock/gmock.h>

#include <functional>
#include <regex>
#include <set>

namespace {

using Figures = std::set<double>;

// Holds both sides of the comparison, the tables and the texts, read once from the source content
// folder. The lookups are const, so that one instance serves each case in turn, and the named
// helpers below all end in cell().
class Sources {
public:
    Sources() : m_content(bake::readContent(VALE_SOURCE_DIR "/content/tables", {}))
    {
        // The document lives only as long as this constructor, so keys and texts are copied into
        // m_strings. A key that occurs twice keeps its last text, and a string element without
        // text is stored as an empty one.
        const pugi::xml_document document = bake::parseXml(bake::readFile(VALE_SOURCE_DIR "/content/strings.xml"));
        for (const pugi::xml_node node : document.child("strings").children("string")) {
            m_strings[node.attribute("key").value()] = node.text().get();
        }
    }

    // A key that strings.xml lacks makes at() throw, which ends the whole test at that case. A
    // missing table row, by contrast, only records a failure in cell().
    const std::string& text(const std::string& key) const { return m_strings.at(key); }

    /// The cell of the first row that holds `keys`; a missing row fails the case rather than the whole test.
    double cell(const char* table, std::initializer_list<std::pair<const char*, double>> keys, const char* column) const
    {
        const bake::Table& rows = m_content.table(table);
        const auto row = rows.find(keys);
        if (!row) {
            ADD_FAILURE() << table << " lacks a row that the texts quote";
            // The failure is already recorded, so this value only lets the case run on. It can't
            // match a text by itself, because numbersIn() reads no minus sign.
            return -1;
        }
        return rows.number(*row, column);
    }

    /// The hero skill table at level 0, and the first row of its upgrades, which each level adds again.
    double hero(int skill, const char* column) const { return cell("heroskill.json", {{"skillId", skill}}, column); }
    // Only the row for level 1 is read, so the later upgrade rows are not compared with the text.
    double heroStep(int skill, const char* column) const
    {
        return cell("hero_skillUpgrade.json", {{"skillId", skill}, {"level", 1}}, column);
    }
    // The row needs both keys, since each boss, 101 to 105, has two skills that the texts
    // describe.
    double boss(int monster, int skill, const char* column) const
    {
        return cell("monsterSkill.json", {{"monster", monster}, {"skill", skill}}, column);
    }
    // One upgrade row serves both skills of a boss. The cases quote its value2 for the first skill
    // and its value5 for the second.
    double bossStep(int monster, const char* column) const
    {
        return cell("boss_skillUpgrade.json", {{"boss", monster}, {"level", 1}}, column);
    }
    // The kinds follow the text keys: 1 is arrow, 2 is soldier and 3 is bomb. The number is the
    // last part of the key, so statueinfo_bomb_4 reads kind 3, number 4.
    double statue(int kind, int number, const char* column) const
    {
        return cell("towerSkill.json", {{"towerKind", kind}, {"skillNumber", number}}, column);
    }

private:
    bake::Content m_content;
    std::map<std::string, std::string> m_strings;
};

// Collects the distinct figures of a text. As the result is a set, their order and repeats don't
// count: "120% for 2.5 s, then 120%" gives 2.5 and 120. Signs and units are skipped, and a
// thousands separator would split a number, so "1,500" would give 1 and 500.
Figures numbersIn(const std::string& text)
{
    // The fraction is optional but needs a digit after the point, so a figure that closes a
    // sentence, as in "lasts 3.", is read as 3. The pattern is static because compiling a regex
    // for each text would be wasteful.
    static const std::regex number{R"(\d+(\.\d+)?)"};
    Figures found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match) {
        found.insert(std::stod(match->str()));
    }
    return found;
}

// Ties a text's key to the figures it must show. The figures are a function rather than a ready
// set, so that the tables are read when the test runs and not while the static array is set up.
struct Case {
    const char* key;
    std::function<Figures(const Sources&)> figures;
};

// The void lasts a fixed time before its skill levels; the code holds it, not a table.
constexpr double kVoidSeconds = 5;
// An arrow tower's rolls run from 1 to 100: the volley starts at a roll of at least its figure, the deadeye shot and
// the soldiers' dodge below theirs, the others at or below theirs.
constexpr double kRolls = 100;

// Both sides are compared as whole sets, so a case must list every figure of its text, and two
// figures that happen to be equal count as one. Hero skill ids run on through the heroes, three to
// each: hero_skillinfo_4_2 is skill 3 * 3 + 2 = 11. The value columns mean different things from
// skill to skill, so the right ones must be picked case by case.
const Case kCases[] = {
    {"hero_skillinfo_1_1",
     [](const Sources& s) {
         return Figures{s.hero(1, "value2"), s.hero(1, "value1"), s.heroStep(1, "value1")};
     }},
    {"hero_skillinfo_1_2",
     [](const Sources& s) {
         return Figures{s.hero(2, "value1"), s.hero(2, "value2"), s.heroStep(2, "value1")};
     }},
    {"hero_skillinfo_1_3",
     [](const Sources& s) {
         return Figures{s.hero(3, "value1"), s.hero(3, "value2"), s.heroStep(3, "value1")};
     }},
    {"hero_skillinfo_2_1",
     [](const Sources& s) {
         return Figures{s.hero(4, "value1"), s.hero(4, "value2"), s.heroStep(4, "value1")};
     }},
    {"hero_skillinfo_2_2",
     [](const Sources& s) {
         return Figures{s.hero(5, "value1"), s.hero(5, "value2"), s.heroStep(5, "value1")};
     }},
    {"hero_skillinfo_2_3",
     [](const Sources& s) {
         return Figures{s.hero(6, "value2"), s.hero(6, "value1"), s.heroStep(6, "value1")};
     }},
    {"hero_skillinfo_3_1",
     [](const Sources& s) {
         return Figures{s.hero(7, "value1"), s.hero(7, "value2"), s.heroStep(7, "value1")};
     }},
    {"hero_skillinfo_3_2",
     [](const Sources& s) {
         // The step comes from the upgrade's value1 although the skill's own value1 is not quoted,
         // so the columns of the two tables need not pair up.
         return Figures{s.hero(8, "value2"), s.hero(8, "value3"), s.heroStep(8, "value1")};
     }},
    {"hero_skillinfo_3_3",
     [](const Sources& s) {
         return Figures{s.hero(9, "value2"), kVoidSeconds, s.heroStep(9, "value1")};
     }},
    {"hero_skillinfo_4_1",
     [](const Sources& s) {
         return Figures{s.hero(10, "value2"), s.hero(10, "value1"), s.heroStep(10, "value1")};
     }},
    // The blow is the attack itself plus the skill's share of it.
    {"hero_skillinfo_4_2",
     [](const Sources& s) {
         // With a value2 of 50, the text must say 150.
         return Figures{100 + s.hero(11, "value2"), s.heroStep(11, "value1")};
     }},
    {"hero_skillinfo_4_3",
     [](const Sources& s) {
         return Figures{s.hero(12, "value1"), s.hero(12, "value2"), s.heroStep(12, "value1")};
     }},
    {"hero_skillinfo_5_1",
     [](const Sources& s) {
         // Two columns grow with the level here, so the text quotes a step for each.
         return Figures{s.hero(13, "value1"), s.hero(13, "value2"), s.heroStep(13, "value2"), s.heroStep(13, "value1")};
     }},
    {"hero_skillinfo_5_2",
     [](const Sources& s) {
         return Figures{s.hero(14, "value1"), s.hero(14, "value3"), s.heroStep(14, "value1")};
     }},
    {"hero_skillinfo_5_3",
     [](const Sources& s) {
         return Figures{s.hero(15, "value2"), s.heroStep(15, "value1")};
     }},

    {"boss_skillinfo_1_1",
     [](const Sources& s) {
         return Figures{s.boss(101, 1, "amount"), s.bossStep(101, "value2")};
     }},
    {"boss_skillinfo_1_2",
     [](const Sources& s) {
         return Figures{s.boss(101, 2, "amount"), s.boss(101, 2, "duration"), s.bossStep(101, "value5")};
     }},
    {"boss_skillinfo_2_1",
     [](const Sources& s) {
         return Figures{s.boss(102, 1, "amount"), s.bossStep(102, "value2")};
     }},
    {"boss_skillinfo_2_2",
     [](const Sources& s) {
         return Figures{s.boss(102, 2, "duration"), s.bossStep(102, "value5")};
     }},
    {"boss_skillinfo_3_1",
     [](const Sources& s) {
         return Figures{s.boss(103, 1, "duration"), s.boss(103, 1, "amount"), s.bossStep(103, "value2")};
     }},
    {"boss_skillinfo_3_2",
     [](const Sources& s) {
         // The table holds a fraction and the text a percentage. Rounding is needed because the
         // comparison is exact: 100 * 0.29 comes out just below 29 in floating point and would not
         // equal the 29 read from the text.
         return Figures{std::round(100 * s.boss(103, 2, "amount")), s.boss(103, 2, "duration"),
                        s.bossStep(103, "value5")};
     }},
    {"boss_skillinfo_4_1",
     [](const Sources& s) {
         return Figures{s.boss(104, 1, "duration"), s.boss(104, 1, "amount"), s.bossStep(104, "value2")};
     }},
    {"boss_skillinfo_4_2",
     [](const Sources& s) {
         return Figures{s.boss(104, 2, "duration"), s.bossStep(104, "value5")};
     }},
    {"boss_skillinfo_5_1",
     [](const Sources& s) {
         return Figures{s.boss(105, 1, "amount"), s.bossStep(105, "value2")};
     }},
    {"boss_skillinfo_5_2",
     [](const Sources& s) {
         return Figures{s.boss(105, 2, "amount"), s.bossStep(105, "value5")};
     }},

    // A statue's second and third skills need a tower of that level, which the text names.
    {"statueinfo_arrow_1", [](const Sources& s) { return Figures{s.statue(1, 1, "value")}; }},
    {"statueinfo_arrow_2",
     [](const Sources& s) {
         // The roll succeeds at or below the figure, so the chance is quoted as it stands: a
         // figure of 10 covers the rolls 1 to 10, which is 10 in 100.
         return Figures{2, s.statue(1, 2, "chance"), s.statue(1, 2, "duration"), s.statue(1, 2, "value")};
     }},
    {"statueinfo_arrow_3",
     [](const Sources& s) {
         return Figures{3, s.statue(1, 3, "chance"), s.statue(1, 3, "duration")};
     }},
    {"statueinfo_arrow_4",
     [](const Sources& s) {
         // The volley succeeds from its figure up to 100, both included. A figure of 91 covers the
         // rolls 91 to 100, and 100 + 1 - 91 gives the 10 that the text shows. The number of shots
         // in the text is one above the table's count.
         return Figures{kRolls + 1 - s.statue(1, 4, "chance"), s.statue(1, 4, "count") + 1, s.statue(1, 4, "value")};
     }},
    {"statueinfo_arrow_5",
     [](const Sources& s) {
         // The roll must be below the figure, so a figure of 6 covers only the rolls 1 to 5 and
         // the text says 5. The soldiers' dodge is converted in the same way.
         return Figures{s.statue(1, 5, "chance") - 1, s.statue(1, 5, "value")};
     }},
    {"statueinfo_soldier_1", [](const Sources& s) { return Figures{s.statue(2, 1, "count")}; }},
    {"statueinfo_soldier_2",
     [](const Sources& s) {
         return Figures{2, s.statue(2, 2, "value")};
     }},
    {"statueinfo_soldier_3",
     [](const Sources& s) {
         return Figures{3, s.statue(2, 3, "value")};
     }},
    {"statueinfo_soldier_4", [](const Sources& s) { return Figures{s.statue(2, 4, "count")}; }},
    {"statueinfo_soldier_5", [](const Sources& s) { return Figures{s.statue(2, 5, "chance") - 1}; }},
    {"statueinfo_bomb_1", [](const Sources& s) { return Figures{s.statue(3, 1, "count")}; }},
    {"statueinfo_bomb_2",
     [](const Sources& s) {
         return Figures{2, s.statue(3, 2, "count")};
     }},
    {"statueinfo_bomb_3",
     [](const Sources& s) {
         return Figures{3, s.statue(3, 3, "count")};
     }},
    {"statueinfo_bomb_4",
     [](const Sources& s) {
         return Figures{s.statue(3, 4, "chance"), s.statue(3, 4, "value"), s.statue(3, 4, "duration")};
     }},
    {"statueinfo_bomb_5",
     [](const Sources& s) {
         return Figures{s.statue(3, 5, "chance"), s.statue(3, 5, "duration"), s.statue(3, 5, "value")};
     }},

    {"item_5001",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5001}}, "value")};
     }},
    {"item_5002",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5002}}, "value")};
     }},
    {"item_5003",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5003}}, "value")};
     }},
    {"item_5011",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5011}}, "value")};
     }},
    {"item_5012",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5012}}, "value")};
     }},
    {"item_5013",
     [](const Sources& s) {
         return Figures{s.cell("item_info.json", {{"item", 5013}}, "value")};
     }},
    {"item_3001",
     [](const Sources& s) {
         // The table counts seconds and the text hours, so 28800 is quoted as 8. The cell is a
         // double, so part hours survive the division: 5400 gives 1.5.
         return Figures{s.cell("diamondStore.json", {{"item", 3001}}, "shieldSeconds") / 3600};
     }},
    {"item_3002",
     [](const Sources& s) {
         return Figures{s.cell("diamondStore.json", {{"item", 3002}}, "shieldSeconds") / 3600};
     }},
    {"item_3003",
     [](const Sources& s) {
         return Figures{s.cell("diamondStore.json", {{"item", 3003}}, "shieldSeconds") / 3600};
     }},
    {"item_7001",
     [](const Sources& s) {
         // These items are described by the number of boxes, which the store's table holds, unlike
         // the 50xx items, whose value is in item_info.json.
         return Figures{s.cell("diamondStore.json", {{"item", 7001}}, "boxes")};
     }},
    {"item_7002",
     [](const Sources& s) {
         return Figures{s.cell("diamondStore.json", {{"item", 7002}}, "boxes")};
     }},
    {"item_7003",
     [](const Sources& s) {
         return Figures{s.cell("diamondStore.json", {{"item", 7003}}, "boxes")};
     }},
};

// Reads the sources once and checks each case with EXPECT rather than ASSERT, so that one run
// lists all the texts that have drifted from their tables.
TEST(SkillTexts, QuoteTheFiguresOfTheirTables)
{
    const Sources sources;
    for (const Case& entry : kCases) {
        // The sets are compared exactly, without a tolerance, so a derived figure must come out as
        // the very number that the text spells. The key and the text are printed because the sets
        // alone would not tell which text is meant.
        EXPECT_EQ(numbersIn(sources.text(entry.key)), entry.figures(sources))
            << entry.key << ": " << sources.text(entry.key);
    }
}

} // namespace
