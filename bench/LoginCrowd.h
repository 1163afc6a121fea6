// Many password logins for new accounts, sent at once and driven by one poll loop on the calling thread, and what their
// answers came to.
#pragma once

#include "Exchange.h"

#include <poll.h>

#include <memory>
#include <string>
#include <vector>

class LoginCrowd {
public:
    /// The answers sorted out by what they mean for the login.
    struct Tally {
        /// HTTP 200 with a login reply that accepts.
        int accepted = 0;
        /// HTTP 503: the server is too busy to take it.
        int busy = 0;
        /// HTTP 500.
        int failed = 0;
        /// Any other status, or a 200 that does not accept.
        int otherwise = 0;
        /// Closed before a whole answer, or never connected.
        int cut = 0;
        int reset = 0;
        int late = 0;
        /// Closed by this side first.
        int abandoned = 0;
        /// From its sending to its answer.
        double slowestBusy = 0;
        Clock::time_point lastAcceptedAt;

        int answered() const { return accepted + busy + failed + otherwise; }
        /// "12 (cut 10, reset 2, late 0)"
        std::string unansweredText() const;
    };

    /// The logins' identities are `prefix` with a number.
    LoginCrowd(int port, int count, const std::string& prefix);

    /// Connects them all; each request goes as soon as its connection is made.
    void start();
    Clock::time_point startedAt() const { return m_startedAt; }
    /// Drives them until all are done or until `until`; true if all are done.
    bool driveUntil(Clock::time_point until);
    /// Ends those still waiting as not answered in time.
    void giveUp();
    /// Closes the connections of those still waiting, as clients that have gone.
    void abandon();

    int size() const { return static_cast<int>(m_logins.size()); }
    const std::string& identity(int index) const { return m_identities[static_cast<std::size_t>(index)]; }
    const Answer& answer(int index) const { return m_logins[static_cast<std::size_t>(index)]->answer(); }
    bool isAccepted(int index) const;
    /// What one login came to: "accepted in 0.120 s", "HTTP 503 in 0.002 s", "reset"...
    std::string describe(int index) const;
    Tally tally() const;

private:
    std::vector<std::string> m_identities;
    std::vector<std::unique_ptr<Exchange>> m_logins;
    Clock::time_point m_startedAt;
    std::vector<pollfd> m_waiting;
    std::vector<Exchange*> m_owners;
};
