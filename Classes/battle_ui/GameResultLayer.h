// The popup that ends a campaign battle, a sweep or an attack. After a battle the stars play first, and their frame
// event opens the panel.
#pragma once

#include "engine/Engine.h"

class GameResultLayer : public engine::Layer {
public:
    /// A campaign battle or a sweep; 0 stars is a defeat.
    static GameResultLayer* create(int level, int stars, int gold, int itemId, int heroExp, int secondHeroExp,
                                   bool isSweep);
    /// An attack; a boss id of 0 is no boss.
    static GameResultLayer* create(int honour, int gold, int rankGold, int stars, int boss1Id, int boss1Exp,
                                   int boss2Id, int boss2Exp);
    bool init(int level, int stars, int gold, int itemId, int heroExp, int secondHeroExp, bool isSweep);
    bool init(int honour, int gold, int rankGold, int stars, int boss1Id, int boss1Exp, int boss2Id, int boss2Exp);

private:
    enum class ResultType { CampaignVictory, CampaignDefeat, AttackVictory, AttackDefeat };

    /// Starts the music and loads the layout, with every panel hidden.
    void open(int stars, int gold);
    void playStars();
    void popResultLayer(ResultType type);
    void listCampaignRewards(engine::ListView& list, int itemId, int heroExp, int secondHeroExp) const;
    void listKills();
    void goToNextLevel() const;

    engine::Strong<engine::Widget> m_uiLayer;
    engine::Strong<engine::Widget> m_monsterImage;
    engine::Strong<engine::Widget> m_gameVictoryPanel;
    engine::Strong<engine::Widget> m_gameFailPanel;
    engine::Strong<engine::Widget> m_battleVictoryPanel;
    engine::Strong<engine::Widget> m_battleFailPanel;
    engine::Strong<engine::Widget> m_sweepPanel;
    int m_level = 0;
    int m_stars = 0;
    int m_gold = 0;
    ResultType m_resultType = ResultType::CampaignVictory;
};
