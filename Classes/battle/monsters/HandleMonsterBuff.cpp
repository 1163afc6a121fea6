/*
 * Wears one monster down tick by tick, and ends when its time is up or the monster is dead or
 * gone.
 */
#include "battle/monsters/HandleMonsterBuff.h"

#include "battle/monsters/Monster.h"
#include "battle/scene/BattleAccess.h"

#include <algorithm>

HandleMonsterBuff* HandleMonsterBuff::create()
{
    return engine::make<HandleMonsterBuff>();
}

void HandleMonsterBuff::update(float dt)
{
    m_elapsed += dt;
    // Tested before the tick, so three seconds give two ticks.
    if (m_elapsed >= m_duration || !m_target || m_target->isDead()) {
        onDelete();
        return;
    }
    m_tickTimer += dt;
    if (m_tickTimer >= 1) {
        m_tickTimer = 0;
        // At 0.05, 90 life loses 4; 10 life would lose 0, so it is raised to 1.
        const int damage = static_cast<int>(static_cast<float>(m_target->m_hp) * m_value);
        m_target->onDamage(std::max(damage, 1), AttackKind::Plain);
    }
}

void HandleMonsterBuff::onDelete()
{
    if (m_target && !m_target->isDead()) {
        m_target->m_dotApplied = 0;
    }
    registry().removeObjectFromScene(this);
}
