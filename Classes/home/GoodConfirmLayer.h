#pragma once

#include "app/Popup.h"

/// Asks before a purchase. `id` is the number of a coin cell, or the item of a diamond card.
class GoodConfirmLayer : public Popup {
public:
    static GoodConfirmLayer* create(bool isCoin, int id, int price)
    {
        return engine::make<GoodConfirmLayer>(isCoin, id, price);
    }
    bool init(bool isCoin, int id, int price);
};
