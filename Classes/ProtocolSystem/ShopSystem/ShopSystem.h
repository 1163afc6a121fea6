#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <map>
#include <string>

class Clientoperateloginrewardcoderesponse;
class Clientstorebuydiamondstoreresponse;
class Clientstorebuygoldresponse;
class Clientstorebuyitemresponse;
class Clientstorebuymonsterresponse;
class Clientstorediamondstoreresponse;
class Clientstoregetbuygoldresponse;
class Clientstoregetstoredataresponse;
class Clientstorerefreshstoreresponse;
class Clientstoresellpieceresponse;

/// A cell of the coin store.
struct ShopData {
    int cellId = 0;
    int itemId = 0;
    bool isBuy = false;
    int price = 0; // gold
};

/// An entry of the diamond store.
struct DiamondsShopData {
    int itemId = 0;
    int price = 0; // diamonds
    bool available = false;
    int restoreTime = 0;   // seconds from `restoreStamp` until it is free; below 0 it never is
    int restoreLength = 0; // seconds from one free take to the next
    int restoreStamp = 0;  // the millisecond clock; 0 while nothing counts down

    bool isFree() const { return restoreTime == 0; }
    void makeFree() { restoreTime = restoreStamp = 0; }
};

struct RewardCodeData {
    int rewardType = 0;
    int rewardCount = 0;
};

/// The screen whose counters a gold purchase moves.
namespace BuyGoldOrigin {
inline constexpr int None = 0;
inline constexpr int Home = 1;
inline constexpr int WorldMap = 2;
inline constexpr int Search = 3;
inline constexpr int DefenceEditor = 4;
} // namespace BuyGoldOrigin

/// The store's service: the coin store, the diamond store, gold for diamonds, the recruit of monsters, the sale of
/// pieces and reward codes. What a reply grants and costs is applied whether or not its screen is still open.
class ShopSystem : public BaseSystem {
public:
    struct ItemBox {
        int itemId = 0;
        int itemCount = 0;
    };

    static ShopSystem* getInstance();
    /// The diamond store's slot of an item, from 1 to 8; 0 for an item that it does not sell.
    static int getDiamondStoreItemTag(int itemId);

    /// Opens the shop, after fetching the coin store's cells if none are known.
    void sendGetShopDataMessage();
    void sendRefreshShopDataMessage();
    void sendBuyItemMessage(int cellId);
    /// Asks for the gold offer, whose reply opens the purchase dialog. Set m_buyGoldOrigin first.
    void sendGoldDataMessage();
    void sendBuyGoldMessage();
    void sendBuyMonsterMessage(int monsterId);
    /// Sells all pieces of a monster or boss.
    void sendSellPieceRequest(int monsterId);
    void sendDiamondStoreDataRequest();
    void sendDiamondStoreBuyRequest(int itemId);
    void sendRewardCodeMessage(const std::string& code);

    /// Recounts the free timers. Returns whether something is free now.
    bool setDiamondStoreFreeTime();
    /// Grants what was bought.
    void setBuyItem(int itemId, int count);

    std::map<int, ShopData> m_shopDataMap;             // by cell
    std::map<int, RewardCodeData> m_rewardCodeMap;     // of the last code, by position from 1
    std::map<int, DiamondsShopData> m_diamondsShopMap; // by slot
    std::map<int, ItemBox> m_itemBoxMap;               // of the last chest, by position from 0
    int m_refreshGold = 0;                             // the price of the next refresh
    int m_refreshCount = 0;                            // refreshes left
    bool m_openDiamondPage = false;                    // for the next opening of the shop only
    int m_buyGoldOrigin = BuyGoldOrigin::None;

private:
    ShopSystem();

    void openShop() const;
    void onShopData(const Clientstoregetstoredataresponse& reply);
    void onRefreshed(const Clientstorerefreshstoreresponse& reply);
    void onCellBought(const Clientstorebuyitemresponse& reply);
    void onGoldOffer(const Clientstoregetbuygoldresponse& reply);
    void onGoldBought(const Clientstorebuygoldresponse& reply);
    void onMonsterRecruited(const Clientstorebuymonsterresponse& reply);
    void onPiecesSold(const Clientstoresellpieceresponse& reply);
    void onDiamondStoreData(const Clientstorediamondstoreresponse& reply);
    void onCardBought(const Clientstorebuydiamondstoreresponse& reply);
    void onCodeRedeemed(const Clientoperateloginrewardcoderesponse& reply);

    void payForCard(int itemId);
    /// Reads a code's list of types into the empty m_rewardCodeMap; a second call adds the list of counts.
    void onSubStr(const std::string& text);
};
