// The services, a file each, and the few steps that one of them takes for another.
#pragma once

#include "server/Context.h"

namespace server {

struct Routes;

void addAccountRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addSignInRoutes(Routes& routes);
void addStaminaRoutes(Routes& routes);
void addStageRoutes(Routes& routes);
void addTaskRoutes(Routes& routes);
void addMineRoutes(Routes& routes);
void addBuildingRoutes(Routes& routes);
void addCollectionRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addMatchRoutes(Routes& routes);
void addAttackRoutes(Routes& routes);
void addDefenceRoutes(Routes& routes);
void addRankingRoutes(Routes& routes);

/// The server id in logins and matches. There is only one server.
inline constexpr const char* ServerId = "1";

/// The value of a reply's result or state field where the game only tells 0 from the rest.
constexpr int resultOf(bool isAccepted)
{
    return isAccepted ? 0 : 1;
}

// Shop
/// On a new day the coin store gets a new stock. The game keeps the stock until it ends, so this waits for a start.
void restockCoinStore(Player& player, Millis now);

// Mail
void postMail(Player& player, Mail mail);
void postReport(Player& player, FightReport report);
/// Posts the mails of the player's latest day of play.
void postWelcomeMail(Context& context);

// Attack
/// Applies the attacks on the player since the last login.
void settleRaids(Context& context);

// Defence
Tower* findTower(Defence& defence, std::string_view key);

// Ranking
/// Pays the reward of a season that has ended since the last login.
void settleSeason(Context& context);

} // namespace server
