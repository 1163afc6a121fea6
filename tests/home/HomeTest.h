// What the tests of the home base have in common.
#pragma once

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/UserInfo.h"
#include "home/BuildingAnimation.h"
#include "home/MenuScene.h"
#include "support/GameTest.h"

class HomeTest : public GameTest {
protected:
    static MenuScene& home() { return dynamic_cast<MenuScene&>(*runningScene()); }
    static BuildingAnimation& building(int kind) { return *home().building(kind); }
    static int gold() { return UserInfo::getInstance()->m_gold; }
    static int diamonds() { return UserInfo::getInstance()->m_diamond; }
    static int owned(int itemId) { return SingleSystem::getInstance()->itemCount(itemId); }

    /// Waits for the replies, and for bounces and counters to come to rest.
    void settle()
    {
        awaitReplies();
        runFor(0.5f);
        awaitReplies();
    }

    void tapBuilding(int kind)
    {
        tapAt(building(kind).rect().center());
        settle();
    }

    void press(std::string_view button)
    {
        tap(button);
        settle();
    }

    void expectMessage(int confirmId)
    {
        EXPECT_EQ(openMessage(), confirmId);
        closePopup(PopupTag::Confirm);
    }

    /// Spends that time on the campaign map, and comes back with the back key.
    void stayAway(double seconds)
    {
        tapBuilding(BuildingKind::CampaignGate);
        runIntoScene(SceneTag::WorldMap);
        skipClock(seconds);
        pressBack();
        runIntoScene(SceneTag::Home);
    }
};
