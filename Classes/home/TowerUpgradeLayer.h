#pragma once

#include "app/Popup.h"

#include <array>

/// The workers' lodge, where tokens become gold workers and builders.
class TowerUpgradeLayer : public Popup {
public:
    static TowerUpgradeLayer* create() { return engine::make<TowerUpgradeLayer>(); }
    bool init();

private:
    /// The places of one kind of worker.
    struct Row {
        bool isForGold = false;
        float y = 0; // of the slots
        const char* addButton = "";
        const char* tokenLabel = "";
        const char* redPoint = "";
        const char* animation = "";
        int farmers = 0; // drawn so far

        int placed() const;
        int tokens() const;
    };

    void actionCallBack();
    void setPosOpen();
    /// Draws the workers who are counted and not drawn yet.
    void setFarmer();
    void addFarmer(Row& row);
    void setCanUserFarmerCount();
    void checkWorkUpgrade();
    void initTeachHand();
    void placeWorker(const Row& row);

    std::array<Row, 2> m_rows;
    engine::Strong<engine::Node> m_teachHand;
};
