/*
 * Steers the running game by taps, either from wherever it stands back to the home scene or from
 * home to the goal of an errand. On the way home a loop describes the screen and takes one step at
 * a time, until home is reached, the game is quitting or the steps run out. An errand is a chain
 * of taps and waits that breaks off at the first failure; its success is judged by the screen it
 * ends on. Both rest on the same list of scene and popup names, so those texts are compared as
 * well as printed. Named buttons are tapped only if a touch would reach them and they do not end
 * the game.
 */
#include "journeys/Wayfinder.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/BuildingKind.h"
#include "app/ConfirmLayer.h"
#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "battle_ui/GameUI.h"
#include "engine/scene/TouchDispatcher.h"

#include <cstdio>

using engine::Control;

namespace {

struct PopupName {
    int tag;
    const char* name;
};

// Some of these names are compared elsewhere: "message" when a screen is described, "tip" when
// home is recognised, and several as errand destinations. Renaming one here means renaming it
// there too.
constexpr PopupName PopupNames[] = {
    {PopupTag::BattleResult, "battle result"},
    {PopupTag::Mail, "mail"},
    {PopupTag::Ranking, "ranking"},
    {PopupTag::DefenceMapChooser, "defence maps"},
    {PopupTag::OpponentClass, "opponent class"},
    {PopupTag::MonsterList, "monster list"},
    {PopupTag::Workers, "workers"},
    {PopupTag::Confirm, "message"},
    {PopupTag::HeroUpgrade, "hero hall"},
    {PopupTag::StatueInfo, "statue or skill"},
    {PopupTag::LevelPanel, "level panel"},
    {PopupTag::Help, "help"},
    {PopupTag::Shop, "shop"},
    {PopupTag::Tasks, "tasks"},
    {PopupTag::MonsterAtlas, "monster atlas"},
    {PopupTag::NoviceTip, "tip"},
    {PopupTag::About, "about"},
    {PopupTag::HeroChooser, "hero chooser"},
    {PopupTag::Settings, "settings or pause"},
    {PopupTag::NewMonster, "new monster"},
    {PopupTag::DailyRewards, "daily rewards"},
    {PopupTag::Profile, "profile"},
    {PopupTag::Login, "login"},
    {PopupTag::Register, "register"},
    {PopupTag::ArmyChooser, "army chooser"},
    {PopupTag::Rename, "rename"},
    {PopupTag::CodeRewards, "code rewards"},
    {PopupTag::BuyAttacks, "buy attacks"},
    {PopupTag::BuildingInfo, "building info"},
    {PopupTag::DiamondPackages, "diamond packages"},
    {PopupTag::BuyStamina, "buy stamina"},
    {PopupTag::BuyGold, "buy gold"},
    {PopupTag::PieceCollect, "pieces"},
    {PopupTag::ExpPotions, "potions"},
    {PopupTag::BuyConfirm, "buy confirm"},
    {PopupTag::Chest, "chest"},
    {PopupTag::PieceSources, "piece sources"},
    {PopupTag::SweepResult, "sweep result"},
    {PopupTag::BuySearchTime, "buy search time"},
    {PopupTag::UpdateMenu, "update menu"},
    {PopupTag::Update, "update"},
    {PopupTag::WaitOverlay, "wait overlay"},
};

/// The quest tips stay on the island; they cover nothing.
constexpr std::string_view TipName = "tip";

std::string sceneName()
{
    constexpr std::pair<int, const char*> Names[] = {
        {SceneTag::Home, "home"},         {SceneTag::WorldMap, "campaign map"}, {SceneTag::Loading, "loading"},
        {SceneTag::Search, "pvp search"}, {SceneTag::Story, "comic"},           {SceneTag::Welcome, "welcome"},
    };
    const engine::Scene* scene = runningScene();
    if (!scene) {
        return "none";
    }
    // Battles are handled apart from the table below, because one scene tag serves several modes.
    if (scene->tag() == SceneTag::Battle) {
        constexpr const char* Modes[] = {"?", "campaign", "defence map", "attack"};
        const int mode = Global::getInstance()->m_gameMode;
        // The first lesson gets its own name, so an errand that asks for "battle: campaign" does
        // not count it as arrived.
        if (mode == GameMode::Campaign && GameMainScene::m_instance && !GameMainScene::m_instance->m_teachPveDone) {
            return "battle: first lesson";
        }
        // The mode is an index into the table, so every mode up to Attack needs an entry in the
        // same order. A value outside that range reads as "?".
        return std::string("battle: ") + Modes[mode >= 0 && mode <= GameMode::Attack ? mode : 0];
    }
    const auto found = std::ranges::find(Names, scene->tag(), &std::pair<int, const char*>::first);
    return found != std::end(Names) ? found->second : "scene " + std::to_string(scene->tag());
}

/// What closes a popup or leaves a screen, in the order in which they are tried. Those that quit the game are not.
constexpr std::string_view WaysOut[] = {
    "Button_close",
    "Button_mailclose",
    "Button_back",
    "Button_back_no",
    "Button_cancel",
    // The ends of a battle.
    "Button_quit_victory",
    "Button_quit_sweep",
    "Button_quit_battle_fail",
    "Button_pve_quit",
    "Button_next",
    "Button_menu",
    "Button_exit",
    "Button_finish",
    // The hero chooser's, the new monster's and the tips' only buttons.
    "Button_4",
    "Button_2",
    "Button_confirm",
};

/// Where each errand leads, as screenParts names it.
constexpr const char* ErrandDestinations[] = {
    "battle: campaign",    "battle: attack", "hero hall", "monster atlas",
    "battle: defence map", "shop",           "mail",      "settings or pause"};
// The table is indexed by the errand's number. This catches a missing or surplus entry but not a
// wrong order, so a new errand needs its text at the matching place.
static_assert(std::size(ErrandDestinations) == static_cast<std::size_t>(Wayfinder::Errand::Count));

/// The battle's pause, quit buttons and its end take a few seconds; a whole battle may have to be sat out.
constexpr int MostStepsHome = 300;
// If every step only waits, 300 steps of 3 seconds let the game run for 900 seconds before the
// search for home gives up.
constexpr float SecondsPerIdleStep = 3;
constexpr float MostSecondsForAReply = 20;
constexpr float MostSecondsForAScene = 20;

} // namespace

// Climbs from the control through its parents to the message that holds it. A control outside any
// message is taken not to quit. Within one, the answer depends on the message: confirming quits
// from the exit question, cancelling quits from a failed request, and for the last two messages
// every button counts.
bool Wayfinder::quitsTheGame(const engine::Node* control)
{
    const ConfirmLayer* message = nullptr;
    for (const engine::Node* node = control; node && !message; node = node->parent()) {
        message = dynamic_cast<const ConfirmLayer*>(node);
    }
    if (!message) {
        return false;
    }
    const bool confirms = control->name() == "Button_comfirm";
    switch (message->messageId()) {
    case ConfirmId::ExitGame: return confirms;
    case ConfirmId::RequestFailed: return control->name() == "Button_cancel";
    case ConfirmId::UnderAttack:
    case ConfirmId::StoreLoginFailed: return true;
    default: return false;
    }
}

// The scene's name comes first even when no popup is shown; isHome relies on that when it skips
// the first entry.
std::vector<std::string> Wayfinder::screenParts() const
{
    std::vector<std::string> parts{sceneName()};
    // The quick test on the tag assumes that BattleResult is the lowest popup tag and WaitOverlay
    // the highest. A popup numbered outside that range would be passed over even if the table
    // names it.
    for (const engine::Node* node : findAll<engine::Node>()) {
        // Most nodes have no tag, or one far from those of popups; this is looked at after every step.
        if (node->tag() < PopupTag::BattleResult || node->tag() > PopupTag::WaitOverlay) {
            continue;
        }
        const auto found = std::ranges::find(PopupNames, node->tag(), &PopupName::tag);
        if (found != std::end(PopupNames) && node->isShown()) {
            parts.emplace_back(found->name);
        }
    }
    return parts;
}

std::string Wayfinder::describeScreen() const
{
    return describeScreen(screenParts());
}

// Joins the parts into a text such as "home + mail". An open message adds its number, as in "home
// + message (message 7)", so findWayHome sees two different messages as two different screens.
std::string Wayfinder::describeScreen(const std::vector<std::string>& parts) const
{
    std::string description;
    for (const std::string& part : parts) {
        description += (description.empty() ? "" : " + ") + part;
    }
    if (const int message = std::ranges::find(parts, "message") != parts.end() ? openMessage() : 0) {
        description += " (message " + std::to_string(message) + ")";
    }
    return description;
}

bool Wayfinder::isHome() const
{
    // A scene that is about to be replaced or still fading does not count as home, even if its tag
    // already matches.
    if (!runningSceneIs(SceneTag::Home) || engine::stage().pendingScene() || engine::stage().isFading()) {
        return false;
    }
    const std::vector<std::string> parts = screenParts();
    // Skips the scene's name. With no popups nothing is left to test and the result is true; one
    // popup other than a tip makes it false.
    return std::all_of(parts.begin() + 1, parts.end(), [](const std::string& part) { return part == TipName; });
}

// Looks through the controls from the last found to the first and returns one only if a touch at
// its centre would land on that very control. A button covered by a popup is therefore not found,
// though it counts as shown. Returns null if there is none.
Control* Wayfinder::reachable(std::string_view name, bool isPrefix) const
{
    const auto& touches = engine::stage().touches();
    const auto controls = findAll<Control>();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        const std::string& own = (*control)->name();
        if ((isPrefix ? own.starts_with(name) : own == name) && (*control)->isShown() &&
            touches.controlAt(centerOf(**control)) == *control) {
            return *control;
        }
    }
    return nullptr;
}

// True means that the tap was made, not that it changed the screen; even a reply that takes longer
// than the limit does not alter the result. Nothing is tapped while scenes change or if the
// control would quit the game.
bool Wayfinder::tapIfReachable(std::string_view name)
{
    if (engine::stage().pendingScene() || engine::stage().isFading()) {
        return false;
    }
    Control* control = reachable(name);
    if (!control || quitsTheGame(control)) {
        return false;
    }
    if (m_isTracingWay) {
        std::printf("the wayfinder taps %s\n", control->name().c_str());
    }
    tapAt(centerOf(*control));
    waitFor([this] { return m_network.isIdle(); }, MostSecondsForAReply);
    runFor(0.5f);
    return true;
}

bool Wayfinder::findWayHome()
{
    std::string screen;
    int triesOnScreen = 0;
    for (int step = 0; step < MostStepsHome && !isHome(); ++step) {
        if (engine::stage().isQuitting()) {
            return false;
        }
        const std::string before = describeScreen();
        // Counts how often in a row the same screen was met: 0 the first time, then 1, 2 and so
        // on, and 0 again once the description differs. takeStepHome uses it to begin with another
        // way.
        triesOnScreen = before == screen ? triesOnScreen + 1 : 0;
        screen = before;
        const bool tookAStep = takeStepHome(triesOnScreen);
        if (!tookAStep) {
            runFor(SecondsPerIdleStep);
        }
        if (m_isTracingWay) {
            std::printf("on the way home from %s: %s\n", before.c_str(), tookAStep ? "a step" : "waited");
        }
    }
    // Asked again because the loop also ends when the steps run out.
    return isHome();
}

bool Wayfinder::takeStepHome(int triesOnScreen)
{
    // Nothing useful can be tapped yet; returning false makes findWayHome wait before it looks
    // again.
    if (popupIsOpen(PopupTag::WaitOverlay) || engine::stage().pendingScene() || engine::stage().isFading()) {
        return false;
    }
    const std::function<bool()> ways[] = {
        // Every message but the one that asks whether to close the game leads on from its confirm button; a request
        // that went wrong is sent again from there.
        [this] { return tapIfReachable("Button_comfirm"); },
        [this] { return std::ranges::any_of(WaysOut, [this](std::string_view name) { return tapIfReachable(name); }); },
        // A lesson leads on only where its hand points.
        [this] {
            const auto hands = shownHands();
            if (!hands.empty()) {
                tapAt(hands.front()->toWorld({}));
                runFor(1);
            }
            return !hands.empty();
        },
        [this] {
            // The comic takes a tap once it has shown its last panel.
            if (runningSceneIs(SceneTag::Story)) {
                tapAt(engine::kScreenCenter);
                runFor(1);
            }
            return runningSceneIs(SceneTag::Story);
        },
        [this] { return tapIfReachable("Button_option"); },
        [this] { return putDownLiftedTower(); },
        [this] {
            // Back is used in these three scenes only. Elsewhere this way reports that it did
            // nothing, and the next one is tried.
            const bool hasBackKey = runningSceneIs(SceneTag::Home) || runningSceneIs(SceneTag::WorldMap) ||
                                    runningSceneIs(SceneTag::Search);
            if (hasBackKey) {
                pressBack();
                runFor(0.5f);
            }
            return hasBackKey;
        },
    };
    // A way that changed nothing is not taken first again: a closed door sends the player to the next.
    const int count = std::ssize(ways);
    for (int way = 0; way < count; ++way) {
        // Begins at a later way each time the screen stays the same and wraps around. With seven
        // ways and a count of 2, the order is 2, 3, 4, 5, 6, 0, 1. The first way that reports a
        // step ends the round.
        if (ways[(way + triesOnScreen) % count]()) {
            return true;
        }
    }
    return false;
}

// Ignores how far the walk got and looks only at the screen it ended on. The errand must be a real
// one, since Count has no entry among the destinations.
bool Wayfinder::runErrand(Errand errand)
{
    walkErrand(errand);
    const std::vector<std::string> parts = screenParts();
    const bool isThere = std::ranges::find(parts, ErrandDestinations[static_cast<int>(errand)]) != parts.end();
    if (m_isTracingWay) {
        std::printf("the errand to the %s ends at %s\n", ErrandDestinations[static_cast<int>(errand)],
                    describeScreen().c_str());
    }
    return isThere;
}

// Each chain stops at its first failed link, and the outcome is dropped because runErrand checks
// the screen instead. Errands that begin at a building need the player to be home already, or
// nothing is tapped.
void Wayfinder::walkErrand(Errand errand)
{
    switch (errand) {
    case Errand::CampaignBattle:
        static_cast<void>(tapBuildingIfShown(BuildingKind::CampaignGate) && waitForScene(SceneTag::WorldMap) &&
                          tapALevel() && tapIfReachable("Button_start") && waitForScene(SceneTag::Battle));
        break;
    case Errand::PvpAttack:
        if (tapBuildingIfShown(BuildingKind::Arena) && waitForScene(SceneTag::Search) &&
            tapIfReachable("Button_search")) {
            confirmAnyMessage();
            // tapIfReachable does not wait for a button to appear, so the opponent's panel gets up
            // to 10 seconds here first.
            static_cast<void>(waitFor([this] { return reachable("Button_exchangemonster") != nullptr; }, 10) &&
                              tapIfReachable("Button_exchangemonster") && pickAnArmy() &&
                              tapIfReachable("Button_fight") && waitForScene(SceneTag::Battle));
        }
        break;
    case Errand::DefenceMap:
        static_cast<void>(tapBuildingIfShown(BuildingKind::Castle) && tapIfReachable("Button_goin") &&
                          waitForScene(SceneTag::Battle));
        break;
    case Errand::HeroHall:
        static_cast<void>(tapBuildingIfShown(BuildingKind::HeroHall) && tapIfReachable("Button_goin"));
        break;
    case Errand::MonsterDen:
        static_cast<void>(tapBuildingIfShown(BuildingKind::MonsterBuilding) && tapIfReachable("Button_goin"));
        break;
    case Errand::Shop: static_cast<void>(tapBuildingIfShown(BuildingKind::Shop)); break;
    case Errand::Mail: static_cast<void>(tapIfReachable("Button_mail")); break;
    case Errand::Settings: static_cast<void>(tapIfReachable("Button_set")); break;
    case Errand::Count: break;
    }
}

// Tests the condition before the first frame and once more after the last, so 0 seconds means a
// single test. At 60 frames a second, 20 seconds would be 1200 frames. The time must not be
// negative, as the count stops at exactly 0.
bool Wayfinder::waitFor(const std::function<bool()>& done, float seconds)
{
    for (long framesLeft = std::lround(seconds / kFrameSeconds); !done(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        runFrame();
    }
    return true;
}

bool Wayfinder::waitForScene(int sceneTag)
{
    return waitFor(
        [&] {
            // The tag alone is not enough: tapIfReachable refuses to tap during a scene change or
            // fade, so a chain that went on too early would break off at its next link.
            return runningSceneIs(sceneTag) && !engine::stage().pendingScene() && !engine::stage().isFading() &&
                   m_network.isIdle();
        },
        MostSecondsForAScene);
}

bool Wayfinder::putDownLiftedTower()
{
    // The defence editor is left only once every tower that was lifted is on a site again.
    const GameMainScene* scene = runningSceneIs(SceneTag::Battle) ? GameMainScene::m_instance : nullptr;
    // The shown tower list is the sign that a tower has been lifted.
    if (!scene || !scene->m_gameUI || !scene->m_gameUI->m_towerListShown) {
        return false;
    }
    // Takes the first site that has no tower, is marked empty and lies on the screen, where a tap
    // can reach it.
    const auto site = std::ranges::find_if(scene->m_bases, [](const auto& base) {
        return !base->m_tower && base->m_buttonType == BaseButtonType::Empty &&
               engine::Rect({}, engine::kScreenSize).contains(base->toWorld({}));
    });
    const engine::Node* list = findNode("ListView_tower");
    if (site == scene->m_bases.end() || !list) {
        return false;
    }
    tapAt((*site)->toWorld({}));
    runFor(0.5f);
    // Taps the first control that sits somewhere below the list and can be reached. The search
    // starts at the parent, so the list itself does not match, and it ends after one tap because
    // that tap may change the controls being walked.
    for (Control* control : findAll<Control>()) {
        bool isListed = false;
        for (const engine::Node* node = control->parent(); node && !isListed; node = node->parent()) {
            isListed = node == list;
        }
        if (isListed && engine::stage().touches().controlAt(centerOf(*control)) == control) {
            tapAt(centerOf(*control));
            runFor(0.5f);
            break;
        }
    }
    return true;
}

bool Wayfinder::tapBuildingIfShown(int kind)
{
    auto* menu = runningSceneAs<MenuScene>();
    const BuildingAnimation* building = menu ? menu->building(kind) : nullptr;
    // Buildings are tapped only from a clear home scene, since an open popup could take the tap
    // instead.
    if (!isHome() || !building) {
        return false;
    }
    tapAt(building->rect().center());
    waitFor([this] { return m_network.isIdle(); }, MostSecondsForAReply);
    runFor(0.5f);
    return true;
}

bool Wayfinder::tapALevel()
{
    // The newest level that is open, which is the one a player most often plays: the next after those won.
    const auto open =
        std::min(static_cast<int>(LoginSystem::getInstance()->m_stages.size()), LevelId::CampaignCount - 1);
    // With 3 stages on record this starts at level_3, as levels count from 0, and goes down until
    // one is on the screen. Once all are won, the limit above keeps it at the last level.
    for (int level = open; level >= 0; --level) {
        const engine::Node* node = findNode(engine::format("level_%d", level));
        if (node && node->isShown() && engine::Rect({}, engine::kScreenSize).contains(node->toWorld({0, 30}))) {
            tapAt(node->toWorld({0, 30}));
            runFor(1);
            return true;
        }
    }
    return false;
}

bool Wayfinder::pickAnArmy()
{
    // Locked units are in the lists too, and take no tap.
    std::vector<std::string> units;
    // Names are gathered before any tap, and each control is looked up afresh, because a tap may
    // rebuild the lists and leave old pointers dangling.
    for (const Control* control : findAll<Control>()) {
        if (control->name().starts_with("Button_monster_") || control->name().starts_with("Button_boss_")) {
            units.push_back(control->name());
        }
    }
    for (const std::string& unit : units) {
        tapIfReachable(unit);
    }
    // True even if no unit could be tapped, so that the errand's chain goes on to the fight
    // button.
    return true;
}

// Does nothing without an open message. One whose confirm button would quit the game is left
// standing, as tapIfReachable refuses it.
void Wayfinder::confirmAnyMessage()
{
    if (openMessage() != 0) {
        tapIfReachable("Button_comfirm");
    }
}
