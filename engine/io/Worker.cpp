#include "engine/io/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct Worker::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool closed = false;

    /// Empty once the queue is closed.
    std::function<void()> waitForJob()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return closed || !jobs.empty(); });
        if (closed) {
            return {};
        }
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }
};

Worker::Worker() : m_queue(std::make_shared<Queue>())
{
    std::thread([queue = m_queue] {
        while (const auto job = queue->waitForJob()) {
            job();
        }
    }).detach();
}

Worker::~Worker()
{
    const std::lock_guard lock(m_queue->mutex);
    m_queue->closed = true;
    m_queue->changed.notify_one();
}

void Worker::add(std::function<void()> job)
{
    const std::lock_guard lock(m_queue->mutex);
    m_queue->jobs.push_back(std::move(job));
    m_queue->changed.notify_one();
}

} // namespace engine
