// What the upgrade and store services do for heroes and monsters when no screen is open to do it.
#include "home/HomeTest.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/UpgradeKind.h"
#include "home/HomeWallet.h"
#include "proto/client_store_sellpiece_response.pb.h"
#include "proto/client_upgrade_skill_response.pb.h"

namespace {

// The tests send through the service itself rather than through a screen's buttons, and then read
// its maps of heroes, monsters and bosses.
class UpgradeService : public HomeTest {
protected:
    static UpGradeSystem& service() { return *UpGradeSystem::getInstance(); }
};

TEST_F(UpgradeService, PotionsWeaponsStarsAndSalesAgreeWithTheServer)
{
    Account account{.gold = 15000, .heroes = {{2, {.level = 3}}}};
    // Monsters 2 and 101 have 200 pieces each for the star upgrades; 3 and 102 already have 5 and
    // 10 stars, so their last 4 and 3 pieces are there to be sold.
    account.monsters = {{2, {.isObtained = true, .pieces = 200}},
                        {3, {.isObtained = true, .stars = 5, .pieces = 4}},
                        {101, {.isObtained = true, .pieces = 200, .level = 3, .exp = 44}},
                        {102, {.isObtained = true, .stars = 10, .pieces = 3, .level = 10, .exp = 660}}};
    account.items = {{ItemId::LastHeroPotion, 1}, {ItemId::FirstBossPotion, 1}, {ItemId::FirstGradeStone, 99}};
    for (int piece = ItemId::FirstWeaponPiece; piece <= ItemId::LastWeaponPiece; ++piece) {
        account.items[piece] = 50;
    }
    loginAs(account);
    EXPECT_TRUE(building(BuildingKind::HeroHall).hasRedPoint());
    EXPECT_TRUE(building(BuildingKind::MonsterBuilding).hasRedPoint());

    // Nothing settles between these seven sends, so none of them may count on the reply to the one
    // before.
    service().sendUseDrugRequest(true, 2, 3);
    service().sendUseDrugRequest(false, 101, 1);
    service().sendUpgradeHeroEquipRequest(2);
    service().sendUpgradeMonsterStarRequest(2);
    service().sendUpgradeMonsterStarRequest(101);
    ShopSystem::getInstance()->sendSellPieceRequest(3);
    ShopSystem::getInstance()->sendSellPieceRequest(102);
    settle();

    EXPECT_EQ(openMessage(), 0);
    // The exact level hangs on what the potion is worth, so the test asks only for a rise above
    // the 3 it began with.
    EXPECT_GT(service().m_heroes.at(2).level, 3);
    EXPECT_EQ(service().m_heroes.at(2).equip, 1);
    EXPECT_EQ(service().m_monsters.at(2).starLevel, 1);
    EXPECT_EQ(service().m_bosses.at(101).starLevel, 1);
    EXPECT_EQ(service().m_bosses.at(102).piece, 0);
    expectClientMatchesServer();
}

TEST_F(UpgradeService, ARefusedSaleKeepsThePiecesAndCanBeClosed)
{
    loginAs({.monsters = {{2, {.isObtained = true, .pieces = 200}}}});
    tapBuilding(BuildingKind::MonsterBuilding);
    press("Button_goin");
    ASSERT_TRUE(popupIsOpen(PopupTag::MonsterAtlas));
    // Only the monster's id is filled in: the client has to take a reply without a result as a
    // refusal.
    Clientstoresellpieceresponse refusal;
    refusal.set_monsterid(2);
    m_network.replaceNextReply(MessageId::SellPiecesRequest, MessageId::SellPiecesReply, refusal);
    ShopSystem::getInstance()->sendSellPieceRequest(2);
    settle();
    EXPECT_EQ(openMessage(), ConfirmId::PieceSaleFailed);
    press("Button_comfirm"); // a real touch, which the atlas must not cover
    EXPECT_EQ(openMessage(), 0);
    EXPECT_EQ(service().m_monsters.at(2).piece, 200);
}

TEST_F(UpgradeService, ARefusedSkillGivesBackItsLevelAndItsGold)
{
    loginAs({.gold = 15000, .heroes = {{1, {.level = 9}}}});
    // The reply has to be in place before the send, and it names the same hero and skill as the
    // request below.
    m_network.replaceNextReply(MessageId::UpgradeSkillRequest, MessageId::UpgradeSkillReply, [] {
        Clientupgradeskillresponse refusal;
        refusal.set_result(1);
        refusal.set_heroid(1);
        refusal.set_skillid(2);
        refusal.set_ishero(true);
        return refusal;
    }());
    service().sendUpgradeSkillRequest(true, 1, 2);
    // The level goes up at the send, before any reply has been awaited; this is the level that the
    // refusal must take back.
    EXPECT_EQ(service().m_heroes.at(1).skill2, 1);
    // The test pays the price itself, so the refusal has to return the gold as well as the level
    // for the two sides to agree.
    changeGold(-Global::getInstance()->getUpgradePirce(UpgradeKind::HeroSkill, 1).price);
    expectClientMatchesServer();
}

TEST_F(UpgradeService, ANewLoginDropsASkillLevelThatTheServerNeverSaw)
{
    loginAs({.heroes = {{1, {.level = 9}}}});
    m_network.failNext(MessageId::UpgradeSkillRequest);
    service().sendUpgradeSkillRequest(true, 1, 3);
    settle();
    // With no reply, nothing takes the raised level back, and it stays until the next login brings
    // the server's 0.
    EXPECT_EQ(service().m_heroes.at(1).skill3, 1);
    loginAgain();
    EXPECT_EQ(service().m_heroes.at(1).skill3, 0);
}

TEST_F(UpgradeService, ABossTakesItsLifeFromItsLevelAndItsAttackFromItsGrade)
{
    auto& rows = Global::getInstance()->m_monsterMap;
    // The key is the boss's id times 100 plus a grade or level: 10102 serves grade 2, 10107 level
    // 7.
    rows[10102] = {.hp = 200, .attack = 20};
    rows[10107] = {.hp = 700, .attack = 70};
    // Level 7 finds its own row and gives 700. No row is written here for level 8, and the life
    // expected is the 200 of the grade's row.
    for (const auto& [level, hp] : {std::pair{7, 700}, {8, 200}}) {
        service().onSetMonsterDataInfo(101, 0, 0, true, 2, level, 0, 0, 0);
        EXPECT_EQ(service().m_bosses.at(101).hp, hp);
        EXPECT_EQ(service().m_bosses.at(101).atk, 20);
    }
}

} // namespace
