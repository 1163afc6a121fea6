/*
 * Answers small questions about a player's state without changing it.
 */
#include "server/Player.h"

#include "server/Ids.h"

namespace server {

int Tower::shownLevel(Millis now) const
{
    // A statue going from 3 to 4 holds 4 and shows 3 until upgradeEnd.
    return isStatue(kind) && upgradeEnd > now ? level - 1 : level;
}

int Player::countOf(int item) const
{
    const auto found = items.find(item);
    return found == items.end() ? 0 : found->second;
}

int Player::mainHeroLevel() const
{
    return heroes.at(MainHero).level;
}

} // namespace server
