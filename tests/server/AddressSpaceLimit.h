// A test's way to leave its process without memory for what it does next.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstddef>
#include <fstream>
#include <string>

/// Less room than a password hash at the interactive cost needs.
inline constexpr std::size_t LessThanAHash = 16 << 20;

/// Lowers the limit of this process's address space to what it uses now and `room` more, for as long as it lives.
/// Every thread that runs meanwhile should have allocated before: a thread's first allocation reserves room for a heap
/// of its own, and one that falls between the reading of the size and the setting of the limit leaves no room at all.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(std::size_t room)
    {
        getrlimit(RLIMIT_AS, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = addressSpaceInUse() + room;
        EXPECT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_before); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    static std::size_t addressSpaceInUse()
    {
        std::ifstream status("/proc/self/status");
        std::string field;
        std::size_t kibibytes = 0;
        while (status >> field && field != "VmSize:") {
        }
        status >> kibibytes;
        return kibibytes * 1024;
    }

    rlimit m_before{};
};
