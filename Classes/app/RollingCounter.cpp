#include "app/RollingCounter.h"

#include <cstdlib>

void RollingCounter::startGold(int current, int change)
{
    start(current, change, 11);
}

void RollingCounter::startDiamonds(int current, int change)
{
    const int size = std::abs(change);
    start(current, change, size > 100 ? 9 : size > 20 ? 3 : 1);
}

void RollingCounter::start(int current, int change, int steps)
{
    m_rolling = true;
    m_shown = current;
    m_target = m_shown + change;
    m_step = change / steps != 0 ? change / steps : change;
}

std::optional<int> RollingCounter::step()
{
    // A change of 0 would never pass its target, and would hold the label at the old figure for good.
    const bool passed = m_step == 0 || (m_step > 0 ? m_shown > m_target : m_shown < m_target);
    if (!m_rolling || passed) {
        m_rolling = false;
        return std::nullopt;
    }
    const auto shown = static_cast<int>(m_shown);
    m_shown += m_step;
    return shown;
}
