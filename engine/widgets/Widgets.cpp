/*
 * Draws widgets from pictures looked up by name, each stretched over the widget's local bounds.
 * ImageView holds the main picture and the size rule; the others add a fill, state pictures, a
 * partial width or a mark. A picture that is null is skipped when drawing.
 */
#include "engine/widgets/Widgets.h"

#include "engine/Services.h"
#include "engine/scene/Canvas.h"

#include <algorithm>

namespace engine {
namespace {
constexpr Color kPressedShade{200, 200, 200};
}

bool ImageView::init(std::string_view picture)
{
    setPicture(picture);
    return true;
}

void ImageView::setPicture(std::string_view picture)
{
    m_picture = pictures().find(picture);
    // A picture that is not found leaves the last size in place.
    if (m_picture && !m_sizeFixed) {
        setContentSize(m_picture->size);
    }
}

std::string_view ImageView::pictureName() const
{
    return m_picture ? m_picture->name : std::string_view();
}

void ImageView::setSize(Size size)
{
    m_sizeFixed = true;
    setContentSize(size);
}

void ImageView::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    if (m_picture) {
        canvas.drawSliced(*m_picture, localBounds(), toScreen, tint);
    }
}

Panel::Panel()
{
    setAnchor({0, 0});
}

void Panel::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    // The fill goes first, so it lies behind the picture and shows through its clear parts.
    canvas.fill(localBounds(), toScreen, m_fill * tint);
    ImageView::draw(canvas, toScreen, tint);
}

bool Button::init(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    setTouchable(true);
    setPictures(normal, pressed, disabled);
    return true;
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled)
{
    setPicture(normal);
    m_pressedPicture = pictures().find(pressed);
    m_disabledPicture = pictures().find(disabled);
    // Applies the brightness anew, since dimsByTint() depends on the disabled picture. Otherwise a
    // button already not bright could be darkened on top of its new disabled picture.
    setBright(isBright());
}

void Button::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    const Picture* picture = m_picture;
    // The disabled picture wins over a press. The shade is only for a press without a picture of
    // its own.
    if (!isBright() && m_disabledPicture) {
        picture = m_disabledPicture;
    } else if (isPressed() && m_pressedPicture) {
        picture = m_pressedPicture;
    } else if (isPressed()) {
        tint = tint * kPressedShade;
    }
    if (picture) {
        canvas.drawSliced(*picture, localBounds(), toScreen, tint);
    }
}

void LoadingBar::setPercent(float percent)
{
    // Not-a-number fails the comparison and so takes the 0 branch.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void LoadingBar::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    if (m_picture) {
        // The last argument is the share to draw: 25 percent passes 0.25.
        canvas.drawSliced(*m_picture, localBounds(), toScreen, tint, m_percent / 100);
    }
}

bool CheckBox::init(std::string_view box, std::string_view mark)
{
    setTouchable(true);
    m_mark = pictures().find(mark);
    return ImageView::init(box);
}

void CheckBox::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    ImageView::draw(canvas, toScreen, tint);
    if (m_checked && m_mark) {
        const Size size = m_mark->size;
        // The mark keeps its own size, centred on the box: around a centre of (0, 0), a 20 by 20
        // mark starts at (-10, -10).
        canvas.draw(*m_mark, {localBounds().center() - Vec2{size.width, size.height} / 2, size}, toScreen, tint);
    }
}

} // namespace engine
