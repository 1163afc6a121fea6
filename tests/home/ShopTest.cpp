/*
 * Buys from the shop's gold page and its diamond page, and covers refreshes, shields, free chests,
 * gold sold for diamonds and the diamond packages. Purchases run through the real buttons and the
 * test server, and most tests then check that client and server hold the same. The shop building
 * opens the gold page and the shield button the diamond page. Prices are read from the client's
 * store data before buying, since a purchase can change them.
 */
#include "home/HomeTest.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "home/DiamondLayer.h"
#include "proto/client_store_diamondstore_response.pb.h"
#include "proto/client_store_refreshstore_response.pb.h"

namespace {

class Shop : public HomeTest {
protected:
    static ShopSystem& store() { return *ShopSystem::getInstance(); }

    // For cells that ask before they sell: the first press opens the question and the second
    // answers it. A free chest opens without one, so its test presses the cell alone.
    void buy(std::string_view button)
    {
        press(button);
        press("Button_comfirm");
    }

    /// The back key closes the shop while the purchase is on its way.
    void buyAndLeave(std::string_view button)
    {
        press(button);
        // Held before the confirmation, so the answer cannot arrive while the shop is still open.
        // A plain tap follows, because press would wait for that answer.
        m_network.holdReplies();
        tap("Button_comfirm");
        pressBack();
        ASSERT_FALSE(popupIsOpen(PopupTag::Shop));
        m_network.releaseReplies();
        settle();
    }
};

TEST_F(Shop, ACellIsSoldOnceAndARefreshBringsNewOnes)
{
    loginAs({.gold = 15000});
    tapBuilding(BuildingKind::Shop);
    const int price = store().m_shopDataMap.at(3).price;
    press("Button_shop3_coin");
    saveScreen("shop_confirm");
    press("Button_comfirm");
    EXPECT_EQ(gold(), 15000 - price);
    EXPECT_TRUE(isShown("Image_shop_sellout3"));
    // A sold cell still answers a press, but only with a message. The back key then closes that
    // message and leaves the shop open.
    press("Button_shop3_coin");
    EXPECT_EQ(openMessage(), ConfirmId::SoldOut);
    pressBack();
    EXPECT_EQ(openMessage(), 0);
    EXPECT_TRUE(popupIsOpen(PopupTag::Shop));

    const engine::Vec2 info = centerOf(widget("Button_info_2"));
    // The description shows only while the finger is down, so the touch is split into its two
    // phases.
    touch(engine::TouchPhase::Began, info);
    EXPECT_TRUE(isShown("Label_items_info_2"));
    saveScreen("shop_coin_page");
    touch(engine::TouchPhase::Ended, info);
    EXPECT_FALSE(isShown("Label_items_info_2"));

    press("Button_f5");
    EXPECT_FALSE(isShown("Image_shop_sellout3"));
    expectClientMatchesServer();

    press("Button_close");
    tapBuilding(BuildingKind::Shop);
    EXPECT_TRUE(isShown("Panel_coin"));
    // Opening the shop again uses the cells already held, so the request count stays at one.
    EXPECT_EQ(m_network.countSent(MessageId::ShopDataRequest), 1);
}

TEST_F(Shop, ARefusedRefreshLeavesCellsThatDoNothing)
{
    loginAs({.gold = 15000});
    tapBuilding(BuildingKind::Shop);
    Clientstorerefreshstoreresponse refusal;
    // A result other than zero refuses the refresh. The cells are then dead, and unlike after a
    // good refresh, the next opening asks the server for the shop's data again.
    refusal.set_result(2);
    m_network.replaceNextReply(MessageId::RefreshShopRequest, MessageId::RefreshShopReply, refusal);
    press("Button_f5");
    expectMessage(ConfirmId::NoRefreshLeft);
    press("Button_shop1_coin");
    EXPECT_FALSE(popupIsOpen(PopupTag::BuyConfirm));

    press("Button_close");
    tapBuilding(BuildingKind::Shop);
    EXPECT_EQ(m_network.countSent(MessageId::ShopDataRequest), 2);
    EXPECT_EQ(gold(), 15000);
}

// The charge must not depend on the popup that started it, so one purchase of each currency is
// answered after the shop has gone.
TEST_F(Shop, PurchasesAreChargedWhenTheShopHasClosedMeanwhile)
{
    loginAs({.gold = 15000, .diamonds = 500});
    tapBuilding(BuildingKind::Shop);
    buyAndLeave("Button_shop1_coin");
    press("Button_shield");
    buyAndLeave("Button_shop6_diamond");

    EXPECT_LT(gold(), 15000);
    EXPECT_LT(diamonds(), 500);
    expectClientMatchesServer();
}

TEST_F(Shop, ATokenCostsWhatWasConfirmedAndTheNextOneMore)
{
    loginAs({.diamonds = 5000, .items = {{ItemId::BuilderToken, 4}}});
    press("Button_shield");
    // Noted before buying, because each token raises the price by 100. The first costs the amount
    // that was confirmed, and the label then shows the next price. The comparison after the second
    // purchase checks that both sides charged it alike.
    const int price = store().m_diamondsShopMap.at(7).price;
    buy("Button_shop7_diamond");
    EXPECT_EQ(diamonds(), 5000 - price);
    EXPECT_EQ(textOf("AtlasLabel_7"), std::to_string(price + 100));
    buy("Button_shop7_diamond");
    expectClientMatchesServer();

    press("Button_shop8_diamond");
    expectMessage(ConfirmId::WorkerLimit);
}

TEST_F(Shop, AFreeChestCostsNothingAndComesFreeAgain)
{
    // A clock far below zero makes the chest's waiting time run through negative moments. It is
    // set before the login, so the player starts at that time.
    setClock(-2'000'000'000);
    loginAs({.diamonds = 0});
    ASSERT_TRUE(store().m_diamondsShopMap.at(4).isFree());
    EXPECT_TRUE(building(BuildingKind::Shop).hasRedPoint());
    press("Button_shield");
    press("Button_shop4_diamond");
    EXPECT_TRUE(popupIsOpen(PopupTag::Chest));
    saveScreen("shop_chest");
    press("Button_confirm");
    // The free chest is used up, and with 0 diamonds the next one cannot be paid for.
    press("Button_shop4_diamond");
    expectMessage(ConfirmId::NotEnoughDiamonds);
    expectClientMatchesServer();

    // Most of the period passes with the shop closed, and the rest before the player's eyes.
    press("Button_close");
    // Ten seconds of the period are left, so the countdown is still visible after the login and
    // the free label has to appear within the 15 allowed.
    skipClock(store().m_diamondsShopMap.at(4).restoreLength - 10);
    loginAgain();
    press("Button_shield");
    EXPECT_TRUE(isShown("AtlasLabel_time_4"));
    runUntil([&] { return isShown("BitmapLabel_free_4"); }, 15);
    press("Button_shop4_diamond");
    EXPECT_TRUE(popupIsOpen(PopupTag::Chest));
    expectClientMatchesServer();
}

TEST_F(Shop, AShieldRunsDownAtHomeAndAnotherCanFollowIt)
{
    loginAs({.diamonds = 500});
    press("Button_shield");
    buy("Button_shop2_diamond");
    EXPECT_EQ(textOf("AtlasLabel_shield_time"), "35?59@");
    expectClientMatchesServer();
    press("Button_shop1_diamond");
    expectMessage(ConfirmId::ShieldActive);

    // Shortens the client's shield to 2 seconds, so that 3 seconds of play see it end.
    Global::getInstance()->m_avoidTime = 2;
    runFor(3);
    EXPECT_TRUE(isShown("Image_shield_none"));
    EXPECT_FALSE(isShown("AtlasLabel_shield_time"));
    // Hands over the shield without a purchase. The server knows nothing of it, so no comparison
    // follows, and a single frame must be enough to show it.
    store().setBuyItem(ItemId::FirstShield, 1);
    runFrame();
    EXPECT_FALSE(isShown("Image_shield_none"));
    EXPECT_TRUE(isShown("AtlasLabel_shield_time"));
}

TEST_F(Shop, ACardTurnsOverAndCardsWithoutDataDoNothing)
{
    // The first entry's item is swapped, which leaves a card without its own data. The edit
    // precedes the login because the diamond store is already loaded then.
    m_network.editNextReply<Clientstorediamondstoreresponse>(MessageId::DiamondStoreDataRequest, [](auto& reply) {
        reply.mutable_storedatas(0)->set_itemid(ItemId::SweepTicket);
    });
    loginAs({.diamonds = 500});
    press("Button_shield");
    press("Button_shop1_diamond");
    press("Button_shop5_diamond");
    press("Button_confirm");
    press("Button_information3");
    EXPECT_EQ(textOf("Label_fan3"), engine::localized("item_3003"));
    EXPECT_FALSE(isShown("Label_name3"));
    saveScreen("shop_diamond_page");

    // On a card that shows its back, the buy button only turns it over again and opens no
    // purchase.
    press("Button_shop3_diamond");
    EXPECT_TRUE(isShown("Label_name3"));
    EXPECT_FALSE(popupIsOpen(PopupTag::BuyConfirm));
}

TEST_F(Shop, GoldIsBoughtForDiamonds)
{
    loginAs({.gold = 100, .diamonds = 500});
    press("Button_coin");
    saveScreen("shop_gold");
    // The amount is read from the advertisement itself, so the test fails if the text promises
    // something other than what is paid out.
    const std::string advertised = engine::localized("coin_amount");
    press("Button_confirm");
    EXPECT_EQ(gold(), 100 + std::stoi(advertised));
    EXPECT_EQ(textOf("AtlasLabel_diamond"), std::to_string(diamonds()));
    expectClientMatchesServer();

    // The second argument is the new amount. Only the client is filled up, so the comparison with
    // the server has to come before this.
    home().setCoin(gold(), Global::getInstance()->m_goldLimit);
    press("Button_coin");
    expectMessage(ConfirmId::GoldFull);
}

TEST_F(Shop, GoldThatWouldNotAllFitIsOfferedAsToAFullTreasury)
{
    loginAs({.gold = 0, .diamonds = 500});
    // Leaves room for one gold less than the offer. If it were 1000, the room would be 999 and the
    // purchase would pass the limit by one, the smallest excess that must be refused.
    const int room = std::stoi(engine::localized("coin_amount")) - 1;
    const int held = Global::getInstance()->m_goldLimit - room;
    // Both sides are set to the same gold, so that the comparison at the end can show that the
    // refusal took nothing.
    editServerPlayer([&](server::Player& player) { player.gold = held; });
    home().setCoin(gold(), held);
    settle();
    press("Button_coin");
    saveScreen("shop_gold_no_room");
    EXPECT_TRUE(isShown("Label_full"));
    EXPECT_FALSE(isShown("Image_times")) << "no price and no count";
    press("Button_confirm");
    expectMessage(ConfirmId::GoldFull);
    EXPECT_EQ(gold(), held);
    EXPECT_EQ(diamonds(), 500);
    expectClientMatchesServer();
}

TEST_F(Shop, DiamondPackagesCannotBeBought)
{
    loginAs({.diamonds = 5});
    // The popup is opened directly rather than through a button. Pressing a package must leave the
    // 5 diamonds as they are and the popup still able to close.
    openPopup(DiamondLayer::create(), PopupTag::DiamondPackages, 4);
    press("Button_diamond8");
    saveScreen("shop_packages");
    EXPECT_EQ(diamonds(), 5);
    press("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::DiamondPackages));
}

} // namespace
