// The stamina service: spends a level's stamina before its battle or sweep, sells refills and claims the free gift.
// The stamina itself is kept in UserInfo.
#pragma once

#include "ProtocolSystem/BaseSystem.h"

class Clientheartbuyheartresponse;
class Clientheartheartresponse;
class Clientheartisobtainresponse;
class Clientheartobtainheartresponse;
class Clientheartuseresponse;

/// The screen to refresh after a refill has been bought.
namespace StaminaBuyOrigin {
inline constexpr int None = 0;
inline constexpr int Home = 1;
inline constexpr int WorldMap = 2;
} // namespace StaminaBuyOrigin

class HeartSystem : public BaseSystem {
public:
    static HeartSystem* getInstance();
    /// What it costs to start or sweep a level; 1 for a level that the table lacks.
    static int staminaCost(int level);
    /// Shows the message that stamina is short, above any popup.
    static void showStaminaShortage();

    void sendHeartDataRequest();
    /// The only road into a campaign battle or, with `isWipe`, a sweep. The level is Global's.
    void sendUseHeartRequest(bool isWipe);
    /// Asks whether a free gift waits, unless one is known to.
    void sendIsRewardHeartRequest();
    void sendRewardHeartRequest();
    void sendBuyHeartRequest();

    /// The diamonds that a full refill costs now.
    int refillPrice() const;

    int m_price = 0; // diamonds per missing point
    int m_remainBuyTime = 0;
    /// The next stamina reply ends the login chain.
    bool m_firstReply = true;
    /// No home scene has taken the back key yet.
    bool m_backKeyPending = true;
    int m_buyOrigin = StaminaBuyOrigin::None;

private:
    HeartSystem();

    void onStaminaData(const Clientheartheartresponse& reply);
    void onSpendReply(const Clientheartuseresponse& reply);
    void onGiftClaimed(const Clientheartobtainheartresponse& reply);
    void onGiftChecked(const Clientheartisobtainresponse& reply);
    void onBuyReply(const Clientheartbuyheartresponse& reply);

    int m_obtainId = 0;
    bool m_giftPending = false;
    /// From an accepted spend to the stamina reply that follows it, which starts the battle or sweep.
    bool m_spendConfirmed = false;
    bool m_spendIsWipe = false;
};
