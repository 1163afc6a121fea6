#pragma once

#include "engine/scene/Node.h"

/// The word that the shop flashes after a purchase. It hides itself when it is over.
class BuySuccess : public engine::Node {
public:
    static BuySuccess* create() { return engine::make<BuySuccess>(); }
    bool init();
};
