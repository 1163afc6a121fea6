// Password hashes on memory that is kept from one to the next, and the workers that make them for the HTTP layer.
#include "server/AddressSpaceLimit.h"
#include "server/PasswordWorkers.h"
#include "server/Secrets.h"
#include "support/ChildProgram.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <atomic>
#include <future>
#include <mutex>

using namespace server;
using namespace std::chrono_literals;

namespace {

// The tests below also call libsodium directly, so whatever `startSecrets` sets up has to be in
// place before their bodies run. gtest builds a fresh fixture for each test, which means it is
// called again in the same process.
class PasswordHashes : public testing::Test {
protected:
    PasswordHashes() { startSecrets(); }
};

TEST_F(PasswordHashes, AreLibsodiumsOwnBothWays)
{
    // Checks compatibility in both directions at each cost: libsodium verifies a hash made here,
    // then `passwordMatches` verifies one that libsodium made.
    for (const HashCost cost : {HashCost::Interactive, HashCost::Minimal}) {
        HashMemory memory;
        const std::string ours = hashPassword("correct horse", cost, memory);
        // The prefix carries the parameters a later check reads back. `m` counts kibibytes, so
        // 65536 is 64 MiB and 8 is 8 KiB; a change of cost shows here first.
        EXPECT_TRUE(ours.starts_with(cost == HashCost::Interactive ? "$argon2id$v=19$m=65536,t=2,p=1$"
                                                                   : "$argon2id$v=19$m=8,t=1,p=1$"))
            << ours;
        // 13 is the length of the password without its terminating zero, as 14 is for "battery
        // staple" below. The second check differs in the last letter only.
        EXPECT_EQ(crypto_pwhash_str_verify(ours.c_str(), "correct horse", 13), 0);
        EXPECT_NE(crypto_pwhash_str_verify(ours.c_str(), "correct horsf", 13), 0);
        // The same memory serves the next hash, and hashes differ by their salt.
        EXPECT_NE(hashPassword("correct horse", cost, memory), ours);

        // The size includes the terminating zero, so the filled array can be passed on as a C
        // string.
        std::array<char, crypto_pwhash_STRBYTES> theirs{};
        const bool isMinimal = cost == HashCost::Minimal;
        ASSERT_EQ(crypto_pwhash_str(theirs.data(), "battery staple", 14,
                                    isMinimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                    isMinimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE),
                  0);
        EXPECT_TRUE(passwordMatches("battery staple", theirs.data(), memory));
        // A password cut short by one letter and an empty one have to fail like any other wrong
        // one.
        EXPECT_FALSE(passwordMatches("battery stapl", theirs.data(), memory));
        EXPECT_FALSE(passwordMatches("", theirs.data(), memory));
    }
}

TEST_F(PasswordHashes, AHashThatCannotBeReadMatchesNoPassword)
{
    // The broken variants are cut from a real hash, so that each fails for one reason: a tail that
    // is not base64, no hash part, another algorithm's name, another version, or one character too
    // many. They must give false, not throw, unlike a check that lacks memory.
    const std::string good = hashPassword("pw", HashCost::Minimal);
    for (const std::string& bad : {std::string(), std::string("pw"), good.substr(0, good.size() - 3) + "!!!",
                                   good.substr(0, good.rfind('$')), "$scrypt" + good.substr(good.find('$', 1)),
                                   std::string(good).replace(good.find("v=19"), 4, "v=16"), good + "$"}) {
        EXPECT_FALSE(passwordMatches("pw", bad)) << bad;
    }
}

TEST_F(PasswordHashes, WithoutMemoryNeitherAHashNorACheckDecidesAnything)
{
    // Made before the limit is set, because under it this hash would throw as well.
    const std::string stored = hashPassword("pw", HashCost::Interactive);
    HashMemory memory;
    {
        const AddressSpaceLimit limit(LessThanAHash);
        EXPECT_THROW(hashPassword("pw", HashCost::Interactive, memory), NoHashMemory);
        // Not a wrong password: the check could not run.
        EXPECT_THROW(passwordMatches("pw", stored, memory), NoHashMemory);
    }
    // This check must come before the second limit: it runs with room to spare and leaves `memory`
    // holding a block large enough for the last check.
    EXPECT_TRUE(passwordMatches("pw", stored, memory));
    // Memory that is already held serves under the same limit.
    const AddressSpaceLimit limit(LessThanAHash);
    EXPECT_TRUE(passwordMatches("pw", stored, memory));
}

/// Jobs that say what became of them, and one that holds its worker until it is let go.
class Jobs {
public:
    // Without a flag the job counts as awaited for good. The flag is shared so that a test can
    // clear it while the job is already queued. The callbacks keep a pointer to this object, so it
    // has to outlive the workers; the tests declare `jobs` first for that reason.
    PasswordWorkers::Job job(const std::string& name, std::shared_ptr<std::atomic<bool>> isAwaited = nullptr)
    {
        return {.isAwaited = [isAwaited] { return !isAwaited || *isAwaited; },
                .run = [this, name](HashMemory&) { note("ran " + name); },
                .drop = [this, name] { note("dropped " + name); }};
    }
    /// Runs until `letGo`, once `started` has been set.
    PasswordWorkers::Job blocking()
    {
        // Good for one run per `Jobs` object: a promise can be set only once, and its future can
        // be fetched only once.
        return {.isAwaited = [] { return true; },
                .run =
                    [this](HashMemory&) {
                        m_started.set_value();
                        m_letGo.get_future().wait();
                        note("ran blocking");
                    },
                .drop = [this] { note("dropped blocking"); }};
    }
    // Returns when the worker has taken the blocking job off the queue. Offers made sooner could
    // find that job still in a waiting place, and the tests' counts of free places would be off by
    // one.
    void waitUntilStarted() { m_started.get_future().wait(); }
    void letGo() { m_letGo.set_value(); }

    std::vector<std::string> outcomes()
    {
        const std::scoped_lock lock(m_mutex);
        return m_outcomes;
    }

private:
    // Takes the lock because outcomes are noted on a worker's thread while the test's thread reads
    // them.
    void note(const std::string& outcome)
    {
        const std::scoped_lock lock(m_mutex);
        m_outcomes.push_back(outcome);
    }

    std::promise<void> m_started;
    std::promise<void> m_letGo;
    std::mutex m_mutex;
    std::vector<std::string> m_outcomes;
};

TEST(PasswordWorkers, AFullQueueTakesNothingMoreAndAStopDropsWhatWaitsButLetsTheRunningJobEnd)
{
    Jobs jobs;
    // One worker with two waiting places: the blocking job is running, "a" and "b" fill the
    // places, and "c" is refused. A refused job is neither run nor dropped, so "c" and "d" never
    // appear among the outcomes.
    PasswordWorkers workers(1, 2);
    ASSERT_TRUE(workers.offer(jobs.blocking()));
    jobs.waitUntilStarted();
    EXPECT_TRUE(workers.offer(jobs.job("a")));
    EXPECT_TRUE(workers.offer(jobs.job("b")));
    EXPECT_FALSE(workers.offer(jobs.job("c")));

    // Has to return while the blocking job is still held, with both waiting jobs already dropped.
    // If it waited for the running job, the test would hang here, as `letGo` comes later.
    workers.stop();
    EXPECT_EQ(jobs.outcomes(), (std::vector<std::string>{"dropped a", "dropped b"}));
    EXPECT_FALSE(workers.offer(jobs.job("d")));
    // Must precede `join`, which waits for the worker and so for this job.
    jobs.letGo();
    workers.join();
    EXPECT_EQ(jobs.outcomes(), (std::vector<std::string>{"dropped a", "dropped b", "ran blocking"}));
}

TEST(PasswordWorkers, AJobThatNobodyAwaitsAnyMoreIsDroppedAndMakesRoom)
{
    Jobs jobs;
    PasswordWorkers workers(1, 2);
    ASSERT_TRUE(workers.offer(jobs.blocking()));
    jobs.waitUntilStarted();
    const auto isAwaited = std::make_shared<std::atomic<bool>>(true);
    EXPECT_TRUE(workers.offer(jobs.job("left", isAwaited)));
    EXPECT_TRUE(workers.offer(jobs.job("staying")));
    EXPECT_FALSE(workers.offer(jobs.job("refused")));
    *isAwaited = false;
    // Both places were taken by "left" and "staying". With its flag cleared, "left" is dropped in
    // favour of "late", although the only worker is still held; hence "dropped left" comes before
    // "ran blocking".
    EXPECT_TRUE(workers.offer(jobs.job("late")));

    jobs.letGo();
    // The worker runs the remaining jobs on its own thread, so the test polls for four outcomes:
    // one drop and three runs.
    EXPECT_TRUE(eventually([&] { return jobs.outcomes().size() == 4; }));
    EXPECT_EQ(jobs.outcomes(), (std::vector<std::string>{"dropped left", "ran blocking", "ran staying", "ran late"}));
}

TEST(PasswordWorkers, TheWorkerThatHoldsMemoryIsCalledFirstAndGivesItBackWhenIdle)
{
    // The pause between the two jobs is one second. A release time of 10 s outlasts it and the
    // memory stays; 20 ms runs out well within it and the memory is gone. The case with four
    // workers shows that the second job goes to the worker that still holds memory, not to one of
    // the three others.
    const struct {
        std::size_t workers;
        std::chrono::milliseconds idleRelease;
        bool isKept;
    } cases[] = {{1, 10s, true}, {4, 10s, true}, {1, 20ms, false}};
    for (const auto& [workerCount, idleRelease, isKept] : cases) {
        PasswordWorkers workers(workerCount, 1, idleRelease);
        std::promise<const HashMemory*> first;
        std::promise<std::pair<const HashMemory*, bool>> second;
        ASSERT_TRUE(workers.offer({.isAwaited = [] { return true; },
                                   .run =
                                       [&](HashMemory& memory) {
                                           // Takes 1 MiB, so that there is something to keep. The
                                           // address of `memory` then stands for the worker and is
                                           // only compared, not read through.
                                           memory.take(1 << 20);
                                           first.set_value(&memory);
                                       },
                                   .drop = [] {}}));
        const HashMemory* used = first.get_future().get();
        // Time for the worker to rest, or to give its memory back.
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(workers.offer({.isAwaited = [] { return true; },
                                   .run =
                                       [&](HashMemory& memory) {
                                           // This job takes no memory itself, so `isHeld` tells
                                           // what was left from the first one.
                                           second.set_value({&memory, memory.isHeld()});
                                       },
                                   .drop = [] {}}));
        const auto [reused, isHeld] = second.get_future().get();
        EXPECT_EQ(isHeld, isKept) << workerCount << " workers, " << idleRelease.count() << " ms";
        if (isKept) {
            EXPECT_EQ(reused, used) << workerCount << " workers";
        }
    }
}

} // namespace
