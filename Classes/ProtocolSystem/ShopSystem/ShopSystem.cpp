// The coin store, the gold purchase, and the trade in monsters and their pieces.
#include "ProtocolSystem/ShopSystem/ShopSystem.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "battle/scene/GameMainScene.h"
#include "battle_ui/GameUI.h"
#include "campaign/WorldMapScene.h"
#include "collection/HeroUpgradeLayer.h"
#include "collection/MonsterAtlasLayer.h"
#include "home/CoinLayer.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"
#include "home/ShopLayer.h"
#include "proto/client_operatelogin_rewardcode_response.pb.h"
#include "proto/client_store_buydiamondstore_response.pb.h"
#include "proto/client_store_buygold_response.pb.h"
#include "proto/client_store_buyitem_response.pb.h"
#include "proto/client_store_buymonster_response.pb.h"
#include "proto/client_store_diamondstore_response.pb.h"
#include "proto/client_store_getbuygold_response.pb.h"
#include "proto/client_store_getstoredata_response.pb.h"
#include "proto/client_store_refreshstore_response.pb.h"
#include "proto/client_store_sellpiece_response.pb.h"
#include "proto/logic_store_buygold_request.pb.h"
#include "proto/logic_store_buyitem_request.pb.h"
#include "proto/logic_store_buymonster_request.pb.h"
#include "proto/logic_store_getbuygold_request.pb.h"
#include "proto/logic_store_getstoredata_request.pb.h"
#include "proto/logic_store_refreshstore_request.pb.h"
#include "proto/logic_store_sellpiece_request.pb.h"
#include "pvp/SearchScene.h"

#include <optional>
#include <utility>

namespace {

// Both popups that this file opens, the shop and the gold dialog, use this depth.
constexpr int kPopupZ = 4;

// The caller has already dealt with 0, so the default takes each code without a message of its
// own.
int refreshRefusal(int result)
{
    switch (result) {
    case 1: return ConfirmId::NotEnoughGold;
    case 2: return ConfirmId::NoRefreshLeft;
    default: return ConfirmId::PurchaseFailed;
    }
}

// Kept apart from refreshRefusal because the same number means something else here: 2 is a lack of
// diamonds for a cell, but a lack of refreshes there.
int cellRefusal(int result)
{
    switch (result) {
    case 1: return ConfirmId::NotEnoughGold;
    case 2: return ConfirmId::NotEnoughDiamonds;
    case 3: return ConfirmId::SoldOut;
    default: return ConfirmId::PurchaseFailed;
    }
}

// An unlisted state gives no message, and onGoldBought then ends without a word and without
// touching the balances.
std::optional<int> goldRefusal(int state)
{
    switch (state) {
    case 1: return ConfirmId::NotEnoughDiamonds;
    case 2: return ConfirmId::GoldFull;
    case 3: return ConfirmId::NoGoldPurchasesLeft;
    default: return std::nullopt;
    }
}

/// Moves the counters of the screen that asked, which stores the new amounts. False when that screen is gone.
bool rollCounters(int origin, int goldChange, int diamondChange)
{
    // Read before any setter runs, so these are the amounts before the purchase. The setters get
    // them together with the change, for example 1000 and +500.
    const int gold = UserInfo::getInstance()->m_gold;
    const int diamonds = UserInfo::getInstance()->m_diamond;
    // Both conditions count: the screen must be the one that asked and must still be there. If the
    // player went from home to the map during the wait, `home` is null and the origin does not
    // match the map, so the chain falls through to false.
    if (auto* home = runningSceneAs<MenuScene>(); home && origin == BuyGoldOrigin::Home) {
        home->setCoin(gold, goldChange);
        home->setDiamond(diamonds, diamondChange);
    } else if (auto* map = runningSceneAs<WorldMapScene>(); map && origin == BuyGoldOrigin::WorldMap) {
        // The map's gold counter takes the change alone, while its diamond counter also wants the
        // old amount.
        map->changeCoin(goldChange);
        map->changeDiamonds(diamonds, diamondChange);
    } else if (auto* search = runningSceneAs<SearchScene>(); search && origin == BuyGoldOrigin::Search) {
        search->setCoin(gold, goldChange);
        search->setDiamonds(diamonds, diamondChange);
    } else if (auto* battle = GameMainScene::m_instance;
               battle && battle->m_gameUI && origin == BuyGoldOrigin::DefenceEditor) {
        battle->m_gameUI->setCoinChange(goldChange);
        battle->m_gameUI->setPVPDefenceDiamonds(diamonds, diamondChange);
    } else {
        // An origin of None ends here too, so the caller has to tell that case from a screen that
        // has closed.
        return false;
    }
    return true;
}

} // namespace

// The instance is built on the first call, and its constructor registers the reply handlers, so
// they are in place from then on.
ShopSystem* ShopSystem::getInstance()
{
    static ShopSystem instance;
    return &instance;
}

// The send methods return without a result; what the server answers arrives later in the handler
// paired with it here. The handlers for reward codes and the diamond store are defined in
// ShopSystemDiamondStore.cpp.
ShopSystem::ShopSystem()
{
    onReply(MessageId::ShopDataReply, &ShopSystem::onShopData);
    onReply(MessageId::BuyItemReply, &ShopSystem::onCellBought);
    onReply(MessageId::BuyGoldReply, &ShopSystem::onGoldBought);
    onReply(MessageId::GoldOfferReply, &ShopSystem::onGoldOffer);
    onReply(MessageId::BuyMonsterReply, &ShopSystem::onMonsterRecruited);
    onReply(MessageId::RefreshShopReply, &ShopSystem::onRefreshed);
    onReply(MessageId::SellPiecesReply, &ShopSystem::onPiecesSold);
    onReply(MessageId::RewardCodeReply, &ShopSystem::onCodeRedeemed);
    onReply(MessageId::DiamondStoreDataReply, &ShopSystem::onDiamondStoreData);
    onReply(MessageId::DiamondStoreBuyReply, &ShopSystem::onCardBought);
}

// An empty map stands for "not loaded". Both paths end in openShop(), either at once with the
// known cells or from onShopData() when the reply is in.
void ShopSystem::sendGetShopDataMessage()
{
    if (m_shopDataMap.empty()) {
        send(MessageId::ShopDataRequest, Logicstoregetstoredatarequest());
    } else {
        openShop();
    }
}

// The old cells must go first, because emplace leaves an existing key alone: a cell that stayed in
// the map would keep its former item, price and sold mark.
void ShopSystem::onShopData(const Clientstoregetstoredataresponse& reply)
{
    m_refreshGold = reply.refreshgold();
    m_refreshCount = reply.refreshcount();
    m_shopDataMap.clear();
    for (const auto& cell : reply.storedata()) {
        m_shopDataMap.emplace(cell.cellid(), ShopData{cell.cellid(), cell.itemid(), cell.isbuy(), cell.price()});
    }
    removeWaitOverlay();
    openShop();
}

// It passes m_openDiamondPage on to the layer and, being const, does not reset it.
void ShopSystem::openShop() const
{
    openPopup(ShopLayer::create(m_openDiamondPage), PopupTag::Shop, kPopupZ);
}

// No gold is taken at this point; onRefreshed() charges it once the server has agreed.
void ShopSystem::sendRefreshShopDataMessage()
{
    send(MessageId::RefreshShopRequest, Logicstorerefreshstorerequest());
}

void ShopSystem::onRefreshed(const Clientstorerefreshstoreresponse& reply)
{
    // Also on a refusal, so that the next opening of the shop asks the server again.
    m_shopDataMap.clear();
    removeWaitOverlay();
    if (reply.result() != 0) {
        showMessage(refreshRefusal(reply.result()), 5);
        return;
    }
    // Charged before the next line replaces the price. If m_refreshGold holds 50 and the reply
    // brings 100, this refresh costs 50 and the next one 100.
    changeGold(-m_refreshGold);
    m_refreshGold = reply.refreshgold();
    m_refreshCount = reply.refreshcount();
    for (const auto& cell : reply.storecell()) {
        // A restocked cell starts unsold, whatever was bought from the same cell before.
        m_shopDataMap.emplace(cell.cellid(), ShopData{cell.cellid(), cell.itemid(), false, cell.price()});
    }
    // The player may have closed the shop during the wait. The map is already up to date by now,
    // so the next opening shows the new cells without a request.
    if (auto* shop = findPopup<ShopLayer>(PopupTag::Shop)) {
        shop->refreshCallBack();
    }
}

// Only the cell is named. Its item and price are looked up in m_shopDataMap when the reply comes.
void ShopSystem::sendBuyItemMessage(int cellId)
{
    Logicstorebuyitemrequest request;
    request.set_cellid(cellId);
    send(MessageId::BuyItemRequest, request);
}

void ShopSystem::onCellBought(const Clientstorebuyitemresponse& reply)
{
    removeWaitOverlay();
    if (reply.result() != 0) {
        showMessage(cellRefusal(reply.result()), 10);
        return;
    }
    // The pointer leads into the map itself, so the sold mark lasts and later openings, which
    // reuse the map, still find it.
    if (ShopData* cell = findIn(m_shopDataMap, reply.cellid())) {
        setBuyItem(cell->itemId, 1);
        cell->isBuy = true;
        changeGold(-cell->price);
    }
    if (auto* shop = findPopup<ShopLayer>(PopupTag::Shop)) {
        shop->buyCoinGoodSuccessCallBack(reply.cellid());
    }
    // Runs after the grant, so that the checks on the home scene see the new items or pieces.
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->checkHeroUpgrade();
        home->checkMonsterUpgrade();
    }
}

void ShopSystem::sendGoldDataMessage()
{
    send(MessageId::GoldOfferRequest, Logicstoregetbuygoldrequest());
}

void ShopSystem::onGoldOffer(const Clientstoregetbuygoldresponse& reply)
{
    // The dialog gets its price and remaining count before it is opened, so it never appears
    // without them.
    CoinLayer* dialog = CoinLayer::create();
    dialog->getInfocallBack(reply.needdiamond(), reply.remaincount());
    removeWaitOverlay();
    openPopup(dialog, PopupTag::BuyGold, kPopupZ);
}

// The request does not say which screen asked. That stays in m_buyGoldOrigin until the reply.
void ShopSystem::sendBuyGoldMessage()
{
    send(MessageId::BuyGoldRequest, Logicstorebuygoldrequest());
}

void ShopSystem::onGoldBought(const Clientstorebuygoldresponse& reply)
{
    removeWaitOverlay();
    // A refusal returns before the origin is taken below, so m_buyGoldOrigin still names the
    // screen if the player tries again.
    if (reply.state() != 0) {
        if (const auto refusal = goldRefusal(reply.state())) {
            showMessage(*refusal, 5);
        }
        return;
    }
    // The reply carries the player's totals.
    UserInfo* user = UserInfo::getInstance();
    // Read and reset in one step, so an origin serves a single successful purchase.
    const int origin = std::exchange(m_buyGoldOrigin, BuyGoldOrigin::None);
    // The counters need changes, not totals: with 1000 gold and 100 diamonds held, a reply of 1500
    // and 80 gives +500 and -20. Both differences are worked out before the call, since the call
    // itself alters the stored amounts.
    const bool rolled = rollCounters(origin, reply.gold() - user->m_gold, reply.diamond() - user->m_diamond);
    if (!rolled && origin != BuyGoldOrigin::None) {
        // The back key left that screen during the wait.
        changeGold(reply.gold() - user->m_gold);
        changeDiamonds(reply.diamond() - user->m_diamond);
    }
}

void ShopSystem::sendBuyMonsterMessage(int monsterId)
{
    Logicstorebuymonsterrequest request;
    request.set_monsterid(monsterId);
    send(MessageId::BuyMonsterRequest, request);
}

void ShopSystem::onMonsterRecruited(const Clientstorebuymonsterresponse& reply)
{
    removeWaitOverlay();
    if (auto* atlas = findPopup<MonsterAtlasLayer>(PopupTag::MonsterAtlas); atlas && reply.success()) {
        atlas->onBuyMonster(reply.monsterid());
    }
}

void ShopSystem::sendSellPieceRequest(int monsterId)
{
    Logicstoresellpiecerequest request;
    request.set_monsterid(monsterId);
    send(MessageId::SellPiecesRequest, request);
}

void ShopSystem::onPiecesSold(const Clientstoresellpieceresponse& reply)
{
    removeWaitOverlay();
    // The gold doubles as the success mark, as a completed sale yields more than 0.
    if (reply.gold() <= 0) {
        showMessage(ConfirmId::PieceSaleFailed, 20);
        return;
    }
    const int id = reply.monsterid();
    UpGradeSystem* upgrades = UpGradeSystem::getInstance();
    // Bosses and monsters are kept in separate maps and shown on separate screens, so the kind of
    // id decides which record is emptied and which screen is told.
    if (MonsterId::isBoss(id)) {
        if (BossDataInfo* boss = findIn(upgrades->m_bosses, id)) {
            // Set to 0 rather than reduced, because a sale takes all the pieces.
            boss->piece = 0;
        }
        // Credited here whether or not the screen is open, since the boss callback is given no
        // amount.
        changeGold(reply.gold());
        if (auto* screen = findPopup<HeroUpgradeLayer>(PopupTag::HeroUpgrade)) {
            screen->bossPiecesSoldCallBack();
        }
        return;
    }

    if (MonsetDataInfo* monster = findIn(upgrades->m_monsters, id)) {
        monster->piece = 0;
    }
    // Exactly one of the two branches may add the gold. A changeGold() ahead of this test would
    // pay twice while the atlas is open.
    if (auto* atlas = findPopup<MonsterAtlasLayer>(PopupTag::MonsterAtlas)) {
        atlas->exchangeCallBack(id, reply.gold()); // credits the gold
    } else {
        changeGold(reply.gold());
    }
}
