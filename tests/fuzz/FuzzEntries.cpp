#include "FuzzEntries.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <iostream>

void fuzz::quietenEngine()
{
    engine::setLogSink([echo = std::getenv("VALE_LOG") != nullptr](std::string_view line) {
        if (echo) {
            std::cerr << line << '\n';
        }
    });
}

/// Fontconfig reads its configuration when the first character comes that the game's own font lacks, and keeps some
/// of it where the leak checker cannot see it. The engine frees it on shutdown, but the entries' games are never shut
/// down, neither in a fuzz target nor in the tests' replay of the kept cases.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
