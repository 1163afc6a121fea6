/*
 * Loads the tables and armature files for the coming battle while a cover picture is shown, then
 * moves on to the battle or to a story scene. init builds the cover and a second later
 * startLoading runs or schedules the entries of Steps. Each of them reports to finishStep, and the
 * last one to finish triggers leaveScene. The game mode in Global decides which files are loaded,
 * whether the steps are spread out and how the scene is left.
 */
#include "app/LoadingScene.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/JsonParse.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/Screen.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/GameMainScene.h"
#include "campaign/StoryScene.h"
#include "engine/Engine.h"

#include <algorithm>
#include <array>
#include <map>

using namespace engine;

namespace {

// Sizes Steps and is the number that finishStep waits for. Raising it without adding an entry
// would leave a null function in the array.
constexpr int StepCount = 5;
constexpr int SpinnerTag = 5002;

using FileNames = std::vector<std::string>;

/// The armature files that a monster or boss needs besides its own.
const std::map<int, FileNames> MonsterExtras{
    {7, {"monster_7_attack", "monster_7_skill"}},
    {101, {"monster_10", "Boss_skill_effect_2", "Boss1_bullet"}},
    {102, {"Boss_skill_effect_3", "Boss_skill_effect_4", "buff_shuimian"}},
    {103, {"Boss_skill_effect_5", "Boss_skill_effect_6", "Boss3_bullet"}},
    {104, {"Boss_skill_effect_5", "Boss_skill_effect_7"}},
    {105, {"monster_11", "Boss_skill_effect_11", "Boss_skill_effect_10"}},
};

// These lists include the hero's own file, unlike the monsters' extras, so a hero needs no further
// load.
const std::map<int, FileNames> HeroFiles{
    {1, {"hero_1", "Hero_Skill_Effect_1", "Hero_Skill_Effect_2", "hero_1_attack3"}},
    {2, {"hero_2", "Hero_Skill_Effect_4", "Hero_Skill_Effect_6"}},
    {3,
     {"hero_3", "phoneix_attack", "Hero_Skill_Effect_7", "Hero_Skill_Effect_8", "hero_3_attack_1", "hero_3_jineng3"}},
    {4, {"hero_4", "Hero_Skill_Effect_10", "Hero_Skill_Effect_11", "Hero_Skill_Effect_12"}},
    {5, {"hero_5", "hero_5_attack_1", "Role_3", "Role_3_attack", "Hero_Skill_Effect_14", "Hero_Skill_Effect_15"}},
};

int gameMode()
{
    return Global::getInstance()->m_gameMode;
}

void load(const FileNames& names)
{
    for (const std::string& name : names) {
        registerArmatures(name + ".ExportJson");
    }
}

void loadListed(const std::map<int, FileNames>& table, int id)
{
    // An id without an entry loads nothing, so a second hero of 0 needs no check by the caller.
    if (const FileNames* names = findIn(table, id)) {
        load(*names);
    }
}

void loadTables()
{
    const Global* global = Global::getInstance();
    // The level reader has no check of its own against repeated reading, whereas the tower and
    // role readers do.
    if (global->m_levelMap.empty()) {
        JsonParse::readLevelJson();
    }
    JsonParse::readTowerJson();
    JsonParse::readRoleJson();
    // A sweep that was refused or left has put its monsters into the counts.
    DataModel::getInstance()->m_killCounts = {};
    // Passing false leaves the counts at zero for the battle. The waves read here are what
    // loadMonsters goes through later.
    JsonParse::readWaveJson(global->m_chapter, global->m_level, false);
}

void loadEffects()
{
    load({"BossBullet", "TeleportEffects", "ui_gameresult", "ui_gameresult2"});
    if (gameMode() == GameMode::Campaign) {
        load({"anim_qizi_jiangqixiaoguo", "anim_qizi_jiangqixiaoguo2"});
    } else {
        load({"pvezhucheng", "pvp_jinbibeng"});
    }
}

void loadMonster(int kind)
{
    // Empty army slots, with kind 0, are passed over. Kind 7 loads monster_7 and then its extras,
    // monster_7_attack and monster_7_skill.
    if (kind > 0) {
        load({MonsterId::isBoss(kind) ? format("BossMonster_%d", kind - MonsterId::BossBase)
                                      : format("monster_%d", kind)});
        loadListed(MonsterExtras, kind);
    }
}

void loadMonsters()
{
    const DataModel* model = DataModel::getInstance();
    // A campaign takes its kinds from the waves, an attack from the player's army slots. In
    // defence mode no monster files are loaded here.
    if (gameMode() == GameMode::Campaign) {
        for (const WaveInfo& wave : model->m_waves) {
            loadMonster(wave.monsterKind);
        }
    } else if (gameMode() == GameMode::Attack) {
        std::ranges::for_each(model->m_armySlots, loadMonster);
    }
}

void loadTowers()
{
    load({"ArrowTower", "ArrowRole", "Arrow_bullet", "engineerTower", "engineerRole", "shellTower", "Turret_Bullet_1",
          "Turret_Bullet_2", "TurretAttackEffects", "GatherPoint", "xiujiandonghua", "createTowerEffects",
          "anim_tower_shengjiguangxiao"});
    if (gameMode() != GameMode::Campaign) {
        load({"anim_tower_shengxiang"});
    }
}

void loadHeroes()
{
    if (gameMode() == GameMode::Campaign) {
        load({"NeutralBoss_1"});
        loadListed(HeroFiles, HeroId::Main);
        loadListed(HeroFiles, Global::getInstance()->m_heroId);
    } else if (gameMode() == GameMode::Defence) {
        load({"farmer", "pvp_yan1"});
        // The player's own heroes defend here, while an attack loads those of the defender. The
        // map keys are the hero ids that HeroFiles uses.
        for (const auto& [heroId, hero] : UpGradeSystem::getInstance()->m_heroes) {
            loadListed(HeroFiles, heroId);
        }
    } else {
        load({"pvp_yan2", "pvp_yan1"});
        for (const auto& [heroId, hero] : PVPSystem::getInstance()->m_defenderHeroes) {
            loadListed(HeroFiles, heroId);
        }
    }
}

struct Step {
    void (*run)();
    /// The steps are spread out, so that the spinner keeps turning.
    float delay;
};

// The delays all count from startLoading, not from the step before, so the spread-out order is
// tables, heroes, towers, effects, monsters. The tables need delay 0, because the monsters depend
// on the waves read there.
constexpr std::array<Step, StepCount> Steps{
    {{loadTables, 0}, {loadEffects, 0.5f}, {loadMonsters, 0.7f}, {loadTowers, 0.3f}, {loadHeroes, 0.1f}}};

} // namespace

bool LoadingScene::init()
{
    setTag(SceneTag::Loading);
    const bool isAttack = gameMode() == GameMode::Attack;

    auto* background = make<Sprite>(isAttack ? "map_0_50_attack.jpg" : "menubg.jpg");
    background->setPosition(kScreenCenter);
    addChild(background);

    Armature* cover = isAttack ? makeArmature("pvp_yunsankai", "Animation3") : makeArmature("loading", "Animation1");
    cover->setPosition(kScreenCenter);
    addChild(cover, 1, isAttack ? kNoTag : SpinnerTag);

    after(1, [this] { startLoading(); });
    return true;
}

void LoadingScene::startLoading()
{
    for (const Step& step : Steps) {
        // The step is captured by copy, because a delayed call runs after the loop has ended.
        const auto perform = [this, step] {
            step.run();
            finishStep();
        };
        // In an attack all five steps run within this loop, in list order, so leaveScene is
        // reached before startLoading returns.
        if (step.delay == 0 || gameMode() == GameMode::Attack) {
            perform();
        } else {
            after(step.delay, perform);
        }
    }
}

void LoadingScene::finishStep()
{
    if (++m_stepsDone == StepCount) {
        leaveScene();
    }
}

void LoadingScene::leaveScene()
{
    if (gameMode() == GameMode::Attack) {
        // An attack switches without the fade that the other modes use, and it skips the check for
        // a comic.
        stage().showScene(GameMainScene::scene(gameMode()));
        return;
    }
    const int level = Global::getInstance()->m_level;
    if (StoryScene::isComicDueBefore(level)) {
        // The battle scene is not opened from here when a comic is due; the story scene gets the
        // level instead.
        fadeToScene(StoryScene::scene(level));
    } else {
        fadeToScene(GameMainScene::scene(gameMode()));
    }
}
