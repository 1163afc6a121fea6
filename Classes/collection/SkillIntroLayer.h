#pragma once

#include "app/Popup.h"

/// A skill's name and description, as a child of the hero hall. It has the texts of one skill only, and the hall's
/// layout has no button for it at present.
class SkillIntroLayer : public Popup {
public:
    static SkillIntroLayer* create(int heroId, int skill);
    bool init(int heroId, int skill);
};
