// An X server without a monitor, as large as the game's window, with a mouse to click and a screen to look at.
#pragma once

#include "engine/core/Geometry.h"
#include "support/ChildProgram.h"
#include "support/TempFolder.h"

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// What DISPLAY must be for a program to open its window here.
    const std::string& name() const { return m_name; }

    /// In the game's points: y runs up.
    void click(engine::Vec2 point);
    /// The share of the screen, from 0 to 1, that is some shade of green.
    double greenShare() const;

private:
    TempFolder m_folder;
    ChildProgram m_server;
    std::string m_name;
};
