/*
 * Asks the server whether the game is up to date and hands the answer to the welcome screen.
 * readResourceVersions fills the resource version and the replaced table types, and
 * sendVersionMessage reports that version, so the table has to be read first or the default
 * "1.0.1" goes out. The reply comes back through onVersionReply, which the constructor registers.
 */
#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"

#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/TableFile.h"
#include "app/UserInfo.h"
#include "app/WelcomeScene.h"
#include "engine/Services.h"
#include "proto/client_gameversion_check_response.pb.h"
#include "proto/login_gameversion_check_request.pb.h"

namespace {

constexpr int GameId = 1;
/// The row of this type holds the package's version instead of naming a table.
constexpr int VersionRowType = 0;

/// The best name there is for a player who has not logged in yet.
std::string anonymousUserId()
{
    // The account wins over the guest identity, and an empty stored string counts as missing.
    for (const char* key : {SettingsKey::Account, SettingsKey::GuestIdentity}) {
        if (std::string stored = engine::settings().getString(key); !stored.empty()) {
            return stored;
        }
    }
    // The clock's milliseconds are cut to whole seconds, so 12345 gives "12". The result is not
    // stored, so a later call can give another id.
    return std::to_string(Global::millisecondNow() / 1000);
}

} // namespace

UpdataSystem* UpdataSystem::getInstance()
{
    static UpdataSystem instance;
    return &instance;
}

UpdataSystem::UpdataSystem()
{
    onReply(MessageId::VersionCheckReply, &UpdataSystem::onVersionReply);
}

std::string UpdataSystem::downloadDirectory()
{
    return engine::files().writablePath() + "download";
}

std::string UpdataSystem::resourceDirectory()
{
    return downloadDirectory() + "/Resources/";
}

void UpdataSystem::readResourceVersions()
{
    readTable(resourceDirectory() + "resVersion.json", "iss", [this](const TableRow& row) {
        if (row[0] == VersionRowType) {
            m_resourceVersion = row.text(1);
        } else {
            // emplace keeps the first of two rows with the same type. Nothing clears the map, so a
            // second reading only adds types.
            m_resourceTypes.emplace(row[0], UpdateResourceData{row[0]});
        }
    });
}

UpdateResourceData UpdataSystem::getCurrentTypeData(int type) const
{
    const UpdateResourceData* entry = findIn(m_resourceTypes, type);
    return entry ? *entry : UpdateResourceData{};
}

void UpdataSystem::sendVersionMessage()
{
    const UserInfo* user = UserInfo::getInstance();
    Logingameversioncheckrequest request;
    request.set_msgid(MessageId::VersionCheckRequest);
    request.set_gameid(GameId);
    request.set_channelid(user->m_channelId);
    request.set_userid(anonymousUserId());
    request.set_resourceversion(m_resourceVersion);
    request.set_apkversion(user->m_versionName);
    sendMessageToServer(MessageId::VersionCheckRequest, request);
}

void UpdataSystem::onVersionReply(const Clientgameversioncheckresponse& reply)
{
    removeWaitOverlay();
    // When another scene is running by the time the reply comes, the answer is dropped.
    if (auto* welcome = runningSceneAs<WelcomeScene>()) {
        welcome->updateUI(reply.isupdate(), reply.isforce(), reply.updatetype(), reply.downloadurl(),
                          reply.versionurl(), reply.md5());
    }
}
