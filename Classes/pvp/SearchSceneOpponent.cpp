// What the arena shows of the coming fight: the opponent's map and card, and the player's army.
#include "pvp/SearchScene.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/DataModel.h"
#include "app/LevelId.h"
#include "app/MapLookup.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "collection/TowerButton.h"

using namespace engine;

namespace {

constexpr int CloudsZ = 1;
// The big numbers lie above the panels and the army chooser, but below the clouds that close when
// the player taps to fight.
constexpr int CountdownZ = 1000;
constexpr int BuildingSiteTag = 203;

/// The further ahead the player is, the less there is to win.
int honourAtStake(int lead)
{
    struct Band {
        int leastLead;
        int honour;
    };
    // The first band reached wins, so they run from the highest lead down. A lead of 12 gives 27,
    // an even match 30, and a player 10 behind plays for 33, 11 behind for 36.
    for (const Band band : {Band{20, 24}, Band{10, 27}, Band{0, 30}, Band{-10, 33}}) {
        if (lead >= band.leastLead) {
            return band.honour;
        }
    }
    return 36;
}

/// Reads the sites of the PvP map, once. False when the map has none.
bool loadSitePositions(std::map<int, Vec2>& positions)
{
    // The positions belong to PVPSystem, so they outlast the scene and later searches skip the map
    // file.
    if (!positions.empty()) {
        return true;
    }
    const auto map = MapData::load(format("map_%d_%d.tmx", 0, LevelId::PvpMap));
    const std::vector<MapObject>* sites = map ? map->objectGroup("towerButtonInfo") : nullptr;
    if (!sites) {
        return false;
    }
    for (const MapObject& site : *sites) {
        // If two sites share an id, the first one read is kept.
        positions.try_emplace(site.intValue("id"), site.position());
    }
    return true;
}

Armature* makeCentred(std::string_view name, std::string_view animation, Vec2 position)
{
    Armature* armature = makeArmature(name, animation);
    armature->setAnchor({0.5f, 0.5f});
    armature->setPosition(position);
    return armature;
}

} // namespace

void SearchScene::initMap(bool matched)
{
    m_mapSprite = make<Sprite>(format("map_0_%d_attack.jpg", LevelId::PvpMap));
    m_mapSprite->setPosition(kScreenCenter);
    addChild(m_mapSprite);

    m_cloudArmature = makeArmature("pvp_yunsankai", "Animation3");
    m_cloudArmature->setPosition(kScreenCenter);
    m_cloudArmature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
    m_cloudArmature->setVisible(!matched);
    addChild(m_cloudArmature, CloudsZ);
    // With a known opponent the towers go up at once; otherwise searchCallBack adds them once one
    // is found.
    if (matched) {
        initTower();
    }
}

void SearchScene::initTower()
{
    PVPSystem* pvp = PVPSystem::getInstance();
    // Without sites nothing is drawn, not even the castle and the mine.
    if (!loadSitePositions(pvp->m_slotPositions)) {
        return;
    }
    // The castle, then the gold mine.
    addChild(makeCentred("pvezhucheng", "Animation3", {1080, 530}));
    addChild(makeCentred("pvezhucheng", "Animation1", {1120, 270}));

    for (const auto& [pointId, point] : pvp->m_defencePoints) {
        const Vec2* site = findIn(pvp->m_slotPositions, pointId);
        // A defence point whose id has no site on this map is left out.
        if (!site) {
            continue;
        }
        // A point still being upgraded shows the building site in place of its tower. init
        // registers that animation before any map is drawn.
        if (point.upgradeTime != 0) {
            addChild(makeCentred("xiujiandonghua", "Animation1", *site), 0, BuildingSiteTag);
        } else {
            addNeutralTower(point.towerId, point.level, *site);
        }
    }
}

void SearchScene::addNeutralTower(int kind, int level, Vec2 position)
{
    TowerButton* figure = TowerButton::create(kind, level, false);
    figure->setPosition(position);
    if (TowerType::isStatue(kind)) {
        addChild(figure);
    } else {
        // The z grows as y falls, so a tower lower on the screen is drawn in front of one behind
        // it: y 200 ranks 300 above y 500.
        m_mapSprite->addChild(figure, static_cast<int>(kScreenSize.height - position.y));
    }
}

void SearchScene::loadDate()
{
    // Runs once an opponent is known, from initUI or as the clouds part. It adds a portrait and
    // the countdown figure each time, so it is meant for one call per scene.
    const DataModel* model = DataModel::getInstance();
    auto* head = make<ImageView>(format("hero_head_%d.png", model->m_defenderIconId));
    head->setScale(0.8f);
    find("Image_head")->addChild(head, 1);
    find<TextWidget>("Label_name")->setText(model->m_defenderName);
    find<TextWidget>("AtlasLabel_honor")->setNumber(model->m_defenderMedal);
    // The loot on show is the sum of what lies in the defender's gold box and castle.
    find<TextWidget>("AtlasLabel_coin_rob")->setNumber(model->m_defenderGoldBoxGold + model->m_defenderCastleGold);
    find<TextWidget>("AtlasLabel_win_honor")
        ->setNumber(honourAtStake(UserInfo::getInstance()->m_medal - model->m_defenderMedal));
    displayMonster();

    m_countdownArmature = makeArmature("ui_daojishi");
    m_countdownArmature->setPosition(kScreenCenter);
    // The figure stays hidden until updateDecision reaches the last three seconds.
    m_countdownArmature->setVisible(false);
    m_countdownArmature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
    addChild(m_countdownArmature, CountdownZ);
}

void SearchScene::displayMonster()
{
    m_shownArmy = storedArmy();
    m_armyMonsterCount = monsterCountOf(m_shownArmy);
    for (int slot = 0; slot < std::ssize(m_shownArmy); ++slot) {
        if (m_shownArmy[slot] != 0) {
            auto* portrait = make<ImageView>(portraitOf(m_shownArmy[slot]));
            portrait->setScale(ArmyPortraitScale);
            portrait->setPosition(ArmySlotPositions[slot]);
            // The slot number serves as the tag, by which changeMonster finds the portrait again.
            // Empty slots, marked 0, get none.
            m_uiLayer->addChild(portrait, 0, slot);
        }
    }
    setOffered(m_fightButton, m_armyMonsterCount > 0);
}

void SearchScene::changeMonster()
{
    for (int slot = 0; slot < std::ssize(m_shownArmy); ++slot) {
        // The old portraits must go before displayMonster adds new ones under the same tags, or
        // both would be on show.
        m_uiLayer->removeChildByTag(slot);
    }
    displayMonster();
}
