/*
 * Runs password jobs on a fixed set of threads, each with hash memory of its own. offer() puts a
 * job into the bounded queue and calls one idle worker, whose work() loop takes jobs from the
 * front. One mutex guards the queue, the idle list, the stop flag and each worker's isCalled,
 * while run and drop are called with it released.
 */
#include "server/PasswordWorkers.h"

#include <algorithm>

namespace server {

PasswordWorkers::PasswordWorkers(std::size_t workers, std::size_t waitingPerWorker,
                                 std::chrono::milliseconds idleRelease)
    : m_capacity(workers * waitingPerWorker), m_idleRelease(idleRelease)
{
    m_workers.reserve(workers);
    for (std::size_t index = 0; index < workers; ++index) {
        // The thread keeps a reference to its Worker, which stays at one address on the heap.
        Worker& worker = *m_workers.emplace_back(std::make_unique<Worker>());
        worker.thread = std::thread([this, &worker] { work(worker); });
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
                // Only a full queue is searched. This asks isAwaited under the lock, so that
                // callback must not call back into this object.
                takeOutUnawaited(unawaited);
            }
            if (m_waiting.size() < m_capacity) {
                m_waiting.push_back(std::move(job));
                isTaken = true;
            }
            // With nobody idle the job is not lost: a busy worker looks at the queue again before
            // it rests.
            if (isTaken && !m_idle.empty()) {
                Worker* called = m_idle.back();
                m_idle.pop_back();
                called->isCalled = true;
                called->wakeUp.notify_one();
            }
        }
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
        // Each worker waits on a condition variable of its own, so each needs its own notice.
        for (const auto& worker : m_workers) {
            worker->wakeUp.notify_one();
        }
    }
    for (Job& dropped : waiting) {
        dropped.drop();
    }
}

void PasswordWorkers::join()
{
    // A repeated stop finds the queue empty, so join() may be called before the destructor calls
    // it again.
    stop();
    for (const auto& worker : m_workers) {
        if (worker->thread.joinable()) {
            worker->thread.join();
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

void PasswordWorkers::rest(Worker& worker)
{
    worker.isCalled = false;
    if (worker.memory.isHeld()) {
        m_idle.push_back(&worker);
    } else {
        m_idle.push_front(&worker);
    }
}

bool PasswordWorkers::waitForWork(Worker& worker, std::unique_lock<std::mutex>& lock)
{
    while (m_waiting.empty() && !m_isStopping) {
        rest(worker);
        const auto isWoken = [&] { return worker.isCalled || m_isStopping; };
        if (worker.memory.isHeld() && !worker.wakeUp.wait_for(lock, m_idleRelease, isWoken)) {
            // Long without work: the memory goes back, and is taken again by the next hash.
            std::erase(m_idle, &worker);
            // Already off the idle list, this worker cannot be called while unlocked; a job that
            // arrives meanwhile is seen by the loop's condition.
            lock.unlock();
            worker.memory.release();
            lock.lock();
            continue;
        }
        // Returns at once after a successful timed wait; a worker without memory waits here
        // without limit.
        worker.wakeUp.wait(lock, isWoken);
        // Called, but another may have taken the job first: then it rests again.
    }
    // offer() has removed a worker that it called, but one woken by the stop is still listed.
    std::erase(m_idle, &worker);
    return !m_waiting.empty();
}

void PasswordWorkers::work(Worker& worker)
{
    std::unique_lock lock(m_mutex);
    while (waitForWork(worker, lock)) {
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        if (job.isAwaited()) {
            job.run(worker.memory);
        } else {
            job.drop();
        }
        // What the job holds goes before the lock is taken again.
        job = {};
        lock.lock();
    }
}

} // namespace server
