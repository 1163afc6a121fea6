/*
 * Records each posted request, decides its answer at once and hands the reply to the main thread
 * for a later frame. A network that is down comes first, then a chance fault, then the oldest
 * interference queued for the id, and last the server. Held replies wait in a list of their own
 * and go through the same delivery when released.
 */
#include "support/TestNetwork.h"

#include "app/MessageId.h"
#include "engine/Services.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using engine::HttpResponse;

namespace {

// Logic requests carry this many bytes between the id and the message.
constexpr std::size_t SessionHeaderSize = 12;

HttpResponse noAnswer()
{
    return {.error = "the test made this request fail"};
}

} // namespace

void TestNetwork::post(engine::HttpRequest request, Completion completion)
{
    int id = 0;
    // The id is read high byte first: 0, 0, 3, 233 gives 3 * 256 + 233 = 1001. Without the cast, a
    // byte from 128 up could be negative and overwrite the higher bits.
    for (const char byte : request.body.substr(0, IdSize)) {
        id = id << 8 | static_cast<unsigned char>(byte);
    }
    const std::size_t headerSize = IdSize + (MessageId::isLogicRequest(id) ? SessionHeaderSize : 0);
    m_sent.push_back({id, request.url, request.body, request.body.substr(headerSize)});
    HttpResponse response = answer(m_sent.back());
    // answer() must have run by now, as chanceFault sets the delay in it. Taking the delay out
    // with exchange keeps the next reply on time.
    deliver([completion = std::move(completion), response = std::move(response)] { completion(response); },
            std::exchange(m_nextDelayFrames, 0));
}

std::vector<int> TestNetwork::sentIds() const
{
    std::vector<int> ids;
    std::ranges::transform(m_sent, std::back_inserter(ids), &SentRequest::id);
    return ids;
}

int TestNetwork::countSent(int id) const
{
    return static_cast<int>(std::ranges::count(m_sent, id, &SentRequest::id));
}

void TestNetwork::failNext(int id)
{
    m_interferences[id].emplace_back([](const SentRequest&) { return noAnswer(); });
}

void TestNetwork::loseNextReply(int id)
{
    m_interferences[id].emplace_back([this](const SentRequest& request) {
        askServer(request);
        return noAnswer();
    });
}

void TestNetwork::replaceNextReply(int id, std::string body)
{
    m_interferences[id].emplace_back([body = std::move(body)](const SentRequest&) {
        return HttpResponse{server::Status::Ok, body};
    });
}

void TestNetwork::failNowAndThen(int every, std::uint32_t seed)
{
    m_faultEvery = every;
    m_faultRandom.seed(seed);
}

std::optional<HttpResponse> TestNetwork::chanceFault(const SentRequest& request)
{
    enum Fault { Refused, ReplyLost, ReplyLate, FaultCount };
    constexpr int MostFramesLate = 300;
    // With `every` at 4, one draw in four is a 1 and goes wrong. Zero or less is sorted out first,
    // since the distribution needs an upper bound of at least 1.
    if (m_faultEvery <= 0 || std::uniform_int_distribution(1, m_faultEvery)(m_faultRandom) != 1) {
        return std::nullopt;
    }
    switch (std::uniform_int_distribution(0, FaultCount - 1)(m_faultRandom)) {
    case Refused: return noAnswer();
    case ReplyLost: askServer(request); return noAnswer();
    // A late reply is no answer in itself: the request goes on to the interferences and the
    // server, and only its delivery waits.
    default: m_nextDelayFrames = std::uniform_int_distribution(1, MostFramesLate)(m_faultRandom); return std::nullopt;
    }
}

void TestNetwork::releaseReplies()
{
    // Cleared before the loop, or deliver() would put each reply back among the held ones.
    m_isHolding = false;
    for (auto& reply : std::exchange(m_held, {})) {
        deliver(std::move(reply));
    }
}

std::string TestNetwork::idBytes(int id)
{
    return {static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
            static_cast<char>(id)};
}

const std::string& TestNetwork::lastPayload(int id) const
{
    const auto found = std::ranges::find(m_sent.rbegin(), m_sent.rend(), id, &SentRequest::id);
    if (found == m_sent.rend()) {
        throw std::runtime_error("request " + std::to_string(id) + " was not sent");
    }
    return found->payload;
}

HttpResponse TestNetwork::answer(const SentRequest& request)
{
    if (isDown) {
        return noAnswer();
    }
    // A fault drawn here leaves the queue below untouched, so a planned interference waits for the
    // next request with its id.
    if (auto fault = chanceFault(request)) {
        return *std::move(fault);
    }
    auto& waiting = m_interferences[request.id];
    if (waiting.empty()) {
        return askServer(request);
    }
    const auto interfere = std::move(waiting.front());
    waiting.pop_front();
    return interfere(request);
}

HttpResponse TestNetwork::askServer(const SentRequest& request)
{
    auto [status, body] = m_server.handle(request.body);
    if (status != server::Status::Ok && !allowsRejections) {
        ADD_FAILURE() << "the server rejected request " << request.id << " with status " << status;
    }
    return {status, std::move(body)};
}

void TestNetwork::deliver(std::function<void()> reply, int frames)
{
    // Asked again at each step of a delay, so a late reply can still be held on its way. Its
    // remaining frames are then dropped.
    if (m_isHolding) {
        m_held.push_back(std::move(reply));
        return;
    }
    ++m_onTheirWay;
    engine::runOnMainThread([this, reply = std::move(reply), frames]() mutable {
        // The count falls before the reply runs or is queued anew. With `frames` at 2 the reply is
        // queued three times in all, and each round counts it again.
        --m_onTheirWay;
        if (frames > 0) {
            deliver(std::move(reply), frames - 1);
        } else {
            reply();
        }
    });
}
