/*
 * Plays both sides of a raid between two accounts on one server: the defender builds, the attacker
 * searches, fights and searches again, and the defender then reads the report and collects the
 * earned gold. The first two turns run in child processes, and the parent logs in for the last
 * one. The store identity has to be set before login, because it decides whose account is played.
 * Server records copied between the turns are the baseline for the later checks, so the turns
 * cannot be reordered.
 */
#include "journeys/Journey.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/TowerType.h"
#include "battle/props/GoldPVP.h"
#include "battle/props/Teleport.h"
#include "battle/towers/Tower.h"

namespace {

// Towers stay on sites 6 and 7, while the one on 8 is sold again, so the attacker must not meet
// it. The hero post is both a teleport's index and the key under which the server keeps the hero.
constexpr int kArrowSite = 6;
constexpr int kShellSite = 7;
constexpr int kSoldSite = 8;
constexpr int kHeroPost = 3;

class TwoPlayers : public Journey {
protected:
    void openEditor()
    {
        enter(BuildingKind::Castle);
        runIntoBattle();
    }

    void leaveEditor()
    {
        tap("Button_finish");
        runIntoScene(SceneTag::Home);
        expectClientMatchesServer();
    }

    void buildAtOnce(int site, std::string_view item)
    {
        tapSite(site);
        pick(item);
        // Read after the item is picked, so that a drop can come only from the speed-up and not
        // from the building itself.
        const int before = diamonds();
        pick("speed_up");
        EXPECT_LT(diamonds(), before);
    }

    void buildTheDefence()
    {
        login();
        openEditor();
        buyGold("AtlasLabel_atk");
        buildAtOnce(kArrowSite, "build_arrow");
        buildAtOnce(kShellSite, "build_shell");
        buildAtOnce(kSoldSite, "build_soldier");
        tapSite(kSoldSite);
        pick("defence_sell");
        expectAndConfirm(ConfirmId::ConfirmSellTower);

        tapAt(battle().getTeleport(kHeroPost)->toWorld({}));
        pause();
        pick("chooseHero_0");
        leaveEditor();
    }

    void findTheDefender(const std::string& name)
    {
        tapBuilding(BuildingKind::Arena);
        runIntoScene(SceneTag::Search);
        buyGold("AtlasLabel_coin");
        press("Button_search");
        // The question comes up because the attacker starts with a running shield. The test later
        // checks on the server that the shield has ended.
        expectAndConfirm(ConfirmId::SearchEndsShield);
        runUntil([&] { return isShown("Panel_search_yes"); });
        EXPECT_EQ(textOf("Label_name"), name);
        expectClientMatchesServer();
    }

    void attack()
    {
        press("Button_exchangemonster");
        for (const char* unit : {"Button_monster_1", "Button_monster_6", "Button_boss_1"}) {
            press(unit);
        }
        tap("Button_fight");
        runIntoBattle();
        for (const Base* site : battle().m_bases) {
            if (!TowerType::isStatue(site->m_towerType) && site->m_tower) {
                EXPECT_THAT(site->m_siteId, testing::AnyOf(kArrowSite, kShellSite));
            }
        }

        press("monsterbutton_0");
        press("monsterbutton_1");
        runUntil([&] { return isShown("Button_quit_victory"); }, 600);
        settle();
        tap("Button_quit_victory");
        runIntoScene(SceneTag::Home);
        expectClientMatchesServer();
    }

    /// The wait after an attack is cut short with diamonds, and the defender is not offered again.
    void searchAgainAtOnce(const std::string& defender)
    {
        const int before = diamonds();
        tapBuilding(BuildingKind::Arena);
        runIntoScene(SceneTag::Search);
        press("Button_search");
        press("Button_comfirm");
        runUntil([&] { return isShown("Panel_search_yes"); });
        EXPECT_LT(diamonds(), before);
        EXPECT_NE(textOf("Label_name"), defender);
        expectClientMatchesServer();
    }

    // Compares the whole text of labels that are shown, so a longer line that merely contains the
    // text does not count.
    bool reportsShow(const std::string& text) const
    {
        return std::ranges::any_of(findAll<engine::TextWidget>(), [&](const engine::TextWidget* label) {
            return label->isShown() && label->text() == text;
        });
    }
};

TEST_F(TwoPlayers, OneBuildsTheOtherRaidsAndTheFirstReadsOfItAndCollects)
{
    m_host.storeIdentity = "attacker";
    const int attackerId = createAccount(
        {.honour = 100, .monsters = {{6, {.isObtained = true, .stars = 2}}}, .edit = [this](server::Player& player) {
             player.name = "Raider";
             player.arena.shieldEnd = serverTime() + 3'600'000;
         }});
    m_host.storeIdentity = "defender";
    createAccount({.gold = 5000, .honour = 100});

    playInChildProcess([this] { buildTheDefence(); });
    ASSERT_FALSE(HasFailure());
    const server::Player defender = serverPlayer();
    EXPECT_EQ(defender.defence.heroes, (std::map<int, int>{{kHeroPost, 1}}));

    playInChildProcess([&] {
        // Set inside the child process, so the parent's identity stays "defender" and its own
        // login below opens the defender's account.
        m_host.storeIdentity = "attacker";
        login();
        ASSERT_NO_FATAL_FAILURE(findTheDefender(defender.name));
        attack();
        searchAgainAtOnce(defender.name);
    });
    ASSERT_FALSE(HasFailure());
    const server::Player attacker = m_server.player(attackerId);
    EXPECT_GT(attacker.honour, 100);
    EXPECT_LE(attacker.arena.shieldEnd, serverTime());

    login();
    // The copy of the defender was taken before the raid. If it held 4000 gold and 3800 are left,
    // the loot is 200 and the report must read ">200"; with 50 earned, collecting must then give
    // 3850.
    const int loot = defender.gold - gold();
    EXPECT_GT(loot, 0);
    EXPECT_LT(UserInfo::getInstance()->m_medal, 100);
    EXPECT_TRUE(isShown("Image_mail"));
    press("Button_mail");
    press("Button_defense");
    for (const std::string& text : {attacker.name, std::string("Defence fell"), engine::format(">%d", loot)}) {
        EXPECT_TRUE(reportsShow(text)) << text;
    }
    press("Button_close");

    // Must be read before collecting, which brings the server's figure down to 0.
    const int earned = serverPlayer().defence.gold;
    ASSERT_GT(earned, 0);
    openEditor();
    runUntil([] { return !battle().m_touchLocked; }); // the damage is shown first
    tapAt(findAll<GoldPVP>().at(0)->toWorld({}));
    runFor(3);
    EXPECT_THAT(findAll<GoldPVP>(), testing::IsEmpty());
    EXPECT_EQ(gold(), defender.gold - loot + earned);
    leaveEditor();
    EXPECT_EQ(serverPlayer().defence.gold, 0);
}

} // namespace
