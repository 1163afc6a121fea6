#include "desktop/DesktopHost.h"

#include "app/UserInfo.h"
#include "engine/Engine.h"

#include <sodium.h>

#include <array>
#include <sstream>

namespace {

/// The user id by which a store says that its login failed.
constexpr const char* kFailedLogin = "0";

std::string randomHex()
{
    std::array<unsigned char, 16> bytes{};
    std::array<char, 2 * bytes.size() + 1> hex{};
    randombytes_buf(bytes.data(), bytes.size());
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

} // namespace

void DesktopHost::startStoreLogin()
{
    // A file that is there is never replaced, even if it cannot be read: it is the only key to the account.
    const std::filesystem::path file = m_dataDir / "identity";
    if (std::error_code error; !std::filesystem::exists(file, error) && !error && sodium_init() >= 0) {
        engine::replaceFile(file, randomHex() + '\n' + randomHex() + '\n');
    }
    std::string uid;
    std::string session;
    if (std::istringstream(engine::readFile(file).value_or("")) >> uid >> session) {
        UserInfo::handOverStoreLogin(uid, session);
    } else {
        engine::log("cannot read the identity in %s", file.c_str());
        UserInfo::handOverStoreLogin(kFailedLogin, "");
    }
}

void DesktopHost::installPackage(const std::string& path)
{
    engine::log("a desktop cannot install the package %s", path.c_str());
}

void DesktopHost::exitProcess()
{
    engine::stage().quit();
}

void DesktopHost::analyticsLogin(const std::string& account)
{
    engine::log("analytics: login %s", account.c_str());
}

void DesktopHost::analyticsLogout()
{
    engine::log("analytics: logout");
}
