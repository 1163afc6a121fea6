#include "engine/scene/Layer.h"

#include "engine/scene/Canvas.h"

namespace engine {

Layer::Layer()
{
    m_placedByCorner = true;
    setAnchor({0.5f, 0.5f});
    setContentSize(kScreenSize);
}

bool ColorLayer::init(Color fill, Size size)
{
    setColor(fill);
    setOpacity(fill.a);
    setContentSize(size);
    return true;
}

void ColorLayer::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    canvas.fill(localBounds(), toScreen, tint);
}

ModalLayer::ModalLayer()
{
    m_placedByCorner = true;
    setAnchor({0.5f, 0.5f});
    setContentSize(kScreenSize);
}

} // namespace engine
