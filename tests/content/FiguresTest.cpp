// Hits, casts and deaths happen only through frame events, so a figure that lacks one stalls the battle.
#include "bake/core/Template.h"
#include "support/EngineTest.h"

namespace {

using Figures = EngineTest;

/// `n` takes each of the values, in both names.
struct Expectation {
    const char* values;
    const char* armature;
    const char* animations;
    /// In order, and each once however long the animation is left playing.
    const char* events;
};

constexpr Expectation kExpectations[] = {
    {"1..11,90", "monster_{n}", "stand rightMove upMove downMove", ""},
    {"1..11,90", "monster_{n}", "attack1", "onAttack1 onAttackEnd"},
    {"3,4,5,7,9", "monster_{n}", "attack2", "onAttack2 onAttackEnd"},
    {"1..11,90", "monster_{n}", "dead", "onDead"},
    {"7", "monster_{n}", "skill1", "onSkill onEndSkill"},
    {"8", "monster_{n}", "up", "endUp"},
    {"8", "monster_{n}", "down", "endDown"},
    {"10,11", "monster_{n}", "protection", "endProtection"},
    {"1..5", "BossMonster_{n}", "stand rightMove upMove downMove", ""},
    {"4", "BossMonster_{n}", "stand1", ""},
    {"1..5", "BossMonster_{n}", "attack1", "onAttack1 onEndAttack"},
    {"1..5", "BossMonster_{n}", "skill1 skill2", "onSkill onEndSkill"},
    {"1..5", "BossMonster_{n}", "dead", "onDead"},
    {"1..5", "hero_{n}", "stand move", ""},
    {"1..5", "hero_{n}", "attack1", "onAttack onAttackEnd"},
    {"3..5", "hero_{n}", "attack2", "onAttack onAttackEnd"},
    {"1..5", "hero_{n}", "skill1 skill2 skill3", "onSkill onEndSkill"},
    {"1..5", "hero_{n}", "dead", "onEndDead"},
    {"1", "hero_{n}", "skill_stand skill_move zhengmianzou beimianzou", ""},
    {"1", "hero_{n}", "skill_attack1 skill_attack2", "onAttack onAttackEnd"},
    {"1..5", "engineerRole", "engineer{n}Stand engineer{n}Move", ""},
    {"1..5", "engineerRole", "engineer{n}Attack", "onAttack onAttackEnd"},
    {"1..5", "engineerRole", "engineer{n}Dead", "onDeadEnd"},
    {"1..5", "ArrowRole", "upStand_{n} rightStand_{n}", ""},
    {"1,2,3,5", "ArrowRole", "upAttack_{n} rightAttack_{n}", "onAttack onEndAttack"},
    {"4", "ArrowRole", "upAttack_{n} rightAttack_{n}", "onEndAttack onAttack"},
    {"Up,Down", "DecelerationRole", "stand{n}", ""},
    {"Up,Down", "DecelerationRole", "attack{n}", "onAttack onAttackEnd"},
    {"stand,move", "InterceptRole", "{n}", ""},
    {"attack", "InterceptRole", "{n}", "onAttack onAttackEnd"},
    {"dead", "InterceptRole", "{n}", "onDead"},
    {"stand,move", "Role_3", "{n}", ""},
    {"protection", "Role_3", "{n}", "endProtection"},
    {"1,2", "Role_3", "attack{n}", "onAttack{n} onAttackEnd"},
    {"dead", "Role_3", "{n}", "onDeadEnd"},
    {"1", "NeutralBoss_{n}", "stand rightMove", ""},
    {"1", "NeutralBoss_{n}", "attack1 attack2", "onAttack onAttackEnd"},
    {"1", "NeutralBoss_{n}", "dead", "onEndDead"},
    {"Stand,Stand_build,Run,Attack_3", "farmer", "farmer{n}", ""},
    {"Attack", "farmer", "farmer{n}", "onFinish"},
};

TEST_F(Figures, FireTheEventsThatTheBattleWaitsFor)
{
    engine::Scene* scene = showEmptyScene();
    for (const Expectation& expected : kExpectations) {
        for (const bake::Variables& pass : bake::loopPasses(std::string("n=") + expected.values, {})) {
            const std::string name = bake::fillHoles(expected.armature, pass);
            engine::registerArmatures(name + ".ExportJson");
            const auto figure = engine::make<engine::Armature>(name);
            scene->addChild(figure);
            std::vector<std::string> events;
            figure->setEventHandler([&](const std::string& event) { events.push_back(event); });

            for (const std::string& animation : bake::split(bake::fillHoles(expected.animations, pass))) {
                events.clear();
                figure->play(animation);
                runFor(5);
                EXPECT_EQ(events, bake::split(bake::fillHoles(expected.events, pass))) << name << ": " << animation;
            }
            figure->removeFromParent();
        }
    }
}

} // namespace
