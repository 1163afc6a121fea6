#include "HashRate.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// A few seconds' worth on a machine where a hash takes about a tenth of a second a thread.
constexpr int HashesPerThread = 16;
/// A slower machine stops sooner and counts what it made.
constexpr auto MeasureCap = std::chrono::seconds(20);
constexpr const char* Password = "a password of a usual length";

/// The hashing workers that the server starts.
int serverHashingThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2U, 6U));
}

HashRate measure()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
    HashRate rate{.threads = serverHashingThreads()};
    std::atomic<int> made = 0;
    std::atomic<bool> hasFailed = false;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> threads;
        threads.reserve(static_cast<std::size_t>(rate.threads));
        for (int i = 0; i < rate.threads; ++i) {
            threads.emplace_back([&] {
                std::array<char, crypto_pwhash_STRBYTES> hash{};
                for (int n = 0; n < HashesPerThread && Clock::now() - start < MeasureCap; ++n) {
                    if (crypto_pwhash_str(hash.data(), Password, std::char_traits<char>::length(Password),
                                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
                        hasFailed = true;
                        return;
                    }
                    ++made;
                }
            });
        }
    }
    const double taken = std::chrono::duration<double>(Clock::now() - start).count();
    if (hasFailed) {
        throw std::runtime_error("libsodium could not make a password hash");
    }
    rate.hashes = made;
    rate.perSecond = taken > 0 ? made / taken : 0;
    return rate;
}

} // namespace

std::string HashRate::text() const
{
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%.1f hashes a second on %d threads (%d hashes)", perSecond, threads,
                  hashes);
    return text.data();
}

const HashRate& libsodiumRate()
{
    static const HashRate rate = measure();
    return rate;
}
