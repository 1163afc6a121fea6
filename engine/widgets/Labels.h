// The three labels. All are anchored at their centre, as large as their text, and tinted by setColor().
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Font;
struct Picture;

/// What the labels have in common; find<TextWidget>() serves when the sort of label does not matter.
class TextWidget : public Widget {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Short for the number in decimal digits.
    void setNumber(long long number) { setText(std::to_string(number)); }

protected:
    virtual void onTextChanged() {}

private:
    std::string m_text;
};

enum class Align { Left, Center, Right };

/// UTF-8 text in the game's typeface; white unless tinted. '\n' breaks a line.
class Label : public TextWidget {
public:
    bool init(std::string_view text = {}, float fontSize = 24);
    void setFontSize(float size);
    /// Draws a line of that colour around the letters; kClear for none.
    void setOutline(Color color) { m_outline = color; }
    /// Wraps at the width, and shrinks the text if it would pass the height. Either may be 0 for no limit.
    void setArea(Size area);
    void setAlign(Align align);
    /// In an area taller than the text: at its top (the default) or in its middle.
    void setCenteredVertically(bool centered);

protected:
    void onTextChanged() override;
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;
    /// What is drawn; a text field shows other characters than it holds.
    virtual std::u32string shownCharacters() const;
    virtual Font* fontOfSize(float size) const;
    /// The cell of a character that would follow the text, with no width, in the space of the label's children.
    Rect endOfText() const;

private:
    struct PlacedCharacter {
        char32_t character;
        /// The top left of its cell, from the top left of the label.
        Vec2 place;
    };

    Size typeset(const std::u32string& characters);

    std::vector<PlacedCharacter> m_placed;
    Font* m_font = nullptr;
    Size m_area;
    float m_fontSize = 24;
    float m_topMargin = 0;
    Color m_outline = kClear;
    Align m_align = Align::Left;
    bool m_centeredVertically = false;
};

/// Text in a baked font, such as "font_language.fnt". Characters that the font lacks come from the typeface.
class BitmapLabel : public Label {
public:
    bool init(std::string_view text = {}, std::string_view fontFile = {});

protected:
    Font* fontOfSize(float size) const override;

private:
    Font* m_bitmapFont = nullptr;
};

/// Text from a sheet of equal cells that starts at '0'. Characters outside the sheet are skipped.
class DigitLabel : public TextWidget {
public:
    bool init(std::string_view text = {}, std::string_view sheet = {}, Size cell = {});
    /// The distance from one character to the next; the cell's width at first.
    void setAdvance(float advance);

protected:
    void onTextChanged() override;
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    std::vector<int> m_cells;
    const Picture* m_sheet = nullptr;
    Size m_cell;
    float m_advance = 0;
    int m_columns = 0;
    int m_rows = 0;
};

} // namespace engine
