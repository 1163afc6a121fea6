// A thread that does jobs in order. Nobody waits for it: when the Worker goes, the jobs not yet begun are dropped and
// the one in hand ends by itself, so a job must own everything that it uses.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void add(std::function<void()> job);

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace engine
