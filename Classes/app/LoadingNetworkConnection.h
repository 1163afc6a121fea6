#pragma once

#include "engine/scene/Layer.h"

/// The overlay that keeps every touch from the screen while the game waits for the server.
class LoadingNetworkConnection : public engine::ModalLayer {
public:
    static LoadingNetworkConnection* create() { return engine::make<LoadingNetworkConnection>(); }
    bool init();
};
