// For the list rows that are built in code, piece by piece.
#pragma once

#include "engine/Engine.h"

#include <string_view>

inline constexpr engine::Vec2 AnchorLeft{0, 0.5f};
inline constexpr engine::Vec2 AnchorCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 AnchorRight{1, 0.5f};

/// Adds `part` to `row` at `position`, and returns it.
template <class T>
T* place(engine::Node* row, T* part, engine::Vec2 position, engine::Vec2 anchor = AnchorCentre)
{
    part->setAnchor(anchor);
    part->setPosition(position);
    row->addChild(part);
    return part;
}

inline engine::ImageView* makeImage(std::string_view picture, float scale = 1)
{
    auto* image = engine::make<engine::ImageView>(picture);
    image->setScale(scale);
    return image;
}

/// One line of black text, which shrinks where it would be wider than `maxWidth`.
inline engine::Label* makeInkLabel(std::string_view text, float fontSize, float maxWidth = 0)
{
    auto* label = engine::make<engine::Label>(text, fontSize);
    label->setColor(engine::kBlack);
    if (const float width = label->contentSize().width; maxWidth > 0 && width > maxWidth) {
        label->setScale(maxWidth / width);
    }
    return label;
}
