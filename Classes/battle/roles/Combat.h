#pragma once

// The rules of fighting that towers, shots, units and skills share.

#include "battle/monsters/Monster.h"

/// From 1 to 100. Callers compare it with their chance in different ways.
int rollPercent();
/// Truncated.
int percentOf(int value, int percent);

inline bool isLiving(const Monster* monster)
{
    return monster && !monster->isDead();
}

/// Strictly nearer than `radius`.
inline bool isWithin(const engine::Node& node, engine::Vec2 point, int radius)
{
    return engine::distance(node.position(), point) < static_cast<float>(radius);
}

inline bool isOutOfRange(const engine::Node& node, engine::Vec2 point, int range)
{
    return engine::distance(node.position(), point) > static_cast<float>(range);
}

/// Only what stands on this part of the map can be targeted.
inline constexpr engine::Rect kTargetField{10, 10, 1260, 700};

/// Whether a monster that has been fought so far can be fought on.
bool canBeFought(const Monster* monster);
/// False for a monster under the ground, unless it has come up to fight.
bool canBeShot(const Monster& monster);
/// Alive and neither holding nor hidden: one that a squad may be sent at.
bool canBeIntercepted(const Monster& monster);

/// Takes that percentage of the monster's speed for a while, unless it is slowed already.
void slowDown(Monster& monster, int percent, float seconds);
/// Takes that share of its life every second. False when it is dead or suffers from such an effect already.
bool applyDamageOverTime(Monster& monster, float share, float seconds);
