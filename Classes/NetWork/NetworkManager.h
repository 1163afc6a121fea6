#pragma once

#include "engine/io/HttpClient.h"

#include <cstdint>
#include <string>

class ByteBuffer;

namespace google::protobuf {
class MessageLite;
}

/// The HTTP transport to the game server: one POST per request.
///
/// A request body is the big-endian message id, for the logic server the SessionHeader (user id, check value,
/// server random), then the message. A reply body is the id, then the message.
class NetworkManager {
public:
    static NetworkManager* getInstance();

    void setServerUrl(const std::string& url) { m_serverUrl = url; }
    void setCheckMultiplier(int multiplier) { m_checkMultiplier = static_cast<std::uint32_t>(multiplier); }

    void sendMessageToServer(int msgId, const google::protobuf::MessageLite& message);
    /// Sends the same bytes again, by which the server knows the request and applies it only once.
    void onReSendMessage(const engine::HttpRequest& request);

    /// Parses the length-prefixed payload at the buffer's reader. One that is malformed fails the request that it
    /// answers, and gives false.
    bool parseProtocolFromRecvMessage(google::protobuf::MessageLite& message, ByteBuffer* buffer);

private:
    NetworkManager() = default;

    void writeSessionHeader(ByteBuffer& body);
    void post(const engine::HttpRequest& request);
    void onHandleMessage(const engine::HttpRequest& request, const engine::HttpResponse& response);
    void dispatchMessageToLocal(const engine::HttpRequest& request, const std::string& body);

    std::string m_serverUrl;
    std::uint32_t m_checkMultiplier = 0;
    /// Requests to the logic server so far. It lasts through a re-login.
    std::uint32_t m_requestCounter = 0;
    /// The request whose reply is being dispatched.
    const engine::HttpRequest* m_answeredRequest = nullptr;
};
