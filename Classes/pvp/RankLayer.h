#pragma once

#include "app/Popup.h"
#include "engine/widgets/Views.h"

/// The honour ranking: the top list beside the player's own league, and a page that explains the leagues.
class RankLayer : public Popup {
public:
    static RankLayer* create();
    bool init();
    void update(float dt) override;

private:
    void setInfoLayer();
    void showOwnLeague();
    void showInfo(bool shown);
    static engine::Widget* createItem(int ranking);

    engine::Strong<engine::ListView> m_topList;
    engine::Strong<engine::Widget> m_rankPanel;
    engine::Strong<engine::Widget> m_infoPanel;
    engine::Strong<engine::TextWidget> m_timeLabel;
    float m_elapsed = 0;
    int m_secondsLeft = 0;
};
