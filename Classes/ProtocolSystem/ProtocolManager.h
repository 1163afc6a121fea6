#pragma once

#include "ProtocolSystem/BaseSystem.h"
#include "engine/io/HttpClient.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Stands between the services and the transport. It shows the wait overlay for a request, routes each reply to the
/// service that registered its id, turns a failure into the retry dialog, and logs in again after a long silence.
class ProtocolManager {
public:
    static ProtocolManager* sharedProtocolManager();

    /// The first registration of an id stays.
    void onRegisterProtocolSystem(int replyId, BaseSystem* service);
    /// Marks a request as quiet: no overlay, and its failure is ignored. The service may be null.
    void onRegisterNoNeedResopnseMession(int requestId, BaseSystem* service);
    bool isCreateLoading(int msgId) const { return !m_quietRequests.contains(msgId); }

    /// After more than ten idle minutes the request is dropped for a new login.
    void sendMessageToServer(int msgId, const google::protobuf::MessageLite& message);
    /// Sends the logout, with neither the idle check nor an overlay.
    void sendExitGameMessage();
    /// Sends again what the retry dialog offers.
    void onReSendMessage();
    void setNetWorkServerUrl(const std::string& url);

    // For the transport.
    void onDistributionProtocol(ByteBuffer* buffer);
    void onExceptionCode(int code, const engine::HttpRequest& request);

    static int getMsgIdFromRecvMessage(ByteBuffer* buffer);
    /// False for a malformed payload, which has then been treated as a failed request.
    bool parseProtocolFromRecvMessage(google::protobuf::MessageLite& message, ByteBuffer* buffer);

    // The session, from the validation or registration reply.
    int m_token = 0;
    int m_serverRandom = 0;

private:
    ProtocolManager() = default;

    std::map<int, BaseSystem*> m_routes;
    std::map<int, BaseSystem*> m_quietRequests;
    std::optional<int> m_lastSendTime;
    std::vector<engine::HttpRequest> m_retryRequests;
};
