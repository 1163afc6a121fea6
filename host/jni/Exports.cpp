// The entry points that a Java host finds in the library.

#include "JavaString.h"
#include "JniHost.h"
#include "app/UserInfo.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    static JniHost host(vm, env);
    Host::install(&host);
    return JNI_VERSION_1_6;
}

/// The result of the app store's account login. The host may call this on any thread.
JNIEXPORT void JNICALL Java_com_qn_vale_lu_Vale_sendUID(JNIEnv* env, jobject /*caller*/, jstring uid, jstring session)
{
    UserInfo::handOverStoreLogin(toUtf8(env, uid), toUtf8(env, session));
}

} // extern "C"
