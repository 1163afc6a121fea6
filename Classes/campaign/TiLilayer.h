// The dialog that offers a full refill of stamina for diamonds. Set HeartSystem's m_buyOrigin before opening it.
#pragma once

#include "app/Popup.h"
#include "engine/Engine.h"

class TiLilayer : public Popup {
public:
    static TiLilayer* create();
    bool init();

private:
    void buy() const;

    int m_price = 0;
};
