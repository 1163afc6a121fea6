#include "Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace {

constexpr int NameWidth = 44;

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

void printTitle(const std::string& title)
{
    std::cout << '\n' << title << '\n';
}

void printFigure(const std::string& name, const std::string& value)
{
    std::string padded = "  " + name;
    padded.resize(std::max<std::size_t>(padded.size() + 1, NameWidth), ' ');
    std::cout << padded << value << '\n' << std::flush;
}
