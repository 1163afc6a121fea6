#include "Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace {

constexpr std::size_t NameWidth = 44;
constexpr std::size_t ColumnWidth = 48;

struct Row {
    std::string name;
    /// By column; a title's row has no name.
    std::vector<std::string> values;
};

std::vector<std::string> headings;
std::vector<Row> rows;
/// Where the current column's next title or figure goes.
std::size_t nextRow = 0;

void add(const std::string& name, const std::string& value)
{
    if (nextRow == rows.size()) {
        rows.push_back({name, {}});
    }
    Row& row = rows[nextRow++];
    row.values.resize(headings.size());
    row.values.back() = value;
}

std::string padded(std::string text, std::size_t width)
{
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

} // namespace

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

std::string seconds(double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3f s", value);
    return text.data();
}

std::string countOf(std::size_t part, std::size_t whole)
{
    return std::to_string(part) + " of " + std::to_string(whole);
}

void startColumn(const std::string& heading)
{
    headings.push_back(heading);
    nextRow = 0;
}

void printTitle(const std::string& title)
{
    add("", title);
}

void printFigure(const std::string& name, const std::string& value)
{
    add("  " + name, value);
}

void printColumns()
{
    std::cout << padded("", NameWidth);
    for (const auto& heading : headings) {
        std::cout << padded(heading, ColumnWidth);
    }
    std::cout << '\n';
    for (const auto& [name, values] : rows) {
        if (name.empty()) {
            std::cout << '\n' << values.front() << '\n';
            continue;
        }
        std::cout << padded(name, NameWidth);
        for (const auto& value : values) {
            std::cout << padded(value, ColumnWidth);
        }
        std::cout << '\n';
    }
    std::cout << std::flush;
}
