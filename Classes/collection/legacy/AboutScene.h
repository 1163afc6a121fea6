#pragma once

#include "collection/legacy/LayoutScene.h"

/// The credits as a scene. They roll by themselves, and go on rolling three seconds after a touch.
class AboutScene : public LayoutScene {
public:
    static AboutScene* scene() { return engine::make<AboutScene>(); }
    bool init();
    void update(float dt) override;

private:
    float scrollY() const { return m_scrollView->inner()->y(); }
    void onTouchBegan();
    void onTouchEnded();

    engine::Strong<engine::ScrollView> m_scrollView;
    float m_scrollTime = 0;
    float m_touchConPosY = 0;
    float m_idleTime = 0;
    bool m_autoScroll = true;
};
