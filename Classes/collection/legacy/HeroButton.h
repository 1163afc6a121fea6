#pragma once

#include "engine/Engine.h"

#include <string>

/// A hero's figure in the hero atlas. It is picked in the way a TowerButton is, and shows off a skill when it is.
class HeroButton : public engine::Node {
public:
    static HeroButton* create(int heroId) { return engine::make<HeroButton>(heroId); }
    bool init(int heroId);

    /// The hit box, in the parent's space.
    engine::Rect rect() const { return {x() - 40, y(), 80, 60}; }
    void touchBeganResponse();
    void touchEndResponse();
    void setFoucs(bool focused);

    int m_heroID = 1;
    bool m_focused = false;

private:
    void onFrameEvent(const std::string& event);

    engine::Strong<engine::Armature> m_focusEffect;
    engine::Strong<engine::Armature> m_figure;
    bool m_pressed = false;
    engine::Color m_normalColor;
};
