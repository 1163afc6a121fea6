/*
 * Shows one novice task as a tappable hero head that pops in, slides by whole slots and opens the
 * task's popup. The resting place is recorded when the tip appears and later moves add to that
 * record, so the node must be positioned before appear() is called, and appear() must come before
 * the first move. Removal goes through the parent, so the tip has to be a direct child of the home
 * scene.
 */
#include "home/NewPlayTip.h"

#include "app/PopupTag.h"
#include "app/Screen.h"
#include "campaign/TipLayer.h"
#include "home/MenuScene.h"

using namespace engine;

namespace {

constexpr Vec2 kSlotStep{0, 100};
// Only slides carry this tag, so a new slide replaces the old one and leaves other actions
// running.
constexpr int kMoveTag = 1;
constexpr float kMoveSeconds = 0.2f;

Action pop(float endScale = 1)
{
    return act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, endScale));
}

} // namespace

bool NewPlayTip::init(int taskId, bool finished)
{
    m_taskId = taskId;
    m_finished = finished;

    auto* head = make<Sprite>("hero_head_2.png");
    head->setScale(0.8f);
    auto* badge = make<Sprite>("new_monster_1.png");
    badge->setPosition({100, 20});
    badge->setScale(0.6f);
    head->addChild(badge);
    if (finished) {
        auto* mark = make<Sprite>("menu_tip.png");
        mark->setPosition({100, 100});
        head->addChild(mark);
    }
    addChild(make<MenuItem>(head, nullptr, nullptr, [this](MenuItem&) { menuCallback(); }));
    return true;
}

void NewPlayTip::appear(int index)
{
    m_index = index;
    m_place = position();
    run(act::sequence(act::delay(kMoveSeconds), pop()));
}

void NewPlayTip::moveDown()
{
    shift(-kSlotStep);
}

void NewPlayTip::moveUp()
{
    shift(kSlotStep);
}

void NewPlayTip::shift(Vec2 offset)
{
    // Several tips can arrive in one frame, so a move goes on from where the last was heading.
    m_place += offset;
    // Two downward moves from y 300 aim at 200 and then at 100; the first slide must stop or both
    // would pull at the node.
    stopActions(kMoveTag);
    run(act::sequence(act::moveTo(kMoveSeconds, m_place), pop()), kMoveTag);
}

void NewPlayTip::disappear()
{
    // The removal is the last step of the sequence, so the tip stays in the scene until it has
    // shrunk to nothing.
    run(act::sequence(pop(0), act::call([this] { static_cast<MenuScene*>(parent())->removeTip(this); })));
}

void NewPlayTip::click()
{
    run(pop());
}

void NewPlayTip::menuCallback()
{
    if (const auto* home = runningSceneAs<MenuScene>(); home && !home->m_tipOpen) {
        click();
        openPopup(TipLayer::create(m_taskId, m_finished), PopupTag::NoviceTip, 999);
    }
}
