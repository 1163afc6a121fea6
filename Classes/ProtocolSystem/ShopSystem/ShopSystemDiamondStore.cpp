// The diamond store, what a purchase grants, and reward codes.
#include "ProtocolSystem/ShopSystem/ShopSystem.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "app/UserInfo.h"
#include "home/AwardLayer.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"
#include "home/PerInforLayer.h"
#include "home/ShopLayer.h"
#include "proto/client_operatelogin_rewardcode_response.pb.h"
#include "proto/client_store_buydiamondstore_response.pb.h"
#include "proto/client_store_diamondstore_response.pb.h"
#include "proto/logic_operatelogin_rewardcode_request.pb.h"
#include "proto/logic_store_buydiamondstore_request.pb.h"
#include "proto/logic_store_diamondstore_request.pb.h"

#include <algorithm>
#include <array>

namespace {

// The order is the slot numbering, which is also the key of m_diamondsShopMap: the first chest at
// index 3 has slot 4, and the builder token at index 7 has slot 8. Moving an entry renumbers the
// slots.
constexpr std::array kSlotItems{ItemId::FirstShield,     ItemId::FirstShield + 1, ItemId::LastShield,
                                ItemId::FirstChest,      ItemId::FirstChest + 1,  ItemId::LastChest,
                                ItemId::GoldWorkerToken, ItemId::BuilderToken};
// Indexed by the distance from ItemId::FirstShield, so the second shield lasts 36 hours. A further
// shield id needs an entry here, because setBuyItem() reads it with at(), which throws outside the
// array.
constexpr std::array kShieldHours{24, 36, 72};
/// Diamonds by which each worker token is dearer than the last of its kind.
constexpr int kTokenPriceRise = 100;

// These two are the items whose price climbs with each grant and whose purchase triggers the
// worker checks on the home scene.
bool isWorkerToken(int itemId)
{
    return itemId == ItemId::GoldWorkerToken || itemId == ItemId::BuilderToken;
}

// Called only for states other than 0; those not listed count as an invalid code.
int codeRefusal(int state)
{
    switch (state) {
    case 2: return ConfirmId::CodeUsed;
    case 4: return ConfirmId::CodeExpired;
    default: return ConfirmId::CodeInvalid;
    }
}

} // namespace

int ShopSystem::getDiamondStoreItemTag(int itemId)
{
    const auto* slot = std::ranges::find(kSlotItems, itemId);
    // The index is raised by 1 so that 0 stays free to mean "not sold here".
    return slot == kSlotItems.end() ? 0 : static_cast<int>(slot - kSlotItems.begin()) + 1;
}

void ShopSystem::sendDiamondStoreDataRequest()
{
    send(MessageId::DiamondStoreDataRequest, Logicstorediamondstorerequest());
}

void ShopSystem::onDiamondStoreData(const Clientstorediamondstoreresponse& reply)
{
    for (const auto& data : reply.storedatas()) {
        // Only a running countdown is turned from milliseconds into seconds, 90000 becoming 90.
        // The other values are marks and pass through unchanged: dividing -1 by 1000 would give 0
        // and turn "never free" into "free now".
        const bool counting = data.restoretime() > 0;
        m_diamondsShopMap.emplace(getDiamondStoreItemTag(data.itemid()),
                                  DiamondsShopData{
                                      .itemId = data.itemid(),
                                      .price = data.price(),
                                      .available = data.available(),
                                      .restoreTime = counting ? data.restoretime() / 1000 : data.restoretime(),
                                      .restoreLength = data.restorelength() / 1000,
                                      .restoreStamp = counting ? Global::millisecondNow() : 0,
                                  });
    }
    // The task data is requested once the store entries are in place.
    TaskSystem::getInstance()->sendTaskDataRequest();
}

bool ShopSystem::setDiamondStoreFreeTime()
{
    bool anyFree = false;
    for (auto& [slot, entry] : m_diamondsShopMap) {
        // Entries that are free already (0) or never will be (below 0) have nothing to count down.
        if (entry.restoreTime > 0 && entry.restoreStamp != 0) {
            // The time since the last stamp is taken off and the stamp renewed, so the next call
            // subtracts only what has passed since this one. With 90 seconds left and 30000
            // milliseconds gone, 60 remain.
            entry.restoreTime -= Global::millisecondsSince(entry.restoreStamp) / 1000;
            entry.restoreStamp = Global::millisecondNow();
            // A long gap can overshoot: 20 seconds left and 50 gone makes -30, which would read as
            // "never free". makeFree() brings it back to 0.
            if (entry.restoreTime <= 0) {
                entry.makeFree();
            }
        }
        // The loop does not stop at the first free entry, because the timers after it must be
        // recounted too.
        anyFree = anyFree || entry.isFree();
    }
    return anyFree;
}

void ShopSystem::sendDiamondStoreBuyRequest(int itemId)
{
    Logicstorebuydiamondstorerequest request;
    request.set_itemid(itemId);
    send(MessageId::DiamondStoreBuyRequest, request);
}

void ShopSystem::onCardBought(const Clientstorebuydiamondstoreresponse& reply)
{
    removeWaitOverlay();
    // Ahead of the grants, which raise a token's price for the next purchase.
    if (reply.success()) {
        payForCard(reply.itemid());
    }
    m_itemBoxMap.clear();
    for (const auto& box : reply.itembox()) {
        // The size before the insertion is the next position, so the boxes are numbered 0, 1, 2 in
        // the order of the reply.
        m_itemBoxMap.emplace(static_cast<int>(m_itemBoxMap.size()), ItemBox{box.itemid(), box.itemcount()});
        setBuyItem(box.itemid(), box.itemcount());
    }
    if (!reply.success()) {
        showMessage(ConfirmId::PurchaseFailed, 10);
        return;
    }
    // No boxes means that the card was not a chest, so the item itself is granted. For a chest its
    // contents have been granted above, and the chest is not added as an item.
    if (m_itemBoxMap.empty()) {
        setBuyItem(reply.itemid(), 1);
    } else {
        TaskSystem::getInstance()->updataTask(TaskId::BuyChest);
    }

    if (auto* shop = findPopup<ShopLayer>(PopupTag::Shop)) {
        shop->buyDiamondGoodSuccessCallBack(reply.itemid());
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        if (isWorkerToken(reply.itemid())) {
            home->checkWorkUpgrade();
            home->cheackTeach_work();
        }
        home->checkShopUpgrade();
        home->checkHeroUpgrade();
        home->checkMonsterUpgrade();
    }
}

void ShopSystem::payForCard(int itemId)
{
    DiamondsShopData* entry = findIn(m_diamondsShopMap, getDiamondStoreItemTag(itemId));
    // Items that the store does not sell all map to slot 0, so finding an entry is not enough; it
    // must be for this very item.
    if (!entry || entry->itemId != itemId) {
        return;
    }
    // A free take costs nothing and starts the full wait again, to be counted down by
    // setDiamondStoreFreeTime(). A paid purchase leaves the timer as it is.
    if (entry->isFree()) {
        entry->restoreTime = entry->restoreLength;
        entry->restoreStamp = Global::millisecondNow();
    } else {
        changeDiamonds(-entry->price);
    }
}

// Shared by coin store cells, diamond cards and chest contents. The id alone decides the
// treatment: a shield sets the protection time, an id above ItemId::PieceBase adds pieces to its
// unit, and the rest goes into the item stacks.
void ShopSystem::setBuyItem(int itemId, int count)
{
    if (ItemId::isShield(itemId)) {
        const int hours = kShieldHours.at(static_cast<std::size_t>(itemId - ItemId::FirstShield));
        // Assigned, not added, so a new shield replaces the time left on an earlier one. The first
        // shield gives 24 * 3600 = 86400 seconds.
        Global::getInstance()->m_avoidTime = hours * 3600;
    } else if (itemId > ItemId::PieceBase) {
        UpGradeSystem::getInstance()->addPieces(ItemId::unitOfPiece(itemId), count);
    } else {
        if (auto* entry = findIn(m_diamondsShopMap, getDiamondStoreItemTag(itemId)); entry && isWorkerToken(itemId)) {
            // Takes effect from the next purchase: a token priced at 300 is paid with 300 and then
            // stands at 400.
            entry->price += kTokenPriceRise;
        }
        SingleSystem::getInstance()->addItem(itemId, count);
    }
}

void ShopSystem::sendRewardCodeMessage(const std::string& code)
{
    const int channelId = UserInfo::getInstance()->m_channelId;
    engine::log("UserInfo::getInstance()->m_channelId = %d", channelId);
    Logicoperateloginrewardcoderequest request;
    request.set_channelid(channelId);
    request.set_code(code);
    send(MessageId::RewardCodeRequest, request);
}

void ShopSystem::onCodeRedeemed(const Clientoperateloginrewardcoderesponse& reply)
{
    constexpr int kZ = 6;
    removeWaitOverlay();
    // onSubStr() tells types from counts by whether a position already exists, so the rewards of
    // an earlier code must be gone before it runs.
    m_rewardCodeMap.clear();
    if (reply.state() != 0) {
        showMessage(codeRefusal(reply.state()), kZ);
        return;
    }
    // Types first, counts second. Type values 3 and 5 followed by counts 10 and 2 give 10 of type
    // 3 at position 1 and 2 of type 5 at position 2.
    onSubStr(reply.rewardtype());
    onSubStr(reply.rewardcount());

    AwardLayer* list = AwardLayer::create();
    int row = 0;
    // The map runs in ascending position, so the rows keep the order of the code's list. Rows
    // count from 0, positions from 1.
    for (const auto& [position, reward] : m_rewardCodeMap) {
        TaskSystem::getInstance()->setReward(reward.rewardType, reward.rewardCount);
        list->addListViewItem(reward.rewardType, reward.rewardCount, row++);
    }
    openPopup(list, PopupTag::CodeRewards, kZ);
    if (auto* profile = findPopup<PerInforLayer>(PopupTag::Profile)) {
        profile->setPerExp();
    }
}

void ShopSystem::onSubStr(const std::string& text)
{
    std::vector<int> values = splitInts(text);
    if (values.back() <= 0) {
        values.pop_back(); // a trailing '&' adds nothing
    }
    int position = 1;
    for (const int value : values) {
        // try_emplace inserts only at a new position. On the first call that stores the value as a
        // type; on the second the position is taken, so the value becomes the count of the reward
        // there.
        if (const auto [entry, isNew] = m_rewardCodeMap.try_emplace(position++, RewardCodeData{value, 0}); !isNew) {
            entry->second.rewardCount = value;
        }
    }
}
