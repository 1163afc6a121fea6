// The cases of vale-server-bench. Each drives a server that was started for it alone, from outside, and prints what it
// saw. Every case ends by its cap at the latest, and reports what had not come by then as not answered in time.
#pragma once

#include <chrono>

class ServerProcess;

inline constexpr auto CaseCap = std::chrono::seconds(90);

/// An honest player's requests while 1,000 connections send a header a line every half second and 1,000 say nothing.
void measureSlowClients(ServerProcess& server);
/// Password logins for new accounts at once, and a playing client's answers meanwhile.
void measureLoginBurst(ServerProcess& server, int logins);
/// 1,000 password logins whose clients go after a second, and an honest login right after them.
void measureAbandonedLogins(ServerProcess& server);
/// A SIGTERM two seconds into 1,000 password logins, and what the server answered and stored of them.
void measureStopDuringBurst(ServerProcess& server);
/// 16 password logins at once in an address space with room for about two password hashes.
void measureTightMemory(ServerProcess& server);
