// An X server without a monitor, as large as the game's window, with a mouse to click and a screen to look at.
#pragma once

#include "engine/core/Geometry.h"
#include "support/ChildProgram.h"
#include "support/TempFolder.h"

#include <functional>

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// What DISPLAY must be for a program to open its window here.
    const std::string& name() const { return m_name; }

    /// In the game's points: y runs up.
    void click(engine::Vec2 point);
    /// Presses a key, such as "Return", with the mouse at `point`: with no window manager, the window under the mouse
    /// takes the keys.
    void press(engine::Vec2 point, const std::string& key);
    /// The share of the screen, from 0 to 1, that is some shade of green.
    double greenShare() const;
    /// The share of the screen, from 0 to 1, that is not black.
    double litShare() const;

private:
    using Colour = std::function<bool(unsigned char red, unsigned char green, unsigned char blue)>;

    double shareOf(const Colour& colour) const;
    void xdotoolAt(engine::Vec2 point, std::vector<std::string> action);

    TempFolder m_folder;
    ChildProgram m_server;
    std::string m_name;
};
