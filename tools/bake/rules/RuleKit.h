// What the rule tables are made of: a rule's wording with its check, and the faults that name their place.
#pragma once

#include "bake/rules/Content.h"

#include <span>

namespace bake {

class Faults {
public:
    explicit Faults(std::string rule) : m_rule(std::move(rule)) {}

    /// The rule is broken at `place`; `detail` says how, with the value found.
    void at(const std::string& place, const std::string& detail = {});
    void atRow(const Table& table, std::size_t row, const std::string& detail = {});
    /// Records a fault at the row when `holds` is false.
    void expectRow(bool holds, const Table& table, std::size_t row, const std::string& detail = {});

    std::vector<std::string> take() { return std::move(m_messages); }

private:
    std::string m_rule;
    std::vector<std::string> m_messages;
};

struct Rule {
    const char* says;
    void (*check)(const Content& content, Faults& faults);
};

std::span<const Rule> tableRules();
std::span<const Rule> mapRules();

/// A number as a message writes it: 2.5, 480.
std::string shown(double number);
std::string is(double number);

inline constexpr int kFirstLevel = 0;
inline constexpr int kLastLevel = 39;
inline constexpr int kDefenceMap = 50;
inline constexpr int kFirstBoss = 101;
inline constexpr int kLastBoss = 105;

/// The campaign's level and map of "wave_level_N.json" or "map_0_N.tmx", or -1.
int levelOf(const std::string& file);

} // namespace bake
