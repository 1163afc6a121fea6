/*
 * Takes apart the text lists of messages and puts number lists together. The parts are views into
 * the caller's text and are valid only as long as it is. Malformed input either rejects the
 * request or gives nothing, depending on the function.
 */
#include "server/Text.h"

#include "server/Rejection.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>

#include <charconv>

namespace server {
namespace {

// Gives at least one part, an empty one for empty text, which entriesOf relies on when it calls
// back().
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

bool isControl(unsigned character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

} // namespace

std::vector<std::string_view> entriesOf(std::string_view list)
{
    auto entries = split(list, '&');
    // Drops one empty entry at most: "a&b&" gives two entries, "a&&" gives "a" and an empty one,
    // and an empty list gives none.
    if (entries.back().empty()) {
        entries.pop_back();
    }
    return entries;
}

std::vector<std::string_view> fieldsOf(std::string_view entry, char separator, std::size_t count)
{
    auto fields = split(entry, separator);
    rejectUnless(fields.size() == count);
    return fields;
}

std::optional<int> parseNumber(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The second test refuses "12x", where reading stops early. A leading plus or space and a
    // number too big for an int fail as well.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

int numberWithin(std::string_view text, int least, int most)
{
    const auto number = parseNumber(text);
    if (!number || *number < least || *number > most) {
        throw Rejection{Status::BadRequest};
    }
    return *number;
}

std::string join(std::span<const int> numbers, char separator)
{
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) {
            text += separator;
        }
        text += std::to_string(number);
    }
    return text;
}

std::string commaList(std::initializer_list<int> numbers)
{
    return join(numbers, ',');
}

std::optional<int> printableLength(std::string_view text)
{
    rapidjson::MemoryStream stream(text.data(), text.size());
    int length = 0;
    // Counts code points, not bytes: "é" is two bytes and adds 1. The loop goes by position
    // because a zero byte does not end the text; it is refused as a control character.
    for (; stream.Tell() < text.size(); ++length) {
        unsigned character = 0;
        if (!rapidjson::UTF8<>::Decode(stream, &character) || isControl(character)) {
            return std::nullopt;
        }
    }
    return length;
}

} // namespace server
