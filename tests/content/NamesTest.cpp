// Every name that the game's code spells out is in the baked content: pictures, files, layouts and their widgets,
// armatures with their animations and events, and strings. A name that the code puts together at run time, with a
// number or a prefix, is asked for by the tests of its screen instead. Every id of the sound tables has its sound.
#include "bake/core/Json.h"
#include "bake/core/Xml.h"
#include "bake/rules/Content.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace {

using Names = std::set<std::string, std::less<>>;

/// What the baked content holds, by kind.
struct Baked {
    Names pictures;
    Names files;
    Names widgets;
    Names armatures;
    /// By armature.
    std::map<std::string, Names> animations;
    Names events;
    Names strings;
};

void addWidgets(const bake::Json& widget, Names& names)
{
    if (const bake::Json* name = bake::member(widget, "name")) {
        names.insert(bake::textOf(*name));
    }
    for (const bake::Json* child : bake::itemsAt(widget, "children")) {
        addWidgets(*child, names);
    }
}

void addArmatures(const bake::Json& file, Baked& baked)
{
    for (const bake::Json* armature : bake::itemsAt(file, "armatures")) {
        const std::string name = bake::textAt(*armature, "name");
        baked.armatures.insert(name);
        for (const bake::Json* animation : bake::itemsAt(*armature, "animations")) {
            baked.animations[name].insert(bake::textAt(*animation, "name"));
            for (const bake::Json* event : bake::itemsAt(*animation, "events")) {
                baked.events.insert(bake::textAt(*event, "name"));
            }
        }
    }
}

void addAttributes(const std::string& file, const char* path, Names& names)
{
    const pugi::xml_document document = bake::parseXml(bake::readFile(file));
    for (const pugi::xpath_node node : document.select_nodes(path)) {
        names.insert(node.attribute().value());
    }
}

Baked bakedContent()
{
    Baked baked;
    const bake::Path folder = VALE_CONTENT_DIR;
    for (const bake::Path& file : bake::listFiles(folder, "")) {
        const std::string name = file.filename().string();
        baked.files.insert(name);
        if (name.ends_with(".plist")) {
            addAttributes(file, "//frame/@name", baked.pictures);
        } else if (name.ends_with(".ExportJson") || name.ends_with("UI_1.json") || name == "UI_choosePlayer_1.json") {
            const bake::JsonDocument document = bake::readJson(file);
            bake::member(document, "armatures") ? addArmatures(document, baked) : addWidgets(document, baked.widgets);
        }
    }
    addAttributes(folder / "pictures.xml", "//picture/@name", baked.pictures);
    addAttributes(folder / "strings.xml", "//string/@key", baked.strings);
    return baked;
}

/// The game's sources without their include lines, which name headers rather than content.
std::string gameSources()
{
    std::string text;
    for (const char* suffix : {".cpp", ".h"}) {
        for (const bake::Path& file : bake::listFiles(VALE_SOURCE_DIR "/Classes", suffix)) {
            text += std::regex_replace(bake::readFile(file), std::regex("#include [^\n]*"), "");
        }
    }
    return text;
}

std::vector<std::smatch> matchesOf(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

/// A kind of name, told by its shape: a literal of that shape must be one of `names`.
struct Kind {
    const char* what;
    const char* shape;
    std::function<bool(const Baked&, const std::string&)> has;
};

bool in(const Names& names, const std::string& name)
{
    return names.contains(name);
}

const Kind kKinds[] = {
    {"picture", R"([A-Za-z][\w/-]*\.(png|jpg))",
     [](const Baked& b, const std::string& n) { return in(b.pictures, n); }},
    {"file", R"([A-Za-z][\w/]*\.(ExportJson|json|tmx|fnt|plist|wav))",
     [](const Baked& b, const std::string& n) { return in(b.files, bake::Path(n).filename().string()); }},
    {"widget",
     R"((Button|Image|Label|AtlasLabel|BitmapLabel|ListView|Panel|ScrollView|PageView|TextField|CheckBox|LoadingBar|Slider|ProgressBar)_\w+)",
     [](const Baked& b, const std::string& n) { return in(b.widgets, n); }},
    {"event", R"(on[A-Za-z]\w*)", [](const Baked& b, const std::string& n) { return in(b.events, n); }},
    {"string",
     R"((confirm|teach|story|mail|honor_level|degree|monster_name|monster_ins|monster_atktype|monster_enemy|hero_name|hero_ins|boss_name|boss_ins|hero_skillinfo|boss_skillinfo|statueinfo|build_name|task|reward|tip)_\w+|mainherotip)",
     [](const Baked& b, const std::string& n) { return in(b.strings, n); }},
    // An armature is loaded by the name of its file and found by its own; the two are mostly the same.
    {"armature",
     R"((anim|changjing|ui|pvp)_\w+|Boss_skill_effect_\d+|Hero_Skill_Effect_\d+|BossMonster_\d|NeutralBoss_\d|hero_\d\w*|monster_\d+(_\w+)?)",
     [](const Baked& b, const std::string& n) {
         return in(b.armatures, n) || in(b.files, n + ".ExportJson") || in(b.strings, n) || in(b.pictures, n);
     }},
};

/// Literals of a name's shape that are not names of the content.
const std::map<std::string, std::string> kNotContent{
    {"resVersion.json", "comes with a downloaded package"},
};

TEST(Names, ThatTheCodeSpellsOutAreInTheContent)
{
    const Baked baked = bakedContent();
    const std::string sources = gameSources();
    Names optional;
    for (const std::smatch& call : matchesOf(sources, std::regex(R"re(findOptional\(\s*"([^"]+)")re"))) {
        optional.insert(call[1]);
    }

    std::vector<std::string> missing;
    Names literals;
    for (const std::smatch& literal : matchesOf(sources, std::regex(R"re("((?:[^"\\\n]|\\.)*)")re"))) {
        literals.insert(literal[1]);
    }
    for (const Kind& kind : kKinds) {
        const std::regex shape(kind.shape);
        for (const std::string& literal : literals) {
            if (std::regex_match(literal, shape) && !kind.has(baked, literal) && !optional.contains(literal) &&
                !kNotContent.contains(literal)) {
                missing.push_back(std::string(kind.what) + " " + literal);
            }
        }
    }
    // Animations are plain words, so only those that name their armature, or are played by their whole name, count.
    for (const std::smatch& look :
         matchesOf(sources, std::regex(R"re((?:makeArmature\(|ArmatureLook\s*\w*\s*\{)\s*"(\w+)",\s*"(\w+)")re"))) {
        const auto animations = baked.animations.find(look[1].str());
        if (animations == baked.animations.end() || !animations->second.contains(look[2].str())) {
            missing.push_back("animation " + look[1].str() + ":" + look[2].str());
        }
    }
    for (const std::smatch& play : matchesOf(sources, std::regex(R"re(\b(?:play|playIfNotCurrent)\(\s*"(\w+)")re"))) {
        if (std::ranges::none_of(baked.animations,
                                 [&](const auto& armature) { return armature.second.contains(play[1].str()); })) {
            missing.push_back("animation " + play[1].str());
        }
    }
    // A message of the confirm dialog is shown by its id, some with a value, and one in two parts.
    Names messages;
    const std::string ids = bake::readFile(VALE_SOURCE_DIR "/Classes/app/ConfirmId.h");
    for (const std::smatch& id : matchesOf(ids, std::regex(R"(constexpr int \w+ = (\d+);)"))) {
        messages.insert("confirm_" + id[1].str() + (id[1] == "67" ? "_0" : ""));
    }
    const std::tuple<int, int, int> kWithValues[] = {{33, 1, 9},  {43, 1, 3}, {44, 1, 3}, {45, 1, 3}, {46, 1, 4},
                                                     {52, 1, 10}, {58, 1, 4}, {59, 1, 4}, {60, 1, 4}};
    for (const auto& [id, first, last] : kWithValues) {
        for (int value = first; value <= last; ++value) {
            messages.insert("confirm_" + std::to_string(id) + "_" + std::to_string(value));
        }
    }
    for (const std::string& message : messages) {
        if (!baked.strings.contains(message)) {
            missing.push_back("string " + message);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(Names, EverySoundOfTheFourTablesIsThere)
{
    const std::map<std::string, std::vector<std::pair<int, int>>> kIdRanges{
        {"music_uiMusic.json", {{2, 4}, {7, 31}}},
        {"music_roleMusic.json", {{1, 32}}},
        {"music_bulletMusic.json", {{1, 7}}},
        {"music_monsterMusic.json", {{1, 11}, {20, 35}, {40, 50}, {101, 105}}},
    };
    for (const auto& [file, ranges] : kIdRanges) {
        const bake::Table table(file, bake::readFile(VALE_CONTENT_DIR "/music/" + file));
        std::size_t ids = 0;
        for (const auto& [first, last] : ranges) {
            for (int id = first; id <= last; ++id, ++ids) {
                const auto row = table.find({{"id", id}});
                ASSERT_TRUE(row) << file << " has no sound " << id;
                const bake::Path sound = VALE_CONTENT_DIR "/music/" + table.text(*row, "file");
                EXPECT_TRUE(exists(sound) && file_size(sound) > 0) << file << ": " << id << ": " << sound;
            }
        }
        EXPECT_EQ(table.size(), ids) << file << " has ids that nothing plays";
    }
}

} // namespace
