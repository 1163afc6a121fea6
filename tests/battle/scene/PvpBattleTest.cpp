/*
 * Covers the two sides of player battles: editing one's own defence map and attacking another
 * player's. The editor tests place towers and heroes, leave for the home scene and open the editor
 * again to see what was kept, or replay the last attack from values put into PVPSystem. The attack
 * tests enter with an army of up to five slots, send monsters from them, and check gold, bosses,
 * buildings and the final report. Several hold back the network's replies or change table rows
 * first, so that the expected numbers are known in advance.
 */
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/LevelId.h"
#include "app/SettingsKey.h"
#include "app/TimeText.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "battle/monsters/BossMonster.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/props/AddMonsterFlag.h"
#include "battle/props/GoldPVP.h"
#include "battle/props/Teleport.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "proto/logic_defencemap_change_request.pb.h"
#include "proto/logic_fight_fightend_request.pb.h"
#include "support/StagedBattle.h"

#include <algorithm>
#include <cmath>
#include <map>

using engine::Vec2;

namespace {

class DefenceEditor : public StagedBattle {
protected:
    // Waits for the home scene, so that a test can open the editor anew and see the stored map
    // rather than the one it just edited.
    void finish()
    {
        tap("Button_finish");
        runIntoScene(SceneTag::Home);
    }

    void post(int hero, int point)
    {
        // The tap chooses the point and has to come first, as moveInHero is told only which hero
        // to move.
        tapAt(battle().getTeleport(point)->position());
        battle().moveInHero(hero);
        runFor(2);
    }
};

TEST_F(DefenceEditor, TheTutorialCanBeFollowedByItsHands)
{
    loginAs({.gold = 10000, .diamonds = 50, .buildings = {{1, 2}}});
    Global::setBoolForKey(SettingsKey::TeachDefence, false);
    openEditor();

    const Vec2 hands[] = {{670, 370}, {540, 70}, {640, 70},  {670, 370}, {640, 70},
                          {575, 370}, {510, 40}, {870, 435}, {50, 50}};
    for (int step = 0; step < std::ssize(hands); ++step) {
        ASSERT_FALSE(battle().m_teachPvpDone);
        // The step equals the index of the hand about to be tapped, so a tap that had no effect
        // fails at its own step and not somewhere later.
        ASSERT_EQ(battle().m_teachPvpStep, step);
        tapAt(hands[step]);
        runFor(1.5f);
    }
    saveScreen("battle_defence");
    finish();

    openEditor();
    // Read from a reopened editor, so the tower and the hero come from what was saved. The hero's
    // place is that of the eighth hand.
    EXPECT_TRUE(site(19)->m_tower);
    EXPECT_EQ(battle().m_pvpHeroes[0]->position(), Vec2(870, 435));
    expectClientMatchesServer();
}

TEST_F(DefenceEditor, HeroesAreLimitedAndTheirRemovalIsKept)
{
    loginAs({.heroes = {{2, {}}}});
    // Castle level 1 then allows a single hero, so the second one posted below brings up the limit
    // message.
    Global::getInstance()->m_castleLimitMap.at(1).heroLimit = 1;
    openEditor();
    post(0, 3);
    post(1, 5);
    EXPECT_EQ(openMessage(), ConfirmId::HeroLimit);
    closePopup(PopupTag::Confirm);
    finish();
    // One entry only: the refused hero must not reach the server.
    EXPECT_EQ(m_network.lastSent<Logicdefencemapchangerequest>(MessageId::ChangeDefenceMapRequest).changeinfo(),
              "1003,1&");

    openEditor();
    // Tapping the point where the hero stands takes him off; the next opening shows whether that
    // was saved.
    tapAt(battle().getTeleport(3)->position());
    finish();
    openEditor();
    EXPECT_TRUE(isParked(*battle().m_pvpHeroes[0]));
}

TEST_F(DefenceEditor, TheLastAttackIsReplayedOnceAndItsGoldCanBeCollected)
{
    // Site 1 belongs to point 2, site 2 to point 3 and site 7 to point 8.
    loginAs({.gold = 100, .towers = {{.site = 1, .kind = 1}, {.site = 2, .kind = 1}, {.site = 7, .kind = 1}}});
    PVPSystem* service = PVPSystem::getInstance();
    // The damage is enough to ruin the towers at points 2 and 3 but not the one at point 8.
    service->m_damagePoint = 30;
    service->m_defenceKill = 250;
    service->m_defenceGold = 40;
    openEditor();

    EXPECT_EQ(site(1)->m_tower->m_towerState, TowerState::Ruined);
    EXPECT_EQ(site(2)->m_tower->m_towerState, TowerState::Ruined);
    EXPECT_NE(site(7)->m_tower->m_towerState, TowerState::Ruined);
    // Cleared by the replay, so that opening the editor again would not ruin the towers a second
    // time.
    EXPECT_EQ(service->m_damagePoint, 0);
    const std::vector<GoldPVP*> piles = findAll<GoldPVP>();
    // 250 kills still leave only 100 piles.
    ASSERT_EQ(piles.size(), 100u);
    const Vec2 pile = piles[0]->position();
    saveScreen("battle_replay");

    // With no reply coming in, the gold seen below is what the client adds by itself. It is not
    // added at the tap but within the next five seconds: 100 + 40 = 140. The further taps must not
    // pay again.
    m_network.holdReplies();
    tapAt(pile);
    EXPECT_EQ(UserInfo::getInstance()->m_gold, 100);
    runFor(5);
    tapAt(pile);
    tapAt(pile);
    EXPECT_EQ(UserInfo::getInstance()->m_gold, 140);
}

TEST_F(DefenceEditor, GoldPilesLieOffTheirWaypointsAsTheScatterPutsThem)
{
    // Each axis takes a distance of 0 to 9 and then a side, so that 0 comes twice as often as any other offset. The
    // waypoints that take piles, 5 to 24 of each lane, lie 20 points apart or more, so a pile's own is the one near it.
    constexpr int kOpenings = 40;
    loginAs();
    std::map<int, int> offsets;
    int draws = 0;
    for (int opening = 0; opening < kOpenings; ++opening) {
        PVPSystem::getInstance()->m_defenceKill = 100;
        openEditor();
        std::vector<Vec2> waypoints;
        for (const int way : {PvpWay::ToCastle, PvpWay::ToGoldMine}) {
            for (int lane = Lane::First; lane <= Lane::Last; ++lane) {
                const auto& points = model().getWayMapData(Way::key(way, lane))->m_points;
                for (int index = 5; index <= 24; ++index) {
                    // The lanes are mirrored in the editor: a waypoint at x 300 has its piles
                    // around x 980.
                    waypoints.push_back({1280 - points.at(index).m_position.x, points.at(index).m_position.y});
                }
            }
        }
        for (const GoldPVP* pile : findAll<GoldPVP>()) {
            const Vec2 place = pile->position();
            const auto own = std::ranges::find_if(waypoints, [place](Vec2 waypoint) {
                return std::abs(place.x - waypoint.x) <= 9 && std::abs(place.y - waypoint.y) <= 9;
            });
            ASSERT_NE(own, waypoints.end()) << place.x << ", " << place.y;
            // Both axes go into one tally, as they are scattered by the same rule; draws therefore
            // grows by two for each pile.
            ++offsets[static_cast<int>(place.x - own->x)];
            ++offsets[static_cast<int>(place.y - own->y)];
            draws += 2;
        }
        finish();
    }
    // The offsets run from -9 to 9, which makes 19 values, and each has to turn up at least once.
    ASSERT_EQ(offsets.size(), 19u);
    for (const auto& [offset, count] : offsets) {
        // A distance has a chance of 1 in 10. For 0 both sides give the same offset, so it keeps
        // 0.1, while any other distance is split between two signs at 0.05 each. The margin leaves
        // room for chance.
        EXPECT_NEAR(static_cast<double>(count) / draws, offset == 0 ? 0.1 : 0.05, 0.015) << offset;
    }
}

TEST_F(DefenceEditor, ARefusedCollectionAtTheCapacityTakesBackOnlyWhatFitted)
{
    loginAs();
    const int capacity = Global::getInstance()->m_goldLimit;
    // Leaves room for just 50 of the 200 gold on offer.
    UserInfo::getInstance()->m_gold = capacity - 50;
    // The server knows of no kills, and so refuses to pay.
    PVPSystem::getInstance()->m_defenceKill = 3;
    PVPSystem::getInstance()->m_defenceGold = 200;
    openEditor();

    // Held back so that the gold added ahead of the answer can be seen before the refusal undoes
    // it.
    m_network.holdReplies();
    tapAt(findAll<GoldPVP>().at(0)->position());
    runFor(1);
    EXPECT_EQ(UserInfo::getInstance()->m_gold, capacity);
    EXPECT_EQ(textOf("AtlasLabel_atk"), std::to_string(capacity));

    m_network.releaseReplies();
    awaitReplies();
    runFor(1);
    // The refusal must take back the 50 that fitted. Taking back all 200 would leave the player
    // 150 short of the starting amount.
    EXPECT_EQ(UserInfo::getInstance()->m_gold, capacity - 50);
    EXPECT_EQ(textOf("AtlasLabel_atk"), std::to_string(capacity - 50));
    // The uncollected gold is still on offer after the refusal.
    EXPECT_EQ(PVPSystem::getInstance()->m_defenceGold, 200);
}

TEST_F(DefenceEditor, AReloginFromInsideATowersUpdateLeadsHome)
{
    loginAs({.gold = 1000});
    openEditor();
    tapAt(site(6)->position());
    runFor(1);
    tapAt({540, 70});
    awaitReplies();
    // The clock jumps only after the building request is answered. Nothing is tapped from here on:
    // the battle itself has to lead to the welcome scene, and from there home.
    skipClock(700);

    runUntil([] { return runningSceneIs(SceneTag::Welcome); });
    runIntoScene(SceneTag::Home);
    expectClientMatchesServer();
}

class Attack : public StagedBattle {
protected:
    /// Attacks a map without towers or heroes; `prepare` runs once the tables are read, before the battle.
    void attackWith(std::array<int, DataModel::ArmySlots> army, bool taught = true,
                    const std::function<void()>& prepare = {})
    {
        Account account{.gold = 2000};
        for (const int kind : army) {
            if (kind > 0) {
                // An attack can use only monsters the account has, so each kind in the army is
                // added at one star; a 0 stands for an empty slot.
                account.monsters[kind] = {.isObtained = true, .stars = 1};
            }
        }
        loginAs(account);
        // Has to be set before the battle is entered, since it decides whether the tutorial runs
        // there.
        Global::setBoolForKey(SettingsKey::TeachAttack, taught);
        enterAttack(army, prepare);
    }

    void send(int slot, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Called without a frame in between, so the battle gets the whole batch at once; the
            // single frame afterwards lets it take effect.
            battle().onPVPAttackAutoAddMonster(slot);
        }
        runFrame();
    }
};

TEST_F(Attack, AnArmyTakesBothWaysAndBothBuildings)
{
    attackWith({6, 9, 8, 101, 0});
    send(0, 2);
    send(1, 2);
    runUntil([] { return battle().m_damageCode == 20; });
    EXPECT_EQ(battle().m_deployFlag->m_flagPointId, 2);
    EXPECT_FALSE(battle().getTeleport(1));
    runUntil([] { return battle().m_leftBuilding->m_hp < 1000; }, 100);
    saveScreen("battle_attack");
    runUntil([] { return battle().m_leftBuilding->isDead(); }, 100);

    // With the left building down, a point further on is chosen before the last three are sent, so
    // that they go for the building still standing.
    tapAt(battle().getTeleport(4)->position());
    send(2, 3);
    runUntil([] { return battle().childByTag(PopupTag::BattleResult); }, 150);

    const auto report = m_network.lastSent<Logicfightfightendrequest>(MessageId::FightEndRequest);
    // Each entry begins with the kind and the number sent, as in 8,3 for the three from slot 2.
    // The boss counts as one, though no call to send brought it in.
    EXPECT_EQ(report.monster(), "6,2,0,0&9,2,0,0&8,3,0,0&101,1,0,0&");
    EXPECT_EQ(report.basecitytype(), 0);
    EXPECT_EQ(report.goldboxtype(), 0);
    EXPECT_EQ(report.damagepoint(), 87);
    expectClientMatchesServer();
}

TEST_F(Attack, WhenBothBuildingsFallTheMonstersLeftGiveBackHalfTheirGoldAndTheAttackEnds)
{
    // Three monsters that cost 5, 6 and 10 to send, at the stars that they fight at; a boss gives nothing back.
    const std::pair<int, int> costs[] = {{1, 5}, {2, 6}, {3, 10}};
    attackWith({1, 2, 3, 101, 0}, true, [&] {
        for (const auto& [kind, cost] : costs) {
            // Rows are keyed by kind and stars, so kind 3 at one star is row 301. The change is
            // made in the prepare step, before the battle begins, and a group size of 1 makes each
            // send bring exactly one monster.
            MonsterInfo& row = Global::getInstance()->m_monsterMap.at(kind * 100 + 1);
            row.mercenary = cost;
            row.groupSize = 1;
        }
    });
    const int resource = model().m_battleGold;
    for (int slot = 0; slot < 3; ++slot) {
        send(slot, 1);
    }
    ASSERT_EQ(countMonsters(1) + countMonsters(2) + countMonsters(3), 3);
    // 5 + 6 + 10 = 21, which is also stored as unsettled until the attack is over.
    EXPECT_EQ(model().m_battleGold, resource - 21);
    EXPECT_EQ(Global::getIntegerForKey(SettingsKey::UnsettledAttackGold), 21);

    // Set directly because onDamage would also pay loot, and the refund could no longer be told
    // apart.
    battle().m_leftBuilding->m_hp = 0;
    battle().m_rightBuilding->m_hp = 0;
    runFrame();
    EXPECT_EQ(battle().m_state, BattleState::Ended);
    // Half of the 21 spent is 10 in whole numbers, so the attack has cost 11, and the stored
    // unsettled amount drops to the same 11.
    EXPECT_EQ(model().m_battleGold, resource - 21 + 10);
    EXPECT_EQ(textOf("AtlasLabel_atk_ziji"), std::to_string(resource - 11));
    EXPECT_EQ(Global::getIntegerForKey(SettingsKey::UnsettledAttackGold), 11);
    for (const Monster* monster : registry().m_monsters) {
        // The monsters are still registered after the end but hidden; only the boss stays in view.
        EXPECT_EQ(monster->isVisible(), monster == battle().m_boss1) << monster->m_monsterId;
    }
}

TEST_F(Attack, TheClockAndTheBossWaitForTheTutorial)
{
    attackWith({2, 0, 0, 101, 0}, false);
    const int seconds = battle().m_attackTimeLeft;
    const Vec2 start = battle().m_boss1->position();
    runFor(3);
    EXPECT_EQ(battle().m_boss1->position(), start);

    for (const Vec2 hand : {Vec2{60, 200}, Vec2{943, 50}, Vec2{217, 55}}) {
        // Checked before each tap: the clock must stand still until the last hand has been
        // followed.
        EXPECT_EQ(battle().m_attackTimeLeft, seconds);
        EXPECT_EQ(textOf("AtlasLabel_time"), minutesSecondsText(seconds));
        tapAt(hand);
        runFor(2);
    }
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachAttack));
    EXPECT_LT(battle().m_attackTimeLeft, seconds);
    EXPECT_GT(countMonsters(MonsterId::Skeleton), 0);
    // Joining the attack sets a summoned skeleton up; a second set-up would give it a second figure and life bar,
    // and would take it back to its lane's start.
    for (const Monster* skeleton : registry().m_monsters) {
        if (skeleton->m_monsterId == MonsterId::Skeleton) {
            EXPECT_EQ(std::ranges::count_if(skeleton->children(),
                                            [](const auto& child) {
                                                return dynamic_cast<const engine::Armature*>(child.get()) != nullptr;
                                            }),
                      1);
            EXPECT_LT(engine::distance(skeleton->position(), battle().m_boss1->position()), 150);
        }
    }
}

TEST_F(Attack, ABatchStopsAtTheCapacityAndTheAttackEndsWithTheArmy)
{
    attackWith({1, 0, 0, 0, 0});
    MonsterInfo& row = Global::getInstance()->m_monsterMap.at(101);
    row.seat = 3;
    row.groupSize = 3;
    model().m_armyUnitsLeft = 4;
    // Gold is charged once although send asks for two groups, because the first group already uses
    // up the capacity. Of its three monsters two come out: at 3 units each, the first leaves 1 of
    // 4, which still admits a second but no third.
    const int gold = model().m_battleGold;
    send(0, 2);

    ASSERT_EQ(registry().m_monsters.size(), 2u);
    EXPECT_EQ(model().m_battleGold, gold - row.mercenary);
    Monster* second = registry().m_monsters[1];
    EXPECT_EQ(second->m_wayType, 2);
    // A monster enters with a boost on top of its table speed, which must have worn off three
    // seconds later.
    EXPECT_EQ(second->m_speed, row.speed + Monster::kDeployBoost);
    runFor(3);
    EXPECT_EQ(second->m_speed, row.speed);

    for (Monster* monster : registry().m_monsters) {
        monster->onDamage(9999, AttackKind::Plain);
    }
    // Both buildings still stand, but nobody is left and no capacity remains for more, so the
    // attack has to end by itself.
    runUntil([&] { return m_network.countSent(MessageId::FightEndRequest) == 1; }, 10);
    EXPECT_EQ(m_network.lastSent<Logicfightfightendrequest>(MessageId::FightEndRequest).monster(), "1,2,2,1&");
}

TEST_F(Attack, BossesAreTeleportedSwappedAndSucceedEachOther)
{
    attackWith({1, 0, 0, 101, 102});
    BossMonster* first = battle().m_boss1;
    BossMonster* second = battle().m_boss2;
    runFor(10);
    const Vec2 point = battle().getTeleport(4)->position();
    tapAt(point);
    // Read right after the tap, as the teleport is immediate. The boss lands near the point, not
    // exactly on it, and then walks on: in one second it covers its speed in points.
    const Vec2 landed = first->position();
    runFor(1);
    EXPECT_LT(engine::distance(landed, point), 45);
    EXPECT_NEAR(engine::distance(landed, first->position()), first->m_speed, 2);

    const Vec2 place = first->position();
    // While the first boss is fighting, a call with 1 is refused and a call with 0 brings in the
    // second, at the very place where the first stood.
    EXPECT_FALSE(battle().onReplaceBossMonster(1));
    ASSERT_TRUE(battle().onReplaceBossMonster(0));
    EXPECT_EQ(second->position(), place);
    runFor(1);
    EXPECT_TRUE(isParked(*first));

    second->onDamage(99999, AttackKind::Plain);
    // The parked boss takes over at once where the other fell, without waiting for its end to play
    // out.
    EXPECT_EQ(first->position(), second->position());
    runFor(5);
    EXPECT_FALSE(battle().m_boss2);
    EXPECT_EQ(first->m_state, MonsterState::Walk);
    // Index 4 is the army slot that 102 was given.
    EXPECT_EQ(model().m_killCounts[4], 1);
}

TEST_F(Attack, ADefenderWhoseStandIsNotOnTheMapStaysAway)
{
    loginAs({.gold = 2000});
    enterAttack({1}, [] {
        auto& heroes = PVPSystem::getInstance()->m_defenderHeroes;
        // Slot 2 matches the teleport point whose neutralIndex is 2, so this hero has a stand;
        // slot 99 is expected to match none.
        heroes[2] = {.heroId = 2, .slot = 2, .heroLevel = 5};
        heroes[4] = {.heroId = 4, .slot = 99, .heroLevel = 7};
    });

    ASSERT_EQ(battle().m_pvpHeroes.size(), 2U);
    const auto& posts = model().m_teleports;
    const auto stand = std::ranges::find(posts, 2, &TeleportInfo::neutralIndex);
    ASSERT_NE(stand, posts.end());
    EXPECT_EQ(battle().m_pvpHeroes[0]->position(), stand->position);
    const SectionHero* stray = battle().m_pvpHeroes[1];
    EXPECT_TRUE(isParked(*stray));
    // The station point is parked as well, so the hero has no place on the map to walk back to;
    // the later check confirms that he stays away.
    EXPECT_EQ(stray->m_stationPoint, kParkingPoint);
    // The list names both heroes, including the one who never appears.
    EXPECT_EQ(battle().m_attackHeroList, "2,5&4,7&");
    runFor(3);
    EXPECT_TRUE(isParked(*stray));
}

TEST_F(Attack, TheBurrowerDigsInAndWalksOnAfterAFight)
{
    attackWith({MonsterId::Burrower, 0, 0, 0, 0});
    send(0, 1);
    runFor(3);
    Monster* burrower = registry().m_monsters[0];
    burrower->setState(MonsterState::Melee);
    burrower->setState(MonsterState::Walk);
    // Asking for Walk after a fight must give Hold first, while the monster digs in; it then has
    // to start walking without a further call.
    ASSERT_EQ(burrower->m_state, MonsterState::Hold);

    runUntil([&] { return burrower->m_state == MonsterState::Walk; }, 3);
}

} // namespace
