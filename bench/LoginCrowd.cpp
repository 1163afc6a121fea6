#include "LoginCrowd.h"

#include "Figures.h"
#include "WireSession.h"

#include <algorithm>

namespace {

constexpr int HttpInternalError = 500;
constexpr int HttpUnavailable = 503;

} // namespace

LoginCrowd::LoginCrowd(int port, int count, const std::string& prefix)
{
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i + 1);
        m_identities.push_back(prefix + number);
        m_logins.push_back(
            std::make_unique<Exchange>(port, WireSession::passwordLogin(prefix + number, "pass" + number)));
    }
}

void LoginCrowd::start()
{
    m_startedAt = Clock::now();
    for (auto& login : m_logins) {
        login->start();
    }
}

bool LoginCrowd::driveUntil(Clock::time_point until)
{
    for (;;) {
        m_waiting.clear();
        m_owners.clear();
        for (auto& login : m_logins) {
            if (!login->isDone()) {
                m_waiting.push_back({.fd = login->socket(), .events = login->events(), .revents = 0});
                m_owners.push_back(login.get());
            }
        }
        if (m_waiting.empty()) {
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        poll(m_waiting.data(), m_waiting.size(), static_cast<int>(left) + 1);
        for (std::size_t i = 0; i < m_waiting.size(); ++i) {
            m_owners[i]->onReady(m_waiting[i].revents);
        }
    }
}

void LoginCrowd::giveUp()
{
    for (auto& login : m_logins) {
        login->giveUp();
    }
}

void LoginCrowd::abandon()
{
    for (auto& login : m_logins) {
        login->abandon();
    }
}

bool LoginCrowd::isAccepted(int index) const
{
    return answer(index).isOk() && WireSession::loginState(answer(index)) == 0;
}

std::string LoginCrowd::describe(int index) const
{
    const Answer& login = answer(index);
    const std::string after = " after " + seconds(login.seconds());
    switch (login.outcome) {
    case Answer::Outcome::Answered:
        if (isAccepted(index)) {
            return "accepted" + after;
        }
        if (const auto state = WireSession::loginState(login)) {
            return "refused with state " + std::to_string(*state) + after;
        }
        return "HTTP " + std::to_string(login.status) + after;
    case Answer::Outcome::Reset: return "reset" + after;
    case Answer::Outcome::Cut: return "cut" + after;
    case Answer::Outcome::Unreachable: return "no connection";
    case Answer::Outcome::Late: return "not answered within " + seconds(login.seconds());
    case Answer::Outcome::Abandoned: return "abandoned" + after;
    case Answer::Outcome::Pending: return "not sent";
    }
    return "unknown";
}

std::string LoginCrowd::Tally::unansweredText() const
{
    return std::to_string(cut + reset + late + abandoned) + " (cut " + std::to_string(cut) + ", reset " +
           std::to_string(reset) + ", late " + std::to_string(late) + ", abandoned " + std::to_string(abandoned) + ")";
}

LoginCrowd::Tally LoginCrowd::tally() const
{
    Tally tally;
    tally.lastAcceptedAt = m_startedAt;
    for (int i = 0; i < size(); ++i) {
        const Answer& login = answer(i);
        switch (login.outcome) {
        case Answer::Outcome::Answered:
            if (isAccepted(i)) {
                ++tally.accepted;
                tally.lastAcceptedAt = std::max(tally.lastAcceptedAt, login.endedAt);
            } else if (login.status == HttpUnavailable) {
                ++tally.busy;
                tally.slowestBusy = std::max(tally.slowestBusy, login.seconds());
            } else if (login.status == HttpInternalError) {
                ++tally.failed;
            } else {
                ++tally.otherwise;
            }
            break;
        case Answer::Outcome::Reset: ++tally.reset; break;
        case Answer::Outcome::Late: ++tally.late; break;
        case Answer::Outcome::Abandoned: ++tally.abandoned; break;
        default: ++tally.cut; break;
        }
    }
    return tally;
}
