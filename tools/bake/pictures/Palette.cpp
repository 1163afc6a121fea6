/*
 * Replaces $names in a text by colours and derives dark and light tones of colours on demand. A
 * name is looked up as it stands first; failing that, a tone suffix is taken off, the rest is
 * resolved the same way and the result is mixed. Unknown names throw.
 */
#include "bake/pictures/Palette.h"

#include "bake/core/Files.h"

#include <array>
#include <cmath>

namespace bake {

namespace {

struct Tone {
    std::string_view suffix;
    std::array<int, 3> towards;
    double share;
};

// Shades lean to violet and lights to cream, which keeps mixed colours from going grey.
constexpr std::array kTones{Tone{"-dark", {0x24, 0x12, 0x30}, 0.32}, Tone{"-light", {0xff, 0xfa, 0xe6}, 0.4}};

// Takes #rgb or #rrggbb and moves each channel by `share` of the way to the tone: "#fff" darkened
// gives 185, 179 and 189, hence "#b9b3bd". Results stay between two bytes, so two digits are
// enough.
std::string mix(const std::string& colour, const Tone& tone)
{
    if (!colour.starts_with('#') || (colour.size() != 4 && colour.size() != 7)) {
        throw Error("'" + colour + "' has no dark or light tone");
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string mixed = "#";
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const std::string digits =
            colour.size() == 4 ? std::string(2, colour[1 + channel]) : colour.substr(1 + 2 * channel, 2);
        const auto value = static_cast<std::size_t>(
            std::lround(std::lerp(std::stoi(digits, nullptr, 16), tone.towards[channel], tone.share)));
        mixed += {kDigits[value / 16], kDigits[value % 16]};
    }
    return mixed;
}

// An entry of the palette wins over a computed tone, so $red-dark can be set by hand. Suffixes
// stack: $red-dark-light is darkened, then lightened.
std::string colourNamed(std::string_view name, const Palette& palette)
{
    if (const auto found = palette.find(name); found != palette.end()) {
        return found->second;
    }
    for (const Tone& tone : kTones) {
        if (name.ends_with(tone.suffix)) {
            return mix(colourNamed(name.substr(0, name.size() - tone.suffix.size()), palette), tone);
        }
    }
    throw Error("no colour $" + std::string(name));
}

} // namespace

// A name runs as far as letters, digits, "-" and "_" go, so a hyphen directly after a name becomes
// part of it. Inserted colours are not searched again.
std::string applyPalette(std::string_view text, const Palette& palette)
{
    std::string result;
    for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        auto end = dollar + 1;
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' || text[end] == '_')) {
            ++end;
        }
        result.append(text.substr(0, dollar)).append(colourNamed(text.substr(dollar + 1, end - dollar - 1), palette));
        text.remove_prefix(end);
    }
    return result.append(text);
}

} // namespace bake
