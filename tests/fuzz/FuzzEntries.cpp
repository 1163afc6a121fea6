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
