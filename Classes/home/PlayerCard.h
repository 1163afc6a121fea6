#pragma once

// How the home scene and the profile present the player, whose level is the main hero's.

#include "engine/Engine.h"

#include <string>

struct PlayerLevel {
    int level = 0;
    int experience = 0; // within the level
    int needed = 0;     // for the next

    static PlayerLevel current();

    bool isTop() const;
    /// "16<36", for a digit label.
    std::string text() const;
    float percent() const;
};

/// The user id, padded to eight digits.
std::string playerIdText();

/// A head picture at the size of the frames that hold it.
engine::ImageView* makeHeadImage(int iconId);

/// Puts the player's head picture into the frame, in place of the one it had.
void showPlayerHead(engine::Widget* frame);

/// A share for a bar, in whole percent; 0 of a whole of 0.
float barPercent(int part, int whole);
