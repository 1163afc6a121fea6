#pragma once

#include "collection/legacy/LayoutScene.h"

/// Pages through the cards of eight heroes.
class HeroUpgradeScene : public LayoutScene {
public:
    static HeroUpgradeScene* scene() { return engine::make<HeroUpgradeScene>(); }
    bool init();

    /// A number other than 1 to 8 is stored, and shows nothing new.
    void setHero(int number);

private:
    /// 0 shows no card.
    void showCard(int number);

    int m_shownHero = 1;
};
