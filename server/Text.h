// The lists that messages carry as text, such as "2,3,1,4&101,1,0,0&".
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The entries of a list separated by '&', which may also end in one.
std::vector<std::string_view> entriesOf(std::string_view list);
/// The fields of an entry. Rejects the request unless there are exactly `count`.
std::vector<std::string_view> fieldsOf(std::string_view entry, char separator, std::size_t count);
/// Nothing unless all of `text` is one decimal number.
std::optional<int> parseNumber(std::string_view text);
/// Rejects the request unless `text` is a number from `least` to `most`.
int numberWithin(std::string_view text, int least, int most);

std::string join(std::span<const int> numbers, char separator);
/// "1,2,3"
std::string commaList(std::initializer_list<int> numbers);

/// The number of characters, or nothing if `text` is not UTF-8 or holds a control character.
std::optional<int> printableLength(std::string_view text);

} // namespace server
