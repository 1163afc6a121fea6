// Request bodies as a client compresses them.
#pragma once

#include <string>

/// zlib's window bits for each framing of a deflated body.
namespace Framing {
inline constexpr int Raw = -15;
inline constexpr int Zlib = 15;
inline constexpr int Gzip = 15 + 16;
} // namespace Framing

std::string deflated(const std::string& text, int framing);
std::string brotlied(const std::string& text);
