#pragma once

#include "collection/legacy/LayoutScene.h"
#include "pvp/ArmyRow.h"

#include <optional>
#include <vector>

/// Picks an army of monsters beside a picture of the map, and starts the attack with it.
class ChooseMonsterScene : public LayoutScene {
public:
    static ChooseMonsterScene* scene() { return engine::make<ChooseMonsterScene>(); }
    bool init();

    /// Stands a tower figure on the map picture.
    void addNeutralTower(int kind, int level, engine::Vec2 point);

private:
    void initArmy();
    void initList();
    void addMapPicture();
    void addSlotOffer(const char* buttonName, std::size_t fromCapacity);
    /// Ticks the chosen monsters in the list, and offers the challenge if there is one.
    void showChoice();
    void challenge();

    std::optional<ArmyRow> m_armySlots;
    std::vector<int> m_listedMonsters;
    engine::Strong<engine::Sprite> m_mapPicture;
};
