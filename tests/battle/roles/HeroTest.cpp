/*
 * Fields one hero at a time and checks blows, skills, buffs, revival and summoned helpers against
 * the loaded tables. field has to come first, because cast and dummyAt work on the m_hero it sets.
 * cast returns as soon as the battle has used up the request, so a test can read the immediate
 * effect or run on to see a lasting one. damageTo gives a dummy's total loss and watchHits the
 * single blows. Where a skill's own damage matters, the hero's range is often set to 0 to keep
 * ordinary blows out. Defenders instead tests heroes who cast by themselves against an attack.
 */
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "battle/props/Teleport.h"
#include "battle/roles/HeroSkill.h"
#include "battle/roles/HeroSkillId.h"
#include "battle/roles/PhoenixRole.h"
#include "battle/roles/SectionHero.h"
#include "battle/roles/WaterElementalRole.h"
#include "support/StagedBattle.h"

using engine::Vec2;

namespace {

class Heroes : public StagedBattle {
protected:
    /// Makes that hero the active one, in the middle of the road.
    void field(int heroId, server::Hero progress = {})
    {
        // The Knight is the first hero of the battle. Another hero comes along as the second and
        // is then swapped in, and 0 means there is no second.
        stage({}, {.heroes = {{heroId, progress}}, .secondHero = heroId == HeroId::Knight ? 0 : heroId});
        if (heroId != HeroId::Knight) {
            battle().replaceHero();
            runFor(1);
        }
        postHero(kMidWay);
        // Taken after the swap, which changes who the active hero is.
        m_hero = battle().activeHero();
    }

    /// Casts the hero's first, second or third skill, up to the moment at which it takes effect.
    void cast(int skillId)
    {
        const int slot = HeroSkillId::indexOf(skillId);
        ASSERT_TRUE(battle().heroReleaseSkill(slot));
        // The request is cleared when the skill takes effect, which can be some time after it was
        // accepted.
        runUntil([&] { return !m_hero->m_skillRequested[slot]; }, 3);
    }

    static const HeroSkillInfo& skill(int skillId)
    {
        // Skill ids run on from hero to hero, three each: id 8 gives hero (8 + 2) / 3 = 3 and, as
        // the second of 7, 8 and 9, skill number 2.
        return *Global::getInstance()->getHeroSkillInfo((skillId + 2) / 3, HeroSkillId::indexOf(skillId) + 1);
    }
    static const HeroSkillInfo& upgrade(int skillId, int level)
    {
        return *Global::getInstance()->getHeroSkillUpgradeInfo(skillId, level);
    }

    Monster* dummyAt(float dx) { return dummy(m_hero->position() + Vec2{dx, 0}); }

    /// The damage of each of the next hits.
    std::vector<int> watchHits(const Monster* monster, int count)
    {
        std::vector<int> hits;
        for (int i = 0; i < count; ++i) {
            const int before = monster->m_hp;
            // Watches for a change in life, so blows landing between two checks count as one, and
            // a wait of five seconds without a blow adds a 0.
            runUntil([&] { return monster->m_hp != before; }, 5);
            hits.push_back(before - monster->m_hp);
        }
        return hits;
    }

    SectionHero* m_hero = nullptr;
};

TEST_F(Heroes, TheKnightWalksUpAndHitsHarderEachTimeButIgnoresFliers)
{
    field(HeroId::Knight);
    // Nearer than the walker, so he would be struck first if fliers were not passed over.
    Monster* flier = dummyAt(-30);
    flier->m_flying = 1;
    Monster* monster = dummyAt(70);
    const int attack = m_hero->m_attack;
    // The gain per blow depends on the level: with an attack of 20 at level 1 the blows are 20, 24
    // and 28.
    const int step = 2 * (m_hero->m_level + 1);
    EXPECT_THAT(watchHits(monster, 3), testing::ElementsAre(attack, attack + step, attack + 2 * step));
    EXPECT_EQ(m_hero->position(), monster->position() + Vec2(-20, 5));
    EXPECT_EQ(damageTo(flier), 0);

    monster->onDamage(kDummyLife, AttackKind::Plain);
    // Hurt after the foe is dead, so a single regeneration is enough to fill his life.
    m_hero->onDamage(5, AttackKind::Plain);
    runFor(4 + m_hero->m_regenInterval); // the walk back, then one regeneration
    EXPECT_EQ(m_hero->position(), m_hero->m_stationPoint);
    EXPECT_EQ(m_hero->m_hp, m_hero->m_maxHp);
}

TEST_F(Heroes, TheWeaponImprovesTheSkillsInTurnAndShortensCooldowns)
{
    field(HeroId::FireMage, {.level = 9, .weapon = 6, .skills = {1, 2, 3}});
    EXPECT_EQ(m_hero->m_maxHp, Global::getInstance()->getHeroInfo(HeroId::FireMage, 9)->hp);
    // Life follows the hero's level, 9, while attack follows the weapon's, 6.
    EXPECT_EQ(m_hero->m_attack, Global::getInstance()->getHeroInfo(HeroId::FireMage, 6)->attack);
    EXPECT_EQ(m_hero->getSkillReductionCoolTime(0), 0);
    // Weapon level 6 gives each skill two bonus levels, so the saving is what value3 drops between
    // the first and the second.
    EXPECT_EQ(m_hero->getSkillReductionCoolTime(2), upgrade(9, 1).value3 - upgrade(9, 2).value3);

    // Weapon levels are dealt to the three skills in turn: 5 gives 2, 2 and 1. A skill takes at
    // most 3, so level 12 does not give 4 each.
    const std::map<int, std::array<int, 3>> bonusLevels{{0, {0, 0, 0}}, {1, {1, 0, 0}}, {3, {1, 1, 1}},
                                                        {5, {2, 2, 1}}, {8, {3, 3, 2}}, {12, {3, 3, 3}}};
    for (const auto& [weapon, expected] : bonusLevels) {
        m_hero->m_weaponLevel = weapon;
        // Setting the weapon level alone changes nothing yet; this call works out the bonuses
        // anew.
        m_hero->setSkillLevel(0, 0, 0);
        EXPECT_EQ(m_hero->m_skillEquipLevel, expected) << weapon;
    }
}

TEST_F(Heroes, ATeleportFreesItsFoeAndCannotBeHit)
{
    field(HeroId::Knight);
    Monster* monster = dummyAt(40);
    // One blow shows that the two are engaged, so there is a foe to set free.
    watchHits(monster, 1);
    const Vec2 point = battle().m_teleportPoints[0]->position();
    tapAt(point);
    // A deadly blow in the middle of the teleport, which must cost nothing.
    m_hero->onDamage(kDummyLife, AttackKind::Plain);
    EXPECT_EQ(m_hero->m_hp, m_hero->m_maxHp);

    // Sent on while it is still under way, it ends up at the later point.
    const Vec2 later = battle().m_teleportPoints[1]->position();
    tapAt(later);
    runFor(2);
    EXPECT_EQ(m_hero->position(), later);
    EXPECT_TRUE(m_hero->m_armature->isVisible());
    EXPECT_FALSE(monster->m_blocker);
}

TEST_F(Heroes, TheKnightsSkills)
{
    field(HeroId::Knight, {.level = 3, .weapon = 1, .skills = {2, 1, 0}});
    const int range = std::exchange(m_hero->m_range, 0);
    // The learned level, 2, widens the radius through value1, while the weapon's bonus level, 1,
    // adds damage through value3. The dummies stand one point to either side of the edge.
    const int radius = skill(1).value1 + upgrade(1, 2).value1;
    Monster* inside = dummyAt(radius - 1);
    Monster* outside = dummyAt(radius + 1);
    Monster* flier = dummyAt(-60);
    flier->m_flying = 1;
    cast(HeroSkillId::LightBlast);
    EXPECT_EQ(damageTo(inside), skill(1).value2 + upgrade(1, 1).value3);
    EXPECT_EQ(damageTo(outside) + damageTo(flier), 0);

    runFor(1);
    m_hero->m_hp = 1;
    cast(HeroSkillId::Heal);
    // The single weapon level went to the first skill, so only the learned level adds to the
    // healing.
    EXPECT_EQ(m_hero->m_hp, 1 + skill(2).value2 + upgrade(2, 1).value1);

    runFor(1);
    // Hides both walkers, leaving the flier as the one target. He can strike it only while
    // transformed.
    inside->m_stealth = outside->m_stealth = true;
    m_hero->m_range = range;
    cast(HeroSkillId::Transformation);
    EXPECT_EQ(watchHits(flier, 1).front(), m_hero->m_attack * (100 + skill(3).value2) / 100);
    runFor(skill(3).value1);
    EXPECT_FALSE(m_hero->m_transformed);
    EXPECT_EQ(m_hero->m_range, range);
    // Back in his own shape he must drop the flier, which he can no longer hit.
    EXPECT_FALSE(m_hero->m_targetMonster);
}

TEST_F(Heroes, TheDwarfsBuffsRunOut)
{
    field(HeroId::Dwarf);
    Monster* monster = dummyAt(20);
    cast(HeroSkillId::AttackUp);
    EXPECT_EQ(watchHits(monster, 1).front(), m_hero->m_attack * (100 + skill(4).value1) / 100);
    cast(HeroSkillId::Rebound);
    EXPECT_EQ(m_hero->m_rebound, skill(6).value1);

    // Waits for the longer of the two buffs.
    runFor(std::max(skill(4).value2, skill(6).value2) + 0.1f);
    EXPECT_EQ(watchHits(monster, 1).front(), m_hero->m_attack);
    EXPECT_EQ(m_hero->m_rebound, 0);
}

TEST_F(Heroes, ATauntDrawsWalkersInAndDoesNotRaiseTheDead)
{
    field(HeroId::Dwarf);
    const int range = std::exchange(m_hero->m_range, 0);
    Monster* monster = dummyAt(80);
    cast(HeroSkillId::Taunt);
    // Given back after the cast, so the monster comes in because of the taunt and he can then
    // strike it.
    m_hero->m_range = range;
    monster->m_speed = 50;
    runFor(4);
    // A taunted monster gathers at a spot 10 to the left of and 20 below his station.
    EXPECT_LT(engine::distance(monster->position(), m_hero->m_stationPoint + Vec2(-10, -20)), 4);
    EXPECT_GT(damageTo(monster), 0);

    // Above 100, so that a dodge is certain while he taunts.
    m_hero->m_dodgeChance = 101;
    m_hero->onDamage(kDummyLife, AttackKind::Plain);
    ASSERT_FALSE(m_hero->isDead());
    m_hero->m_dodgeChance = 0;
    m_hero->onDamage(kDummyLife, AttackKind::Plain);
    m_hero->m_dodgeChance = 101;
    // A dodge after death must not change his state and so bring him back to life.
    m_hero->onDamage(1, AttackKind::Plain);
    EXPECT_TRUE(m_hero->isDead());

    runFor(m_hero->m_reviveTime + 3);
    EXPECT_EQ(m_hero->m_hp, m_hero->m_maxHp);
}

TEST_F(Heroes, ATauntAndItsDodgeEndWhenTheLastTauntedMonsterFalls)
{
    field(HeroId::Dwarf);
    const int range = std::exchange(m_hero->m_range, 0);
    Monster* monster = dummyAt(80);
    monster->m_speed = 50;
    cast(HeroSkillId::Taunt);
    m_hero->m_range = range;
    ASSERT_TRUE(monster->m_taunted);

    monster->onDamage(kDummyLife, AttackKind::Plain);
    // Long enough for the taunt to notice the death, but too short for the body to leave the map.
    runFor(0.1f);
    ASSERT_TRUE(monster->isDead()) << "still on the map in its death";
    EXPECT_FALSE(m_hero->m_taunting);
    // With this chance a remaining dodge would be certain, so the loss of 1 proves that it has
    // ended.
    m_hero->m_dodgeChance = 101;
    const int life = m_hero->m_hp;
    m_hero->onDamage(1, AttackKind::Plain);
    EXPECT_EQ(m_hero->m_hp, life - 1);
}

TEST_F(Heroes, TheFireMageBurnsAndShrinks)
{
    field(HeroId::FireMage);
    const int range = std::exchange(m_hero->m_range, 0);
    Monster* monster = dummyAt(60);
    cast(HeroSkillId::BurnField);
    EXPECT_EQ(watchHits(monster, 1).front(), skill(8).value3);
    runFor(skill(8).value2 + 3);
    EXPECT_TRUE(findAll<HeroSkill>().empty());

    m_hero->m_range = range;
    EXPECT_EQ(watchHits(monster, 1).front(), m_hero->m_attack);
    // He strikes from a distance and does not walk up to his foe.
    EXPECT_EQ(m_hero->position(), m_hero->m_stationPoint);
    monster->m_speed = 10;
    cast(HeroSkillId::Void);
    // The slow is a percentage: a value2 of 30 takes 3 from a speed of 10.
    EXPECT_EQ(monster->m_speed, 10 - skill(9).value2 / 10);
    EXPECT_EQ(monster->scaleY(), 0.5f);
}

TEST_F(Heroes, ThePhoenixFightsRestsAsAnEggAndThenStays)
{
    field(HeroId::FireMage);
    cast(HeroSkillId::Phoenix);
    const engine::Weak<PhoenixRole> phoenix = findAll<PhoenixRole>().at(0);
    // Placed before the hero is parked, since its position is taken from his.
    Monster* monster = dummyAt(15);
    parkHero();
    EXPECT_EQ(watchHits(monster, 1).front(), phoenix->m_attack);

    runFor(skill(7).value1 + 1);
    EXPECT_EQ(phoenix->m_state, RoleState::Hatch);
    // Even as an egg it goes on blocking the monster.
    EXPECT_EQ(monster->m_blocker.get(), phoenix.get());
    // Far longer than the egg's time, to show that the hatched phoenix has no further time limit.
    runFor(skill(7).value2 + 60);
    watchHits(monster, 1);

    phoenix->onDamage(kDummyLife, AttackKind::Plain);
    runFor(1);
    EXPECT_FALSE(phoenix);
    EXPECT_FALSE(monster->m_blocker);
}

TEST_F(Heroes, ADyingPhoenixIsNotSavedByItsEgg)
{
    field(HeroId::FireMage);
    cast(HeroSkillId::Phoenix);
    const engine::Weak<PhoenixRole> phoenix = findAll<PhoenixRole>().at(0);
    // Stops just short of the change into an egg, which would then fall due during its death.
    runFor(skill(7).value1 - 0.2f);
    phoenix->onDamage(kDummyLife, AttackKind::Plain);
    runFor(1);
    EXPECT_FALSE(phoenix);
}

TEST_F(Heroes, TheRangersSkills)
{
    // Weapon level 5 gives the skills 2, 2 and 1 bonus levels, hence the upgrade rows used below.
    field(HeroId::Ranger, {.level = 5, .weapon = 5});
    Monster* target = dummyAt(120);
    Monster* neighbour = dummyAt(150);
    cast(HeroSkillId::ArrowRain);
    EXPECT_EQ(damageTo(neighbour), skill(10).value2 + upgrade(10, 2).value3);

    runFor(4);
    const int strong = m_hero->m_attack * (100 + skill(11).value2) / 100;
    // Asked for directly, because cast would run on until the skill takes effect and strong shots
    // might pass uncounted.
    battle().heroReleaseSkill(1);
    EXPECT_EQ(std::ranges::count(watchHits(target, 8), strong), upgrade(11, 2).value3);

    cast(HeroSkillId::Haste);
    EXPECT_EQ(m_hero->m_hasteCharges, skill(12).value1 + upgrade(12, 1).value3);
    runUntil([&] { return m_hero->m_hasteCharges == 0; });
    EXPECT_FALSE(m_hero->childByTag(SkillEffectTag::Haste)->isVisible());
}

TEST_F(Heroes, ElementalsFightFollowAndEndWithTheirHero)
{
    field(HeroId::WaterMage, {.level = 1, .weapon = 1});
    // Keeps the mage from striking, so the dummy's loss is the work of her elementals.
    m_hero->m_range = 0;
    cast(HeroSkillId::Elementals);
    ASSERT_EQ(std::ssize(m_hero->m_elementals), skill(13).value1 + upgrade(13, 1).value4);
    Monster* monster = dummyAt(90);
    runFor(3);
    EXPECT_GT(damageTo(monster), 0);

    const Vec2 point = battle().m_teleportPoints[0]->position();
    tapAt(point);
    runFor(1);
    // The elementals come along through the teleport, and the second takes its place 15 to the
    // left and 15 below.
    EXPECT_EQ(m_hero->m_elementals[1]->position(), point + Vec2(-15, -15));
    EXPECT_TRUE(m_hero->m_elementals[1]->isVisible());
    runFor(skill(13).value2);
    EXPECT_TRUE(m_hero->m_elementals.empty());

    cast(HeroSkillId::Elementals);
    // One frame lets the elementals join the scene before their mage falls.
    runFrame();
    m_hero->onDamage(kDummyLife, AttackKind::Plain);
    runFrame();
    EXPECT_TRUE(findAll<WaterElementalRole>().empty());
}

TEST_F(Heroes, TheSnowstormStrikesOnceLessThanItsTicksAndThePortalWaitsForItsCount)
{
    field(HeroId::WaterMage);
    m_hero->m_range = 0;
    Monster* monster = dummyAt(80);
    cast(HeroSkillId::Snowstorm);
    runUntil([&] { return findAll<HeroSkill>().empty(); });
    // One of the ticks does no damage: five ticks of 10 would take 40.
    EXPECT_EQ(damageTo(monster), (skill(14).value2 - 1) * skill(14).value3);

    cast(HeroSkillId::TeleportField);
    for (int sent = 0; sent < skill(15).value2; ++sent) {
        // Time alone must not close the portal; it stays until it has sent its full number.
        runFor(5);
        ASSERT_EQ(findAll<HeroSkill>().size(), 1u);
        // Sets the same monster back at the portal, so that it can be sent again.
        monster->setPosition(m_hero->position());
        monster->walkTo(m_hero->position() + Vec2{0, -300});
        runFor(1.5f);
        EXPECT_EQ(monster->position(), monster->way()->m_points[2].m_position);
        EXPECT_TRUE(monster->m_armature->isVisible());
    }
    EXPECT_TRUE(findAll<HeroSkill>().empty());
}

class Defenders : public StagedBattle, public testing::WithParamInterface<int> {};

TEST_P(Defenders, DrawMonstersInCastByThemselvesAndLeaveWhenKilled)
{
    loginAs({.gold = 2000});
    enterAttack({1}, [] {
        // The defender is entered by the callback, to be in place when the attack sets up its
        // heroes.
        PVPSystem::getInstance()->m_defenderHeroes[GetParam()] = {.heroId = GetParam(), .slot = 2, .heroLevel = 5};
    });
    const engine::Weak<SectionHero> hero = battle().m_pvpHeroes.at(0).get();
    std::vector<Monster*> monsters;
    for (const int dx : {-30, -70}) {
        monsters.push_back(dummy(hero->position() + Vec2{dx, 0}));
        // The dummies need a speed, or a taunt could not draw them in.
        monsters.back()->m_speed = 30;
        monsters.back()->m_starLevel = 1;
    }
    std::set<std::string> played;
    runUntil(
        [&] {
            // Looks at the animation while he casts and collects the names, since he picks the
            // order himself.
            if (hero->m_state == RoleState::Cast) {
                played.emplace(hero->m_armature->currentAnimation());
            }
            return played.contains("skill1") && played.contains("skill2") && played.contains("skill3");
        },
        280);
    EXPECT_EQ(hero->position(), hero->m_stationPoint);
    // This one began 70 points away, so it has been drawn in.
    EXPECT_LT(engine::distance(monsters[1]->position(), hero->position()), 30);

    // Unlike the player's hero, a fallen defender does not revive but leaves the battle.
    hero->onDamage(99999, AttackKind::Plain);
    runFor(5);
    EXPECT_FALSE(hero);
}

// The end of the range is excluded, which gives heroes 1 to 5.
INSTANTIATE_TEST_SUITE_P(EveryHero, Defenders, testing::Range(1, 6));

} // namespace
