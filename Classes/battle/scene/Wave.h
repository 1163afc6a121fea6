#pragma once

#include "app/Records.h"

#include <vector>

/// One wave of a campaign level: its own copies of the level's rows, and how far they have come.
struct Wave {
    int m_total = 0;
    int m_spawned = 0;
    /// Seconds since it began.
    float m_elapsed = 0;
    bool m_started = false;
    std::vector<WaveInfo> m_rows;
};
