// A player who touches anything, anywhere: taps, drags, pinches, the back key, the app minimised and restored, and the
// clock jumping, which starts just before its wrap. Now and then a request goes wrong on the way. Each run must end
// without a crash, a leak, or a screen that offers no way on. A run is replayed from its seed, for as long as wanted:
//
//     VALE_RANDOM_SEED=1234 VALE_RANDOM_STEPS=100000 build/bin/vale-tests --gtest_filter='*RandomPlayer*/Settled'
#include "journeys/Journey.h"

#include "app/ConfirmLayer.h"
#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/TextField.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using engine::Control;
using engine::Vec2;

namespace {

/// Requests that go wrong: about one in this many.
constexpr int RequestsPerFault = 12;
/// A screen that stays the same for this many steps offers no way on.
constexpr int MostStepsOnOneScreen = 600;
/// The same for the network wait overlay.
constexpr int MostStepsUnderWaitOverlay = 200;
constexpr std::uint32_t TwoTo31Ms = 1U << 31;

struct PopupName {
    int tag;
    const char* name;
};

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
    if (scene->tag() == SceneTag::Battle) {
        constexpr const char* Modes[] = {"?", "campaign", "defence map", "attack"};
        const int mode = Global::getInstance()->m_gameMode;
        return std::string("battle: ") + Modes[mode >= 0 && mode <= GameMode::Attack ? mode : 0];
    }
    const auto found = std::ranges::find(Names, scene->tag(), &std::pair<int, const char*>::first);
    return found != std::end(Names) ? found->second : "scene " + std::to_string(scene->tag());
}

/// Where the run is, for a crash report that the test cannot write any more.
char g_whereabouts[256] = "the random player had not started";

void tellWhereabouts()
{
    const ssize_t written = write(STDERR_FILENO, g_whereabouts, std::strlen(g_whereabouts));
    static_cast<void>(written);
}

extern "C" void onFatalSignal(int signal)
{
    tellWhereabouts();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// A starting account: a new player, one who has settled in, and one who has seen most of the game.
enum class Start { NewPlayer, Settled, Veteran };

Account accountFor(Start start)
{
    switch (start) {
    case Start::NewPlayer: return {.levelsWon = 0, .tutorialsDone = false};
    case Start::Settled:
        return {.levelsWon = 8,
                .gold = 15000,
                .diamonds = 3000,
                .honour = 100,
                .items = {{5002, 2}, {9001, 9}},
                .monsters = {{2, {.isObtained = true, .pieces = 30}}, {101, {.isObtained = true, .pieces = 9}}},
                .buildings = {{BuildingId::Castle, 2}}};
    case Start::Veteran: break;
    }
    Account veteran{.levelsWon = LevelId::CampaignCount,
                    .gold = 100000,
                    .diamonds = 50000,
                    .honour = 2000,
                    .items = {{5002, 5}, {5012, 5}, {9001, 30}},
                    .heroes = {{2, {.level = 10}}, {3, {.level = 5}}},
                    .monsters = {{2, {.isObtained = true, .pieces = 30}},
                                 {6, {.isObtained = true, .stars = 2}},
                                 {101, {.isObtained = true, .pieces = 30}}},
                    .buildings = {{BuildingId::Castle, 4}, {BuildingId::HeroHall, 3}, {BuildingId::GoldMine, 5}},
                    .towers = {{.site = 6, .kind = 1}, {.site = 7, .kind = 2}}};
    for (int weaponPiece = 4001; weaponPiece <= 4012; ++weaponPiece) {
        veteran.items[weaponPiece] = 6;
    }
    return veteran;
}

struct RandomRun {
    const char* name;
    Start start;
    std::uint32_t seed;
    int steps;
};

/// The set that every build plays. NewPlayer once found the first lesson without a way on.
const RandomRun FixedRuns[] = {
    {"NewPlayer", Start::NewPlayer, 44, 3000},
    {"NewPlayerLater", Start::NewPlayer, 1, 5000},
    {"Settled", Start::Settled, 2, 5000},
    {"Veteran", Start::Veteran, 3, 5000},
};

class RandomPlayer : public Journey, public testing::WithParamInterface<RandomRun> {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        if (m_isTracing) {
            std::setvbuf(stdout, nullptr, _IONBF, 0);
        }
        for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) {
            std::signal(signal, onFatalSignal);
        }
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(tellWhereabouts);
#endif
    }

    void play(std::uint32_t seed, int steps)
    {
        m_seed = seed;
        m_random.seed(seed);
        engine::seedRandom(seed);
        // Either side of the wrap: where the signed clock turns negative, and where it turns back to 0.
        setClock(seed % 2 ? std::numeric_limits<std::int32_t>::max() - 20'000 : -20'000);
        m_network.allowsRejections = true;
        m_network.failNowAndThen(RequestsPerFault, seed);
        launch();
        for (m_step = 0; m_step < steps && !HasFailure(); ++m_step) {
            std::snprintf(g_whereabouts, sizeof g_whereabouts, "\nthe random player crashed: seed %u, step %d, in %s\n",
                          seed, m_step, m_lastScreen.c_str());
            act();
            if (m_isTracing) {
                std::printf("step %d, move %d: %s\n", m_step, m_move, describeScreen().c_str());
            }
            if (engine::stage().isQuitting() || m_host.wasAskedToExit) {
                std::printf("seed %u: the game was closed at step %d by move %d, from %s\n", seed, m_step, m_move,
                            m_lastScreen.c_str());
                break;
            }
            lookAtScreen();
        }
        report();
    }

private:
    enum Move { TapTarget, TapAnywhere, Drag, Pinch, Back, Minimise, SmallJump, LargeJump, Wait, Type, MoveCount };

    int pick(int count)
    {
        return std::uniform_int_distribution(0, count - 1)(m_random);
    }
    float between(float low, float high)
    {
        return std::uniform_real_distribution(low, high)(m_random);
    }
    Vec2 anywhere()
    {
        return {between(0, engine::kScreenSize.width), between(0, engine::kScreenSize.height)};
    }

    void act()
    {
        constexpr std::array<int, MoveCount> Weights = {45, 12, 8, 3, 6, 2, 6, 1, 12, 5};
        std::discrete_distribution<int> moves(Weights.begin(), Weights.end());
        m_move = moves(m_random);
        switch (m_move) {
        case TapTarget: {
            const auto points = targets();
            tapIfHarmless(points.empty() ? anywhere() : points[pick(static_cast<int>(points.size()))]);
            break;
        }
        case TapAnywhere: tapIfHarmless(anywhere()); break;
        case Drag: dragQuickly(anywhere(), anywhere()); break;
        case Pinch: pinchIfHarmless(anywhere(), between(20, 400), between(20, 400)); break;
        case Back: pressBackIfHarmless(); break;
        case Minimise:
            m_application.onBackground();
            runFrames(2);
            skipClock(between(1, 7200));
            m_application.onForeground();
            runFrame();
            break;
        case SmallJump: jump(between(0.1f, 20)); break;
        case LargeJump: {
            constexpr double Hour = 3600;
            const double spans[] = {between(60, Hour), between(Hour, 30 * Hour), TwoTo31Ms / 1000.0};
            jump(spans[pick(3)]);
            break;
        }
        case Wait: runFrames(30 + pick(300)); break;
        case Type:
            if (engine::TextField* field = engine::TextField::focused()) {
                constexpr const char* Texts[] = {"Vale", "", "a very long name that goes on and on", "名前", "1'; --"};
                field->type(Texts[pick(5)]);
            }
            break;
        default: break;
        }
        runFrames(1 + pick(5));
    }

    /// The host passes the stall on as one ordinary frame.
    void jump(double seconds)
    {
        skipClock(seconds);
        runFrame();
    }

    void dragQuickly(Vec2 from, Vec2 to)
    {
        if (!isHarmless({from, to})) {
            return;
        }
        constexpr int Steps = 6;
        touch(engine::TouchPhase::Began, from);
        for (int step = 1; step <= Steps; ++step) {
            touch(engine::TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / Steps));
        }
        touch(engine::TouchPhase::Ended, to);
    }

    /// Where a player would tap with some purpose: the controls that a tap reaches, the tutorial's hand, buildings,
    /// the campaign's levels and the battle's sites.
    std::vector<Vec2> targets() const
    {
        std::vector<Vec2> points;
        const auto& touches = engine::stage().touches();
        for (Control* control : findAll<Control>()) {
            const Vec2 point = centerOf(*control);
            if (control->isShown() && isOnScreen(point) && touches.controlAt(point) == control) {
                points.insert(points.end(), leadsOn(control->name()) ? 4 : 1, point);
            }
        }
        for (const TeachHand* hand : shownHands()) {
            points.insert(points.end(), 4, hand->toWorld({}));
        }
        if (auto* menu = runningSceneAs<MenuScene>(); menu && !findPopup(PopupTag::Confirm)) {
            for (int kind = 0; kind < BuildingKind::Count; ++kind) {
                if (const BuildingAnimation* building = menu->building(kind)) {
                    points.push_back(building->rect().center());
                }
            }
        }
        visitLevels([&](const engine::Node& level) { points.push_back(level.toWorld({0, 30})); });
        if (runningSceneIs(SceneTag::Battle) && GameMainScene::m_instance) {
            for (const auto& base : GameMainScene::m_instance->m_bases) {
                points.push_back(base->toWorld({}));
            }
        }
        std::erase_if(points, [](Vec2 point) { return !isOnScreen(point); });
        return points;
    }

    /// The buttons that lead into a PvP attack, which a player who taps at random would seldom press in their order.
    static bool leadsOn(std::string_view name)
    {
        constexpr std::string_view Names[] = {"Button_search", "Button_exchangemonster", "Button_monster_",
                                              "Button_boss_",  "Button_fight",           "Button_comfirm"};
        return std::ranges::any_of(Names, [&](std::string_view start) { return name.starts_with(start); });
    }

    void visitLevels(const std::function<void(const engine::Node&)>& visit) const
    {
        if (!runningSceneIs(SceneTag::WorldMap)) {
            return;
        }
        for (int level = 0; level < LevelId::CampaignCount; ++level) {
            if (const engine::Node* node = findNode(engine::format("level_%d", level)); node && node->isShown()) {
                visit(*node);
            }
        }
    }

    static bool isOnScreen(Vec2 point)
    {
        return engine::Rect({}, engine::kScreenSize).contains(point);
    }

    /// The buttons that close the game. A player may press them, but then the run would be over.
    static bool quitsTheGame(const engine::Node* control)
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

    static bool isHarmless(std::initializer_list<Vec2> points)
    {
        return std::ranges::none_of(
            points, [](Vec2 point) { return quitsTheGame(engine::stage().touches().controlAt(point)); });
    }

    void tapIfHarmless(Vec2 point)
    {
        if (isHarmless({point})) {
            if (m_isTracing) {
                const Control* control = engine::stage().touches().controlAt(point);
                std::printf("tap at %.0f, %.0f on %s\n", point.x, point.y, control ? control->name().c_str() : "-");
            }
            tapAt(point);
        }
    }

    void pinchIfHarmless(Vec2 center, float fromSpan, float toSpan)
    {
        const Vec2 from{fromSpan / 2, 0};
        const Vec2 to{toSpan / 2, 0};
        if (isHarmless({center - from, center + from, center - to, center + to})) {
            pinch(center, fromSpan, toSpan);
        }
    }

    void pressBackIfHarmless()
    {
        const int message = openMessage();
        if (message != ConfirmId::ExitGame && message != ConfirmId::RequestFailed) {
            pressBack();
        }
    }

    /// The scene and the popups that are shown on it, by name.
    std::vector<std::string> screenParts() const
    {
        std::vector<std::string> parts{sceneName()};
        visitShownPopups([&](const char* popup) { parts.emplace_back(popup); });
        return parts;
    }

    void visitShownPopups(const std::function<void(const char*)>& visit) const
    {
        visitSceneNodes([&](const engine::Node& node) {
            const auto found = std::ranges::find(PopupNames, node.tag(), &PopupName::tag);
            if (found != std::end(PopupNames) && node.isShown()) {
                visit(found->name);
            }
        });
    }

    void visitSceneNodes(const std::function<void(const engine::Node&)>& visit) const
    {
        for (const engine::Node* node : findAll<engine::Node>()) {
            visit(*node);
        }
    }

    std::string describeScreen() const
    {
        std::string description;
        for (const std::string& part : screenParts()) {
            description += (description.empty() ? "" : " + ") + part;
        }
        if (const int message = openMessage()) {
            description += " (message " + std::to_string(message) + ")";
        }
        return description;
    }

    /// Notes what was reached, and fails if the screen has stayed the same too long.
    void lookAtScreen()
    {
        const std::vector<std::string> parts = screenParts();
        m_reached.insert(parts.begin(), parts.end());
        const std::string screen = describeScreen();
        m_stepsOnScreen = screen == m_lastScreen ? m_stepsOnScreen + 1 : 0;
        m_lastScreen = screen;
        m_stepsUnderOverlay = popupIsOpen(PopupTag::WaitOverlay) ? m_stepsUnderOverlay + 1 : 0;
        if (m_stepsOnScreen > MostStepsOnOneScreen || m_stepsUnderOverlay > MostStepsUnderWaitOverlay) {
            ADD_FAILURE() << "no way on from " << screen << " after " << m_stepsOnScreen << " steps; replay seed "
                          << m_seed << " to step " << m_step << ", or see build/screens/random_player_stuck.png";
            saveScreen("random_player_stuck");
        }
    }

    void report() const
    {
        std::string reached;
        for (const std::string& part : m_reached) {
            reached += (reached.empty() ? "" : ", ") + part;
        }
        std::printf("seed %u: %d steps, %.0f s of game time, %zu requests; reached %s\n", m_seed, m_step,
                    static_cast<double>(elapsedMs()) / 1000, m_network.sent().size(), reached.c_str());
    }

    std::mt19937 m_random;
    std::uint32_t m_seed = 0;
    int m_step = 0;
    int m_move = 0;
    /// VALE_RANDOM_TRACE=1 prints each step's move and the screen after it.
    bool m_isTracing = std::getenv("VALE_RANDOM_TRACE") != nullptr;
    std::set<std::string> m_reached;
    std::string m_lastScreen;
    int m_stepsOnScreen = 0;
    int m_stepsUnderOverlay = 0;
};

std::uint32_t fromEnvironment(const char* name, std::uint32_t otherwise)
{
    const char* value = std::getenv(name);
    return value ? static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)) : otherwise;
}

TEST_P(RandomPlayer, FindsAWayOnEverywhere)
{
    const RandomRun& run = GetParam();
    createAccount(accountFor(run.start));
    play(fromEnvironment("VALE_RANDOM_SEED", run.seed),
         static_cast<int>(fromEnvironment("VALE_RANDOM_STEPS", static_cast<std::uint32_t>(run.steps))));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::ValuesIn(FixedRuns),
                         [](const testing::TestParamInfo<RandomRun>& info) { return info.param.name; });

} // namespace
