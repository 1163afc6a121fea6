#pragma once

#include "app/Popup.h"
#include "engine/widgets/Views.h"

#include <vector>

/// A list of monsters that slides aside for a page on each.
class MonsterUpgradeLayer : public Popup {
public:
    static MonsterUpgradeLayer* create() { return engine::make<MonsterUpgradeLayer>(); }
    bool init();

    void readDate();
    /// Also takes the gold of a pending upgrade.
    void setMonsterInfo(int monsterId, int level, int cost, int hp, int attack);
    /// Writes "1" for the life and the attack on the first page.
    void changeLabel();

private:
    void initSlot(int slot);
    void setSlotOpen(int slot, bool open);
    void showPage(int slot);
    void showList();
    void touchPageButton(int slot);
    void actionCallBack();

    engine::Strong<engine::Widget> m_list;
    engine::Strong<engine::PageView> m_pages;
    engine::Strong<engine::Widget> m_backButton;
    std::vector<int> m_slots; // those that the layout has
    float m_scrollViewY = 0;
    float m_listWidth = 0;
    int m_pendingCharge = 0;
};
