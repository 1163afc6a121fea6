// The native methods of BridgeTest.java: they run the game without a window and tell what it does.

#include "JavaString.h"
#include "NetWork/NetworkManager.h"
#include "app/ConfirmLayer.h"
#include "app/Global.h"
#include "app/Host.h"
#include "app/UserInfo.h"
#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/sdl/SdlFonts.h"
#include "proto/login_clientlogin_validate_request.pb.h"

#include <thread>
#include <utility>

namespace {

// Stands in for the network. It notes what a login validation sends and never calls the
// completion, so the game gets no answer.
struct ValidationRecorder : engine::HttpClient {
    void post(engine::HttpRequest request, Completion /*completion*/) override
    {
        Loginclientloginvalidaterequest message;
        // The message starts after the first four bytes of the body; substr throws if the body is
        // shorter than that.
        message.ParseFromString(request.body.substr(4));
        seen += "validate " + message.userid() + ' ' + message.pwd();
    }

    std::string seen;
};

struct Game {
    Game(const std::string& contentDir, const std::string& writableDir)
        : runtime({contentDir, writableDir, http, secrets, fonts})
    {
    }

    // Members are built in this order and destroyed in reverse, so the runtime comes after the
    // parts it is given and goes before them.
    ValidationRecorder http;
    engine::SecretStore secrets;
    engine::SdlFonts fonts;
    engine::Runtime runtime;
};

// Set by start and emptied by stop; runFrame uses it unchecked, so it may only run between the
// two.
std::unique_ptr<Game> game;

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_qn_vale_lu_BridgeTest_start(JNIEnv* env, jclass, jstring content, jstring writable)
{
    // The clock stands at 0, so what the game does can't depend on how long a run takes.
    engine::setClockSource([] { return 0; });
    game = std::make_unique<Game>(toUtf8(env, content), toUtf8(env, writable));
    NetworkManager::getInstance()->setServerUrl("http://server.test/");
    UserInfo::getInstance();
    engine::stage().showScene(engine::make<engine::Scene>());
    game->runtime.frame(0);
}

JNIEXPORT jobject JNICALL Java_com_qn_vale_lu_BridgeTest_hostFacts(JNIEnv* env, jclass)
{
    const UserInfo* user = UserInfo::getInstance();
    return toJavaString(env, engine::format("network %d, code %d, name %s, storage %s", user->m_isNetworking,
                                            user->m_versionCode, user->m_versionName.c_str(),
                                            Global::getInstance()->geSDCardDirectory().c_str()));
}

// The thread holds `package` by reference, and join keeps that valid. It also makes the install
// call finish before the exit call is made.
JNIEXPORT void JNICALL Java_com_qn_vale_lu_BridgeTest_makeHostCalls(JNIEnv*, jclass)
{
    UserInfo::getInstance()->onLoginLumora();
    const std::string package = Global::getInstance()->geSDCardDirectory() + "/Vale.apk";
    // From a thread that the virtual machine has never seen.
    std::thread([&] { Host::current().installPackage(package); }).join();
    UserInfo::getInstance()->onKillProcessOrExit();
}

JNIEXPORT jobject JNICALL Java_com_qn_vale_lu_BridgeTest_runFrame(JNIEnv* env, jclass)
{
    game->runtime.frame(0);
    // Takes the record and leaves it empty, so each call reports only the validations since the
    // last one. User 7 with password "abc" gives "validate 7 abc"; an open confirm dialog adds its
    // message id directly behind.
    std::string seen = std::exchange(game->http.seen, {});
    if (const auto* dialog = findPopup<ConfirmLayer>(PopupTag::Confirm)) {
        seen += "dialog " + std::to_string(dialog->messageId());
    }
    return toJavaString(env, seen);
}

JNIEXPORT void JNICALL Java_com_qn_vale_lu_BridgeTest_stop(JNIEnv*, jclass)
{
    game.reset();
}

} // extern "C"
