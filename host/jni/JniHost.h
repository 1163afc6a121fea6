#pragma once

#include "app/Host.h"

#include <jni.h>

/// The host as a Java application: every call goes to a static method of its bridge class. A method that the class
/// lacks, or that throws, is logged and gives no answer.
class JniHost : public Host {
public:
    /// Call this while the library loads: on other threads, the class loader may not know the bridge class.
    JniHost(JavaVM* vm, JNIEnv* env);

    std::optional<bool> hasNetwork() override;
    std::optional<int> versionCode() override;
    std::optional<std::string> versionName() override;
    std::optional<std::string> externalStorageDirectory() override;
    void startStoreLogin() override;
    void installPackage(const std::string& path) override;
    void exitProcess() override;
    void analyticsLogin(const std::string& account) override;
    void analyticsLogout() override;

private:
    std::optional<int> callForInt(const char* name) const;
    std::optional<std::string> callForText(const char* name) const;
    void callVoid(const char* name) const;

    JavaVM* m_vm;
    jclass m_bridge = nullptr;
};
