#pragma once

#include "app/SceneObject.h"
#include "engine/scene/Sprite.h"

#include <array>

class Tower;

/// What a tap on a site opens.
namespace BaseButtonType {

inline constexpr int Empty = 0;
inline constexpr int Tower = 1;
inline constexpr int Locked = 2;
inline constexpr int Neutral = 3;
inline constexpr int RuinedNeutral = 4;

} // namespace BaseButtonType

namespace BaseTouchState {

inline constexpr int Idle = 0;
inline constexpr int Pressed = 1;
inline constexpr int Sealed = 2;
inline constexpr int MenuOpen = 3;

} // namespace BaseTouchState

/// A tower site: a fixed spot of the map that may hold a tower, and opens the scene's shared menus when tapped.
class Base : public SceneObject {
public:
    static Base* create(int index);
    bool init(int index);

    /// Builds the pictures. The site starts locked when `expand` is 0 or more, and sealed when `sealValue` is above 0.
    void initButton(int buttonId, int expand, int sealValue);
    void setButtonType(int buttonType);
    void setButtonInfo(int touchState, int buttonType);
    void setTower(Tower* tower);
    void setTowerInfo(int type, int level, int index);
    void setTowerSkill(int first, int second) { m_towerSkills = {first, second}; }
    void setTowerSpendChange(int amount) { m_spent += amount; }
    void addMaxUnit() { ++m_unitCount; }
    /// Makes this an empty site again.
    void clearCreateTower();
    /// Lifts the neutral boss's seal.
    void recoverBuild();
    void setChooseState();
    void cancleChooseState();
    void setTowerInfoBar();

    /// The touch box, multiplied by the map's scale.
    engine::Rect rect() const;
    void touchBeganResponse();
    void touchEndResponse();
    /// Closes every open site menu.
    void hideButton();

    int m_touchState = BaseTouchState::Idle;
    int m_buttonType = BaseButtonType::Empty;
    int m_initialButtonType = BaseButtonType::Empty;
    int m_towerType = 0;
    int m_towerLevel = 1;
    engine::Weak<Tower> m_tower;
    int m_baseIndex = 0;
    int m_spent = 0;
    std::array<int, 2> m_towerSkills{};
    bool m_isNewlyUnlocked = false;
    int m_siteId = 0;
    int m_branch = 0; // 0 before the fork, then 1 or 2
    engine::Vec2 m_rallyPoint;
    engine::Vec2 m_defaultRallyPoint;
    int m_unitCount = 0;
    int m_sealValue = 0;
    bool m_isChosen = false;

private:
    engine::Sprite* addPicture(const std::string& picture, int tag, bool visible);
    void showPictures(bool pressed);
    void closeOwnMenu();
    void pressTower();
    bool mayOpenCommandBar() const;
    void releaseEmptySite();
    void releaseTower();

    engine::Strong<engine::Sprite> m_sealSprite;
    engine::Strong<engine::Sprite> m_sealSpritePressed;
    engine::Strong<engine::Sprite> m_buttonSprite;
    engine::Strong<engine::Sprite> m_buttonSpritePressed;
    engine::Strong<engine::Sprite> m_expandSprite;
    engine::Strong<engine::Sprite> m_expandSpritePressed;
};
