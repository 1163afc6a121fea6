/*
 * Reaches the Java application through static methods looked up by name. Each request builds a
 * BridgeCall on the stack, which finds the thread's environment and the method id; the caller then
 * checks that the method exists, invokes it, and asks threw() before using a result. The virtual
 * machine pointer and the global class reference are set once in the constructor and shared by all
 * these calls. The two analytics methods don't reach Java and just write to the log.
 */
#include "JniHost.h"

#include "JavaString.h"
#include "engine/Engine.h"

namespace {

constexpr const char* BridgeClass = "com/qn/vale/lu/JniToCpp";

/// One call of a bridge method. It attaches the thread to the virtual machine if need be, and frees the call's local
/// references.
class BridgeCall {
public:
    // `method` stays null if the thread has no environment, the class was not found or the lookup
    // failed. A caller that finds `method` set may therefore use `env` without a check of its own.
    BridgeCall(JavaVM* vm, jclass bridge, const char* name, const char* signature) : m_vm(vm), m_name(name)
    {
        auto** slot = reinterpret_cast<void**>(&env);
        if (vm->GetEnv(slot, JNI_VERSION_1_6) == JNI_EDETACHED) {
            m_attachedHere = vm->AttachCurrentThread(slot, nullptr) == JNI_OK;
        }
        if (env != nullptr) {
            env->PushLocalFrame(8);
            method = bridge != nullptr ? env->GetStaticMethodID(bridge, name, signature) : nullptr;
            // A failed lookup leaves a Java exception pending, which would spoil the next call on
            // this thread.
            env->ExceptionClear();
        }
        if (method == nullptr) {
            engine::log("host method not found: %s.%s", BridgeClass, name);
        }
    }

    BridgeCall(const BridgeCall&) = delete;
    BridgeCall& operator=(const BridgeCall&) = delete;

    ~BridgeCall()
    {
        // Void calls don't ask threw() after their call, so their exceptions are logged and
        // cleared here. The frame must go before the thread is detached, since `env` is invalid
        // after that.
        if (env != nullptr) {
            threw();
            env->PopLocalFrame(nullptr);
        }
        if (m_attachedHere) {
            m_vm->DetachCurrentThread();
        }
    }

    /// Takes a pending exception away; left there, it would break the next call.
    bool threw() const
    {
        if (env->ExceptionCheck() == JNI_FALSE) {
            return false;
        }
        env->ExceptionClear();
        engine::log("host method failed: %s.%s", BridgeClass, m_name);
        return true;
    }

    JNIEnv* env = nullptr;
    jmethodID method = nullptr;

private:
    JavaVM* m_vm;
    const char* m_name;
    // Set only if this object attached the thread. A thread that was attached before must stay so
    // for its owner.
    bool m_attachedHere = false;
};

} // namespace

JniHost::JniHost(JavaVM* vm, JNIEnv* env) : m_vm(vm)
{
    // FindClass gives a local reference, which ends with the native call that made it; the global
    // one stays valid on every thread.
    if (jclass bridge = env->FindClass(BridgeClass)) {
        m_bridge = static_cast<jclass>(env->NewGlobalRef(bridge));
    }
    env->ExceptionClear();
}

std::optional<bool> JniHost::hasNetwork()
{
    const auto state = callForInt("CheckNetworkState");
    // Only 1 counts as connected: 0 or 2 gives false, while a failed call gives no value.
    return state ? std::optional(*state == 1) : std::nullopt;
}

std::optional<int> JniHost::versionCode()
{
    return callForInt("getVersionCode");
}

std::optional<std::string> JniHost::versionName()
{
    return callForText("getVersionName");
}

std::optional<std::string> JniHost::externalStorageDirectory()
{
    return callForText("getSDCardDirectory");
}

void JniHost::startStoreLogin()
{
    callVoid("onLoginLumora");
}

void JniHost::installPackage(const std::string& path)
{
    const BridgeCall call(m_vm, m_bridge, "startInstallApk", "(Ljava/lang/String;)V");
    if (call.method == nullptr) {
        return;
    }
    jobject argument = toJavaString(call.env, path);
    // Building the string can throw too, and Java must not be called with an exception pending.
    if (!call.threw()) {
        call.env->CallStaticVoidMethod(m_bridge, call.method, argument);
    }
}

void JniHost::exitProcess()
{
    callVoid("onKillProcessOrExit");
}

void JniHost::analyticsLogin(const std::string& account)
{
    engine::log("analytics login %s", account.c_str());
}

void JniHost::analyticsLogout()
{
    engine::log("analytics logout");
}

std::optional<int> JniHost::callForInt(const char* name) const
{
    const BridgeCall call(m_vm, m_bridge, name, "()I");
    if (call.method == nullptr) {
        return std::nullopt;
    }
    const jint result = call.env->CallStaticIntMethod(m_bridge, call.method);
    return call.threw() ? std::nullopt : std::optional<int>(result);
}

std::optional<std::string> JniHost::callForText(const char* name) const
{
    // The lookup matches the return type exactly, so the Java method must be declared to return
    // Object, not String. A result that is null or no String becomes an empty text, not a missing
    // one.
    const BridgeCall call(m_vm, m_bridge, name, "()Ljava/lang/Object;");
    if (call.method == nullptr) {
        return std::nullopt;
    }
    jobject result = call.env->CallStaticObjectMethod(m_bridge, call.method);
    return call.threw() ? std::nullopt : std::optional(toUtf8(call.env, result));
}

void JniHost::callVoid(const char* name) const
{
    const BridgeCall call(m_vm, m_bridge, name, "()V");
    if (call.method != nullptr) {
        call.env->CallStaticVoidMethod(m_bridge, call.method);
    }
}
