// What the tests of the home base have in common.
#pragma once

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/UserInfo.h"
#include "home/BuildingAnimation.h"
#include "home/BuildingLook.h"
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

    /// The building as a screen pictures it ("armature:animation"), standing on that widget.
    std::string buildingOn(std::string_view stand) const { return figureAmong(widget(stand), ""); }
    /// The same for the building at home.
    static std::string buildingAtHome(int kind) { return figureAmong(building(kind), BuildingLook::of(kind).body); }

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

private:
    /// The first armature among the node's children, of that name unless it is empty.
    static std::string figureAmong(const engine::Node& node, std::string_view name)
    {
        for (const auto& child : node.children()) {
            const auto* figure = dynamic_cast<const engine::Armature*>(child.get());
            if (figure && (name.empty() || figure->armatureName() == name)) {
                return std::string(figure->armatureName()) + ":" + std::string(figure->currentAnimation());
            }
        }
        return "none";
    }
};
