// A player who knows the ways through the game and takes them by touches alone, whatever happened before: home from
// any screen, and from home into each part of the game. A way in may end early at what it meets on the way (a lock, a
// price, a request gone wrong); the way home must always be found, or the screen that blocked it has no way on.
#pragma once

#include "journeys/Journey.h"

#include <cstdlib>
#include <string>
#include <vector>

class Wayfinder : public Journey {
protected:
    /// The parts of the game that a way leads into from home.
public:
    enum class Errand { CampaignBattle, PvpAttack, HeroHall, MonsterDen, DefenceMap, Shop, Mail, Settings, Count };

protected:
    /// Taps, presses back and waits until home shows with nothing over it. False if that takes too long.
    bool findWayHome();
    /// From home towards the errand's screen, as far as the way goes. True if it got there.
    bool runErrand(Errand errand);

    /// The scene and the popups that are shown on it, by name.
    std::vector<std::string> screenParts() const;
    /// The same in one line, with the open message's id.
    std::string describeScreen() const;
    std::string describeScreen(const std::vector<std::string>& parts) const;
    /// Home, and nothing open over it but the quest tips.
    bool isHome() const;

    /// The buttons that close the game. A player may press them, but then the run would be over.
    static bool quitsTheGame(const engine::Node* control);
    /// The topmost control of that name, or whose name starts so, if a tap reaches it there.
    engine::Control* reachable(std::string_view name, bool isPrefix = false) const;
    /// Taps it where it is reachable, and lets the game answer. False if there was no such control.
    bool tapIfReachable(std::string_view name);

    /// VALE_RANDOM_TRACE=1 prints each step that a way takes.
    bool m_isTracingWay = std::getenv("VALE_RANDOM_TRACE") != nullptr;

private:
    void walkErrand(Errand errand);
    /// The first way that works, starting from a later one the more often this screen has been tried.
    bool takeStepHome(int triesOnScreen);
    /// Runs frames until `done` or `seconds` of game time have passed, and tells which. Never fails the test.
    bool waitFor(const std::function<bool()>& done, float seconds);
    bool waitForScene(int sceneTag);
    bool putDownLiftedTower();
    bool tapBuildingIfShown(int kind);
    bool tapALevel();
    bool pickAnArmy();
    /// Confirms what a message asks, if one is open.
    void confirmAnyMessage();
};
