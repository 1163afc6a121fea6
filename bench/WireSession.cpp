/*
 * Builds the request bodies that the benchmarks send and reads the answers. A login body is a
 * four-byte big-endian message id followed by a serialized protobuf message; a session's requests
 * put three more such words between the two. An accepted answer goes through open, which keeps the
 * id, token and random number that nextRequest writes into its requests, and tally sorts what
 * comes back.
 */
#include "WireSession.h"

#include "app/MessageId.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/logic_heart_heart_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "server/Server.h"

namespace {

constexpr int AppStoreChannel = 1;

// The casts keep the low eight bits of each shift, so 0x01020304 gives the bytes 01 02 03 04 on
// any host, zero bytes included.
std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The id that opens a body, or 0 if it is too short to hold one.
int messageIdOf(const std::string& body)
{
    if (body.size() < 4) {
        return 0;
    }
    std::uint32_t id = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the cast to unsigned char, a byte of 0x80 or above could be sign-extended over
        // the bytes already read.
        id = id << 8 | static_cast<unsigned char>(body[i]);
    }
    return static_cast<int>(id);
}

std::optional<Clientclientloginvalidateresponse> loginReply(const Answer& answer)
{
    Clientclientloginvalidateresponse reply;
    if (!answer.isOk() || messageIdOf(answer.body) != MessageId::ValidateReply ||
        !reply.ParseFromString(answer.body.substr(4))) {
        return std::nullopt;
    }
    return reply;
}

std::string loginBody(Loginclientloginvalidaterequest& request)
{
    request.set_msgid(MessageId::ValidateRequest);
    return bigEndian(MessageId::ValidateRequest) + request.SerializeAsString();
}

} // namespace

std::string WireSession::guestLogin()
{
    Loginclientloginvalidaterequest request;
    request.set_isuuid(true);
    return loginBody(request);
}

std::string WireSession::passwordLogin(const std::string& identity, const std::string& password)
{
    Loginclientloginvalidaterequest request;
    request.set_isuuid(false);
    request.set_channelid(AppStoreChannel);
    request.set_userid(identity);
    request.set_pwd(password);
    return loginBody(request);
}

std::optional<int> WireSession::loginState(const Answer& answer)
{
    const auto reply = loginReply(answer);
    return reply ? std::optional(reply->state()) : std::nullopt;
}

std::optional<WireSession> WireSession::open(const Answer& answer)
{
    const auto reply = loginReply(answer);
    if (!reply || reply->state() != 0) {
        return std::nullopt;
    }
    WireSession session;
    session.m_id = reply->qnid();
    session.m_token = reply->token();
    session.m_random = reply->serverrandom();
    return session;
}

std::string WireSession::nextRequest()
{
    // The counter is raised before use, so a session's first request carries the multiplier plus
    // the token. The arithmetic is unsigned because it may wrap, which is undefined for signed
    // integers.
    const std::uint32_t checkValue = ++m_counter * static_cast<std::uint32_t>(server::Server::DefaultCheckMultiplier) +
                                     static_cast<std::uint32_t>(m_token);
    Logicheartheartrequest request;
    request.set_msgid(MessageId::StaminaDataRequest);
    request.set_userid(m_id);
    return bigEndian(MessageId::StaminaDataRequest) + bigEndian(m_id) + bigEndian(checkValue) + bigEndian(m_random) +
           request.SerializeAsString();
}

bool WireSession::isReply(const Answer& answer)
{
    return answer.isOk() && messageIdOf(answer.body) == MessageId::StaminaDataReply;
}

WireSession::Tally WireSession::tally(const std::vector<Answer>& answers,
                                      const std::function<bool(const Answer&)>& isCounted)
{
    Tally tally;
    for (const Answer& answer : answers) {
        if (isCounted && !isCounted(answer)) {
            continue;
        }
        if (isReply(answer)) {
            tally.replySeconds.push_back(answer.seconds());
        } else if (answer.outcome == Answer::Outcome::Late) {
            // Points into the caller's vector, which must outlive the tally; of several late
            // answers the last is kept.
            tally.late = &answer;
        } else {
            ++tally.failed;
        }
    }
    return tally;
}
