// The widgets that show pictures. Each is as large as its picture until setSize() gives it a size of its own; the
// picture is then stretched, or nine-sliced if it was baked so.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

struct Picture;

class ImageView : public Widget {
public:
    bool init(std::string_view picture = {});
    /// An empty name removes the picture.
    void setPicture(std::string_view picture);
    std::string_view pictureName() const;
    /// Fixes the size, whatever picture is set later.
    void setSize(Size size);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

    const Picture* m_picture = nullptr;

private:
    bool m_sizeFixed = false;
};

/// A container, anchored at its corner, with an optional fill and picture. Not touchable at first.
class Panel : public ImageView {
public:
    Panel();
    void setFill(Color fill) { m_fill = fill; }
    void setClipping(bool clips) { m_clips = clips; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    Color m_fill = kClear;
};

/// Touchable from the start. Without a pressed picture it darkens under the finger.
class Button : public ImageView {
public:
    bool init(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    /// The third picture shows while the button is not bright.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;
    bool dimsByTint() const override { return m_disabledPicture == nullptr; }

private:
    const Picture* m_pressedPicture = nullptr;
    const Picture* m_disabledPicture = nullptr;
};

/// A bar that fills from the left. It starts full.
class LoadingBar : public ImageView {
public:
    float percent() const { return m_percent; }
    /// Clamped to 0-100; not-a-number reads as 0.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    float m_percent = 100;
};

/// A tap flips it, before its event handler hears of the tap.
class CheckBox : public ImageView {
public:
    bool init(std::string_view box = {}, std::string_view mark = {});
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;
    void onTapped() override { m_checked = !m_checked; }

private:
    const Picture* m_mark = nullptr;
    bool m_checked = false;
};

} // namespace engine
