// The coin store, the diamond store and the purchase of gold.
#include "proto/client_store_buydiamondstore_response.pb.h"
#include "proto/client_store_buygold_response.pb.h"
#include "proto/client_store_buyitem_response.pb.h"
#include "proto/client_store_diamondstore_response.pb.h"
#include "proto/client_store_getbuygold_response.pb.h"
#include "proto/client_store_getstoredata_response.pb.h"
#include "proto/client_store_refreshstore_response.pb.h"
#include "proto/logic_store_buydiamondstore_request.pb.h"
#include "proto/logic_store_buygold_request.pb.h"
#include "proto/logic_store_buyitem_request.pb.h"
#include "proto/logic_store_diamondstore_request.pb.h"
#include "proto/logic_store_getbuygold_request.pb.h"
#include "proto/logic_store_getstoredata_request.pb.h"
#include "proto/logic_store_refreshstore_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

#include <algorithm>
#include <cstdint>

namespace server {
namespace {

// Sells from three counters: coin store cells for gold, diamond cards, and gold itself for
// diamonds. The coin store is filled on first view or by a paid refresh, and restockCoinStore
// empties it on a new day. Prices climb with counters kept in the player, so a handler must work
// out the price before it raises the counter. Checks that can refuse a purchase come before pay,
// so a refusal costs nothing.
constexpr int CoinCells = 8;
// Sent in place of a waiting time for a card that has no free interval.
constexpr int NeverFree = -1;
/// Of each kind, counting the free one and the tokens not yet placed.
constexpr int MaxWorkers = 5;

namespace RefreshResult {
enum : int { Refreshed = 0, TooLittleGold = 1, NoneLeft = 2 };
}
namespace CellResult {
enum : int { Bought = 0, TooLittleGold = 1, SoldOut = 3, NoSuchCell = 4 };
}
namespace GoldState {
enum : int { Bought = 0, TooFewDiamonds = 1, AlreadyFull = 2, NoneLeft = 3 };
}

/// Draws up to `count` different rows, each with a chance in proportion to its weight.
template <class Row>
std::vector<Row> draw(Context& context, std::vector<Row> rows, int count)
{
    std::vector<Row> drawn;
    while (std::ssize(drawn) < count && !rows.empty()) {
        // The weights are built anew each round because the row drawn last is gone. With weights 1
        // and 3 the second row comes first three times in four, and then the other is certain. The
        // rows are the function's own copy, so erasing them leaves the table whole.
        std::vector<int> weights;
        std::ranges::transform(rows, std::back_inserter(weights), &Row::weight);
        const auto row = rows.begin() + std::discrete_distribution(weights.begin(), weights.end())(context.random);
        drawn.push_back(*row);
        rows.erase(row);
    }
    return drawn;
}

void fillCells(Context& context)
{
    auto& cells = context.player.coinStore.cells;
    cells.clear();
    // The store has fewer than CoinCells cells if the stock table has fewer rows, and no row
    // appears twice in one filling.
    for (const StockRow& row : draw(context, context.tables.coinStock, CoinCells)) {
        cells.push_back({row.item, row.price});
    }
}

// The price rises by refreshGold with each refresh: at 100 the first costs 100, the second 200 and
// the third 300. The count restarts when the store is restocked.
int refreshPrice(const Context& context)
{
    return context.rules().refreshGold * (context.player.coinStore.refreshes + 1);
}

int refreshesLeft(const Context& context)
{
    return context.rules().refreshesPerDay - context.player.coinStore.refreshes;
}

Clientstoregetstoredataresponse listCells(Context& context, const Logicstoregetstoredatarequest&)
{
    // An empty store means a new one or a new day, so the cells are drawn here, without cost and
    // without counting as a refresh.
    if (context.player.coinStore.cells.empty()) {
        fillCells(context);
    }
    Clientstoregetstoredataresponse reply;
    for (const StoreCell& cell : context.player.coinStore.cells) {
        auto* entry = reply.add_storedata();
        // The size is read after the entry is added, so cell ids start at 1. sellCell relies on
        // this numbering.
        entry->set_cellid(reply.storedata_size());
        entry->set_itemid(cell.item);
        entry->set_price(cell.price);
        entry->set_isbuy(cell.isSold);
    }
    reply.set_refreshgold(refreshPrice(context));
    reply.set_refreshcount(refreshesLeft(context));
    return reply;
}

Clientstorerefreshstoreresponse refreshCells(Context& context, const Logicstorerefreshstorerequest&)
{
    Clientstorerefreshstoreresponse reply;
    if (refreshesLeft(context) <= 0) {
        reply.set_result(RefreshResult::NoneLeft);
        return reply;
    }
    if (!pay(context.player.gold, refreshPrice(context))) {
        reply.set_result(RefreshResult::TooLittleGold);
        return reply;
    }
    // Counted after payment, so this refresh was charged at the old price and the reply below
    // names the price of the next one.
    ++context.player.coinStore.refreshes;
    fillCells(context);
    for (const StoreCell& cell : context.player.coinStore.cells) {
        auto* entry = reply.add_storecell();
        entry->set_cellid(reply.storecell_size());
        entry->set_itemid(cell.item);
        entry->set_price(cell.price);
    }
    reply.set_result(RefreshResult::Refreshed);
    reply.set_refreshgold(refreshPrice(context));
    reply.set_refreshcount(refreshesLeft(context));
    return reply;
}

int sellCell(Player& player, int cellId)
{
    // Ids run from 1 to the number of cells, so this also covers a store that has not been filled
    // yet.
    if (cellId < 1 || cellId > std::ssize(player.coinStore.cells)) {
        return CellResult::NoSuchCell;
    }
    StoreCell& cell = player.coinStore.cells[cellId - 1];
    if (cell.isSold) {
        return CellResult::SoldOut;
    }
    // Payment is the last check, so a sold cell takes no gold. The cell is marked afterwards and
    // stays in the list, which keeps the ids of the others unchanged.
    if (!pay(player.gold, cell.price)) {
        return CellResult::TooLittleGold;
    }
    cell.isSold = true;
    grantItem(player, cell.item, 1);
    return CellResult::Bought;
}

Clientstorebuyitemresponse buyCell(Context& context, const Logicstorebuyitemrequest& request)
{
    Clientstorebuyitemresponse reply;
    reply.set_result(sellCell(context.player, request.cellid()));
    reply.set_cellid(request.cellid());
    return reply;
}

/// A purchase that the capacity would cut short counts as a full treasury: no diamonds pay for gold thrown away.
bool hasNoRoomForPurchase(const Context& context)
{
    // Added in 64 bits, since the sum of two ints could overflow. A purchase that ends exactly at
    // the limit still fits: 900 + 100 with a limit of 1000 is allowed.
    const std::int64_t after = std::int64_t{context.player.gold} + context.rules().goldPurchaseGold;
    return after > mineOf(context.player, context.tables).goldLimit;
}

// Each purchase of the day adds goldPurchaseDiamonds to the price: at 20 they cost 20, 40 and 60.
// The count goes back to 0 at the first login of a new day.
int goldPrice(const Context& context)
{
    return context.rules().goldPurchaseDiamonds * (context.player.goldPurchasesToday + 1);
}

int goldPurchasesLeft(const Context& context)
{
    return context.rules().goldPurchasesPerDay - context.player.goldPurchasesToday;
}

Clientstoregetbuygoldresponse offerGold(Context& context, const Logicstoregetbuygoldrequest&)
{
    Clientstoregetbuygoldresponse reply;
    // A price of 0 is how the game learns that there is no room for a purchase.
    reply.set_needdiamond(hasNoRoomForPurchase(context) ? 0 : goldPrice(context));
    reply.set_remaincount(goldPurchasesLeft(context));
    return reply;
}

Clientstorebuygoldresponse buyGold(Context& context, const Logicstorebuygoldrequest&)
{
    Player& player = context.player;
    Clientstorebuygoldresponse reply;
    // The order decides which reason the game sees: a full treasury is reported even when no
    // purchases are left. Diamonds are touched only when both earlier checks have passed.
    if (hasNoRoomForPurchase(context)) {
        reply.set_state(GoldState::AlreadyFull);
    } else if (goldPurchasesLeft(context) <= 0) {
        reply.set_state(GoldState::NoneLeft);
    } else if (!pay(player.diamonds, goldPrice(context))) {
        reply.set_state(GoldState::TooFewDiamonds);
    } else {
        changeGold(player, context.tables, context.rules().goldPurchaseGold);
        ++player.goldPurchasesToday;
        reply.set_state(GoldState::Bought);
    }
    // Sent on refusal too, so the game always gets the current balances.
    reply.set_gold(player.gold);
    reply.set_diamond(player.diamonds);
    return reply;
}

// Grows with the purchases of this card: price 50 and rise 10 give 80 after three purchases.
// Unlike the daily counts, this one is not reset on a new day here.
int priceOf(const DiamondRow& row, const DiamondCard& card)
{
    return row.price + row.priceRise * card.purchases;
}

Clientstorediamondstoreresponse listCards(Context& context, const Logicstorediamondstorerequest&)
{
    Clientstorediamondstoreresponse reply;
    for (const auto& [id, row] : context.tables.diamondStore) {
        const DiamondCard& card = context.player.diamondCards[id];
        auto* entry = reply.add_storedatas();
        entry->set_itemid(id);
        entry->set_price(priceOf(row, card));
        entry->set_available(true);
        entry->set_restoretime(row.freeEverySeconds > 0 ? millisUntil(card.freeAt, context.now) : NeverFree);
        entry->set_restorelength(static_cast<int>(seconds(row.freeEverySeconds)));
    }
    return reply;
}

bool hasUseFor(const Context& context, int id, const DiamondRow& row)
{
    const Player& player = context.player;
    if (id == ItemId::GoldWorkerToken || id == ItemId::BuilderToken) {
        const int placed = id == ItemId::GoldWorkerToken ? player.goldWorkers : player.builders;
        // The 1 is the free worker, and tokens held count as workers. With 3 placed and no token,
        // 4 is below 5 and one more may be bought; with a token in hand it may not.
        return 1 + placed + player.countOf(id) < MaxWorkers;
    }
    // A new shield replaces the end time instead of adding to it, so it is sold only when the old
    // one is about over. Other cards have no shieldSeconds and pass.
    return row.shieldSeconds == 0 || isAboutOver(player.arena.shieldEnd, context.now);
}

bool payForCard(Context& context, int id, const DiamondRow& row)
{
    DiamondCard& card = context.player.diamondCards[id];
    if (row.freeEverySeconds > 0 && isAboutOver(card.freeAt, context.now)) {
        // The next free time counts from now and not from the old freeAt, so free cards do not
        // pile up while the player is away.
        card.freeAt = context.now + seconds(row.freeEverySeconds);
    } else if (!pay(context.player.diamonds, priceOf(row, card))) {
        return false;
    }
    // A free card counts as well and so raises the price of the next paid one.
    ++card.purchases;
    return true;
}

Clientstorebuydiamondstoreresponse buyCard(Context& context, const Logicstorebuydiamondstorerequest& request)
{
    Player& player = context.player;
    const int id = request.itemid();
    const DiamondRow* row = find(context.tables.diamondStore, id);
    // The order matters: the row must exist before it is read, and payForCard changes the player,
    // so it runs only once the card is known to be of use.
    const bool isAccepted = row && hasUseFor(context, id, *row) && payForCard(context, id, *row);
    Clientstorebuydiamondstoreresponse reply;
    reply.set_itemid(id);
    reply.set_success(isAccepted);
    if (!isAccepted) {
        return reply;
    }
    if (row->boxes > 0) {
        // The boxes of one purchase hold different loot rows, and there are fewer boxes if the
        // loot table runs out.
        for (const LootRow& loot : draw(context, context.tables.chestLoot, row->boxes)) {
            auto* box = reply.add_itembox();
            box->set_itemid(loot.item);
            box->set_itemcount(1 + context.roll(loot.maxCount));
            // Takes the count back from the reply, so the player receives exactly the number
            // shown.
            grantItem(player, loot.item, box->itemcount());
        }
        // Counts one opening per purchase, however many boxes it held.
        countTask(player, context.tables, TaskId::OpenChest);
    } else if (row->shieldSeconds > 0) {
        player.arena.shieldEnd = context.now + seconds(row->shieldSeconds);
    } else {
        grantItem(player, id, 1);
    }
    return reply;
}

} // namespace

void restockCoinStore(Player& player, Millis now)
{
    if (player.coinStore.day < dayOf(now)) {
        // Replaces the whole store, so the refresh count starts over and the cells are empty until
        // listCells fills them.
        player.coinStore = {.day = dayOf(now)};
    }
}

void addShopRoutes(Routes& routes)
{
    routes.add(21402, 11402, buyCell);
    routes.add(21403, 11403, buyGold);
    routes.add(21404, 11404, offerGold);
    routes.add(21406, 11406, listCells);
    // The reply number breaks the pattern of the other routes, which lie 10000 below their
    // request.
    routes.add(21407, 11401, refreshCells);
    routes.add(21408, 11408, listCards);
    routes.add(21409, 11409, buyCard);
}

} // namespace server
