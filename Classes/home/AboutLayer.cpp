/*
 * Scrolls the credits to their end by themselves and lets the player interrupt. init starts the
 * first run at once; when a touch ends, the handler disarms the auto-scroll and works out a new
 * duration. update then waits three seconds, arms it again and scrolls on.
 */
#include "home/AboutLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"

using namespace engine;

namespace {

constexpr float kScrollSpeed = 50; // points per second
constexpr float kRestartSeconds = 3;
constexpr int kTouchPriority = -10; // ahead of the scroll view, which would swallow the touch

} // namespace

bool AboutLayer::init()
{
    initLayout("UI_About.ExportJson");
    bounce(find("Image_bg"));
    onTap(find("Button_back"), [this] { close(); });
    onTap(find("Button_close"), [this] {
        close();
        closePopup(PopupTag::Settings);
    });

    m_scrollView = find<ScrollView>("ScrollView");
    // Distance over speed keeps the pace even: 600 points at 50 per second take 12 seconds.
    m_scrollDuration = std::abs(offset()) / kScrollSpeed;
    m_scrollView->scrollToEnd(m_scrollDuration);

    TouchHandler handler;
    handler.priority = kTouchPriority;
    handler.began = [this](const Touch&) {
        m_touchStartY = offset();
        return true;
    };
    // A drag from -600 to -500 counts as reaching -400, which gives 8 seconds.
    handler.ended = [this](const Touch&) {
        m_autoScrollArmed = false;
        // Reckons with the list gliding on as far again as it was dragged.
        m_scrollDuration = std::abs(offset() + (offset() - m_touchStartY)) / kScrollSpeed;
    };
    setTouchHandler(std::move(handler));
    startUpdates();
    return true;
}

void AboutLayer::update(float dt)
{
    if (m_autoScrollArmed) {
        return;
    }
    m_restartTimer += dt;
    if (m_restartTimer >= kRestartSeconds) {
        m_restartTimer = 0;
        m_autoScrollArmed = true;
        if (m_scrollDuration > 0) {
            m_scrollView->scrollToEnd(m_scrollDuration);
        }
    }
}
