// A game that is played by touches alone. A journey may read the game's state, to see what a player sees, but never
// changes it.
#pragma once

#include "app/TeachHand.h"
#include "battle/scene/GameMainScene.h"
#include "battle/towers/Base.h"
#include "engine/scene/TouchDispatcher.h"
#include "home/HomeTest.h"

class Journey : public HomeTest {
protected:
    static GameMainScene& battle() { return *GameMainScene::m_instance; }

    /// Long enough for a battle's menus to take the next tap.
    void pause()
    {
        runFor(1.2f);
        awaitReplies();
    }

    void tapSite(int id)
    {
        tapAt((*std::ranges::find(battle().m_bases, id, &Base::m_siteId))->toWorld({}));
        pause();
    }

    void pick(std::string_view menuItem)
    {
        tap(menuItem);
        pause();
    }

    /// An upgrade that ends closes the open panel, also one opened while the end's reply was on its way, which leaves
    /// the building chosen without it. A player taps again: once to let the building go, once to choose it anew.
    void enter(int buildingKind)
    {
        constexpr int kMostTaps = 4;
        for (int taps = 0; taps < kMostTaps && !canGoInto(buildingKind); ++taps) {
            tapBuilding(buildingKind);
        }
        press("Button_goin");
    }

    bool canGoInto(int buildingKind) const
    {
        const engine::Node* button = findNode("Button_goin");
        return building(buildingKind).m_chosen && button &&
               engine::stage().touches().controlAt(centerOf(*button)) == button;
    }

    std::vector<TeachHand*> shownHands() const
    {
        auto hands = findAll<TeachHand>();
        std::erase_if(hands, [](const TeachHand* hand) { return !hand->isShown(); });
        return hands;
    }

    /// Taps where the one hand on the screen points.
    void followHand()
    {
        const auto hands = shownHands();
        ASSERT_EQ(hands.size(), 1U);
        tapAt(hands.front()->toWorld({}));
        pause();
    }

    /// With the plus beside this gold counter, which must follow.
    void buyGold(std::string_view counter)
    {
        const int before = gold();
        press("Button_coin");
        press("Button_confirm");
        runFor(2);
        EXPECT_GT(gold(), before);
        EXPECT_EQ(textOf(counter), std::to_string(gold()));
        EXPECT_EQ(textOf("AtlasLabel_diamond"), std::to_string(diamonds()));
        expectClientMatchesServer();
    }

    void expectAndConfirm(int confirmId)
    {
        ASSERT_EQ(openMessage(), confirmId);
        press("Button_comfirm");
    }
};
