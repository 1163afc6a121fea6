#pragma once

#include "engine/Engine.h"

#include <string>
#include <vector>

class RoleButton;

/// An animated figure of a tower or statue outside a battle, as on the preview of an opponent's map.
///
/// An owner that lets the player pick one of several figures calls touchBeganResponse on the first unfocused one under
/// the finger, and when the finger lifts, setFoucs(false) and then touchEndResponse on all of them.
class TowerButton : public engine::Node {
public:
    /// `kind` is a TowerType; 0 is drawn as an arrow tower, and an unknown kind not at all.
    static TowerButton* create(int kind, int level, bool grey);
    TowerButton();
    ~TowerButton() override;
    bool init(int kind, int level, bool grey);

    /// The hit box, in the parent's space.
    engine::Rect rect() const { return {x() - 40, y(), 80, 60}; }
    void touchBeganResponse();
    void touchEndResponse();
    void setFoucs(bool focused);

    /// Null for a statue.
    engine::Strong<engine::Armature> m_armature;
    std::vector<engine::Strong<RoleButton>> m_engineers;
    engine::Strong<RoleButton> m_archer;
    bool m_focused = false;

private:
    static void loadTowerAnimation();
    void addTower(std::string_view armature, const std::string& animation);
    void addLineTower(std::string_view armature, const std::string& animation, bool grey);
    void addStatue();
    void sendOutEngineers();
    void onFrameEvent(const std::string& event);
    void stand();

    bool m_pressed = false;
    int m_kind = 0;
    int m_level = 1;
    engine::Color m_normalColor;
};
