// Poison or a burn: takes a share of one monster's current life every second, for a fixed time. The creator fills in
// the fields, sets the monster's m_dotApplied and adds it to the registry.
#pragma once

#include "app/SceneObject.h"

class Monster;

class HandleMonsterBuff : public SceneObject {
public:
    static HandleMonsterBuff* create();

    void update(float dt) override;
    void onDelete();

    engine::Weak<Monster> m_target;
    /// Seconds.
    float m_duration = 0;
    /// 0, damage over time, is the only kind.
    int m_kind = 0;
    /// The share of each tick: 0.05 takes five percent.
    float m_value = 0;

private:
    float m_elapsed = 0;
    float m_tickTimer = 0;
};
