/*
 * Runs the rule tables over the content and turns what they find into messages. brokenRules() goes
 * through the table rules and then the map rules, gives each check a fresh Faults and gathers its
 * messages in order. checkRules() reads the content for it and puts each message into the bake's
 * report as an error.
 */
#include "bake/rules/Rules.h"

#include "bake/Bake.h"
#include "bake/rules/RuleKit.h"

#include <regex>
#include <sstream>

namespace bake {

void Faults::at(const std::string& place, const std::string& detail)
{
    m_messages.push_back(place + ": " + m_rule + (detail.empty() ? "" : " (" + detail + ")"));
}

void Faults::atRow(const Table& table, std::size_t row, const std::string& detail)
{
    at(table.name() + ": row " + std::to_string(row + 1), detail);
}

void Faults::expectRow(bool holds, const Table& table, std::size_t row, const std::string& detail)
{
    if (!holds) {
        atRow(table, row, detail);
    }
}

std::string shown(double number)
{
    std::ostringstream text;
    text << number;
    return text.str();
}

std::string is(double number)
{
    return "is " + shown(number);
}

int levelOf(const std::string& file)
{
    static const std::regex kNumbered(R"((wave_level_|map_0_)(\d+)\.(json|tmx))");
    std::smatch match;
    // The whole name must match, so a name with a folder in front gives -1.
    return std::regex_match(file, match, kNumbered) ? std::stoi(match[2]) : -1;
}

std::vector<std::string> brokenRules(const Content& content)
{
    std::vector<std::string> messages;
    for (const std::span<const Rule> rules : {tableRules(), mapRules()}) {
        for (const Rule& rule : rules) {
            Faults faults(rule.says);
            // The faults are declared outside the try, so those recorded before a throw are kept,
            // the exception's text joins them, and the next rule still runs.
            try {
                rule.check(content, faults);
            } catch (const std::exception& error) {
                faults.at(error.what());
            }
            for (std::string& message : faults.take()) {
                messages.push_back(std::move(message));
            }
        }
    }
    return messages;
}

void checkRules(Bake& bake)
{
    // A source without the level table is not the game's, such as a test's few drawings.
    if (!exists(bake.source / "tables" / "level.json")) {
        return;
    }
    bake.report.attempt("tables", [&] {
        for (const std::string& message : brokenRules(readContent(bake.source / "tables", bake.maps))) {
            bake.report.error(message);
        }
    });
}

} // namespace bake
