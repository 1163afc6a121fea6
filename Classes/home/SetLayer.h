#pragma once

#include "app/Popup.h"

/// The settings: the music and sound switches, and the ways to the help, the comics and the about screen.
class SetLayer : public Popup {
public:
    static SetLayer* create() { return engine::make<SetLayer>(); }
    bool init();

private:
    /// `name` is "music" or "sound". Of its two buttons only the one for the present state is offered.
    void showSwitch(const char* name, bool on);
    void switchMusic(bool on);
    void switchEffects(bool on);

    /// Whether there is a tune to pause and resume; without one, switching on starts it.
    bool m_musicWasOn = false;
};
