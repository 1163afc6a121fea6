// The start and end of a session, and the player's name, icon and reward codes.
#include "proto/client_clientlogin_changeicon_response.pb.h"
#include "proto/client_clientlogin_login_response.pb.h"
#include "proto/client_clientlogin_rename_response.pb.h"
#include "proto/client_clientlogin_usedgold_response.pb.h"
#include "proto/client_operatelogin_rewardcode_response.pb.h"
#include "proto/logic_clientlogin_changeicon_request.pb.h"
#include "proto/logic_clientlogin_login_request.pb.h"
#include "proto/logic_clientlogin_rename_request.pb.h"
#include "proto/logic_clientlogin_usedgold_request.pb.h"
#include "proto/logic_keepalive_logout_request.pb.h"
#include "proto/logic_operatelogin_rewardcode_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

// Opens a session by bringing the player up to date and sending the whole profile in one reply,
// then serves the small edits made during play. beginSession first starts a new day, then settles
// the season and the raids, and reads the fields only after that. The other handlers change the
// same context.player directly and answer with a state or the value now in force. A refused
// request leaves the profile as it was.
constexpr int MaxNameCharacters = 16;
constexpr int SelectedIconBase = 1000;

namespace RenameState {
enum : int { Renamed = 0, BadName = 1, TooFewDiamonds = 2 };
}
namespace CodeState {
enum : int { Redeemed = 0, Unknown = 1, Used = 2 };
}

/// The game reads the daily limits at login, so they start afresh only then.
void beginDay(Context& context)
{
    // Runs at most once per day number: lastLoginDay moves up before anything is reset, so a
    // second login on the same day returns early and keeps the purchase counts.
    Player& player = context.player;
    if (player.lastLoginDay >= dayOf(context.now)) {
        return;
    }
    player.lastLoginDay = dayOf(context.now);
    // Counts days with a login, not calendar days, and goes up before postWelcomeMail so that the
    // mails see the new day.
    ++player.loginDays;
    player.stamina.purchasesToday = 0;
    player.arena.attacks.purchasesToday = 0;
    player.goldPurchasesToday = 0;
    postWelcomeMail(context);
}

// Packs level and stars into one number, level * 10 + stars, so the stars must stay a single
// digit. Stars of 3, 2 and 0 on levels 0 to 2 become 3, 12 and 20.
std::string stageList(const Player& player)
{
    std::vector<int> stages;
    for (int level = 0; const int stars : player.levelStars) {
        stages.push_back(level++ * 10 + stars);
    }
    return join(stages, '&');
}

// Marks the chosen icon by adding SelectedIconBase, so count must stay below 1000. With icon 3 of
// 4 the numbers are 1, 2, 1003 and 4.
std::string iconList(const Player& player, int count)
{
    std::vector<int> icons;
    for (int icon = 1; icon <= count; ++icon) {
        icons.push_back(icon == player.icon ? SelectedIconBase + icon : icon);
    }
    return join(icons, '&');
}

Clientclientloginloginresponse beginSession(Context& context, const Logicclientloginloginrequest&)
{
    // These three steps change the player and must precede the reply, or it would show old gold.
    // The season is paid by the honour held at that moment, before the raids are applied.
    beginDay(context);
    settleSeason(context);
    settleRaids(context);

    Player& player = context.player;
    Clientclientloginloginresponse reply;
    reply.set_name(player.name);
    reply.set_heroid(player.secondHero);
    reply.set_gold(player.gold);
    reply.set_goldlimit(mineOf(player, context.tables).goldLimit);
    reply.set_diamond(player.diamonds);
    reply.set_medal(player.honour);
    reply.set_star(player.stars);
    reply.set_stage(stageList(player));
    reply.set_isnew(player.isNew());
    reply.set_iconid(iconList(player, context.rules().headIcons));
    reply.set_renametime(player.renames);
    reply.set_renamediamond(context.rules().renameDiamonds);
    reply.set_farmergold(player.goldWorkers);
    reply.set_farmercastle(player.builders);
    reply.set_avoidtime(millisUntil(player.arena.shieldEnd, context.now));
    reply.set_attacktime(0);
    reply.set_defencekill(player.defence.kills);
    reply.set_defencegold(player.defence.gold);
    // Reading the damage also clears it, so one login reports it and the next starts from 0.
    reply.set_damagepoint(std::exchange(player.defence.damagePoint, 0));
    reply.set_pvpmatchgold(context.rules().searchGoldPerMineLevel);
    return reply;
}

/// The session stays open: requests that the logout has overtaken must still count.
void logOut(Context&, const Logickeepalivelogoutrequest&) {}

// The length can be absent, and such a name fails. The last test refuses an empty name and one
// made only of spaces.
bool isName(const std::string& name)
{
    const auto length = printableLength(name);
    return length && *length <= MaxNameCharacters && name.find_first_not_of(' ') != std::string::npos;
}

Clientclientloginrenameresponse changeName(Context& context, const Logicclientloginrenamerequest& request)
{
    Player& player = context.player;
    Clientclientloginrenameresponse reply;
    if (!isName(request.name())) {
        reply.set_state(RenameState::BadName);
    } else if (!pay(player.diamonds, player.renames > 0 ? context.rules().renameDiamonds : 0)) {
        reply.set_state(RenameState::TooFewDiamonds);
    } else {
        player.name = request.name();
        ++player.renames;
        reply.set_state(RenameState::Renamed);
    }
    return reply;
}

Clientclientloginchangeiconresponse changeIcon(Context& context, const Logicclientloginchangeiconrequest& request)
{
    const bool isOwned = request.iconid() >= 1 && request.iconid() <= context.rules().headIcons;
    if (isOwned) {
        context.player.icon = request.iconid();
    }
    Clientclientloginchangeiconresponse reply;
    reply.set_result(isOwned);
    // Sends the icon in force, so a refused request gives the game its old icon back.
    reply.set_iconid(context.player.icon);
    return reply;
}

Clientclientloginusedgoldresponse correctGold(Context& context, const Logicclientloginusedgoldrequest& request)
{
    // The game may only lower the gold here: a count of -30 passes through, while 50 becomes 0.
    changeGold(context.player, context.tables, std::min(request.goldcount(), 0));
    Clientclientloginusedgoldresponse reply;
    reply.set_gold(context.player.gold);
    return reply;
}

Clientoperateloginrewardcoderesponse redeemCode(Context& context, const Logicoperateloginrewardcoderequest& request)
{
    std::string code = request.code();
    // Codes match in upper case, so the keys of the codes table must be upper case too. The
    // unsigned char keeps bytes above 127 from reaching toupper as negative values, which it does
    // not accept.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });

    Clientoperateloginrewardcoderesponse reply;
    const auto* rewards = find(context.tables.codes, code);
    // The lookup comes first, so an unknown code is never stored as used. The insert both tests
    // and marks the code, before any reward is granted.
    if (!rewards || !context.player.usedCodes.insert(code).second) {
        reply.set_state(rewards ? CodeState::Used : CodeState::Unknown);
        return reply;
    }
    std::vector<int> types;
    std::vector<int> amounts;
    for (const Reward reward : *rewards) {
        grantReward(context.player, context.tables, reward);
        types.push_back(reward.type);
        amounts.push_back(reward.amount);
    }
    reply.set_state(CodeState::Redeemed);
    reply.set_rewardtype(join(types, '&'));
    reply.set_rewardcount(join(amounts, '&'));
    return reply;
}

} // namespace

void addProfileRoutes(Routes& routes)
{
    // The request number comes first, then the number of the reply; logOut returns nothing and has
    // only the first. The pairs follow no fixed offset: 20101 goes with 10102, but 20201 with
    // 10201.
    routes.add(20101, 10102, beginSession);
    routes.add(20102, 10103, changeName);
    routes.add(20103, 10104, correctGold);
    routes.add(20104, 10106, changeIcon);
    routes.add(20201, 10201, redeemCode);
    routes.add(20404, logOut);
}

} // namespace server
