/*
 * Links a service to ProtocolManager: route() stores a handler by reply id and registers the
 * service for that id, and onReceiveMessage() finds the handler again when the reply is passed in.
 */
#include "ProtocolSystem/BaseSystem.h"

#include "ProtocolSystem/ProtocolManager.h"
#include "app/MapLookup.h"
#include "app/UserInfo.h"

void BaseSystem::onReceiveMessage(int msgId, ByteBuffer* buffer)
{
    // A reply without a handler is ignored.
    if (const Handler* handler = findIn(m_handlers, msgId)) {
        (*handler)(buffer);
    }
}

void BaseSystem::sendMessageToServer(int msgId, const google::protobuf::MessageLite& message)
{
    ProtocolManager::sharedProtocolManager()->sendMessageToServer(msgId, message);
}

void BaseSystem::markQuiet(std::initializer_list<int> requestIds)
{
    for (const int msgId : requestIds) {
        ProtocolManager::sharedProtocolManager()->onRegisterNoNeedResopnseMession(msgId, this);
    }
}

void BaseSystem::route(int msgId, Handler handler)
{
    // emplace() keeps the first handler if an id is routed twice.
    m_handlers.emplace(msgId, std::move(handler));
    ProtocolManager::sharedProtocolManager()->onRegisterProtocolSystem(msgId, this);
}

bool BaseSystem::parse(google::protobuf::MessageLite& reply, ByteBuffer* buffer)
{
    return ProtocolManager::sharedProtocolManager()->parseProtocolFromRecvMessage(reply, buffer);
}

int BaseSystem::userId()
{
    return UserInfo::getInstance()->m_userId;
}
