#pragma once

#include "app/MessageId.h"

#include <functional>
#include <initializer_list>
#include <map>

class ByteBuffer;

namespace google::protobuf {
class MessageLite;
}

/// The base of every protocol service. A service is a singleton that names, in its constructor, the handler of each
/// of its replies; its header need only declare the message classes.
///
///     HeartSystem::HeartSystem()
///     {
///         onReply(MessageId::BuyStaminaReply, &HeartSystem::onBuyReply);
///         markQuiet({MessageId::CheckStaminaGiftRequest});
///     }
///
///     void HeartSystem::sendBuyHeartRequest()
///     {
///         send(MessageId::BuyStaminaRequest, Logicheartbuyheartrequest());
///     }
class BaseSystem {
public:
    BaseSystem(const BaseSystem&) = delete;
    BaseSystem& operator=(const BaseSystem&) = delete;
    virtual ~BaseSystem() = default;

    /// Runs the handler of the reply; the buffer's reader is just past the id.
    virtual void onReceiveMessage(int msgId, ByteBuffer* buffer);
    virtual void sendMessageToServer(int msgId, const google::protobuf::MessageLite& message);

protected:
    BaseSystem() = default;

    /// Routes a reply to a member function. A reply that does not parse never reaches it, and counts as a failed
    /// request.
    template <class Service, class Reply>
    void onReply(int msgId, void (Service::*handler)(const Reply&))
    {
        route(msgId, [this, handler](ByteBuffer* buffer) {
            if (Reply reply; parse(reply, buffer)) {
                (static_cast<Service*>(this)->*handler)(reply);
            }
        });
    }

    /// These requests show no wait overlay, and their failures are ignored.
    void markQuiet(std::initializer_list<int> requestIds);

    /// Fills in `msgId` and the player's `userId`, and sends a request to the logic server.
    template <class Request>
    void send(int msgId, Request request)
    {
        request.set_msgid(msgId);
        request.set_userid(userId());
        sendMessageToServer(msgId, request);
    }

private:
    using Handler = std::function<void(ByteBuffer*)>;

    void route(int msgId, Handler handler);
    static bool parse(google::protobuf::MessageLite& reply, ByteBuffer* buffer);
    static int userId();

    std::map<int, Handler> m_handlers;
};
