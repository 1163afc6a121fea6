// The circle around the selected tower: its range, or for the soldier tower how far off its rally point may lie.
#pragma once

#include "app/SceneObject.h"
#include "app/TowerType.h"
#include "engine/Engine.h"

class TowerRange : public SceneObject {
public:
    static TowerRange* create();
    bool init();

    /// Shows the circle; a statue has none.
    void setTowerInfo(int kind, int level, int siteIndex, engine::Vec2 position);
    /// Grows or shrinks to the range of another level, then closes.
    void rangeChange(int level);
    void rangeChangeCallBack();
    void disappear();
    void disappear_soldier();

    int m_siteIndex = 0;
    int m_towerLevel = 1;
    int m_rallyRadius = 0;
    bool m_isShown = false;

private:
    engine::Sprite* circle() const;
    float scaleFor(int level) const;

    engine::Strong<engine::Sprite> m_attackCircle;
    engine::Strong<engine::Sprite> m_rallyCircle;
    float m_circleScale = 1;
    // The radius that each picture shows at scale 1.
    float m_attackBaseRadius = 0;
    float m_rallyBaseRadius = 0;
    int m_towerKind = TowerType::None;
};
