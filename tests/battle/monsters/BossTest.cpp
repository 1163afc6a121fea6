/*
 * Fights the bosses on a staged road and checks their skills, the scripted finale and the bundled
 * boss levels. The Bosses fixture sets a boss without attack strength beside a toughened squad, so
 * that a soldier's lost life can be put down to the skill which cast forces on the boss. Expected
 * numbers come from the loaded skill table, not from constants. meet has to run before the other
 * helpers, because it sets the barracks and boss pointers they follow. The finale tests stage a
 * wave with monster 105 instead and start its script through onDamage. BossLevels plays whole
 * levels in short steps and collects the bosses and skills it sees.
 */
#include "app/HeroId.h"
#include "app/LevelId.h"
#include "app/SettingsKey.h"
#include "app/TowerType.h"
#include "battle/monsters/BossMonster.h"
#include "battle/monsters/MonsterKinds.h"
#include "battle/roles/EngineerRole.h"
#include "battle/roles/Skill.h"
#include "battle/towers/Base.h"
#include "battle/towers/EngineerTower.h"
#include "support/StagedBattle.h"

#include <algorithm>
#include <set>

namespace {

class Bosses : public StagedBattle {
protected:
    /// A boss beside a squad that can take any blow.
    void meet(int kind, int starLevel = 0)
    {
        stage();
        parkHero();
        m_barracks = static_cast<EngineerTower*>(build(TowerType::Engineer));
        // Gives the barracks time to send its soldiers out; the loop below can toughen only those
        // already in the list.
        runFor(6);
        for (Role* soldier : m_barracks->m_soldiers) {
            soldier->m_hp = soldier->m_maxHp = 100000;
            // Without regeneration the lost life stays exactly what a skill took.
            soldier->m_regenAmount = 0;
        }
        m_boss = static_cast<BossMonster*>(spawn(kind, kMidWay - 1, starLevel));
        // Ordinary blows now take nothing, which leaves the skills as the source of damage.
        m_boss->m_attack = m_boss->m_attackMode = 0;
        m_boss->m_hp = m_boss->m_maxHp = 100000;
    }

    void cast(int skill)
    {
        // Chosen before the state changes, so that the cast begun by setState is this one and not
        // whichever is next in the boss's own turn.
        m_boss->m_currentSkill = skill;
        m_boss->setState(MonsterState::Skill);
        runUntil([&] { return m_boss->m_state != MonsterState::Skill; }, 5);
        // Two more frames let what the cast has put into the scene begin to act.
        runFrames(2);
    }

    // A fallen soldier remains in m_soldiers, which is why the dead can be counted too.
    int soldiersIn(int state) const
    {
        return static_cast<int>(std::ranges::count_if(m_barracks->m_soldiers,
                                                      [state](const Role* each) { return each->m_state == state; }));
    }

    static const MonsterSkillData& skillRow(int boss, int skill)
    {
        // The key packs boss, skill and a final 1: boss 101 with skill 2 gives 10121. A missing
        // row makes at throw, so a test cannot go on with zeros.
        return Global::getInstance()->m_monsterSkillMap.at(boss * 100 + skill * 10 + 1);
    }

    int firstSoldiersLoss() const { return m_barracks->m_soldiers[0]->m_maxHp - m_barracks->m_soldiers[0]->m_hp; }

    EngineerTower* m_barracks = nullptr;
    // A plain pointer that is not cleared when the boss leaves the map. A test that outlives its
    // boss holds an engine::Weak instead.
    BossMonster* m_boss = nullptr;
};

TEST_F(Bosses, TheBonecallerSpreadsAPlagueAndRaisesSkeletons)
{
    meet(MonsterId::Bonecaller);
    const MonsterSkillData& plague = skillRow(MonsterId::Bonecaller, 2);
    // A forced cast does not say whom to strike, so the boss first gets up to a second to find a
    // ranged target.
    ASSERT_TRUE(m_boss->m_rangedTarget || runUntil([&] { return m_boss->m_rangedTarget; }, 1));
    cast(BossSkillSlot::Second);
    // Runs two seconds past the end to show that the plague stops: with a duration of 5 and an
    // amount of 10 the loss must be 50, not 70.
    runFor(plague.duration + 2);
    EXPECT_EQ(firstSoldiersLoss(), plague.duration * plague.amount);
    EXPECT_EQ(m_barracks->m_soldiers[0]->m_plagueMark, 0);

    cast(BossSkillSlot::First);
    EXPECT_EQ(countMonsters(MonsterId::Skeleton), skillRow(MonsterId::Bonecaller, 1).amount);
    // The newest monster is at the back of the registry, here one of the skeletons just raised.
    EXPECT_LT(engine::distance(registry().m_monsters.back()->position(), m_boss->position()), 100);
}

TEST_F(Bosses, TheHiveQueenStingsAllAndPutsThemToSleep)
{
    meet(MonsterId::HiveQueen);
    cast(BossSkillSlot::First);
    EXPECT_EQ(firstSoldiersLoss(), skillRow(MonsterId::HiveQueen, 1).amount);

    cast(BossSkillSlot::Second);
    // Soldiers who sleep cannot hold her, so she must have passed a waypoint by the time they
    // wake.
    EXPECT_EQ(soldiersIn(RoleState::Asleep), 3);
    const int waypoint = m_boss->m_waypointIndex;
    runFor(skillRow(MonsterId::HiveQueen, 2).duration + 0.5f);
    EXPECT_GT(m_boss->m_waypointIndex, waypoint);
    EXPECT_EQ(soldiersIn(RoleState::Asleep), 0);
}

TEST_F(Bosses, TheHexerFreezesOneSoldierAndWeakensTowersFarAhead)
{
    meet(MonsterId::Hexer);
    // Both towers stand before the cast: the one at site 8 must be weakened and the one at site 1
    // left alone.
    const Tower* ahead = build(TowerType::Arrow, 8);
    const Tower* behind = build(TowerType::Arrow, 1);
    cast(BossSkillSlot::First);
    EXPECT_EQ(soldiersIn(RoleState::Frozen), 1);

    cast(BossSkillSlot::Second);
    // The weakening is looked for shortly after the cast, not in the frame that ends it.
    runFor(0.2f);
    EXPECT_FLOAT_EQ(ahead->m_weakenRatio, skillRow(MonsterId::Hexer, 2).amount);
    EXPECT_EQ(behind->m_weakenRatio, 0);
}

TEST_F(Bosses, TheFrostWyrmFreezesAGroupAndTheTowers)
{
    meet(MonsterId::FrostWyrm);
    cast(BossSkillSlot::First);
    EXPECT_EQ(soldiersIn(RoleState::Frozen), 3);

    cast(BossSkillSlot::Second);
    // The barracks that meet built serves as the tower to be frozen.
    EXPECT_EQ(m_barracks->m_towerState, TowerState::Frozen);
}

TEST_F(Bosses, TheCinderKingsStarsLetHimTurnMoreSoldiers)
{
    meet(MonsterId::CinderKing, 2);
    // Changed after the boss has spawned and still expected to count, so the bonus must be looked
    // up at the time of the cast. With an amount of 2, three soldiers would turn.
    Global::getInstance()->m_bossSkillUpgradeMap.at(1051).value7 = 1;
    const int turned = static_cast<int>(skillRow(MonsterId::CinderKing, 2).amount) + 1;
    cast(BossSkillSlot::Second);

    EXPECT_EQ(soldiersIn(RoleState::Dead), turned);
    // One greater skeleton rises for each soldier turned.
    EXPECT_EQ(countMonsters(MonsterId::GreaterSkeleton), turned);
    // Turned soldiers are replaced later, and the first must then be visible again, not just
    // alive.
    runUntil([&] { return soldiersIn(RoleState::Dead) == 0; }, 20);
    EXPECT_TRUE(m_barracks->m_soldiers[0]->isVisible());
}

TEST_F(Bosses, SkillsAlternateEvenWhenACastIsCutShort)
{
    stage();
    parkHero();
    auto* boss = static_cast<BossMonster*>(spawn(MonsterId::HiveQueen));
    // The turn must pass on even though the first skill is broken off as soon as it begins;
    // otherwise the second round would see the first skill again.
    for (const int skill : {BossSkillSlot::First, BossSkillSlot::Second, BossSkillSlot::First}) {
        runUntil([&] { return boss->m_state == MonsterState::Skill; }, 30);
        EXPECT_EQ(boss->m_currentSkill, skill);
        if (skill == BossSkillSlot::First) {
            boss->setState(MonsterState::Walk);
        }
        // Lets a cast that was not cut short run out. If it were still going, the next wait would
        // end at once on the same skill.
        runFor(3);
    }
}

TEST_F(Bosses, OnlyTheFifthHeroEndsTheFinale)
{
    stage("[1, 105, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0]", {.heroes = {{5, {}}}, .secondHero = 5});
    const Tower* tower = build(TowerType::Arrow, 10);
    postHero(6);
    tap("Button_fight");
    runUntil([] { return !registry().m_monsters.empty(); });
    Monster* king = registry().m_monsters[0];
    // Starts him at a tenth of his life, so that one moderate blow sets off the script.
    king->m_maxHp = 10000;
    king->m_hp = 1000;

    king->onDamage(600, AttackKind::Plain);
    king->onDamage(9999, AttackKind::Plain);
    // The blow of 600 would leave 400, but his life is held at 500, and the 9999 that follows
    // takes nothing more.
    EXPECT_EQ(king->m_hp, 500);
    EXPECT_TRUE(battle().m_touchLocked);
    runUntil([&] { return findAll<Skill>().size() == 15; }, 3);
    EXPECT_TRUE(tower->m_isDisabled);
    runFor(1.2f);
    saveScreen("boss_finale");

    // The first hero falls at one blow; the fifth comes in at the start point and waits there.
    runUntil([] { return battle().m_heroSwapped; });
    runUntil([&] { return king->isDead(); }, 120);
    runUntil([] { return battle().childByTag(PopupTag::BattleResult); }, 120);
    // No life may be lost during the script, although the player cannot touch the battle while it
    // is locked.
    EXPECT_EQ(model().m_castleLife, battle().m_levelInfo->lives);
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 1);
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::FinaleSeen));
    // The phase lives in the shared model, so it has to be back at 0 before another battle starts.
    EXPECT_EQ(model().m_bossScriptPhase, 0);
}

TEST_F(Bosses, ABossFelledWithLifeLeftStaysDownWhenItsSoldiersAreCalledAway)
{
    meet(MonsterId::Hexer);
    // The boss must be held by the soldiers first, or calling them away would release nobody.
    ASSERT_TRUE(runUntil([&] { return m_boss->m_state == MonsterState::Melee; }, 5));
    tapAt(m_barracks->position());
    runFor(1);
    tap("rally");

    // The finale's script fells a boss with its life left; the finger that moves the flag lifts in the next frame.
    const engine::Weak<Monster> boss = m_boss;
    constexpr engine::Vec2 kNewRally{690, 450};
    touch(engine::TouchPhase::Began, kNewRally);
    // Falls between the two touches: lifting the finger moves the flag, so the soldiers let go of
    // a boss that is already dead but still has its full life.
    m_boss->setState(MonsterState::Dead);
    touch(engine::TouchPhase::Ended, kNewRally);
    // Without a flag that really moved, the checks below would pass with nothing tested.
    ASSERT_EQ(m_barracks->m_rallyPoint, kNewRally);

    // Being let go must not send the boss walking again, which its remaining life alone would
    // allow.
    EXPECT_EQ(boss->m_state, MonsterState::Dead);
    runFor(4);
    EXPECT_FALSE(boss) << "still on the map";
}

TEST_F(Bosses, AFinaleThatIsLeftLeavesLaterBossesAsTheyWere)
{
    stage("[1, 105, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0]");
    tap("Button_fight");
    runUntil([] { return !registry().m_monsters.empty(); });
    Monster* king = registry().m_monsters[0];
    // One hundredth of his life is low enough for the next blow to begin the script.
    king->m_hp = king->m_maxHp / 100;
    king->onDamage(1, AttackKind::Plain);
    ASSERT_EQ(model().m_bossScriptPhase, 1);

    // Leaves the battle in the middle of the script, while the shared model is in phase 1.
    battle().clearData();
    startLevel(0);
    parkHero();
    m_barracks = static_cast<EngineerTower*>(build(TowerType::Engineer));
    runFor(6);
    for (Role* soldier : m_barracks->m_soldiers) {
        soldier->m_hp = soldier->m_maxHp = 100000;
        soldier->m_regenAmount = 0;
    }
    spawn(MonsterId::Bonecaller, kMidWay - 1);
    // The boss may strike whichever soldier it likes, so the largest loss in the squad is what
    // counts.
    const auto worstLoss = [&] {
        int worst = 0;
        for (const Role* soldier : m_barracks->m_soldiers) {
            worst = std::max(worst, soldier->m_maxHp - soldier->m_hp);
        }
        return worst;
    };
    runUntil([&] { return worstLoss() > 0; }, 20);
    // A phase carried over from the finale would show in the strength of this first loss.
    EXPECT_LT(worstLoss(), 1000);
}

struct BossLevel {
    int level;
    int bossId;
    // The skills that must be seen at least once; a skill outside the set fails the test as well.
    std::set<int> casts;
};

/// The bundled level of each boss, with its own map, waves and figures, and towers on every site.
class BossLevels : public StagedBattle, public testing::WithParamInterface<BossLevel> {};

TEST_P(BossLevels, TheBossCastsItsSkillsAndTheLevelEndsWithOneReport)
{
    const BossLevel& expected = GetParam();
    Account account{.levelsWon = LevelId::LastCampaign};
    for (int hero = HeroId::First; hero <= HeroId::Last; ++hero) {
        account.heroes[hero] = {.level = 18, .weapon = 6, .skills = {5, 5, 5}};
    }
    account.secondHero = HeroId::Last; // the only one who can end the finale
    loginAs(account);
    startLevel(expected.level);
    int built = 0;
    // Loops over a copy, so that building may change the battle's own list without upsetting the
    // loop.
    for (Base* base : std::vector(battle().m_bases)) {
        if (base->m_buttonType == BaseButtonType::Empty && !base->m_tower) {
            static constexpr std::array kLines{TowerType::Arrow, TowerType::Engineer, TowerType::Turret};
            // The lines take turns: sites filled first, second and third get arrow, engineer and
            // turret, and the fourth gets arrow again.
            build(kLines[static_cast<std::size_t>(built++) % kLines.size()], base->m_siteId, 3);
        }
    }
    tap("Button_fight");

    // Skills are sampled four times a second of battle, so a cast shorter than a step could be
    // missed.
    constexpr float kStep = 0.25f;
    constexpr float kLongestBattle = 600;
    std::set<int> bossesSeen;
    std::set<int> casts;
    // Ends with the result popup or after 600 seconds. In the second case the popup check below
    // fails.
    for (float time = 0; time < kLongestBattle && !battle().childByTag(PopupTag::BattleResult); time += kStep) {
        runFor(kStep);
        for (const Monster* monster : registry().m_monsters) {
            if (const auto* boss = dynamic_cast<const BossMonster*>(monster)) {
                bossesSeen.insert(boss->m_monsterId);
                if (boss->m_state == MonsterState::Skill) {
                    casts.insert(boss->m_currentSkill);
                }
            }
        }
    }
    EXPECT_EQ(bossesSeen, std::set{expected.bossId});
    EXPECT_EQ(casts, expected.casts);
    EXPECT_TRUE(battle().childByTag(PopupTag::BattleResult));
    EXPECT_EQ(m_network.countSent(MessageId::VictoryRequest), 1);
}

// The Cinder King is expected to use a third skill; the other four have two.
INSTANTIATE_TEST_SUITE_P(Campaign, BossLevels,
                         testing::Values(BossLevel{9, MonsterId::Bonecaller, {1, 2}},
                                         BossLevel{19, MonsterId::HiveQueen, {1, 2}},
                                         BossLevel{29, MonsterId::Hexer, {1, 2}},
                                         BossLevel{33, MonsterId::FrostWyrm, {1, 2}},
                                         BossLevel{39, MonsterId::CinderKing, {1, 2, 3}}));

} // namespace
