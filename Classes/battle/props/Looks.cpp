/*
 * Builds, replays and hides armature children and supplies the tint, scale and movement actions
 * that battle objects share. Nothing is remembered here: a child is found again by its tag and a
 * highlight by its action tag, so a look for showArmature needs a tag of its own within the
 * parent.
 */
#include "battle/props/Looks.h"

#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"

using namespace engine;

namespace {

constexpr int kHighlightAction = 1;

} // namespace

Armature* addArmature(Node& parent, const ArmatureLook& look)
{
    Armature* armature = makeArmature(look.name, look.animation);
    armature->setAnchor(look.anchor);
    armature->setPosition(look.place);
    parent.addChild(armature, look.z, look.tag);
    return armature;
}

Armature* showArmature(Node& parent, const ArmatureLook& look)
{
    auto* armature = parent.childByTag<Armature>(look.tag);
    if (!armature) {
        return addArmature(parent, look);
    }
    // Place, visibility and animation are refreshed; the anchor and z of the first call stay.
    armature->setPosition(look.place);
    armature->setVisible(true);
    armature->play(look.animation);
    return armature;
}

void hideChild(const Node& parent, int tag)
{
    if (Node* child = parent.childByTag(tag)) {
        child->setVisible(false);
    }
}

void setHighlight(Node* node, bool on)
{
    // Every touch ends all highlights; that must not wash the grey off a ruin.
    if (!node || (!on && !node->hasAction(kHighlightAction))) {
        return;
    }
    // Without this a second call would leave the old endless pulse running against the new tint.
    node->stopActions(kHighlightAction);
    node->run(on ? act::forever(act::sequence(act::tintTo(1.5f, kGreyTint), act::tintTo(1.5f, kWhite)))
                 : act::tintTo(0.1f, kWhite),
              kHighlightAction);
}

void showRuin(Node& node, float seconds)
{
    // The sign keeps a mirrored node mirrored: at scaleX -1 it pops to -1.1 and settles at -1.
    const float side = node.scaleX() < 0 ? -1.f : 1.f;
    node.run(act::sequence(act::scaleTo(0.1f, 1.1f * side, 1.1f), act::scaleTo(0.1f, side, 1)));
    node.run(act::tintTo(seconds, kGreyTint));
}

Action floatAway(float fadeSeconds)
{
    return act::sequence(act::moveTo(0.3f, {0, 20}),
                         act::spawn(act::fadeOut(fadeSeconds), act::moveTo(fadeSeconds, {0, 30})));
}

Rect toTouchBox(const Rect& box)
{
    const float scale = battle().mapScale();
    return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}
