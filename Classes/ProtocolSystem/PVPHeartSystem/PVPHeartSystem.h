#pragma once

#include "ProtocolSystem/BaseSystem.h"

class Clientpvpheartbuyheartresponse;
class Clientpvpheartpvpheartresponse;
class Clientpvpheartuseresponse;

/// The service of the arena attacks that the player has left. The count and the search cooldown are kept in UserInfo.
class PVPHeartSystem : public BaseSystem {
public:
    static PVPHeartSystem* getInstance();

    void sendHeartPVPDataRequest();
    /// Spends an attack on the matched opponent. The reply loads the battle.
    void sendUsePVPHeartRequest();
    void sendBuyPVPHeartRequest();

    int m_nextPrice = 0; // diamonds
    int m_buyCount = 0;  // attacks per purchase
    /// The next data reply is a link of the login chain.
    bool m_firstSync = true;

private:
    PVPHeartSystem();

    void onDataReply(const Clientpvpheartpvpheartresponse& reply);
    void onUseReply(const Clientpvpheartuseresponse& reply);
    void onBuyReply(const Clientpvpheartbuyheartresponse& reply);
};
