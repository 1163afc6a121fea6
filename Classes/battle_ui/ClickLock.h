// Keeps a menu from taking a second click too soon after the first.
#pragma once

class ClickLock {
public:
    explicit ClickLock(float seconds) : m_duration(seconds), m_clickCooldown(seconds) {}

    /// Whether the click counts. If so, the lock closes.
    bool take()
    {
        const bool taken = m_canClick;
        m_canClick = false;
        return taken;
    }

    void update(float dt)
    {
        if (m_canClick) {
            return;
        }
        m_clickCooldown -= dt;
        if (m_clickCooldown < 0) {
            m_clickCooldown = m_duration;
            m_canClick = true;
        }
    }

private:
    float m_duration;
    float m_clickCooldown;
    bool m_canClick = true;
};
