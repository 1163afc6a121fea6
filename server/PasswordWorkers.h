// The threads that hash and check the passwords of logins that come over HTTP. Each keeps the memory of one hash for
// the next and gives it back after a while without work; the worker that was busy last is woken first, so that as few
// as are needed hold memory. Logins wait for them in a queue of bounded length, and one whose client has gone by its
// turn is dropped without being worked out.
#pragma once

#include "server/HashMemory.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class PasswordWorkers {
public:
    struct Job {
        /// Whether anyone still waits for it. Asked on any thread.
        std::function<bool()> isAwaited;
        /// Runs on a worker, with that worker's memory.
        std::function<void(HashMemory&)> run;
        /// Called instead of `run` for a job that will not run: nobody awaited it, or the workers stopped first.
        std::function<void()> drop;
    };

    static constexpr std::chrono::seconds DefaultIdleRelease{30};

    /// At most `waitingPerWorker` jobs for each of the `workers` wait for their turn.
    PasswordWorkers(std::size_t workers, std::size_t waitingPerWorker,
                    std::chrono::milliseconds idleRelease = DefaultIdleRelease);
    /// Stops, and waits for the jobs that are running.
    ~PasswordWorkers();
    PasswordWorkers(const PasswordWorkers&) = delete;
    PasswordWorkers& operator=(const PasswordWorkers&) = delete;

    /// False, and the job is not taken, when the queue is full or the workers have stopped.
    bool offer(Job job);
    /// Takes no more jobs and drops those that wait. The running ones go on.
    void stop();
    /// Stops, and waits for the running jobs to end.
    void join();

private:
    struct Worker {
        std::condition_variable wakeUp;
        /// Set by whoever wakes it for a job.
        bool isCalled = false;
        HashMemory memory;
        std::thread thread;
    };

    void work(Worker& worker);
    /// Waits for a job or the stop. False once stopped with nothing left to do. Under the lock.
    bool waitForWork(Worker& worker, std::unique_lock<std::mutex>& lock);
    /// Puts the worker among the idle ones: last if it holds memory, so that it is called first. Under the lock.
    void rest(Worker& worker);
    /// Takes out the jobs that nobody awaits any more. Under the lock.
    void takeOutUnawaited(std::vector<Job>& unawaited);

    std::size_t m_capacity;
    std::chrono::milliseconds m_idleRelease;
    std::mutex m_mutex;
    std::deque<Job> m_waiting;
    bool m_isStopping = false;
    std::vector<std::unique_ptr<Worker>> m_workers;
    /// Those without memory first, then those with it, the one that was busy last at the end.
    std::deque<Worker*> m_idle;
};

} // namespace server
