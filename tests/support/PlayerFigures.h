// Compares what the game believes of its player with the server's record.
#pragma once

#include "server/Tables.h"

/// A line for each figure on which the two disagree; empty when they agree.
std::string differencesFromGame(const server::Player& player, const server::Tables& tables);
