// A player who touches anything, anywhere: taps, drags, pinches, the back key, the app minimised and restored, and the
// clock jumping, which starts just before its wrap. Now and then a request goes wrong on the way. Each run must end
// without a crash, a leak, or a screen that offers no way on: the screen may not stay the same too long, and every so
// often, and at the end, the way home must be found by touches. From home the player sets off into a part of the game
// that chance seldom reaches, and goes on at random from there. A run is replayed from its seed, for as long as wanted:
//
//     VALE_RANDOM_SEED=1234 VALE_RANDOM_STEPS=100000 build/bin/vale-tests --gtest_filter='*RandomPlayer*/Settled'
//
// The start's name picks the account; a long hunt plays many seeds, each in a process of its own, for instance
//
//     seq 100 199 | xargs -P3 -I{} env VALE_RANDOM_SEED={} VALE_RANDOM_STEPS=20000 build/sanitize/bin/vale-tests
//         --gtest_filter='*RandomPlayer*/Veteran'
#include "journeys/Wayfinder.h"

#include "app/LevelId.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/TextField.h"

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <span>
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
    /// What the run shows on its way, by the names that its report gives.
    std::span<const std::string_view> mustReach;
};

/// What a run reaches in the first sitting of a new player, by chance or by following the lesson's hand home.
constexpr std::string_view FirstSitting[] = {"welcome",      "comic",  "battle: first lesson", "battle result", "home",
                                             "campaign map", "message"};
/// What a run of a player who has the whole game open reaches, by chance or on an errand.
constexpr std::string_view WholeGame[] = {
    "home",          "campaign map", "level panel",    "battle: campaign",    "battle result",
    "pvp search",    "army chooser", "battle: attack", "battle: defence map", "hero hall",
    "monster atlas", "shop",         "mail",           "settings or pause",   "message",
    "wait overlay",
};

/// The set that every build plays. NewPlayer once found the first lesson without a way on, and LeftTheLesson found a
/// site that the lesson had refused open later, and gold spent there that the lesson's upgrade then lacked.
const RandomRun FixedRuns[] = {
    {"NewPlayer", Start::NewPlayer, 44, 1500, FirstSitting},
    {"LeftTheLesson", Start::NewPlayer, 1005, 200, {}},
    {"NewPlayerLater", Start::NewPlayer, 1, 2000, FirstSitting},
    {"Settled", Start::Settled, 2, 2000, WholeGame},
    {"Veteran", Start::Veteran, 3, 2000, WholeGame},
};

class RandomPlayer : public Wayfinder, public testing::WithParamInterface<RandomRun> {
protected:
    void SetUp() override
    {
        Wayfinder::SetUp();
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
                std::printf("step %d, %s: %s\n", m_step, MoveNames[m_move], describeScreen().c_str());
            }
            if (engine::stage().isQuitting() || m_host.wasAskedToExit) {
                std::printf("seed %u: the game was closed at step %d by a %s, from %s\n", seed, m_step,
                            MoveNames[m_move], m_lastScreen.c_str());
                break;
            }
            lookAtScreen();
            if (m_step % StepsPerErrand == StepsPerErrand - 1) {
                goOnAnErrand();
            }
        }
        if (!HasFailure() && !engine::stage().isQuitting()) {
            expectWayHome();
        }
        // A leak is reported after the last step.
        std::snprintf(g_whereabouts, sizeof g_whereabouts, "\nthe random player's seed %u ended after %d steps\n", seed,
                      m_step);
        report();
    }

    void expectToHaveReached(std::span<const std::string_view> screens) const
    {
        for (const std::string_view screen : screens) {
            EXPECT_TRUE(m_reached.contains(std::string(screen))) << "the run never showed the " << screen;
        }
    }

private:
    /// Every so often the player goes home, as far as it can tell the way, and from there somewhere that chance
    /// seldom leads to. What happens on the way is random input as much as any other.
    static constexpr int StepsPerErrand = 200;

    void goOnAnErrand()
    {
        // A way in may be blocked by a request gone wrong, or by what chance did before; then it is tried again.
        constexpr int Tries = 3;
        const auto errand = static_cast<Errand>(m_errands++ % static_cast<int>(Errand::Count));
        for (int tries = 0; tries < Tries && expectWayHome(); ++tries) {
            const bool isThere = runErrand(errand);
            lookAtScreen();
            if (isThere) {
                break;
            }
        }
    }

    bool expectWayHome()
    {
        std::snprintf(g_whereabouts, sizeof g_whereabouts,
                      "\nthe random player crashed: seed %u, step %d, on its way home from %s\n", m_seed, m_step,
                      m_lastScreen.c_str());
        if (findWayHome()) {
            lookAtScreen();
            return true;
        }
        if (!engine::stage().isQuitting()) {
            ADD_FAILURE() << "no way home from " << describeScreen() << " after step " << m_step << " of seed "
                          << m_seed << "; see build/screens/random_player_lost.png";
            saveScreen("random_player_lost");
        }
        return false;
    }

    enum Move { TapTarget, TapAnywhere, Drag, Pinch, Back, Minimise, SmallJump, LargeJump, Wait, Type, MoveCount };
    static constexpr const char* MoveNames[MoveCount] = {"aimed tap", "tap",        "drag",       "pinch", "back key",
                                                         "minimise",  "small jump", "large jump", "wait",  "typing"};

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
        ++m_moveCounts[m_move];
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

    /// Notes what was reached, and fails if the screen has stayed the same too long.
    void lookAtScreen()
    {
        const std::vector<std::string> parts = screenParts();
        m_reached.insert(parts.begin(), parts.end());
        const std::string screen = describeScreen(parts);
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
        std::string moves;
        for (int move = 0; move < MoveCount; ++move) {
            moves += engine::format("%s%d %s", move == 0 ? "" : ", ", m_moveCounts[move], MoveNames[move]);
        }
        // The clock started 20 s short of one of its two turns, where it goes negative or back to 0, 2^31 ms apart.
        constexpr double TurnMs = TwoTo31Ms;
        std::printf(
            "seed %u: %d steps (%s), %d errands, %.0f s of game time (the clock turned %.0f times), %zu requests; "
            "reached %s\n",
            m_seed, m_step, moves.c_str(), m_errands, static_cast<double>(elapsedMs()) / 1000,
            1 + std::floor(static_cast<double>(elapsedMs()) / TurnMs), m_network.sent().size(), reached.c_str());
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
    int m_errands = 0;
    std::array<int, MoveCount> m_moveCounts{};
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
    const std::uint32_t seed = fromEnvironment("VALE_RANDOM_SEED", run.seed);
    const auto steps = static_cast<int>(fromEnvironment("VALE_RANDOM_STEPS", static_cast<std::uint32_t>(run.steps)));
    play(seed, steps);
    if (seed == run.seed && steps == run.steps) {
        expectToHaveReached(run.mustReach);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::ValuesIn(FixedRuns),
                         [](const testing::TestParamInfo<RandomRun>& info) { return info.param.name; });

} // namespace
