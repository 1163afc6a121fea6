// The honour ranking and its seasons. A season's end pays gold by honour level and leaves the honour as it is.
#include "proto/client_rank_getrank_response.pb.h"
#include "proto/logic_rank_getrank_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

// Builds one list of real players and table opponents, shows each player how places have shifted
// since the last look, and pays gold once a season is over. describeRanking compares the new list
// with the ids in arena.lastRanking and then leaves the new ids there for the next call.
// settleSeason runs apart from it, at login, and uses arena.season to pay only once.
constexpr int ListedPlaces = 50;
/// Shown as the upper end of the top level, which has none.
constexpr int OpenEnd = 9999;

std::vector<Standing> topList(Context& context)
{
    // Asking for ListedPlaces players is enough, since the opponents added below can only push
    // players down.
    std::vector<Standing> list = context.store.bestPlayers(ListedPlaces);
    for (const auto& [id, opponent] : context.tables.opponents) {
        list.push_back({id, opponent.name, opponent.honour, opponent.heroLevel});
    }
    // The sort is stable, so on equal honour the players from the store stay ahead of the table
    // opponents.
    std::ranges::stable_sort(list, std::greater(), &Standing::honour);
    list.resize(std::min<std::size_t>(list.size(), ListedPlaces));
    return list;
}

/// The places that `id` has risen since the player last looked; 0 if it was not listed then.
int riseOf(int id, int index, const std::vector<int>& earlier)
{
    const auto found = std::ranges::find(earlier, id);
    // From index 7 to index 3 is a rise of 4; a fall gives a negative number.
    return found == earlier.end() ? 0 : static_cast<int>(found - earlier.begin()) - index;
}

Clientrankgetrankresponse describeRanking(Context& context, const Logicrankgetrankrequest&)
{
    Player& player = context.player;
    Clientrankgetrankresponse reply;
    // Takes the old ids and empties the list in one step, so the loop below can refill it while
    // still comparing with the old places.
    const std::vector<int> earlier = std::exchange(player.arena.lastRanking, {});
    for (const Standing& standing : topList(context)) {
        const int index = reply.rankitem_size();
        auto* entry = reply.add_rankitem();
        entry->set_ranking(index + 1);
        entry->set_name(standing.name);
        entry->set_medal(standing.honour);
        entry->set_level(standing.level);
        entry->set_rankchange(riseOf(standing.id, index, earlier));
        entry->set_self(standing.id == player.id);
        player.arena.lastRanking.push_back(standing.id);
    }

    const int level = rankLevelFor(context.tables, player.honour);
    reply.set_ranktype(level);
    if (const RankRow* row = find(context.tables.ranks, level)) {
        const RankRow* next = find(context.tables.ranks, level + 1);
        // A level ends one below the start of the next: if that starts at 200, this one shows 199.
        // On the top level the end grows with the player's honour, so it never lies below it.
        const int most = next ? next->honour - 1 : std::max(OpenEnd, player.honour);
        reply.set_medalrange(join(std::array{row->honour, most}, '-'));
        reply.set_goldreward(row->seasonGold);
    }
    // A season ends where the next begins, hence the + 1: season 3 ends after four season lengths.
    const Millis seasonEnd = (seasonOf(context.tables, context.now) + 1) * seconds(context.rules().seasonSeconds);
    reply.set_refreshspace(secondsUntil(seasonEnd, context.now));
    return reply;
}

} // namespace

void settleSeason(Context& context)
{
    Player& player = context.player;
    const int season = seasonOf(context.tables, context.now);
    // Several seasons missed in a row pay only once, by the honour held now. The new season is
    // recorded before the reward, even if no rank row is found.
    if (player.arena.season >= season) {
        return;
    }
    player.arena.season = season;
    if (const RankRow* row = find(context.tables.ranks, rankLevelFor(context.tables, player.honour))) {
        changeGold(player, context.tables, row->seasonGold);
        postMail(player, {.text = "The arena season has ended.&Your honour earned you " +
                                  std::to_string(row->seasonGold) + " gold,&as far as your vault could hold it."});
    }
}

void addRankingRoutes(Routes& routes)
{
    routes.add(21001, 11001, describeRanking);
}

} // namespace server
