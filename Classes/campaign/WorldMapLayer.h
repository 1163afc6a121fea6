// The scrolling picture of the campaign with its level nodes, and the counters and buttons above it.
#pragma once

#include "app/RollingCounter.h"
#include "engine/Engine.h"

#include <vector>

class BannerAnimation;

class WorldMapLayer : public engine::Layer {
public:
    static WorldMapLayer* create(bool popInfo, int level);
    bool init(bool popInfo, int level);
    void update(float dt) override;

    /// Centres the node before `level`, as far as the map's ends allow.
    void caluOffsetX(int level);
    void displayLevelIns(int level);
    /// Removes the scene's popup with that tag, if it is open.
    void removePopups(int tag);

    // The forms with a change also alter the account and roll the counter; the others only show a value.
    void setCoin();
    void setCoin(int current, int delta);
    void setDiamond();
    void setDiamonds(int current, int delta);
    void setTiLi(int stamina);

private:
    void initMap();
    void initBanner();
    void createBanner(int level, int stars, int style, bool locked);
    void initBackHint();
    void listenForTouches();
    bool containsTouchButton(const engine::Touch& touch);
    void releaseNode(bool tapped);
    void initButtons();
    void finishBackHint();
    void showCoin(int gold);
    void updateCoin();
    void updateDiamonds();

    engine::Strong<engine::ScrollLayer> m_scrollView;
    engine::Strong<engine::Widget> m_uiLayer;
    /// By level.
    std::vector<engine::Strong<BannerAnimation>> m_nodes;
    engine::Strong<engine::DigitLabel> m_coinLabel;
    engine::Strong<engine::LoadingBar> m_coinBar;
    engine::Strong<engine::DigitLabel> m_diamondLabel;
    RollingCounter m_goldRoll;
    RollingCounter m_diamondRoll;
    int m_goldCapacity = 0;
    bool m_backHintDone = false;
    // The touch that began on a node, the map's offset at that time, and whether it has become a drag.
    bool m_nodeTouched = false;
    float m_touchStartX = 0;
    bool m_dragged = false;
};
