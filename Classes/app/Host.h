#pragma once

#include <optional>
#include <string>

/// What the game asks of the application that it runs in. A query gives nothing when the host cannot answer it.
///
/// The answer to the store login travels the other way, through UserInfo::handOverStoreLogin.
class Host {
public:
    virtual ~Host() = default;

    /// Makes this the game's host. It must be installed before the launch and outlive the game.
    static void install(Host* host);
    static Host& current();

    virtual std::optional<bool> hasNetwork() = 0;
    virtual std::optional<int> versionCode() = 0;
    /// Nothing when the host has no way to tell; an empty text when it has one, but no name.
    virtual std::optional<std::string> versionName() = 0;
    virtual std::optional<std::string> externalStorageDirectory() = 0;

    virtual void startStoreLogin() = 0;
    virtual void installPackage(const std::string& path) = 0;
    /// Asks for the process to end. The game goes on to send its logout, so this should return.
    virtual void exitProcess() = 0;

    virtual void analyticsLogin(const std::string& account) = 0;
    virtual void analyticsLogout() = 0;
};
