/*
 * Gives the arena tests their shared steps, from showing the search scene through a finished
 * search to the open army chooser, with short names for the singletons that hold the player and
 * the arena.
 */
#pragma once

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/UserInfo.h"
#include "pvp/SearchScene.h"
#include "support/GameTest.h"

/// A game with the steps into the arena.
class ArenaFixture : public GameTest {
protected:
    static UserInfo& user() { return *UserInfo::getInstance(); }
    static PVPSystem& pvp() { return *PVPSystem::getInstance(); }

    void enterArena()
    {
        engine::stage().showScene(SearchScene::create(false));
        finishSceneChange();
    }

    void awaitOpponent()
    {
        runUntil([this] { return isShown("Panel_search_yes"); });
    }

    void findOpponent()
    {
        enterArena();
        tap("Button_search");
        awaitOpponent();
    }

    // Comes after findOpponent, as the button belongs to the view of a found opponent.
    void openChooser()
    {
        tap("Button_exchangemonster");
        runFor(0.3f);
    }

    int attacksSent() const { return m_network.countSent(MessageId::UseAttackRequest); }
};
