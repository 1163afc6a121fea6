// The gold mine. Its production is part of catchUp.
#include "proto/client_goldbox_fetch_response.pb.h"
#include "proto/client_goldbox_getgold_response.pb.h"
#include "proto/logic_goldbox_fetch_request.pb.h"
#include "proto/logic_goldbox_getgold_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

namespace server {
namespace {

Clientgoldboxgetgoldresponse describeMine(Context& context, const Logicgoldboxgetgoldrequest&)
{
    Mine& mine = context.player.mine;
    // Diamonds that are due are only announced here, and collect pays out what was announced.
    // Without this request, waiting alone brings none.
    if (context.now >= mine.nextDiamonds) {
        mine.announcedDiamonds = context.rules().mineDiamonds;
    }
    const MineRow& row = mineOf(context.player, context.tables);
    Clientgoldboxgetgoldresponse reply;
    reply.set_capacity(row.capacity);
    reply.set_gold(mine.gold);
    reply.set_producttime(context.rules().mineStepSeconds);
    reply.set_productspeed(row.goldPerStep);
    reply.set_diamondgive(mine.announcedDiamonds);
    return reply;
}

Clientgoldboxfetchresponse collect(Context& context, const Logicgoldboxfetchrequest&)
{
    Player& player = context.player;
    Mine& mine = player.mine;
    // Emptying the announcement keeps a second request from paying again. The next wait starts
    // when the diamonds are collected, not when they fell due.
    if (mine.announcedDiamonds > 0) {
        player.diamonds += std::exchange(mine.announcedDiamonds, 0);
        mine.nextDiamonds = context.now + seconds(context.rules().mineDiamondSeconds);
    }
    Clientgoldboxfetchresponse reply;
    // Reads and empties the mine in one step, so the same gold cannot be collected twice.
    reply.set_gold(std::exchange(mine.gold, 0));
    changeGold(player, context.tables, reply.gold());
    // Production starts a new step from now, and the part of a step already waited is dropped.
    mine.lastStep = context.now;
    return reply;
}

} // namespace

void addMineRoutes(Routes& routes)
{
    routes.add(21701, 11701, describeMine);
    routes.add(21702, 11702, collect);
}

} // namespace server
