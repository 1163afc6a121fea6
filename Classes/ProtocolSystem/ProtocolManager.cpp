/*
 * Passes requests to the transport and replies back to the services, with the message id as the
 * key in both directions. A reply is routed by the id at its head. A failed request that is not
 * quiet is kept for the retry dialog, and onReSendMessage sends it again. The wait overlay is
 * shared state: whether it is up decides how a failure is handled.
 */
#include "ProtocolSystem/ProtocolManager.h"

#include "NetWork/ByteBuffer.h"
#include "NetWork/NetworkManager.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/ConfirmLayer.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/UserInfo.h"
#include "proto/logic_keepalive_logout_request.pb.h"

namespace {

constexpr int IdleLimitMs = 600000;
constexpr int RetryDialogZ = 5555558;

bool isRetryDialogOpen()
{
    // Other confirm dialogs use the same tag, so the message id has to be checked too.
    const auto* dialog = findPopup<ConfirmLayer>(PopupTag::Confirm);
    return dialog && dialog->messageId() == ConfirmId::RequestFailed;
}

} // namespace

ProtocolManager* ProtocolManager::sharedProtocolManager()
{
    static ProtocolManager instance;
    return &instance;
}

void ProtocolManager::onRegisterProtocolSystem(int replyId, BaseSystem* service)
{
    m_routes.emplace(replyId, service);
}

void ProtocolManager::onRegisterNoNeedResopnseMession(int requestId, BaseSystem* service)
{
    m_quietRequests.emplace(requestId, service);
}

void ProtocolManager::sendMessageToServer(int msgId, const google::protobuf::MessageLite& message)
{
    const bool wasIdle = m_lastSendTime && Global::millisecondsSince(*m_lastSendTime) > IdleLimitMs;
    // Stamped before the login starts; otherwise the login's own requests would count as idle and
    // start another login. The first request ever has no stamp and is never idle.
    m_lastSendTime = Global::millisecondNow();
    if (wasIdle && !runningSceneIs(SceneTag::Welcome)) {
        LoginSystem::getInstance()->againLogin();
        return;
    }
    NetworkManager::getInstance()->sendMessageToServer(msgId, message);
    if (isCreateLoading(msgId)) {
        showWaitOverlay();
    }
}

void ProtocolManager::sendExitGameMessage()
{
    Logickeepalivelogoutrequest request;
    request.set_msgid(MessageId::LogoutRequest);
    request.set_userid(UserInfo::getInstance()->m_userId);
    NetworkManager::getInstance()->sendMessageToServer(MessageId::LogoutRequest, request);
}

void ProtocolManager::onReSendMessage()
{
    for (const engine::HttpRequest& request : m_retryRequests) {
        // The overlay must be up again, or a second failure would not open the dialog.
        showWaitOverlay();
        NetworkManager::getInstance()->onReSendMessage(request);
    }
}

void ProtocolManager::setNetWorkServerUrl(const std::string& url)
{
    NetworkManager::getInstance()->setServerUrl(url);
}

void ProtocolManager::onDistributionProtocol(ByteBuffer* buffer)
{
    const int msgId = getMsgIdFromRecvMessage(buffer);
    engine::log("-------------------response msgID: %d ----------------------", msgId);
    // A reply whose id nobody registered is ignored.
    if (BaseSystem** service = findIn(m_routes, msgId)) {
        (*service)->onReceiveMessage(msgId, buffer);
    }
}

void ProtocolManager::onExceptionCode(int /*code*/, const engine::HttpRequest& request)
{
    if (!isCreateLoading(ByteBuffer::create(request.body.data(), request.body.size())->readInt())) {
        return;
    }
    if (findPopup(PopupTag::WaitOverlay)) {
        // The first failure replaces the old list and closes the overlay. A second one on the
        // welcome scene finds the dialog open and is appended, so both are sent again in the order
        // they failed.
        m_retryRequests = {request};
        removeWaitOverlay();
        showMessage(ConfirmId::RequestFailed, RetryDialogZ);
    } else if (runningSceneIs(SceneTag::Welcome) && isRetryDialogOpen()) {
        // The gold correction travels just ahead of a link of the login chain, which must not be lost behind it.
        m_retryRequests.push_back(request);
    }
}

int ProtocolManager::getMsgIdFromRecvMessage(ByteBuffer* buffer)
{
    return buffer->readInt();
}

bool ProtocolManager::parseProtocolFromRecvMessage(google::protobuf::MessageLite& message, ByteBuffer* buffer)
{
    return NetworkManager::getInstance()->parseProtocolFromRecvMessage(message, buffer);
}
