/*
 * Draws a count and a minutes-and-seconds countdown on a name box, both taken from UserInfo. init
 * makes the two labels before it fills them and starts the frame updates, which then keep the
 * countdown current.
 */
#include "app/HumanBanner.h"

#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "engine/Engine.h"

using namespace engine;

bool HumanBanner::init(int kind)
{
    m_kind = kind;
    loadInterfaceSheets();
    addChild(make<Sprite>("battle_namebox.png"));
    auto* head = make<Sprite>("common_phy_head.png");
    head->setX(-90);
    addChild(head);

    m_countLabel = addLabel(-50);
    m_countdownLabel = addLabel(60);
    changeHuman();
    changeTime();
    startUpdates();
    return true;
}

DigitLabel* HumanBanner::addLabel(float x)
{
    // Cut at the sheet's own cell size, then scaled to glyphs of 17 x 25. A dark tint would merge the digits with
    // their outline.
    DigitLabel* label = makeDigitLabel("");
    label->setScale(17.f / 35, 25.f / 44);
    label->setX(x);
    addChild(label);
    return label;
}

int HumanBanner::secondsLeft() const
{
    return m_kind == PvpAttacks ? UserInfo::getInstance()->m_pvpCountdown : 0;
}

void HumanBanner::changeTime()
{
    // 125 seconds are written as "2;05".
    m_countdownLabel->setText(format("%d;%02d", secondsLeft() / 60, secondsLeft() % 60));
}

void HumanBanner::changeHuman()
{
    m_countLabel->setText(format(":%d", m_kind == PvpAttacks ? UserInfo::getInstance()->m_pvpCount : 0));
}

void HumanBanner::update(float /*dt*/)
{
    const UserInfo* user = UserInfo::getInstance();
    // With both timers off the labels keep their last text.
    if (!user->m_staminaTimerOn && !user->m_pvpTimerOn) {
        return;
    }
    changeTime();
    // The count is read again only at zero; a change made while time is left needs a call to
    // changeHuman.
    if (secondsLeft() == 0) {
        changeHuman();
    }
}
