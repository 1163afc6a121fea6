#include "server/PasswordWorkers.h"

#include <algorithm>

namespace server {

PasswordWorkers::PasswordWorkers(std::size_t workers, std::size_t waitingPerWorker,
                                 std::chrono::milliseconds idleRelease)
    : m_capacity(workers * waitingPerWorker), m_idleRelease(idleRelease)
{
    m_threads.reserve(workers);
    for (std::size_t worker = 0; worker < workers; ++worker) {
        m_threads.emplace_back([this] { work(); });
    }
}

PasswordWorkers::~PasswordWorkers()
{
    join();
}

bool PasswordWorkers::offer(Job job)
{
    std::vector<Job> unawaited;
    bool isTaken = false;
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_isStopping) {
            if (m_waiting.size() >= m_capacity) {
                takeOutUnawaited(unawaited);
            }
            if (m_waiting.size() < m_capacity) {
                m_waiting.push_back(std::move(job));
                isTaken = true;
            }
        }
    }
    if (isTaken) {
        m_changed.notify_one();
    }
    for (Job& dropped : unawaited) {
        dropped.drop();
    }
    return isTaken;
}

void PasswordWorkers::stop()
{
    std::deque<Job> waiting;
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
        waiting.swap(m_waiting);
    }
    m_changed.notify_all();
    for (Job& dropped : waiting) {
        dropped.drop();
    }
}

void PasswordWorkers::join()
{
    stop();
    for (std::thread& thread : m_threads) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void PasswordWorkers::takeOutUnawaited(std::vector<Job>& unawaited)
{
    const auto kept =
        std::stable_partition(m_waiting.begin(), m_waiting.end(), [](const Job& job) { return job.isAwaited(); });
    std::move(kept, m_waiting.end(), std::back_inserter(unawaited));
    m_waiting.erase(kept, m_waiting.end());
}

void PasswordWorkers::work()
{
    HashMemory memory;
    std::unique_lock lock(m_mutex);
    for (;;) {
        const bool isWoken =
            m_changed.wait_for(lock, m_idleRelease, [this] { return m_isStopping || !m_waiting.empty(); });
        if (!isWoken) {
            // Long without work: the memory goes back, and comes again with the next hash.
            lock.unlock();
            memory.release();
            lock.lock();
            continue;
        }
        if (m_waiting.empty()) {
            return;
        }
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        if (job.isAwaited()) {
            job.run(memory);
        } else {
            job.drop();
        }
        // What the job holds goes before the lock is taken again.
        job = {};
        lock.lock();
    }
}

} // namespace server
