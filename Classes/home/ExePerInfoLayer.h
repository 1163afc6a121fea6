#pragma once

#include "app/Popup.h"

/// Renames the player and picks the head picture.
class ExePerInfoLayer : public Popup {
public:
    static ExePerInfoLayer* create() { return engine::make<ExePerInfoLayer>(); }
    bool init();

    /// Checks the typed name and its price, and asks for the rename.
    void sendName();

    // For LoginSystem, once it has stored the change. They redraw whichever screens are open, this popup or not.
    /// Also takes the price; a `diamondChange` of 0 leaves the counter alone.
    static void expChangeNameCallBack(int currentDiamonds, int diamondChange);
    static void expChangeHeadCallBack();

private:
    void initHeadButtons();
    void loadInfo();
    void showCurrentHead();
    void changehead(int icon);

    int m_iconCount = 0;
    int m_chosenIcon = 0;
    int m_currentIcon = 0;
};
