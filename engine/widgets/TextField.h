// One line of text that the player types after a tap on it.
#pragma once

#include "engine/widgets/Labels.h"

namespace engine {

class TextField : public Label {
public:
    TextField();

    /// Shown, faintly, while the field is empty.
    void setPlaceholder(std::string text);
    /// The most characters that can be typed; 0 for no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    /// Shows a dot for each character.
    void setMasked(bool masked);
    bool isMasked() const { return m_masked; }

    /// The field that takes the keyboard's text, or null.
    static TextField* focused();
    void setFocused(bool focused);
    void type(std::string_view text);
    void eraseLast();

protected:
    std::u32string shownCharacters() const override;
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;
    void onTapped() override { setFocused(true); }
    void onLeave() override { setFocused(false); }

private:
    std::string m_placeholder;
    int m_maxLength = 0;
    bool m_masked = false;
};

} // namespace engine
