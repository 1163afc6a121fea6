// The working memory of password hashes on one thread. Mapping, filling and unmapping 64 MiB for every hash takes the
// process's memory-map lock each time, and every thread whose heap grows or shrinks meanwhile waits behind it; this
// keeps the memory of the last hash, touched once, for the next.
#pragma once

#include <cstddef>
#include <cstdint>

namespace server {

class HashMemory {
public:
    HashMemory() = default;
    ~HashMemory() { release(); }
    HashMemory(const HashMemory&) = delete;
    HashMemory& operator=(const HashMemory&) = delete;

    /// At least `bytes`, page-aligned and already in memory: what the last call gave, if that is large enough. None
    /// if the system has no room for it.
    std::uint8_t* take(std::size_t bytes);
    /// Gives the memory back to the system.
    void release();

    bool isHeld() const { return m_bytes != nullptr; }

private:
    std::uint8_t* m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace server
