/*
 * Lays text out as placed glyphs or sheet cells, and draws the stored result. Setters that affect
 * the layout end in onTextChanged(), which rebuilds it and sets the widget's size, so draw() only
 * walks what is stored. A Label picks a font size, breaks the text into lines and keeps each
 * character's place with y down from the top of the text; draw() turns that to y up. Subclasses
 * change the outcome through shownCharacters() and fontOfSize(), while DigitLabel shares only the
 * text handling and keeps cell numbers instead.
 */
#include "engine/widgets/Labels.h"

#include "engine/Services.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Font.h"

#include <algorithm>

namespace engine {
namespace {

// Shrinking ends here, even if the text still passes the area's height.
constexpr float kSmallestFontSize = 10;

float widthOf(std::u32string_view characters, Font& font)
{
    float width = 0;
    for (const char32_t character : characters) {
        width += font.advance(character);
    }
    return width;
}

/// Takes the next line off `rest`: up to a line break, else up to the last blank that fits, else as much as fits.
std::u32string_view takeLine(std::u32string_view& rest, Font& font, float maxWidth)
{
    std::size_t end = 0;
    std::size_t lastBlank = 0;
    for (float width = 0; end < rest.size() && rest[end] != U'\n'; ++end) {
        lastBlank = rest[end] == U' ' ? end : lastBlank;
        width += font.advance(rest[end]);
        // A line keeps at least one character even if that is too wide, or the caller's loop would
        // never get on.
        if (maxWidth > 0 && width > maxWidth && end > 0) {
            // With advances of 10 and a width of 35, "ab cd" overflows at 'c' and goes back to the
            // blank, which gives "ab" and leaves "cd". A lastBlank of 0 means there is no blank to
            // go back to, so the word itself is cut.
            end = lastBlank > 0 ? lastBlank : end;
            break;
        }
    }
    const std::u32string_view line = rest.substr(0, end);
    const bool endsAtSeparator = end < rest.size() && (rest[end] == U' ' || rest[end] == U'\n');
    // The one blank or line break at the cut is swallowed. This also moves past an empty line,
    // whose end is 0.
    rest.remove_prefix(endsAtSeparator ? end + 1 : end);
    return line;
}

} // namespace

// Setting the same text again costs no new layout.
void TextWidget::setText(std::string_view text)
{
    if (text != m_text) {
        m_text = text;
        onTextChanged();
    }
}

bool Label::init(std::string_view text, float fontSize)
{
    // The size has to be in place first, because setText() lays the text out at once.
    m_fontSize = fontSize;
    setText(text);
    return true;
}

void Label::setFontSize(float size)
{
    m_fontSize = size;
    onTextChanged();
}

void Label::setArea(Size area)
{
    m_area = area;
    onTextChanged();
}

void Label::setAlign(Align align)
{
    m_align = align;
    onTextChanged();
}

void Label::setCenteredVertically(bool centered)
{
    m_centeredVertically = centered;
    onTextChanged();
}

void Label::onTextChanged()
{
    const std::u32string characters = shownCharacters();
    Size used;
    // An empty text skips the loop below, so the old places have to go here.
    m_placed.clear();
    // Tries the wanted size, then one less each time, until the text fits or the smallest size is
    // reached. A label that starts below that size is laid out once.
    for (float size = m_fontSize; !characters.empty(); --size) {
        m_font = fontOfSize(size);
        used = typeset(characters);
        // The limit is never less than one line, so a very low area does not shrink text that has
        // a single line.
        const bool fits = m_area.height <= 0 || used.height <= std::max(m_area.height, m_font->lineHeight());
        if (fits || size <= kSmallestFontSize) {
            break;
        }
    }
    const Size box{m_area.width > 0 ? m_area.width : used.width, m_area.height > 0 ? m_area.height : used.height};
    // Text 40 high in a box of 100 starts 30 down. Text taller than its box gets a negative margin
    // and sticks out equally at top and bottom.
    m_topMargin = m_centeredVertically ? (box.height - used.height) / 2 : 0;
    setContentSize(box);
}

// Works in two passes, because without a fixed width the lines can be aligned only once the widest
// is known. Needs m_font to be set, and returns the size that the text takes up.
Size Label::typeset(const std::u32string& characters)
{
    // The views point into `characters` and are used only within this call.
    std::vector<std::pair<std::u32string_view, float>> lines;
    float widest = 0;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::u32string_view line = takeLine(rest, *m_font, m_area.width);
        lines.emplace_back(line, widthOf(line, *m_font));
        widest = std::max(widest, lines.back().second);
    }
    const float boxWidth = m_area.width > 0 ? m_area.width : widest;
    // The share of a line's free space that goes to its left: a line of 60 in a box of 100 starts
    // at 0, 20 or 40.
    const float slackShare = m_align == Align::Left ? 0 : m_align == Align::Center ? 0.5f : 1;

    m_placed.clear();
    Vec2 pen;
    for (const auto& [line, width] : lines) {
        pen.x = (boxWidth - width) * slackShare;
        for (const char32_t character : line) {
            m_placed.push_back({character, pen});
            pen.x += m_font->advance(character);
        }
        pen.y += m_font->lineHeight();
    }
    return {widest, pen.y};
}

void Label::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    const Rect box = localBounds();
    const auto drawGlyphs = [&](bool outlined, Color color) {
        for (const auto& [character, place] : m_placed) {
            if (const Glyph glyph = m_font->glyph(character, outlined); glyph.picture) {
                const Size size = glyph.picture->size;
                const Vec2 corner{box.x + place.x + glyph.offset.x,
                                  box.top() - m_topMargin - place.y - glyph.offset.y - size.height};
                canvas.draw(*glyph.picture, {corner, size}, toScreen, color);
            }
        }
    };
    // The outlines of all characters are drawn before the first letter, so none covers a
    // neighbouring letter.
    if (m_outline.a > 0) {
        // Only the alpha of the tint is used, so the outline fades with the label but keeps its
        // own colour.
        drawGlyphs(true, m_outline * Color{255, 255, 255, tint.a});
    }
    drawGlyphs(false, tint);
}

Rect Label::endOfText() const
{
    const Rect box = localBounds();
    if (m_placed.empty()) {
        // With nothing placed there may be no font yet, so the font size stands in for the line
        // height.
        return {m_align == Align::Left ? box.x : box.center().x, box.center().y - m_fontSize / 2, 0, m_fontSize};
    }
    const auto& [character, place] = m_placed.back();
    const float height = m_font->lineHeight();
    return {box.x + place.x + m_font->advance(character), box.top() - m_topMargin - place.y - height, 0, height};
}

std::u32string Label::shownCharacters() const
{
    return decodeUtf8(text());
}

Font* Label::fontOfSize(float size) const
{
    // Typefaces come in whole sizes, so a fractional size is rounded to the nearest.
    return &fonts().typeface(static_cast<int>(std::lround(size)));
}

bool BitmapLabel::init(std::string_view text, std::string_view fontFile)
{
    // The font must be chosen before Label::init(), which may lay out the text with it.
    m_bitmapFont = fontFile.empty() ? nullptr : fonts().bitmapFont(fontFile);
    return Label::init(text);
}

// A baked font is the same at every size, so neither setFontSize() nor the shrinking to an area
// changes its letters.
Font* BitmapLabel::fontOfSize(float size) const
{
    return m_bitmapFont ? m_bitmapFont : Label::fontOfSize(size);
}

bool DigitLabel::init(std::string_view text, std::string_view sheet, Size cell)
{
    m_sheet = pictures().find(sheet);
    m_cell = cell;
    m_advance = cell.width;
    // Without a usable sheet and cell both counts stay 0, and then no character passes the test in
    // onTextChanged().
    if (m_sheet && cell.width >= 1 && cell.height >= 1) {
        m_columns = static_cast<int>(m_sheet->size.width / cell.width);
        m_rows = static_cast<int>(m_sheet->size.height / cell.height);
    }
    setText(text);
    return true;
}

void DigitLabel::setAdvance(float advance)
{
    m_advance = advance;
    onTextChanged();
}

void DigitLabel::onTextChanged()
{
    m_cells.clear();
    for (const char character : text()) {
        // '7' is cell 7, and ':' follows '9' as cell 10 if the sheet has that many. Characters
        // before '0' come out negative and are skipped.
        if (const int cell = character - '0'; cell >= 0 && cell < m_columns * m_rows) {
            m_cells.push_back(cell);
        }
    }
    setContentSize({m_advance * static_cast<float>(m_cells.size()), m_cell.height});
}

void DigitLabel::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    // Centres each cell in its advance: with an advance of 20 and cells 16 wide the first starts
    // at 2. An advance below the cell's width makes the offset negative and the cells overlap.
    Vec2 pen = localBounds().corner() + Vec2{(m_advance - m_cell.width) / 2, 0};
    for (const int cell : m_cells) {
        // m_sheet is not checked here, because cells are stored only when there is a sheet.
        const Size share{m_cell.width / m_sheet->size.width, m_cell.height / m_sheet->size.height};
        const Vec2 inSheet{cell % m_columns, cell / m_columns + 1};
        canvas.draw(*m_sheet, {{inSheet.x * share.width, 1 - inSheet.y * share.height}, share}, {pen, m_cell}, toScreen,
                    tint);
        pen.x += m_advance;
    }
}

} // namespace engine
