/*
 * Holds the one host pointer that install sets and current hands back as a reference.
 */
#include "app/Host.h"

#include <cassert>

namespace {

Host* installedHost = nullptr;

} // namespace

void Host::install(Host* host)
{
    installedHost = host;
}

Host& Host::current()
{
    assert(installedHost && "a host is installed before the game is launched");
    return *installedHost;
}
