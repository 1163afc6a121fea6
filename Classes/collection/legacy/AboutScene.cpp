/*
 * Rolls the credits at a steady speed and lets a touch interrupt them. init starts the first roll
 * and a touch halts it; the lift clears m_autoScroll, upon which update counts the idle time and
 * starts a new roll with the duration that onTouchEnded left in m_scrollTime.
 */
#include "collection/legacy/AboutScene.h"

#include "app/SceneTag.h"
#include "app/WidgetHelpers.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float RollSpeed = 100; // points per second
constexpr float IdleSeconds = 3;

} // namespace

bool AboutScene::init()
{
    setTag(SceneTag::About);
    initLayout("UI_About.ExportJson");
    onTap(find("Button_back"), goHome);
    // The layout also serves the popup, which closes by this button.
    find("Button_close")->setVisible(false);
    m_scrollView = find<ScrollView>("ScrollView");
    // Distance over speed: an inner y of -500 takes 5 seconds.
    m_scrollTime = std::abs(scrollY()) / RollSpeed;
    m_scrollView->scrollToEnd(m_scrollTime);
    startUpdates();

    // Ahead of the scroll view, which swallows the touch.
    setTouchHandler({.priority = -10,
                     .began =
                         [this](const Touch&) {
                             onTouchBegan();
                             return true;
                         },
                     .ended = [this](const Touch&) { onTouchEnded(); }});
    return true;
}

void AboutScene::onTouchBegan()
{
    // Setting the offset stops the roll.
    m_scrollView->setOffset(m_scrollView->inner()->position());
    m_touchConPosY = scrollY();
    log("credits held at %f", m_touchConPosY);
}

void AboutScene::onTouchEnded()
{
    m_autoScroll = false;
    const float y = scrollY();
    // The drag is added to the offset: from -400 to -300 gives |100 - 300| = 200 points, or 2
    // seconds. Without a drag it is plain |y|, or 3 seconds at -300.
    m_scrollTime = std::abs((y - m_touchConPosY) + y) / RollSpeed;
    log("credits let go at %f", y);
}

void AboutScene::update(float dt)
{
    if (m_autoScroll) {
        return;
    }
    m_idleTime += dt;
    if (m_idleTime >= IdleSeconds) {
        m_idleTime = 0;
        m_autoScroll = true;
        if (m_scrollTime > 0) {
            m_scrollView->scrollToEnd(m_scrollTime);
        }
    }
}
