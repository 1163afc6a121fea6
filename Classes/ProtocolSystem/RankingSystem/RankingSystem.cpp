/*
 * Serves the ranking popup from a stored copy of the server's table. A request goes out only while
 * m_needRefresh is set; the reply refills the copy, clears the flag and opens the popup. Otherwise
 * the popup opens at once from the stored rows. Reporting an attack sets the flag again.
 */
#include "ProtocolSystem/RankingSystem/RankingSystem.h"

#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "proto/client_rank_getrank_response.pb.h"
#include "proto/logic_rank_getrank_request.pb.h"
#include "pvp/RankLayer.h"

namespace {

constexpr int PopupZ = 4;

void openRanking()
{
    // The player may have left the home scene before the reply came. The rows are then kept, but
    // no popup opens.
    if (runningSceneIs(SceneTag::Home)) {
        openPopup(RankLayer::create(), PopupTag::Ranking, PopupZ);
    }
}

} // namespace

RankingSystem* RankingSystem::getInstance()
{
    static auto* instance = new RankingSystem();
    return instance;
}

RankingSystem::RankingSystem()
{
    onReply(MessageId::RankingReply, &RankingSystem::onRankingReply);
}

void RankingSystem::sendRankingDataRequest()
{
    if (m_needRefresh) {
        send(MessageId::RankingRequest, Logicrankgetrankrequest());
    } else {
        openRanking();
    }
}

void RankingSystem::onRankingReply(const Clientrankgetrankresponse& reply)
{
    m_needRefresh = false;
    m_rankType = reply.ranktype();
    m_medalRange = reply.medalrange();
    m_goldReward = reply.goldreward();
    m_refreshSpace = reply.refreshspace();
    // Old rows must go first, since try_emplace would keep them for the same rank.
    m_rankItems.clear();
    for (const rankItem& row : reply.rankitem()) {
        m_rankItems.try_emplace(row.ranking(), RankItem{.ranking = row.ranking(),
                                                        .name = row.name(),
                                                        .medal = row.medal(),
                                                        .rankChange = row.rankchange(),
                                                        .level = row.level(),
                                                        .self = row.self()});
    }
    removeWaitOverlay();
    openRanking();
}
