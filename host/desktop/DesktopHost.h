// Plays the phone and its app store on a desktop.
#pragma once

#include "app/Host.h"

#include <filesystem>

class DesktopHost : public Host {
public:
    explicit DesktopHost(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

    /// The server is as a rule on this machine, and a request to another one reports its own failure.
    std::optional<bool> hasNetwork() override { return true; }
    std::optional<int> versionCode() override { return 1; }
    std::optional<std::string> versionName() override { return VALE_VERSION; }
    std::optional<std::string> externalStorageDirectory() override { return m_dataDir / "packages"; }

    /// Hands over the identity kept in the data folder, making a random one the first time.
    void startStoreLogin() override;
    void installPackage(const std::string& path) override;
    void exitProcess() override;

    void analyticsLogin(const std::string& account) override;
    void analyticsLogout() override;

private:
    std::filesystem::path m_dataDir;
};
