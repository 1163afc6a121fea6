// A host that does nothing but note what the game asks of it, and answers the store login at once.
#pragma once

#include "app/Host.h"

#include <vector>

class FakeHost : public Host {
public:
    std::optional<bool> hasNetwork() override { return isOnline; }
    std::optional<int> versionCode() override { return 1; }
    std::optional<std::string> versionName() override { return "1.0.0"; }
    std::optional<std::string> externalStorageDirectory() override { return storageDirectory; }

    void startStoreLogin() override;
    void installPackage(const std::string& path) override { installedPackages.push_back(path); }
    void exitProcess() override { wasAskedToExit = true; }

    void analyticsLogin(const std::string& account) override { analyticsAccount = account; }
    void analyticsLogout() override { analyticsAccount.clear(); }

    bool isOnline = true;
    std::string storageDirectory;
    /// "0" makes the store login fail.
    std::string storeIdentity = "player";

    std::vector<std::string> installedPackages;
    bool wasAskedToExit = false;
    std::string analyticsAccount;
};
