// The game's HTTP client in a test. It hands each request straight to the test's server and delivers the reply in the
// next frame, keeps a list of what was sent, and lets the test interfere. Ids are those of requests unless named so.
#pragma once

#include "engine/io/HttpClient.h"

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

class TestServer;

struct SentRequest {
    int id = 0;
    std::string url;
    /// All that was posted, and the message alone.
    std::string body;
    std::string payload;
};

class TestNetwork : public engine::HttpClient {
public:
    explicit TestNetwork(TestServer& server) : m_server(server) {}

    void post(engine::HttpRequest request, Completion completion) override;

    // What was sent, including what the test made fail

    const std::vector<SentRequest>& sent() const { return m_sent; }
    std::vector<int> sentIds() const;
    int countSent(int id) const;
    /// The message of the latest request with this id. Without one the test ends with a failure.
    template <class Request>
    Request lastSent(int id) const
    {
        Request request;
        request.ParsePartialFromString(lastPayload(id));
        return request;
    }
    void forgetSent() { m_sent.clear(); }

    // Each of these applies to one request with the id, and several apply in turn.

    /// The request never reaches the server.
    void failNext(int id);
    /// The server applies the request, but its reply is lost.
    void loseNextReply(int id);
    /// The server is not asked; the game gets these bytes, or this message under `replyId`.
    void replaceNextReply(int id, std::string body);
    template <class Reply>
    void replaceNextReply(int id, int replyId, Reply reply)
    {
        reply.set_msgid(replyId);
        replaceNextReply(id, idBytes(replyId) + reply.SerializeAsString());
    }
    /// The server answers, and `edit(Reply&)` changes the answer.
    template <class Reply, class Edit>
    void editNextReply(int id, Edit edit)
    {
        m_interferences[id].emplace_back([this, edit](const SentRequest& request) {
            engine::HttpResponse response = askServer(request);
            Reply reply;
            reply.ParseFromString(response.body.substr(IdSize));
            edit(reply);
            response.body = response.body.substr(0, IdSize) + reply.SerializeAsString();
            return response;
        });
    }

    /// The server goes on answering, but no reply arrives until they are released.
    void holdReplies() { m_isHolding = true; }
    void releaseReplies();
    /// No reply is on its way; held ones do not count.
    bool isIdle() const { return m_onTheirWay == 0; }

    /// Every request fails while this is set.
    bool isDown = false;
    /// From then on about one request in `every` goes wrong on its own: it never arrives, its reply is lost after the
    /// server applied it, or the reply comes some seconds late. Which ones is drawn from the seed, so that a run can be
    /// replayed.
    void failNowAndThen(int every, std::uint32_t seed);
    /// Unless this is set, a request that the server rejects fails the test.
    bool allowsRejections = false;

private:
    static constexpr std::size_t IdSize = 4;

    static std::string idBytes(int id);
    const std::string& lastPayload(int id) const;
    engine::HttpResponse answer(const SentRequest& request);
    engine::HttpResponse askServer(const SentRequest& request);
    /// After `frames` more frames than usual.
    void deliver(std::function<void()> reply, int frames = 0);
    std::optional<engine::HttpResponse> chanceFault(const SentRequest& request);

    TestServer& m_server;
    std::vector<SentRequest> m_sent;
    std::map<int, std::deque<std::function<engine::HttpResponse(const SentRequest&)>>> m_interferences;
    bool m_isHolding = false;
    std::vector<std::function<void()>> m_held;
    int m_onTheirWay = 0;
    int m_faultEvery = 0;
    int m_nextDelayFrames = 0;
    std::mt19937 m_faultRandom;
};
