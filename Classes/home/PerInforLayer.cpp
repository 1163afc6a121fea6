/*
 * Fills the profile popup once from the stored player data and offers renaming, code redemption
 * and closing. Each setter copies one part of the singletons' state into named widgets of the
 * layout, so initLayout() has to run before them. Nothing here follows later changes by itself:
 * the public setters have to be called again after the name, the head or the experience changes.
 */
#include "home/PerInforLayer.h"

#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/BuildingKind.h"
#include "app/ConfirmId.h"
#include "app/HeroId.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "app/UserInfo.h"
#include "home/BuildingLook.h"
#include "home/ExePerInfoLayer.h"
#include "home/PlayerCard.h"

using namespace engine;

bool PerInforLayer::init()
{
    initLayout("UI_Information.ExportJson");
    bounce(find("Image_1"));
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    onTap(find("Button_47"), UiSound::Select, [] { openPopup(ExePerInfoLayer::create(), PopupTag::Rename, 5); });
    onTap(find("Button_exchange"), UiSound::Click, [this] { redeemCode(); });

    setText("AtlasLabel_ID", playerIdText());
    setName();
    changeHead();
    setBuildInfo();
    setHeroLevel();
    setPerExp();
    setRankLevel();
    return true;
}

void PerInforLayer::changeHead()
{
    showPlayerHead(find("Image_head"));
}

void PerInforLayer::setName()
{
    setText("Label_name", UserInfo::getInstance()->m_nickname);
}

void PerInforLayer::setBuildInfo()
{
    for (int kind = 0; kind < BuildingKind::Count; ++kind) {
        // Kinds without levels have no panel to fill here, so their widget names are never looked
        // up.
        if (!BuildingLook::of(kind).hasLevels()) {
            continue;
        }
        // A building without a record is still drawn, as a level 0 figure, but its level label
        // keeps the layout's text. With a record of level 3 the label reads "3EF".
        const auto* record = findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::fromKind(kind));
        find(format("Panel_%s_building", buildingWord(kind)))
            ->addChild(makeBuildingFigure(kind, record ? record->level : 0));
        if (record) {
            setText(format("AtlasLabel_%s_lv", buildingWord(kind)), format("%dEF", record->level));
        }
    }
}

void PerInforLayer::setHeroLevel()
{
    const UpGradeSystem* upgrades = UpGradeSystem::getInstance();
    for (int id = HeroId::First; id <= HeroId::Last; ++id) {
        // A hero or boss that is missing from the map is passed over, so its lock stays as the
        // layout has it.
        if (const HeroDataInfo* hero = findIn(upgrades->m_heroes, id)) {
            showUnitLevel("hero", id, hero->level);
        }
    }
    for (int id = MonsterId::FirstBoss; id <= MonsterId::LastBoss; ++id) {
        if (const BossDataInfo* boss = findIn(upgrades->m_bosses, id)) {
            // Boss widgets are numbered by the distance from BossBase, while hero widgets use the
            // id itself.
            showUnitLevel("boss", id - MonsterId::BossBase, boss->level);
        }
    }
}

void PerInforLayer::showUnitLevel(const char* unit, int place, int level)
{
    setNumber(format("AtlasLabel_%s_%d", unit, place), level);
    find(format("Image_%s%d_0", unit, place))->setVisible(false); // the lock
}

void PerInforLayer::setPerExp()
{
    const PlayerLevel player = PlayerLevel::current();
    setNumber("AtlasLabel_47", player.level);
    setText("AtlasLabel_hero_exp", player.text());
    find<LoadingBar>("ProgressBar_hero_exp")->setPercent(player.percent());
}

void PerInforLayer::setRankLevel()
{
    constexpr int kRanks = 5;
    for (int rank = 1; rank <= kRanks; ++rank) {
        // Exactly one badge shows for a rank type from 1 to 5; with another value all five are
        // hidden.
        find(format("Image_match%d", rank))->setVisible(rank == RankingSystem::getInstance()->m_rankType);
    }
}

void PerInforLayer::redeemCode()
{
    auto* field = find<TextField>("TextField_54");
    // An empty field is answered here with a message, and no request is sent.
    if (field->text().empty()) {
        showMessage(ConfirmId::CodeEmpty, 6);
        return;
    }
    ShopSystem::getInstance()->sendRewardCodeMessage(field->text());
    // The field is cleared as soon as the code is handed over, without waiting for the outcome, so
    // a second tap finds it empty.
    field->setText("");
}
