// The panel of one campaign level: its map, cost, drops and second hero, and the buttons that start or sweep it.
#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

#include <map>

class LevelInsLayer : public Popup {
public:
    static LevelInsLayer* create(int level);
    bool init(int level);

    /// Shows hero `index` + 2 as the second hero; a negative index changes nothing.
    void chooseHero(int index);
    /// Shows the sweep tickets that are left.
    void updateSweep();
    void removePopups(int tag);
    static bool cheackHero3();

private:
    void showMapPicture();
    void setGoodsPiece();
    void showStarsAndTickets();
    void start(const engine::Widget& button);
    void sweep(const engine::Widget& button);
    void openHeroChooser();
    void addSpark(const engine::Widget& button);
    bool refuseForStamina() const;
    void spendStamina(bool isSweep) const;
    void initChangeHeroTeach();
    void hideChangeHeroTeach();
    void initSweepTeach();
    void hideSweepTeach();

    engine::Strong<engine::Widget> m_background;
    engine::Strong<engine::DigitLabel> m_ticketLabel;
    /// By hero id.
    std::map<int, engine::Strong<engine::Widget>> m_heroPictures;
    int m_level = 0;
    bool m_threeStars = false;
    int m_tickets = 0;
    engine::Strong<engine::Node> m_changeHeroHand;
    engine::Strong<engine::Node> m_sweepHand;
};
