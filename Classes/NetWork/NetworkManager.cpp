/*
 * Turns a protobuf message into an HTTP POST and the answer into a buffer for ProtocolManager.
 * Each post carries its own copy of the request, so a failed one can be handed on and sent again
 * unchanged. A reply is framed anew, with a length between id and payload, and
 * parseProtocolFromRecvMessage() reads that frame while the answered request is still on record.
 */
#include "NetWork/NetworkManager.h"

#include "NetWork/ByteBuffer.h"
#include "ProtocolSystem/ProtocolManager.h"
#include "app/UserInfo.h"
#include "engine/Engine.h"

#include <google/protobuf/message_lite.h>

namespace {

constexpr int TimeoutSeconds = 60;
constexpr std::size_t IdBytes = 4;

/// By the HTTP client's failure code.
constexpr std::pair<int, const char*> FailureLines[] = {
    {1, "no network connect!!!"}, {6, "server exception"}, {7, "connect error!!!"},
    {27, "out of memory!!!"},     {28, "time out!!!"},
};

} // namespace

NetworkManager* NetworkManager::getInstance()
{
    static NetworkManager instance;
    return &instance;
}

void NetworkManager::sendMessageToServer(int msgId, const google::protobuf::MessageLite& message)
{
    if (m_serverUrl.empty()) {
        engine::log("server url is null!!!");
        return;
    }
    ByteBuffer* body = ByteBuffer::create();
    body->writeInt(msgId);
    if (MessageId::isLogicRequest(msgId)) {
        writeSessionHeader(*body);
    }
    // A message without any set field may serialize to nothing; the write is then dropped and the
    // body ends after the header.
    body->writeString(message.SerializeAsString());

    post({m_serverUrl, std::string(body->data(), body->data() + body->length()), TimeoutSeconds, TimeoutSeconds});
    engine::log("======send message msgId:%d ==========", msgId);
}

void NetworkManager::writeSessionHeader(ByteBuffer& body)
{
    const ProtocolManager* session = ProtocolManager::sharedProtocolManager();
    body.writeInt(UserInfo::getInstance()->m_userId);
    // Unsigned arithmetic, so it wraps around instead of overflowing. With a multiplier of 7 and a
    // token of 100 the first request gives 107, the next 114.
    body.writeUInt(++m_requestCounter * m_checkMultiplier + static_cast<std::uint32_t>(session->m_token));
    body.writeInt(session->m_serverRandom);
}

void NetworkManager::onReSendMessage(const engine::HttpRequest& request)
{
    post(request);
}

void NetworkManager::post(const engine::HttpRequest& request)
{
    // The callback holds a copy because the caller's request may be gone by then;
    // m_answeredRequest points to this copy during the dispatch.
    engine::http().post(request,
                        [this, request](const engine::HttpResponse& response) { onHandleMessage(request, response); });
}

void NetworkManager::onHandleMessage(const engine::HttpRequest& request, const engine::HttpResponse& response)
{
    // substr() would throw on a body shorter than the id, so such a reply is handled as a failure
    // even after a successful transfer.
    if (response.succeeded() && response.body.size() >= IdBytes) {
        dispatchMessageToLocal(request, response.body);
        return;
    }
    for (const auto& [code, line] : FailureLines) {
        if (code == response.failureCode) {
            engine::log("%s", line);
        }
    }
    ProtocolManager::sharedProtocolManager()->onExceptionCode(response.failureCode, request);
}

void NetworkManager::dispatchMessageToLocal(const engine::HttpRequest& request, const std::string& body)
{
    const std::string_view payload = std::string_view(body).substr(IdBytes);
    ByteBuffer* buffer = ByteBuffer::create(body.data(), IdBytes);
    // A reply of 10 bytes becomes 4 of id, a length of 6 and the 6 bytes of payload.
    buffer->writeUInt(static_cast<std::uint32_t>(payload.size()));
    if (!payload.empty()) {
        buffer->writeString(payload);
    }
    m_answeredRequest = &request;
    ProtocolManager::sharedProtocolManager()->onDistributionProtocol(buffer);
    // From here on a failed parse has no request to report and is only logged.
    m_answeredRequest = nullptr;
}

bool NetworkManager::parseProtocolFromRecvMessage(google::protobuf::MessageLite& message, ByteBuffer* buffer)
{
    // A partial parse, because an empty payload is a valid reply although it lacks the required id.
    const std::uint32_t length = buffer->readUInt();
    // The length is checked before the pointer is used. The reader is left at the first byte of
    // the payload.
    if (length <= buffer->getReadableSize() &&
        message.ParsePartialFromArray(buffer->data() + buffer->getReaderIndex(), static_cast<int>(length))) {
        return true;
    }
    engine::log("malformed %s", message.GetTypeName().c_str());
    if (m_answeredRequest) {
        ProtocolManager::sharedProtocolManager()->onExceptionCode(0, *m_answeredRequest);
    }
    return false;
}
