#pragma once

#include "app/Popup.h"

/// A panel for the pieces that the player holds. It borrows the layout of the potion popup, and only closes.
class PieceCollectLayer : public Popup {
public:
    static PieceCollectLayer* create() { return engine::make<PieceCollectLayer>(); }
    bool init();
};
