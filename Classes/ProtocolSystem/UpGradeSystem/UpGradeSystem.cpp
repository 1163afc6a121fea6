// The records of heroes, monsters and bosses, and how they are loaded.
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "collection/MonsterAtlasLayer.h"
#include "proto/client_stage_herodata_response.pb.h"
#include "proto/client_stage_monsterdata_response.pb.h"
#include "proto/client_upgrade_buyfinish_response.pb.h"
#include "proto/client_upgrade_castle_response.pb.h"
#include "proto/client_upgrade_castlefinish_response.pb.h"
#include "proto/client_upgrade_drug_response.pb.h"
#include "proto/client_upgrade_farmer_response.pb.h"
#include "proto/client_upgrade_heroequip_response.pb.h"
#include "proto/client_upgrade_monsterstar_response.pb.h"
#include "proto/client_upgrade_skill_response.pb.h"
#include "proto/logic_stage_herodata_request.pb.h"
#include "proto/logic_stage_monsterdata_request.pb.h"
#include "pvp/SearchScene.h"

// The first call builds the service, and its constructor registers the reply handlers.
UpGradeSystem* UpGradeSystem::getInstance()
{
    static UpGradeSystem instance;
    return &instance;
}

UpGradeSystem::UpGradeSystem()
{
    onReply(MessageId::HeroDataReply, &UpGradeSystem::onHeroData);
    onReply(MessageId::MonsterDataReply, &UpGradeSystem::onMonsterData);
    onReply(MessageId::UpgradeBuildingReply, &UpGradeSystem::onBuildingStarted);
    onReply(MessageId::FinishBuildingReply, &UpGradeSystem::onBuildingFinished);
    onReply(MessageId::BuyFinishReply, &UpGradeSystem::onSpeedUp);
    onReply(MessageId::UsePotionReply, &UpGradeSystem::onPotionUsed);
    onReply(MessageId::UpgradeSkillReply, &UpGradeSystem::onSkillReply);
    onReply(MessageId::UpgradeWeaponReply, &UpGradeSystem::onWeaponReply);
    onReply(MessageId::UpgradeStarReply, &UpGradeSystem::onStarReply);
    onReply(MessageId::PlaceWorkerReply, &UpGradeSystem::onWorkerReply);
    // The handlers of the replies to these three requests do not call removeWaitOverlay, so this
    // list and those handlers have to change together.
    markQuiet({MessageId::FinishBuildingRequest, MessageId::UpgradeSkillRequest, MessageId::PlaceWorkerRequest});
}

int UpGradeSystem::mainHeroLevel() const
{
    const HeroDataInfo* hero = findIn(m_heroes, HeroId::Main);
    return hero ? hero->level : 0;
}

void UpGradeSystem::sendHeroDataRequest()
{
    send(MessageId::HeroDataRequest, Logicstageherodatarequest());
}

void UpGradeSystem::onHeroData(const Clientstageherodataresponse& reply)
{
    for (const auto& data : reply.hero()) {
        // The values are matched by position, so their order must follow the fields of
        // HeroDataInfo. The record is replaced whole; heroes that the reply does not name stay as
        // they are.
        m_heroes[data.heroid()] = {data.heroid(), data.level(),  data.exp(),   data.equip(),
                                   data.skill1(), data.skill2(), data.skill3()};
    }
    // The login goes on from here: hero data leads to monster data, and that to the PVP heart
    // data.
    sendMonsterDataRequest(MonsterDataMode::Login);
}

void UpGradeSystem::sendMonsterDataRequest(int mode)
{
    // The request carries no mode, so it is kept here until the reply comes. The mode of the
    // latest request decides what a reply leads to.
    m_monsterDataMode = mode;
    send(MessageId::MonsterDataRequest, Logicstagemonsterdatarequest());
}

void UpGradeSystem::onMonsterData(const Clientstagemonsterdataresponse& reply)
{
    for (const auto& data : reply.monsterdata()) {
        onSetMonsterDataInfo(data.monsterid(), data.kill(), data.piece(), data.isobtain(), data.starlevel(),
                             data.level(), data.exp(), data.skill1(), data.skill2());
    }
    // At login there is no screen to open. The next request goes out, and the wait overlay is left
    // as it is.
    if (m_monsterDataMode == MonsterDataMode::Login) {
        PVPHeartSystem::getInstance()->sendHeartPVPDataRequest();
        return;
    }

    removeWaitOverlay();
    if (m_monsterDataMode == MonsterDataMode::Atlas) {
        openPopup(MonsterAtlasLayer::create(), PopupTag::MonsterAtlas, 4);
    } else if (m_monsterDataMode == MonsterDataMode::NewSearch) {
        // A new search builds its scene. A repeated one, below, needs the search scene to be
        // running still and does nothing if the player has left it.
        fadeToScene(SearchScene::create(true));
    } else if (auto* search = runningSceneAs<SearchScene>()) {
        search->searchCallBack();
    }
}

void UpGradeSystem::onSetMonsterDataInfo(int monsterId, int kill, int piece, bool isObtain, int starLevel, int level,
                                         int exp, int skill1, int skill2)
{
    const Global* global = Global::getInstance();
    const MonsterInfo* starRow = global->getMonsterInfo(monsterId, starLevel);
    // Without a table row for the star level a blank row stands in, so the record is stored all
    // the same.
    const MonsterInfo row = starRow ? *starRow : MonsterInfo{.dropLevels = {}};

    if (MonsterId::isBoss(monsterId)) {
        // The same table is read a second time with the level in place of the star level, for the
        // boss's `hp` alone. A boss of star level 2 and level 5 takes his attack from row 2 and
        // his `hp` from row 5, or from row 2 if there is no row 5.
        const MonsterInfo* levelRow = global->getMonsterInfo(monsterId, level);
        // The whole record is overwritten, so callers must pass all they want kept. A boss record
        // has no place for `kill`, which is dropped.
        m_bosses[monsterId] = {
            .monsterId = monsterId,
            .level = level,
            .exp = exp,
            .skill1 = skill1,
            .skill2 = skill2,
            .starPieces = row.piecesToReach,
            .piece = piece,
            .isObtain = isObtain,
            .starLevel = starLevel,
            .atk = row.attack,
            .hp = levelRow ? levelRow->hp : row.hp,
            .dropLevel1 = row.dropLevels[0],
            .dropLevel2 = row.dropLevels[1],
            .dropLevel3 = row.dropLevels[2],
        };
    } else {
        // Monsters have neither level, experience nor skills, so those four arguments are dropped
        // here.
        m_monsters[monsterId] = {
            .monsterId = monsterId,
            .kill = kill,
            .piece = piece,
            .hp = row.hp,
            .atk = row.attack,
            .speed = row.speed,
            .isObtain = isObtain,
            .killTarget = row.value12,
            .starPieces = row.piecesToReach,
            .starLevel = starLevel,
            .dropLevel1 = row.dropLevels[0],
            .dropLevel2 = row.dropLevels[1],
            .dropLevel3 = row.dropLevels[2],
        };
    }
}

void UpGradeSystem::addPieces(int monsterId, int count)
{
    // Having a record does not mean owning the unit; `isObtain` tells that.
    if (BossDataInfo* boss = findIn(m_bosses, monsterId)) {
        boss->piece += count;
    } else if (MonsetDataInfo* monster = findIn(m_monsters, monsterId)) {
        monster->piece += count;
    } else {
        // The new record is not owned and holds just the pieces. From then on
        // applyMonsterBuildingLevel finds the monster in the map and no longer grants it.
        onSetMonsterDataInfo(monsterId, 0, count, false, 0, 0, 0, 0, 0);
    }
}
