/*
 * Holds the shared rules for percentages, for which monsters may be fought, shot or intercepted,
 * and for two lasting effects, a slow and a drain on life. Both effects leave a mark on the
 * monster itself, and a monster that carries the mark is passed over by the next call.
 */
#include "battle/roles/Combat.h"

#include "battle/monsters/HandleMonsterBuff.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Random.h"

int rollPercent()
{
    return engine::randomInt(1, 100);
}

int percentOf(int value, int percent)
{
    return value * percent / 100;
}

bool canBeFought(const Monster* monster)
{
    return isLiving(monster) && monster->isVisible() && monster->m_state != MonsterState::Teleport &&
           !monster->m_stealth;
}

bool canBeShot(const Monster& monster)
{
    return monster.m_hideMode != HideMode::Underground || monster.m_state == MonsterState::Melee;
}

bool canBeIntercepted(const Monster& monster)
{
    return !monster.isDead() && monster.m_state != MonsterState::Hold && !monster.m_stealth;
}

void slowDown(Monster& monster, int percent, float seconds)
{
    // The monster gives back only the one amount that it remembers.
    if (monster.m_slowAmount > 0) {
        return;
    }
    // Taken from the current speed and truncated: 30 percent of 55 is 16, which leaves 39.
    monster.m_slowAmount = percentOf(monster.m_speed, percent);
    monster.m_speed -= monster.m_slowAmount;
    monster.m_slowDuration = seconds;
}

bool applyDamageOverTime(Monster& monster, float share, float seconds)
{
    if (monster.isDead() || monster.m_dotApplied) {
        return false;
    }
    auto* debuff = HandleMonsterBuff::create();
    debuff->m_target = &monster;
    debuff->m_value = share;
    debuff->m_duration = seconds;
    // Marked before the debuff joins the scene, so a second call in the same frame is refused.
    monster.m_dotApplied = 1;
    registry().addOjectToScene(debuff);
    return true;
}
