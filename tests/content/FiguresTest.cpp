// Hits, casts and deaths happen only through frame events, so a figure that lacks one stalls the battle.
#include "bake/core/Template.h"
#include "engine/armature/ArmatureData.h"
#include "support/EngineTest.h"

#include <cmath>

namespace {

using Figures = EngineTest;

/// `n` takes each of the values, in both names.
struct Expectation {
    // Single values and ranges, parted by commas: "1..11,90" stands for 1 to 11 and 90, with one
    // pass of the row for each.
    const char* values;
    // Also gives the file to load when the armature is not known yet, so the two names have to
    // agree unless another file has already brought it.
    const char* armature;
    // Parted by spaces and played one after another on the same figure. Every one of them must
    // fire the same events, so animations with different events need rows of their own.
    const char* animations;
    /// In order, and each once however long the animation is left playing.
    const char* events;
};

// An empty last column demands silence and is not a gap in the table. The hole may stand in the
// events too: for Role_3, the value 2 plays attack2 and expects onAttack2, then onAttackEnd. Order
// counts, which is why ArrowRole 4 has its own row with the end before the hit.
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
    // The towers and their shots.
    {"1..5", "ArrowTower", "towerStand_{n}", ""},
    {"1..5", "engineerTower", "engineerTower{n}stand", ""},
    {"1..5", "engineerTower", "engineerTower{n}attack", "onAttack"},
    {"1..5", "shellTower", "towerStand_{n}", ""},
    {"1,2,3,5", "shellTower", "towerAttack_{n}", "onCreateBullet onEndAttack"},
    {"4", "shellTower", "towerAttack_{n}", "onAttack onEndAttack"},
    {"stand,damage", "DecelerationTower", "{n}", ""},
    {"towerStand", "InterceptTower", "{n}", ""},
    {"towerAttack", "InterceptTower", "{n}", "onAttackEnd"},
    {"1..5", "Arrow_bullet", "arrow_bullet_{n}", ""},
    {"Turret_Bullet_1,ArchmageBullet", "{n}", "move", ""},
    {"1", "Turret_Bullet_{n}", "explosion", "onAttack onDelete"},
    {"2", "Turret_Bullet_{n}", "effect", "onEndBulletEffect"},
    {"anim_tower_shengjiguangxiao", "{n}", "Animation1", "effectsEnd"},
    {"anim_tower_shengjiguangxiao", "{n}", "Animation2", ""},
    {"0..5", "anim_tower_shengxiang", "Animation{n}", ""},
    // The heroes' skills.
    {"1,2", "Hero_Skill_Effect_{n}", "effect", "onSKillEffectEnd"},
    {"10,11,12", "Hero_Skill_Effect_{n}", "effect", "onSKillEffectEnd{n}"},
    {"12", "Hero_Skill_Effect_{n}", "effect2", ""},
    {"14", "Hero_Skill_Effect_{n}", "effect", "onDelete"},
    {"4,6", "Hero_Skill_Effect_{n}", "effect", ""},
    {"8", "Hero_Skill_Effect_{n}", "Animation1", ""},
    {"15", "Hero_Skill_Effect_{n}", "effect_up", ""},
    {"7", "Hero_Skill_Effect_{n}", "init", "onEndStart"},
    {"7", "Hero_Skill_Effect_{n}", "stand eggStand", ""},
    {"7", "Hero_Skill_Effect_{n}", "attack", "onAttack onEndAttack"},
    {"7", "Hero_Skill_Effect_{n}", "hatching", "onEndHatching"},
    {"7", "Hero_Skill_Effect_{n}", "eggChange", "onEndEgg"},
    {"7", "Hero_Skill_Effect_{n}", "dead eggDead", "onDeadEnd"},
    {"phoneix_attack", "{n}", "Animation2", ""},
    {"xiujiandonghua,Role_3_attack,hero_1_attack3,hero_3_attack_1,hero_5_attack_1,hero_3_jineng3", "{n}", "Animation1",
     ""},
    {"hero_3_jineng3", "{n}", "effect", ""},
    // The bosses' skills and the monsters' shots.
    {"TeleportEffects", "{n}", "teleport", "onVisible onEndEffects"},
    {"2,5,6,10", "Boss_skill_effect_{n}", "effect", ""},
    {"3", "Boss_skill_effect_{n}", "effect", "onEndSkillEffect"},
    {"7", "Boss_skill_effect_{n}", "effect", "onEndSkillEffect7"},
    {"11", "Boss_skill_effect_{n}", "Animation1", ""},
    {"11", "Boss_skill_effect_{n}", "Animation2", "onDelete"},
    {"monster_7_skill", "{n}", "effect", ""},
    {"buff_shuimian", "{n}", "Animation1", ""},
    {"Axe,Boss1_bullet,BossBullet,monster_58_Bullet,monster_4_bullet,monster_7_attack", "{n}", "move", ""},
    // The castles and the props of the attack.
    {"1,3", "pvezhucheng", "Animation{n}", ""},
    {"2", "pvezhucheng", "Animation{n}", "onAttackedEnd1"},
    {"4", "pvezhucheng", "Animation{n}", "onAttackedEnd2"},
    {"1,2", "pvp_yan1", "Animation{n}", ""},
    {"1", "pvp_yan2", "Animation{n}", "onEnd"},
    {"1,2", "GatherPoint", "Animation{n}", "onDelete"},
    {"3", "GatherPoint", "Animation{n}", ""},
    {"1", "pvp_jinbibeng", "Animation{n}", ""},
    {"2", "pvp_jinbibeng", "Animation{n}", "onDead"},
    {"1..4,6", "anim_qizi_jiangqixiaoguo", "Animation{n}", ""},
    {"5", "anim_qizi_jiangqixiaoguo", "Animation{n}", "onDead"},
    {"1..4", "anim_qizi_jiangqixiaoguo2", "Animation{n}", ""},
    {"map_0_0_goods_102,map_goods_201", "{n}", "stand", ""},
    {"map_0_0_goods_102,map_goods_201", "{n}", "delete", "onDelete"},
};

/// Effects that nothing removes or hides once they have played: they must end unseen.
constexpr std::pair<const char*, const char*> kLeftBehind[] = {
    {"Boss_skill_effect_10", "effect"},
    {"monster_7_skill", "effect"},
    {"pvp_yunsankai", "Animation2"},
    {"pvp_jinbibeng", "Animation2"},
    {"Hero_Skill_Effect_1", "effect"},
    {"phoneix_attack", "Animation2"},
    {"hero_3_jineng3", "Animation1"},
    {"hero_3_jineng3", "effect"},
    {"anim_tower_shengjiguangxiao", "Animation1"},
};

/// Whether any picture of the armature still shows once the animation has ended.
bool showsAnythingAtTheEnd(const engine::ArmatureData& figure, const engine::AnimationData& animation)
{
    // What reaches the screen of a bone once its parents' opacity and scale have been multiplied
    // in.
    struct Seen {
        float opacity;
        float scale;
    };
    // Runs parallel to the bones. A parent has to stand before its children in the figure, or the
    // lookup below would reach past the end.
    std::vector<Seen> placed;
    for (std::size_t bone = 0; bone < figure.bones.size(); ++bone) {
        const auto& keys = animation.tracks[bone];
        // The last key is where a finished animation stays. A bone without keys is not moved by it
        // and keeps its rest pose.
        const engine::Pose& pose = keys.empty() ? figure.bones[bone].rest : keys.back().pose;
        const int parent = figure.bones[bone].parent;
        // A bone without a parent starts from full opacity and scale.
        const Seen above = parent < 0 ? Seen{1, 1} : placed[static_cast<std::size_t>(parent)];
        // Opacity is clamped before multiplying, so a value of 3 cannot make up for a faint
        // parent. For the scale the smaller side counts, because a picture squeezed flat on one
        // axis is not seen: under a parent of 0.5, a scale of (1, 0.01) gives 0.005. The sign is
        // dropped, since a mirrored picture shows just as well.
        placed.push_back({above.opacity * std::clamp(pose.opacity, 0.0f, 1.0f),
                          above.scale * std::min(std::abs(pose.scale.x), std::abs(pose.scale.y))});
        // A negative picture means that the bone draws nothing. Its entry is stored all the same,
        // as children may hang on it. Below a hundredth, opacity or scale counts as unseen, so
        // that rounding does not fail the test.
        if (pose.picture >= 0 && placed.back().opacity > 0.01f && placed.back().scale > 0.01f) {
            return true;
        }
    }
    return false;
}

TEST_F(Figures, FireTheEventsThatTheBattleWaitsFor)
{
    engine::Scene* scene = showEmptyScene();
    // A map's goods come in a file of the map's own.
    engine::registerArmatures("map_0_0_goods_201.ExportJson");
    for (const Expectation& expected : kExpectations) {
        // Turns a row into passes, each with its own value for the hole.
        for (const bake::Variables& pass : bake::loopPasses(std::string("n=") + expected.values, {})) {
            const std::string name = bake::fillHoles(expected.armature, pass);
            // Several rows share an armature, and some armatures come from a file with another
            // name. Loading only what is unknown covers both.
            if (!engine::findArmatureData(name)) {
                engine::registerArmatures(name + ".ExportJson");
            }
            // One figure serves all animations of the pass, so each starts from where the one
            // before left off, much as figures change over in use.
            const auto figure = engine::make<engine::Armature>(name);
            scene->addChild(figure);
            std::vector<std::string> events;
            // The handler writes into the list by reference, so the list must live as long as the
            // figure can still fire.
            figure->setEventHandler([&](const std::string& event) { events.push_back(event); });

            for (const std::string& animation : bake::split(bake::fillHoles(expected.animations, pass))) {
                // Without this the events of the animation before would be counted to the next
                // one.
                events.clear();
                figure->play(animation);
                // Five seconds leave room for repeats, so an animation that loops and fires its
                // event again is caught as well.
                runFor(5);
                // Compares the whole list in order. The message names the figure and the
                // animation, as one test runs through the entire table.
                EXPECT_EQ(events, bake::split(bake::fillHoles(expected.events, pass))) << name << ": " << animation;
            }
            figure->removeFromParent();
        }
    }
}

TEST_F(Figures, EffectsThatStayOnTheMapEndUnseen)
{
    for (const auto& [name, animationName] : kLeftBehind) {
        engine::registerArmatures(std::string(name) + ".ExportJson");
        const engine::ArmatureData* figure = engine::findArmatureData(name);
        // The pointers are used right below, so a missing figure or animation must end the test
        // here.
        ASSERT_NE(figure, nullptr) << name;
        const engine::AnimationData* animation = figure->findAnimation(animationName);
        ASSERT_NE(animation, nullptr) << name << ": " << animationName;
        // A looping animation has no end at which it could be unseen, so the check of its last
        // pose would prove nothing.
        EXPECT_FALSE(animation->loops) << name << ": " << animationName;
        // Looks at the data alone; nothing has to be put on a scene or played for it.
        EXPECT_FALSE(showsAnythingAtTheEnd(*figure, *animation)) << name << ": " << animationName;
    }
}

} // namespace
