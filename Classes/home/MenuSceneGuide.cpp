// The red points that mark a building with something to do, and the hands that lead a new player there.
#include "home/MenuScene.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ItemId.h"
#include "app/LevelId.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "home/BuildingAnimation.h"

#include <algorithm>

using namespace engine;

namespace {

// The castle tutorial needs at least this much gold in stock; exactly 10000 is enough, because
// checkCastleTeachCondition compares with >=.
constexpr int kCastleTeachGold = 10000;
/// Winning this level brings the hand that leads into the defence editor.
constexpr int kCastleHandLevel = 2;
// Only this monster can arm the monster tutorial, and only while it has no star yet.
constexpr int kTeachMonsterId = 2;

int owned(int itemId)
{
    return SingleSystem::getInstance()->itemCount(itemId);
}

// The building is not tested for null, so the checks below may run only once the buildings have
// been created.
void showRedPoint(BuildingAnimation* building, bool shown)
{
    if (shown) {
        building->displayRedPoint();
    } else {
        building->hideRedPoint();
    }
}

} // namespace

void MenuScene::checkCastleUpgrade()
{
    showRedPoint(building(BuildingKind::Castle), MailSystem::getInstance()->m_newFightNoticeHome);
}

// One red point stands for both heroes and bosses: it lights if a hero can raise its weapon or if
// an obtained boss has its grade materials. Along the way the main hero, with a weapon still at 0,
// arms the hero tutorial.
void MenuScene::checkHeroUpgrade()
{
    const UpGradeSystem* upgrades = UpGradeSystem::getInstance();
    bool anyReady = false;
    for (int id = HeroId::First; id <= HeroId::Last; ++id) {
        if (const HeroDataInfo* hero = findIn(upgrades->m_heroes, id); hero && canRaiseWeapon(*hero)) {
            anyReady = true;
            // The flag is only ever added to here, so a later check that finds the weapon out of
            // reach puts out the red point but leaves the tutorial armed.
            m_heroTeachArmed = m_heroTeachArmed || (id == HeroId::Main && hero->equip == 0 && !m_heroTeachDone);
        }
    }
    for (int id = MonsterId::FirstBoss; id <= MonsterId::LastBoss; ++id) {
        const BossDataInfo* boss = findIn(upgrades->m_bosses, id);
        anyReady = anyReady || (boss && boss->isObtain && hasGradeMaterials(*boss));
    }
    showRedPoint(building(BuildingKind::HeroHall), anyReady);
}

// The loop does not stop at the first monster that is ready, because the one that arms the
// tutorial may come after it.
void MenuScene::checkMonsterUpgrade()
{
    bool anyReady = false;
    for (int id = MonsterId::FirstAttacker; id <= MonsterId::LastAttacker; ++id) {
        const MonsetDataInfo* monster = findIn(UpGradeSystem::getInstance()->m_monsters, id);
        if (monster && monster->isObtain && monster->piece >= piecesForNextStar(*monster)) {
            anyReady = true;
            if (id == kTeachMonsterId && monster->starLevel == 0 && !m_monsterTeachDone) {
                m_monsterTeachArmed = true;
            }
        }
    }
    showRedPoint(building(BuildingKind::MonsterBuilding), anyReady);
}

void MenuScene::checkWorkUpgrade()
{
    const UserInfo* user = UserInfo::getInstance();
    // The lodge gives one place more than its level, and gold workers and builders are counted
    // against it separately. At level 3 there are 4 places for each, so 4 gold workers and 3
    // builders still leave room for a builder, if a token for one is owned.
    const int places = SingleSystem::getInstance()->buildingLevel(BuildingId::WorkersLodge) + 1;
    const bool canHire = (user->m_farmerGold < places && owned(ItemId::GoldWorkerToken) > 0) ||
                         (user->m_farmerCastle < places && owned(ItemId::BuilderToken) > 0);
    showRedPoint(building(BuildingKind::WorkersLodge), canHire);
    m_workTeachArmed = m_workTeachArmed || canHire;
}

void MenuScene::checkShopUpgrade()
{
    showRedPoint(building(BuildingKind::Shop), ShopSystem::getInstance()->setDiamondStoreFreeTime());
}

// The checks that arm a tutorial read these flags, and a check that ran earlier would take each
// tutorial as not yet done. closePanel and showPanel use both hands without a null test, so this
// must also run before a touch can reach them.
void MenuScene::initTeach()
{
    m_castleTeachDone = Global::getBoolForKey(SettingsKey::TeachCastle);
    m_heroTeachDone = Global::getBoolForKey(SettingsKey::TeachHero);
    m_bossTeachDone = Global::getBoolForKey(SettingsKey::TeachBoss);
    m_monsterTeachDone = Global::getBoolForKey(SettingsKey::TeachMonster);
    m_pveTeachDone = Global::getBoolForKey(SettingsKey::TeachMenuCampaign);

    const auto addHand = [this](Vec2 button) {
        TeachHand* hand = TeachHand::create(TeachType::HandOnly, 0);
        hand->setPosition(button);
        hand->setVisible(false);
        addChild(hand, 22);
        return hand;
    };
    m_castleHand = addHand({805, 60}); // the panel's upgrade button
    m_panelHand = addHand({640, 60});  // its enter button
}

// Turns armed tutorials into hands on the buildings, so the checks that arm them have to run
// first. The hands do not exclude each other, and several may show at once.
void MenuScene::cheackTeach()
{
    const auto& stages = LoginSystem::getInstance()->m_stages;
    if (!m_pveTeachDone) {
        // Stars on the first level prove that the player has found the campaign. The tutorial is
        // then closed and the other hands wait for the next call.
        if (const mapLevelInfo* first = findIn(stages, LevelId::First); first && first->stars > 0) {
            finishCampaignTeach();
            return;
        }
        building(BuildingKind::CampaignGate)->displayHand();
    }
    // The setting is stored as soon as the hand appears, not when the player follows it, so this
    // hand is offered once only. The test asks whether the level has a record, not how many stars
    // it holds.
    if (stages.contains(kCastleHandLevel) && !Global::getBoolForKey(SettingsKey::TeachMenuCastle)) {
        m_castleHandOn = true;
        building(BuildingKind::Castle)->displayHand();
        Global::setBoolForKey(SettingsKey::TeachMenuCastle, true);
    }
    // Heroes and bosses are raised in the same hall, so either tutorial leads there.
    if (m_heroTeachArmed || m_bossTeachArmed) {
        m_heroHandOn = true;
        building(BuildingKind::HeroHall)->displayHand();
    }
    cheackTeach_work();
    if (m_monsterTeachArmed) {
        m_monsterHandOn = true;
        building(BuildingKind::MonsterBuilding)->displayHand();
    }
}

void MenuScene::cheackTeach_work()
{
    if (m_workTeachArmed && !Global::getBoolForKey(SettingsKey::TeachMenuWorkers)) {
        m_workHandOn = true;
        building(BuildingKind::WorkersLodge)->displayHand();
    }
}

// showPanel asks this to decide whether a hand points at the enter button as well.
bool MenuScene::isPanelHandOn(int kind) const
{
    switch (kind) {
    case BuildingKind::Castle: return m_castleHandOn;
    case BuildingKind::HeroHall: return m_heroHandOn;
    case BuildingKind::MonsterBuilding: return m_monsterHandOn;
    case BuildingKind::WorkersLodge: return m_workHandOn;
    default: return false;
    }
}

// Called when the first level already has stars and when the player chooses the campaign gate, so
// one tap on the gate is enough to end this tutorial.
void MenuScene::finishCampaignTeach()
{
    m_pveTeachDone = true;
    Global::setBoolForKey(SettingsKey::TeachMenuCampaign, true);
}

void MenuScene::finishHeroTeach()
{
    m_heroHandOn = false;
}

// Unlike the hero flag, this one is worked out afresh on each call and can be withdrawn. The null
// test has to stay in front, since a boss may have no record.
void MenuScene::checkBossTeachCondition()
{
    const BossDataInfo* boss = findIn(UpGradeSystem::getInstance()->m_bosses, MonsterId::FirstBoss);
    m_bossTeachArmed = boss && boss->starLevel == 0 && boss->level > 0 && hasGradeMaterials(*boss) && !m_bossTeachDone;
}

// The argument is the level the castle is to reach, not the one it has: a castle at level 3 asks
// for 4. A level without an entry in the limit map sets no condition.
bool MenuScene::isHeroReadyForCastle(int castleLevel)
{
    const CastleUpgradeLimit* limit = findIn(Global::getInstance()->m_castleLimitMap, castleLevel);
    return !limit || UpGradeSystem::getInstance()->mainHeroLevel() >= limit->heroLevel;
}

// The castle's level and the hero's level count only at the moment of arming; after that only the
// gold does. Armed with 12000 gold, the tutorial survives a drop to 10000 and ends at 9999, and
// arming it again takes all the conditions. The castle node must exist by the time a rich player's
// gold is first shown.
void MenuScene::checkCastleTeachCondition()
{
    const bool rich = UserInfo::getInstance()->m_gold >= kCastleTeachGold;
    m_castleTeachArmed =
        rich && (m_castleTeachArmed || (building(BuildingKind::Castle)->m_level == 1 && isHeroReadyForCastle(2)));
}

void MenuScene::displayCastleTeach(bool show)
{
    m_castleHand->setVisible(show && m_castleTeachArmed && !m_castleTeachDone);
}

// Stored as well as set, so that initTeach finds the tutorial done in the next home scene.
void MenuScene::finishCastleTeach()
{
    m_castleHand->setVisible(false);
    m_castleTeachDone = true;
    Global::setBoolForKey(SettingsKey::TeachCastle, true);
}
