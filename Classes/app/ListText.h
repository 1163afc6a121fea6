#pragma once

// The lists that the server and the tables pack into one text, such as "11&23&" or "3,7,12".

#include <string>
#include <string_view>
#include <vector>

/// Cuts at every separator. The last piece is kept even when it is empty, so the result is never empty.
std::vector<std::string> splitList(std::string_view text, char separator = '&');

/// The same pieces, each read by leadingInt.
std::vector<int> splitInts(std::string_view text, char separator = '&');

/// The decimal number at the start of the text, after white space and an optional sign; 0 when there is none.
int leadingInt(const std::string& text);
