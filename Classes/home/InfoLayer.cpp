/*
 * Fills a popup with one building's title, figure, level and growth numbers. init() takes the
 * level from SingleSystem and gives showGrowth() a function that maps a level to a figure: a fixed
 * step for the castle, a table row for the gold mine. Other kinds get no growth numbers.
 */
#include "home/InfoLayer.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/BuildingKind.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/SoundId.h"
#include "home/BuildingLook.h"
#include "home/PlayerCard.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kTopLevel = UpGradeSystem::kMaxBuildingLevel;
constexpr int kCastleStrengthPerLevel = 1500;

// A level without a row gives a default GoldMineData, so callers need no null check.
GoldMineData mineRow(int level)
{
    const GoldMineData* row = findIn(Global::getInstance()->m_goldMineMap, level);
    return row ? *row : GoldMineData{};
}

} // namespace

bool InfoLayer::init(int kind)
{
    initLayout("UI_Info.ExportJson");
    bounce(find("Image_2"));
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });

    // Needs the kinds from Castle to GoldMine to be consecutive and to have a buildingWord().
    for (int page = BuildingKind::Castle; page <= BuildingKind::GoldMine; ++page) {
        find(format("Image_title_%s", buildingWord(page)))->setVisible(page == kind);
    }
    const int level = SingleSystem::getInstance()->buildingLevel(BuildingId::fromKind(kind));
    find(format("Panel_%s_building", buildingWord(kind)))->addChild(makeBuildingFigure(kind, level));
    if (kind == BuildingKind::Castle) {
        showGrowth("AtlasLabel_hp", "city", level, [](int at) { return kCastleStrengthPerLevel * at; });
    } else if (kind == BuildingKind::GoldMine) {
        showGrowth("AtlasLabel_reserves", "reserves", level, [](int at) { return mineRow(at).goldLimit; });
        showGrowth("AtlasLabel_output", "gold0", level, [](int at) { return mineRow(at).mineCapacity; });
    }
    setBuildlevel(kind);
    return true;
}

// A castle at level 3, below the top, reads 4500:1500, and its bars stand for 4500 and 6000
// against the top level's strength.
void InfoLayer::showGrowth(std::string_view label, const char* bar, int level, int (*figureAt)(int level))
{
    const int now = figureAt(level);
    // The cap keeps a building at the top from asking for a level beyond it.
    const int next = figureAt(std::min(level + 1, kTopLevel));
    const int top = figureAt(kTopLevel);
    // In this label's digit sheet, ':' is a plus sign.
    setText(label, level < kTopLevel ? format("%d:%d", now, next - now) : std::to_string(top));
    find<LoadingBar>(format("ProgressBar_%s_hp", bar))->setPercent(barPercent(now, top));
    find<LoadingBar>(format("ProgressBar_%s_hp_up", bar))->setPercent(barPercent(next, top));
}

void InfoLayer::setBuildlevel(int kind)
{
    // Without a record the label keeps the layout's text.
    if (const auto* record = findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::fromKind(kind))) {
        setNumber(format("AtlasLabel_%s_exp", buildingWord(kind)), record->level);
    }
}
