// A player's side of the wire as docs/protocol.md frames it: the login bodies, and a session that numbers its requests.
#pragma once

#include "Exchange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class WireSession {
public:
    /// A login that makes a new guest account.
    static std::string guestLogin();
    /// A password login with an app store identity, which makes the account if it is new.
    static std::string passwordLogin(const std::string& identity, const std::string& password);
    /// The login's state from its answer, 0 when accepted; nothing if the answer is not a login reply.
    static std::optional<int> loginState(const Answer& answer);

    /// The session that an accepted login opened.
    static std::optional<WireSession> open(const Answer& answer);

    /// A small request of the session, the stamina figures, with the next counter.
    std::string nextRequest();
    /// Whether the answer is the reply to such a request.
    static bool isReply(const Answer& answer);

    /// A session's answers sorted out: how long each reply took, how many failed, and one still awaited at the cap.
    struct Tally {
        std::vector<double> replySeconds;
        int failed = 0;
        const Answer* late = nullptr;
    };
    /// Of the answers that `isCounted`, or of all.
    static Tally tally(const std::vector<Answer>& answers, const std::function<bool(const Answer&)>& isCounted = {});

private:
    int m_id = 0;
    std::int32_t m_token = 0;
    std::int32_t m_random = 0;
    std::uint32_t m_counter = 0;
};
