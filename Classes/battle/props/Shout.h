#pragma once

#include "app/SceneObject.h"

/// A word that pops up over a fighter.
class Shout : public SceneObject {
public:
    static constexpr int kMiss = 0;
    static constexpr int kUnitHurt = 2;
    static constexpr int kUnitDying = 6;

    /// `id` is the number of the word's picture.
    static Shout* create(int id);
    bool init(int id);

private:
    int m_shoutId = kMiss;
};
