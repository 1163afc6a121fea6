/*
 * Formats text through vasprintf, and decodes or cuts UTF-8 by the leading bits of its bytes.
 */
#include "engine/core/Text.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string formatList(const char* pattern, std::va_list values)
{
    char* bytes = nullptr;
    const int length = vasprintf(&bytes, pattern, values);
    if (length < 0) {
        return {};
    }
    std::string text(bytes, static_cast<std::size_t>(length));
    std::free(bytes);
    return text;
}

std::string format(const char* pattern, ...)
{
    std::va_list values;
    va_start(values, pattern);
    std::string text = formatList(pattern, values);
    va_end(values);
    return text;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        // The count of leading one bits is the length of the sequence: 0xC3 starts one of two
        // bytes. A stray continuation byte gives 1 and is replaced below.
        const int length = std::countl_one(first);
        if (length == 0) {
            characters += first;
            continue;
        }
        char32_t character = first & (0x7Fu >> length);
        int bytes = 1;
        // Stops before a byte that does not continue the character, so that a broken sequence does
        // not swallow the one after it.
        for (; bytes < length && at < text.size() && continuesCharacter(text[at]); ++bytes) {
            character = character << 6 | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
        }
        characters += length >= 2 && length <= 4 && bytes == length ? character : kReplacementCharacter;
    }
    return characters;
}

std::string_view cutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text;
    }
    // This is the first byte to be cut off; while it continues a character, the cut moves back.
    // For the bytes 61 C3 A9 and a limit of 2, it ends at 1.
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) {
        --maxBytes;
    }
    return text.substr(0, maxBytes);
}

} // namespace engine
