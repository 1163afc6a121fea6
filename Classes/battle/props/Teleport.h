#pragma once

#include "app/SceneObject.h"
#include "engine/scene/Sprite.h"

/// A teleport point: where the hero can stand in a campaign level, a post for a hero on the defence map, and a deploy
/// point in an attack, which opens when a monster has passed it.
class Teleport : public SceneObject {
public:
    static constexpr int kNoHero = -1;

    static Teleport* create();
    bool init();

    void awake() override;
    void update(float dt) override;

    /// The touch box, multiplied by the map's scale.
    engine::Rect bigRect() const;
    void touchBeganResponse();
    void touchEndResponse();
    /// Defence map: chooses this post, or takes its hero off.
    void setChooseState(bool choose);
    void setIsCanClick(bool open);
    /// Makes this the one point with the selected look.
    void setSelectSprite();
    /// Switches between the selected and the normal look.
    void showSelected(bool selected);

    engine::Strong<engine::Sprite> m_normalSprite;
    engine::Strong<engine::Sprite> m_selectedSprite;
    engine::Strong<engine::Sprite> m_lockedSprite;
    int m_parentId = 0; // the point that this one replaces when it opens
    int m_direction = 0;
    int m_teleportID = -1;
    int m_wayId = 0;
    bool m_isStartPoint = false;
    bool m_isPressed = false;
    bool m_isOpen = false;
    int m_heroIndex = kNoHero;

private:
    void showOnly(const engine::Sprite* shown);
    void callHero();
    void chooseForDeployment();
};
