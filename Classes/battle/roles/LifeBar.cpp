/*
 * Draws a life bar as two tagged child pictures of the owner, finding them again by tag and
 * skipping one that is absent, so no state is kept here.
 */
#include "battle/roles/LifeBar.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace LifeBar {

Node* addPicture(Node& owner, std::string_view picture, int tag, float height)
{
    auto* sprite = make<Sprite>(picture);
    sprite->setAnchor({0, 0.5f});
    // The anchor is on the left edge, so half the width is taken off to centre the picture, and a
    // later scaling shrinks it towards the left.
    sprite->setPosition({-sprite->contentSize().width / 2, height});
    owner.addChild(sprite, 0, tag);
    return sprite;
}

void attach(Node& owner, float height)
{
    addPicture(owner, "hp_bg.png", BackgroundTag, height);
    addPicture(owner, "hp.png", BarTag, height);
    setVisible(owner, false);
}

void setShare(Node& owner, int hp, int maxHp)
{
    if (Node* bar = owner.childByTag(BarTag)) {
        // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0.
        bar->setScaleX(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0);
    }
}

void setVisible(Node& owner, bool visible)
{
    for (const int tag : {BarTag, BackgroundTag}) {
        if (Node* picture = owner.childByTag(tag)) {
            picture->setVisible(visible);
        }
    }
}

void hideBackground(Node& owner)
{
    if (Node* background = owner.childByTag(BackgroundTag)) {
        background->setVisible(false);
    }
}

void moveBy(Node& owner, float dy)
{
    for (const int tag : {BarTag, BackgroundTag}) {
        if (Node* picture = owner.childByTag(tag)) {
            picture->setY(picture->y() + dy);
        }
    }
}

} // namespace LifeBar
