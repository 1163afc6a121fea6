/*
 * Gathers messages in sets, so a repeated one is kept once, and spreads jobs over threads. The
 * workers draw indices from a shared atomic counter until it reaches the count. One mutex guards
 * both the messages and the progress.
 */
#include "bake/core/Report.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

namespace bake {

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kProgressInterval = std::chrono::seconds(2);
} // namespace

void Report::error(const std::string& message)
{
    const std::scoped_lock lock(m_mutex);
    m_errors.insert(message);
}

void Report::warning(const std::string& message)
{
    const std::scoped_lock lock(m_mutex);
    m_warnings.insert(message);
}

void Report::attempt(const std::string& place, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& failure) {
        error(place + ": " + failure.what());
    }
}

void Report::runJobs(const std::string& title, std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    auto lastShown = Clock::now();
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& failure) {
                error(failure.what());
            }
            // Taken only after error has released the same mutex, which cannot be locked twice by
            // one thread.
            const std::scoped_lock lock(m_mutex);
            ++done;
            if (Clock::now() - lastShown >= kProgressInterval) {
                lastShown = Clock::now();
                std::cout << title << ": " << done << " of " << count << std::endl;
            }
        }
    };
    // Declared last, so the threads are joined before the locals they refer to are destroyed. A
    // count of 0 starts none.
    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread(work);
    }
}

} // namespace bake
