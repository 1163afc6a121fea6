// A running battle of any mode, with its tower sites and menus at hand.
#pragma once

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "app/SettingsKey.h"
#include "battle/scene/GameMainScene.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "support/GameTest.h"

#include <algorithm>

class BattleUiTest : public GameTest {
protected:
    /// Longer than any menu's click lock.
    static constexpr float kClickLockSeconds = 1.1f;

    static GameMainScene& battle() { return *GameMainScene::m_instance; }
    static GameUI& hud() { return *battle().m_gameUI; }
    static int battleGold() { return DataModel::getInstance()->m_battleGold; }

    static Base& siteWithId(int id) { return **std::ranges::find(battle().m_bases, id, &Base::m_siteId); }

    void startFirstLevel(const Account& account = {})
    {
        loginAs(account);
        Global::setIntegerForKey(SettingsKey::StoryOrder, 1);
        startLevel(LevelId::First);
    }

    void openEditor(const Account& account)
    {
        loginAs(account);
        PVPSystem::getInstance()->sendRequestDefenseDataMessage(LevelId::PvpMap);
        runIntoBattle();
    }

    /// Taps the site and waits until its menu takes clicks.
    void select(const Base& site)
    {
        tapAt(site.toWorld({}) + engine::Vec2{0, 5});
        runFor(kClickLockSeconds);
    }

    void click(std::string_view item)
    {
        tap(item);
        runFor(kClickLockSeconds);
    }

    /// The shown menu items from left to right, as "name@x", with "=price" and a "!" for a disabled one.
    std::string shownItems() const
    {
        std::vector<engine::MenuItem*> items = findAll<engine::MenuItem>();
        std::erase_if(items, [](const engine::MenuItem* item) { return !item->isShown(); });
        std::ranges::sort(items, {}, &engine::MenuItem::x);
        std::string text;
        for (const engine::MenuItem* item : items) {
            text += engine::format("%s%s@%.0f", text.empty() ? "" : " ", item->name().c_str(), centerOf(*item).x);
            for (const engine::Node* part : item->children().front()->children()) {
                if (const auto* price = dynamic_cast<const engine::DigitLabel*>(part)) {
                    text += "=" + price->text();
                }
            }
            text += item->isEnabled() ? "" : "!";
        }
        return text;
    }
};
