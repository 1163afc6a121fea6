// Text formatting and UTF-8.
#pragma once

#include <cstdarg>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// As printf, into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list values);

/// The characters of UTF-8 text; a bad sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// The longest start of `text` that has at most `maxBytes` bytes and ends with a whole character.
std::string_view cutUtf8(std::string_view text, std::size_t maxBytes);

/// A map by name that can be searched with a string_view.
template <class T>
using NameMap = std::map<std::string, T, std::less<>>;

} // namespace engine
