#pragma once

#include "ProtocolSystem/BaseSystem.h"
#include "app/TableRows.h"

#include <map>
#include <string>

class Clientrankgetrankresponse;

/// The service of the honour ranking. It keeps the server's answer until an attack makes it stale.
class RankingSystem : public BaseSystem {
public:
    struct RankItem {
        int ranking = 0;
        std::string name;
        int medal = 0;
        int rankChange = 0; // above 0 for a rise
        int level = 0;
        bool self = false;
    };

    static RankingSystem* getInstance();

    /// Opens the ranking popup on the home scene, after asking the server if a refresh is due.
    void sendRankingDataRequest();

    int m_rankType = 0;       // the player's honour level; 0 for none
    std::string m_medalRange; // of that level, as "1200-1500"
    int m_goldReward = 0;
    int m_refreshSpace = 0; // seconds until the season ends
    bool m_needRefresh = true;
    std::map<int, RankItem> m_rankItems; // by ranking
    std::map<int, RankData> m_rankData;  // by honour level

private:
    RankingSystem();

    void onRankingReply(const Clientrankgetrankresponse& reply);
};
