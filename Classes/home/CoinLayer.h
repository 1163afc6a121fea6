#pragma once

#include "app/Popup.h"

/// Sells one offer of gold for diamonds.
class CoinLayer : public Popup {
public:
    static CoinLayer* create() { return engine::make<CoinLayer>(); }
    bool init();

    /// A `needDiamond` of 0 means that nothing is on offer.
    void getInfocallBack(int needDiamond, int remainCount);

private:
    void confirm();

    int m_needDiamond = 0;
    int m_remainCount = 0;
};
