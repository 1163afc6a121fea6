// The state in which a test finds its player. Whatever is not given is as for a new account.
#pragma once

#include "server/Player.h"

#include <functional>

struct Account {
    /// With 0 the player is new, and the game goes from the login into the first level instead of home.
    int levelsWon = 1;
    int starsPerLevel = 3;
    std::optional<int> gold;
    std::optional<int> diamonds;
    std::optional<int> stamina;
    int honour = 0;
    /// Counts by item id. Pieces have their place in `monsters`.
    std::map<int, int> items;
    /// For example {{2, {.level = 3}}}. A level brings the experience that it takes.
    std::map<int, server::Hero> heroes;
    int secondHero = 0;
    /// Monsters and bosses, for example {{102, {.isObtained = true, .pieces = 5}}}.
    std::map<int, server::Unit> monsters;
    /// Levels by BuildingId.
    std::map<int, int> buildings;
    /// The defence map, for example {{.site = 6, .kind = 1}}. They get the keys "t1", "t2" and so on.
    std::vector<server::Tower> towers;
    /// Also marks the cards of new monsters as seen, and opens the whole gallery of comics.
    bool tutorialsDone = true;
    /// For anything else; runs last.
    std::function<void(server::Player&)> edit;
};
