// How fast libsodium's own password hash runs in one process, at the cost the server's logins pay, on as many threads
// as the server hashes on: the yardstick for its login rate.
#pragma once

#include <string>

struct HashRate {
    int threads = 0;
    int hashes = 0;
    double perSecond = 0;

    /// "28.1 hashes a second on 6 threads (96 hashes)"
    std::string text() const;
};

/// Measured on the first call, with a bounded number of hashes, and the same from then on. Throws std::runtime_error if
/// libsodium cannot start or a hash fails.
const HashRate& libsodiumRate();
