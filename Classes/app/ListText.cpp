/*
 * Cuts packed lists into pieces of text and reads them as numbers; splitInts joins splitList and
 * leadingInt.
 */
#include "app/ListText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

std::vector<std::string> splitList(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> splitInts(std::string_view text, char separator)
{
    std::vector<int> values;
    for (const std::string& piece : splitList(text, separator)) {
        // "11&23&" gives 11, 23 and 0, as the empty last piece counts too.
        values.push_back(leadingInt(piece));
    }
    return values;
}

int leadingInt(const std::string& text)
{
    // Too large a number is held at the int limit: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}
