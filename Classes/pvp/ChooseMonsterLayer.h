#pragma once

#include "app/Popup.h"
#include "pvp/Army.h"
#include "pvp/ArmyRow.h"

#include <optional>

class SearchScene;

/// The search scene's popup in which the army is picked: up to three monsters and two bosses.
class ChooseMonsterLayer : public Popup {
public:
    static ChooseMonsterLayer* create();
    bool init();

    /// Stores the army and hands it to the battle.
    void setAddMonsterData();
    void hideFightButton();

private:
    void windowAppearCallBack();
    void initMonsterList();
    void initBossList();
    void loadInfo();
    engine::Button* makeSlotButton(int unitId, ArmyRow& row) const;

    void onMonsterTapped(int monsterId);
    void onBossTapped(int bossId);
    void onCloseTapped();
    void onFightTapped();

    Army chosenArmy() const;
    SearchScene& search() const;

    // Both hold unit ids, and exist once the popup has opened.
    std::optional<ArmyRow> m_monsterSlots;
    std::optional<ArmyRow> m_bossSlots;
    engine::Strong<engine::Widget> m_fightButton;
};
