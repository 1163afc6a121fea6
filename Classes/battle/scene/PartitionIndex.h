#pragma once

#include <array>

/// The cells of a range query. The registry has no grid, so every index selects all monsters.
struct PartitionIndex {
    std::array<int, 16> cells{};
};
