/*
 * Shows a button that pops up, opens its monster's card when tapped and takes itself out of the
 * scene's m_tips. The tips form a column ordered by m_tipSlot, and a removal closes the gap by
 * sliding the lower slots up by 100 and renumbering the higher ones.
 */
#include "battle/props/Tip.h"

#include "app/DataModel.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Text.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kSlotHeight = 100;
constexpr float kMoveSeconds = 0.2f;
constexpr int kPortraitZ = 200;
constexpr int kDisappearAction = 1;

} // namespace

Tip* Tip::create(int monsterId)
{
    return make<Tip>(monsterId);
}

bool Tip::init(int monsterId)
{
    m_tipMonsterId = monsterId;
    loadInterfaceSheets();
    auto* item =
        make<MenuItem>(make<Sprite>("new_monster.png"), nullptr, nullptr, [this](MenuItem&) { menuCallback(); });
    const auto addPicture = [item](const std::string& picture, Vec2 place) {
        auto* sprite = make<Sprite>(picture);
        sprite->setPosition(place);
        item->addChild(sprite, kPortraitZ);
    };
    addPicture(format("monster_head_%d.png", monsterId), {70, 59});
    addPicture("new_monster_1.png", {68, 60});
    addChild(item);
    // The tip stays invisible until popAfter scales it up.
    setScale(0);
    return true;
}

void Tip::popAfter(Action action)
{
    run(act::sequence(std::move(action), act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1)));
}

void Tip::appear(int slot)
{
    m_tipSlot = slot;
    // The delay equals the length of a slide, so tips moved down at the same moment are in place
    // before this one pops.
    popAfter(act::delay(kMoveSeconds));
}

void Tip::moveDown()
{
    popAfter(act::moveBy(kMoveSeconds, {0, -kSlotHeight}));
}

void Tip::moveUp()
{
    popAfter(act::moveBy(kMoveSeconds, {0, kSlotHeight}));
}

void Tip::menuCallback()
{
    // The tagged action marks a tip that is already closing, so a second tap cannot open the card
    // twice.
    if (!DataModel::getInstance()->m_battlePaused && !hasAction(kDisappearAction)) {
        disappear();
    }
}

void Tip::disappear()
{
    run(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 0), act::call([this] { disappearCallBack(); })),
        kDisappearAction);
}

void Tip::disappearCallBack()
{
    GameMainScene& scene = battle();
    scene.displayTipBoard(m_tipMonsterId);
    std::erase(scene.m_tips, this);
    for (Tip* other : scene.m_tips) {
        // Closing slot 1 of 0, 1 and 2 moves slot 0 up and turns 2 into 1.
        if (other->m_tipSlot < m_tipSlot) {
            other->moveUp();
        } else {
            --other->m_tipSlot;
        }
    }
    // Comes last because the loop still needs m_tipSlot.
    removeFromParent();
}
