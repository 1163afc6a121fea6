#include "BattleRig.h"

#include "app/PopupTag.h"
#include "app/TowerType.h"
#include "battle/towers/Base.h"
#include "engine/Runtime.h"

#include <rapidjson/document.h>

namespace {

constexpr int kLevels = 40;
constexpr int kSiegeTowers = 20;
constexpr int kGoblin = 1;
constexpr int kEndlessLife = 1'000'000'000;

int monstersIn(int level)
{
    constexpr int kCountColumn = 3;
    rapidjson::Document rows;
    rows.Parse(engine::files().read(engine::format("wave_level_%d.json", level)).value().c_str());
    int monsters = 0;
    for (const auto& row : rows.GetArray()) {
        monsters += row[kCountColumn].IsInt() ? row[kCountColumn].GetInt() : 0;
    }
    return monsters;
}

int heaviestLevel()
{
    // Not the last level, which towers alone cannot end.
    int heaviest = 0;
    for (int level = 1; level < kLevels - 1; ++level) {
        heaviest = monstersIn(level) > monstersIn(heaviest) ? level : heaviest;
    }
    return heaviest;
}

} // namespace

BattleRig::BattleRig()
{
    EngineTest::SetUp();
    loginAs({.levelsWon = kLevels - 1, .stamina = 500});
}

double BattleRig::playHeaviestLevel()
{
    const std::int64_t start = elapsedMs();
    static const int level = heaviestLevel();
    enter(level);
    addTowers(static_cast<int>(battle().m_bases.size()));
    tap("Button_fight");
    const auto hasEnded = [lives = model().m_castleLife] {
        model().m_castleLife = lives; // so that every wave is played
        // The result is the battle layer's own child, not the running scene's.
        return battle().childByTag(PopupTag::BattleResult) != nullptr;
    };
    runUntil(hasEnded, 600);
    return static_cast<double>(elapsedMs() - start) / 1000;
}

void BattleRig::stageSiege(int count)
{
    enter(0);
    addTowers(kSiegeTowers);
    for (int index = 0; index < count; ++index) {
        Monster* monster = spawn(kGoblin, 3 + index % 28);
        monster->m_maxHp = monster->m_hp = kEndlessLife;
        monster->m_speed = 1;
        monster->m_attack = 0;
    }
    runFor(3);
}

void BattleRig::draw(engine::Canvas& canvas)
{
    runtime().draw(canvas);
}

void BattleRig::enter(int level)
{
    if (GameMainScene::m_instance) {
        battle().clearData();
    }
    startLevel(level);
}

void BattleRig::addTowers(int count)
{
    constexpr std::array kTypes{TowerType::Arrow, TowerType::Turret, TowerType::Engineer};
    for (int index = 0; index < count; ++index) {
        const Base* site = battle().m_bases[static_cast<std::size_t>(index) % battle().m_bases.size()];
        battle().addNeutralTower(kTypes[index % 3], 4 + index % 2, site->position(), site->m_baseIndex, site->m_siteId,
                                 0, "", 0, 0);
    }
}
