#pragma once

#include "app/Popup.h"
#include "engine/widgets/Views.h"

#include <map>

struct PVPMapChoiceInfo;

/// Pages through the defence maps on offer in PVPSystem. The server offers none at present.
class ChooseDefendMapLayer : public Popup {
public:
    static ChooseDefendMapLayer* create() { return engine::make<ChooseDefendMapLayer>(); }
    bool init();

    /// Shows the current page anew. After a purchase, it also unlocks that map and refreshes the gold of the hub.
    void setButton(int type, int mapId);
    /// Fades the in-use mark in or out.
    void chooseAction(bool inUse);

    // The types of setButton.
    static constexpr int Refreshed = 1;
    static constexpr int Bought = 2;

private:
    void bindButtons();
    engine::Widget* makePage(const PVPMapChoiceInfo& choice);
    void onPageTurned();
    void setMapInfo(int page);

    engine::Strong<engine::PageView> m_pages;
    int m_chosenMapId = 0;
    std::map<int, engine::Strong<engine::Widget>> m_locks; // by map id
};
