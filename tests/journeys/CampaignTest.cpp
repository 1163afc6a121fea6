// The whole campaign, played by a simple player from a new account with touches alone: it builds wherever its gold
// allows, opens locked sites, raises its lowest towers first and casts its hero's skills as they come ready; at home
// between levels it claims its tasks and raises the castle and the hero hall, whose fourth level brings the hero that
// the finale needs; it waits when stamina runs out.
#include "journeys/Journey.h"

#include "app/Global.h"
#include "app/HeroId.h"
#include "app/LevelId.h"
#include "app/SettingsKey.h"
#include "app/UserInfo.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "engine/scene/TouchDispatcher.h"
#include "home/NewPlayTip.h"

namespace {

constexpr int kLevels = 40;
constexpr int kFinale = kLevels - 1;
/// Levels from this one on are lost by a player who builds nothing.
constexpr int kLevelsThatMayBeWonBare = 3;

class WholeCampaign : public Journey {
protected:
    enum class Builds { Towers, Nothing };

    /// The first start: the comic, then the first level, whose lesson waits until the player has followed it.
    void beginAsANewPlayer()
    {
        launch();
        runIntoScene(SceneTag::Story);
        runUntil([&] { return isShown("prompt"); });
        tapAt(engine::kScreenCenter);
        runIntoScene(SceneTag::Battle);
        for (int step = 0; step < kLessonSteps; ++step) {
            ASSERT_NO_FATAL_FAILURE(followHand());
        }
    }

    /// Plays the running battle to its result, and says whether it was won.
    bool fight(Builds builds)
    {
        constexpr float kBattleLimitSeconds = 900;
        constexpr float kSecondsBetweenMoves = 0.5f;
        const std::int64_t start = elapsedMs();
        bool hasCalledTheWaves = false;
        for (;;) {
            if (!runningSceneIs(SceneTag::Battle) || !GameMainScene::m_instance) {
                ADD_FAILURE() << "the battle was left for the scene tagged " << runningScene()->tag();
                return false;
            }
            if (battle().childByTag(PopupTag::BattleResult)) {
                break;
            }
            if (elapsedMs() - start > kBattleLimitSeconds * 1000) {
                ADD_FAILURE() << "the battle went on and on";
                return false;
            }
            // A tap near the left edge may have met a new monster's tip and opened its card, which pauses the battle.
            if (engine::Node* card = battle().childByTag(PopupTag::NewMonster)) {
                tap(card->findByName("Button_2"));
                runFor(kMenuLockSeconds);
            }
            if (builds == Builds::Towers && !battle().m_touchLocked) {
                castTheSkills();
                spendTheGold();
            }
            if (!hasCalledTheWaves && isShown("Button_fight")) {
                tap("Button_fight");
                hasCalledTheWaves = true;
            }
            runFor(kSecondsBetweenMoves);
            awaitReplies();
        }
        // The stars roll in before the buttons.
        runUntil([&] { return isShown("Button_next") || isShown("Button_pve_quit"); });
        settle();
        return isShown("Button_next");
    }

    /// Each skill of the hero in play whose button is ready.
    void castTheSkills()
    {
        for (const char* name : {"Button_1", "Button_2", "Button_3"}) {
            if (!battleGoesOn() || battle().childByTag(PopupTag::NewMonster)) {
                return;
            }
            auto* button = dynamic_cast<engine::Button*>(battle().m_gameUI->findByName(name));
            // A skill whose button lies under a card or a menu waits.
            if (button && button->isShown() && button->isTouchable() && button->isEnabled() && isUncovered(*button)) {
                tap(button);
            }
        }
    }

    /// What a card, a menu or the finale's veil lies over cannot be tapped.
    static bool isUncovered(const engine::Node& control)
    {
        return engine::stage().touches().controlAt(centerOf(control)) == &control;
    }

    /// One move: a tower on a free site or a locked site opened, else a level on the lowest tower that can rise.
    void spendTheGold()
    {
        // Each try runs frames, in which the battle may end; so sites are looked up afresh by their ids.
        std::vector<int> siteIds;
        std::ranges::transform(battle().m_bases, std::back_inserter(siteIds), &Base::m_siteId);
        for (const bool isBuilding : {true, false}) {
            if (!isBuilding) {
                // The lowest towers rise first.
                std::ranges::stable_sort(siteIds, {}, [](int id) {
                    const Base* site = findSite(id);
                    return site && site->m_tower ? site->m_tower->m_towerLevel : 0;
                });
            }
            for (const int id : siteIds) {
                Base* site = battleGoesOn() ? findSite(id) : nullptr;
                if (!site) {
                    return;
                }
                const bool hasTower = site->m_tower != nullptr;
                if (isBuilding && site->m_buttonType == BaseButtonType::Empty && !hasTower && tryToBuild(*site)) {
                    return;
                }
                if (isBuilding && site->m_buttonType == BaseButtonType::Locked && tryMenuItem(*site, "unlock")) {
                    return;
                }
                if (!isBuilding && hasTower && tryToRaise(*site)) {
                    return;
                }
            }
        }
    }

    static bool battleGoesOn()
    {
        return runningSceneIs(SceneTag::Battle) && GameMainScene::m_instance &&
               !battle().childByTag(PopupTag::BattleResult);
    }

    static Base* findSite(int id)
    {
        const auto found = std::ranges::find(battle().m_bases, id, &Base::m_siteId);
        return found == battle().m_bases.end() ? nullptr : *found;
    }

    bool tryToBuild(Base& site)
    {
        const std::string_view line = m_towerLines[static_cast<std::size_t>(m_towersBuilt) % m_towerLines.size()];
        return tryMenuItem(site, line) && (++m_towersBuilt, true);
    }

    bool tryToRaise(Base& site)
    {
        // A branch where the line forks, taking the first one.
        for (const char* item : {"level_up", "first_branch"}) {
            if (tryMenuItem(site, item)) {
                return true;
            }
        }
        return false;
    }

    /// Opens the site's menu and picks the first item whose name begins so, if it is offered and affordable; closes
    /// the menu otherwise.
    bool tryMenuItem(Base& site, std::string_view item)
    {
        // The result may have come in over the map since the site was picked.
        const engine::Vec2 onTheSite = site.toWorld({}) + engine::Vec2{0, 5};
        if (engine::stage().touches().controlAt(onTheSite)) {
            return false;
        }
        tapAt(onTheSite);
        runFor(kMenuLockSeconds);
        for (engine::MenuItem* entry : findAll<engine::MenuItem>()) {
            if (entry->name().starts_with(item) && entry->isShown() && entry->isEnabled() && isUncovered(*entry)) {
                tap(entry);
                runFor(kMenuLockSeconds);
                awaitReplies();
                return true;
            }
        }
        // A tap on the open ground closes any menu.
        tapAt(kOpenGround);
        runFor(kMenuLockSeconds);
        return false;
    }

    /// From the campaign map, through the level's panel and a comic, into its battle.
    void enterLevel(int level)
    {
        if (!popupIsOpen(PopupTag::LevelPanel)) {
            tapAt(widget<engine::Node>(engine::format("level_%d", level)).toWorld({0, 30}));
            settle();
        }
        ASSERT_TRUE(popupIsOpen(PopupTag::LevelPanel)) << "level " << level;
        if (level == kFinale && Global::getInstance()->m_heroId != HeroId::Last) {
            press("Button_exchange");
            press(engine::format("heroButton_%d", HeroId::Last));
            press("Button_4");
        }
        waitForStamina(level);
        tap("Button_start");
        runIntoBattle();
    }

    void waitForStamina(int level)
    {
        const int needed = Global::getInstance()->getLevelInfo(level)->stamina;
        if (UserInfo::getInstance()->m_stamina < needed) {
            m_waitedSeconds += 3600;
            skipClock(3600);
            runFor(2);
            awaitReplies();
        }
    }

    /// Home from the campaign map, every task and novice gift claimed, and back to the map.
    void claimAtHome()
    {
        tap("Button_back");
        runIntoScene(SceneTag::Home);
        settle();
        // The stack's first tip is the oldest task: once it is not yet done, the others are not either.
        for (int gifts = 0; !findAll<NewPlayTip>().empty() && gifts < kMostGifts; ++gifts) {
            tap(findAll<NewPlayTip>().front()->children().front());
            settle();
            if (!isShown("Button_receive")) {
                press("Button_confirm");
                break;
            }
            press("Button_receive");
        }
        raiseTheHalls();
        raiseTheSkills();
        press("Button_task");
        for (int claims = 0; isShown("ReceiveButton") && claims < kMostGifts; ++claims) {
            tap(widget<engine::ListView>("ListView_task").item(0)->find("ReceiveButton"));
            settle();
        }
        press("Button_close");
        tapBuilding(BuildingKind::CampaignGate);
        runIntoScene(SceneTag::WorldMap);
        settle();
    }

    /// The castle and the hero hall take turns, as far as gold, the main hero's level and the one builder allow: the
    /// hall's fourth level brings the hero whom the finale needs.
    void raiseTheHalls()
    {
        const BuildingAnimation& castle = building(BuildingKind::Castle);
        const BuildingAnimation& hall = building(BuildingKind::HeroHall);
        if (castle.m_upgrading || hall.m_upgrading || hall.m_level >= kHallLevelOfTheLastHero) {
            return;
        }
        tapBuilding(hall.m_level < castle.m_level ? BuildingKind::HeroHall : BuildingKind::Castle);
        if (isShown("Button_upgrade")) {
            press("Button_upgrade");
        }
        // A refusal says why: too little gold, or a main hero of too low a level.
        if (openMessage() != 0) {
            closePopup(PopupTag::Confirm);
            settle();
        }
    }

    /// In the hero hall, the main hero's skills in turn, for as long as its levels give points and the gold lasts.
    void raiseTheSkills()
    {
        enter(BuildingKind::HeroHall);
        for (int tries = 0, refusals = 0; refusals < kHeroSkills && tries < kMostSkillTaps; ++tries) {
            const int before = gold();
            press(engine::format("Button_heroskill_%d", tries % kHeroSkills + 1));
            // A skill at its top says so, and so does a purse too light.
            if (openMessage() != 0) {
                closePopup(PopupTag::Confirm);
                settle();
            }
            refusals = gold() < before ? 0 : refusals + 1;
        }
        pressBack();
        settle();
    }

    /// After a result: on to the map, where the next level's panel may open by itself.
    void leaveTheResult(bool won)
    {
        tap(won ? "Button_next" : "Button_pve_quit");
        // A comic may come first.
        runUntil([] { return runningSceneIs(SceneTag::WorldMap) || runningSceneIs(SceneTag::Story); });
        for (int taps = 0; runningSceneIs(SceneTag::Story) && taps < kMostComicTaps; ++taps) {
            tapAt(engine::kScreenCenter);
            runFor(kSecondsBetweenComicTaps);
        }
        runIntoScene(SceneTag::WorldMap);
        settle();
    }

    static constexpr int kLessonSteps = 4;
    static constexpr int kHallLevelOfTheLastHero = 4;
    static constexpr int kHeroSkills = 3;
    static constexpr int kMostSkillTaps = 30;
    static constexpr int kMostGifts = 30;
    static constexpr int kMostComicTaps = 120;
    static constexpr float kSecondsBetweenComicTaps = 1.5f;
    static constexpr float kMenuLockSeconds = 1.1f;
    static constexpr engine::Vec2 kOpenGround{640, 700};

    /// The towers that it builds in turn: two archers, which reach fliers too, for each bombard.
    std::vector<std::string_view> m_towerLines{"build_arrow", "build_shell", "build_arrow"};
    int m_towersBuilt = 0;
    double m_waitedSeconds = 0;
};

TEST_F(WholeCampaign, ABuilderWinsEveryLevelInOrder)
{
    ASSERT_NO_FATAL_FAILURE(beginAsANewPlayer());
    ASSERT_TRUE(fight(Builds::Towers));
    leaveTheResult(true);
    for (int level = 1; level < kLevels; ++level) {
        SCOPED_TRACE(engine::format("level %d", level));
        if (popupIsOpen(PopupTag::LevelPanel)) {
            press("Button_close");
        }
        claimAtHome();
        if (level == kFinale) {
            ASSERT_TRUE(serverPlayer().heroes.contains(HeroId::Last)) << "the finale's hero was not earned";
        }
        ASSERT_NO_FATAL_FAILURE(enterLevel(level));
        ASSERT_TRUE(fight(Builds::Towers)) << "lost level " << level;
        leaveTheResult(true);
    }
    EXPECT_EQ(serverPlayer().secondHero, HeroId::Last);
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::FinaleSeen));
    EXPECT_EQ(m_waitedSeconds, 0) << "stamina ran out";
    expectClientMatchesServer();
}

// A builder of one kind of tower alone: the bombard cannot reach fliers, and the archers fall behind a horde.
class OneKindOfTower : public WholeCampaign, public testing::WithParamInterface<std::string_view> {};

TEST_P(OneKindOfTower, IsNotEnoughForTheWholeCampaign)
{
    m_towerLines = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(beginAsANewPlayer());
    int level = 0;
    for (; level < kLevels && fight(Builds::Towers); ++level) {
        leaveTheResult(true);
        if (popupIsOpen(PopupTag::LevelPanel)) {
            press("Button_close");
        }
        if (level + 1 < kLevels) {
            claimAtHome();
            ASSERT_NO_FATAL_FAILURE(enterLevel(level + 1));
        }
    }
    EXPECT_LT(level, kLevels);
    expectClientMatchesServer();
}

INSTANTIATE_TEST_SUITE_P(Towers, OneKindOfTower, testing::Values("build_arrow", "build_shell"),
                         [](const auto& info) { return std::string(info.param.substr(info.param.find('_') + 1)); });

TEST_F(WholeCampaign, APlayerWhoBuildsNothingLosesOnceTheLessonsAreOver)
{
    ASSERT_NO_FATAL_FAILURE(beginAsANewPlayer());
    int won = fight(Builds::Nothing) ? 1 : 0;
    leaveTheResult(won);
    int lastWon = won ? 0 : -1;
    for (int level = 1; level < kLevels && level <= lastWon + 1; ++level) {
        if (popupIsOpen(PopupTag::LevelPanel)) {
            press("Button_close");
        }
        ASSERT_NO_FATAL_FAILURE(enterLevel(level));
        if (fight(Builds::Nothing)) {
            lastWon = level;
        }
        leaveTheResult(lastWon == level);
    }
    EXPECT_LT(lastWon, kLevelsThatMayBeWonBare);
    expectClientMatchesServer();
}

// The same player let into every later level, with the heroes of a new account and the finale's: it loses them all.
TEST_F(WholeCampaign, APlayerWhoBuildsNothingLosesEveryLaterLevel)
{
    loginAs(Account{.levelsWon = kLevels, .stamina = 3 * kLevels, .heroes = {{HeroId::Last, {}}}});
    tapBuilding(BuildingKind::CampaignGate);
    runIntoScene(SceneTag::WorldMap);
    settle();
    for (int level = kLevelsThatMayBeWonBare; level < kLevels; ++level) {
        SCOPED_TRACE(engine::format("level %d", level));
        if (popupIsOpen(PopupTag::LevelPanel)) {
            press("Button_close");
        }
        ASSERT_NO_FATAL_FAILURE(enterLevel(level));
        EXPECT_FALSE(fight(Builds::Nothing));
        leaveTheResult(false);
    }
    expectClientMatchesServer();
}

} // namespace
