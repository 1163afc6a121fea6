#pragma once

#include "app/Popup.h"

/// What a building is for, with the figures of its level and of the next.
class InfoLayer : public Popup {
public:
    static InfoLayer* create(int kind) { return engine::make<InfoLayer>(kind); }
    bool init(int kind);

private:
    /// A figure, what the next level adds to it, and both as shares of the top level's.
    void showGrowth(std::string_view label, const char* bar, int level, int (*figureAt)(int level));
    void setBuildlevel(int kind);
};
