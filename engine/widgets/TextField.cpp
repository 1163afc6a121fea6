/*
 * Edits a label's text from typed bytes, with a file-wide pointer to the one field that has the
 * focus. What shows, be it text, dots or placeholder, depends on that pointer too, so a change of
 * focus must refresh the label just as an edit does.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr char32_t kMask = U'•';
constexpr Color kFaint{255, 255, 255, 110};
constexpr std::uint32_t kBlinkMs = 500;

/// Cleared when the field leaves the running scene.
TextField* focusedField = nullptr;

} // namespace

TextField::TextField()
{
    setTouchable(true);
    setCenteredVertically(true);
}

void TextField::setPlaceholder(std::string text)
{
    m_placeholder = std::move(text);
    onTextChanged();
}

void TextField::setMasked(bool masked)
{
    m_masked = masked;
    onTextChanged();
}

TextField* TextField::focused()
{
    // A hidden field keeps the pointer but gets no typing until it is shown again.
    return focusedField && focusedField->isShown() ? focusedField : nullptr;
}

void TextField::setFocused(bool focused)
{
    TextField* previous = focusedField;
    if (focused && isRunning()) {
        focusedField = this;
    } else if (previous == this) {
        focusedField = nullptr;
    }
    // Refreshed only after the pointer has moved, since shownCharacters() reads it: the old field
    // may need its placeholder back.
    if (previous) {
        previous->onTextChanged();
    }
    onTextChanged();
}

void TextField::type(std::string_view typed)
{
    std::string whole = text();
    for (const char byte : typed) {
        // Drops control characters such as line breaks. Without the cast, UTF-8 bytes above 127
        // would be negative where char is signed, and dropped too.
        if (static_cast<unsigned char>(byte) >= ' ') {
            whole += byte;
        }
    }
    // Never cuts below the old length, so text already over the limit stays. With a limit of 3,
    // "ab" plus "cde" ends as "abc".
    while (m_maxLength > 0 && whole.size() > text().size() && std::ssize(decodeUtf8(whole)) > m_maxLength) {
        whole.resize(cutUtf8(whole, whole.size() - 1).size());
    }
    setText(whole);
}

void TextField::eraseLast()
{
    if (!text().empty()) {
        setText(std::string(cutUtf8(text(), text().size() - 1)));
    }
}

std::u32string TextField::shownCharacters() const
{
    if (text().empty()) {
        return focusedField == this ? U"" : decodeUtf8(m_placeholder);
    }
    const std::u32string characters = decodeUtf8(text());
    return m_masked ? std::u32string(characters.size(), kMask) : characters;
}

void TextField::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    Label::draw(canvas, toScreen, text().empty() ? tint * kFaint : tint);
    if (focusedField == this && static_cast<std::uint32_t>(clockMs()) / kBlinkMs % 2 == 0) {
        const Rect end = endOfText();
        canvas.fill({end.x + 1, end.y, 2, end.height}, toScreen, tint);
    }
}

} // namespace engine
