/*
 * Runs a package download and turns the downloader's callbacks into label text and calls on the
 * welcome scene. The public fields must be filled first, because initDownloadDir picks the folder
 * by m_isApk and the first upgrade call builds the downloader from the URLs and that folder. The
 * download then ends in onError or onSuccess, which decide whether the player goes on to the
 * login, gets the update button back or is handed to the host's installer.
 */
#include "app/Upgrade.h"

#include "ProtocolSystem/UpdataSystem/UpdataSystem.h"
#include "app/Global.h"
#include "app/Host.h"
#include "app/Md5.h"
#include "app/Screen.h"
#include "app/WelcomeScene.h"
#include "engine/Services.h"

#include <sys/stat.h>

using namespace engine;
using Error = PackageDownloader::Error;

namespace {

constexpr int InfoLabelTag = 102;
constexpr int ConnectTimeoutSeconds = 3;

std::string errorText(Error error)
{
    switch (error) {
    case Error::CreateFile: return "create file error";
    case Error::Network: return "network error";
    case Error::NoNewVersion: return "no new version";
    case Error::Damaged: return localized("update_damaged");
    // A failed unpacking has no text of its own, so onError clears the label.
    case Error::Unpack: break;
    }
    return {};
}

} // namespace

bool Upgrade::init()
{
    m_infoLabel = make<Label>("", 24);
    m_infoLabel->setColor({255, 0, 0});
    m_infoLabel->setOutline(kWhite);
    m_infoLabel->setPosition({645, 113});
    addChild(m_infoLabel, 2, InfoLabelTag);
    return true;
}

void Upgrade::initDownloadDir()
{
    m_storagePath = m_isApk ? Global::getInstance()->geSDCardDirectory() : UpdataSystem::downloadDirectory();
    // If this fails and the folder is not there already, the downloader reports that it cannot create its file.
    mkdir(m_storagePath.c_str(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
}

PackageDownloader& Upgrade::getAssetManager()
{
    // Built once and then reused, so changing the URLs or the folder after the first call has no
    // effect on it.
    if (!m_downloader) {
        m_downloader = std::make_unique<PackageDownloader>(m_packageUrl, m_versionFileUrl, m_storagePath, *this);
        m_downloader->setConnectTimeout(ConnectTimeoutSeconds);
    }
    return *m_downloader;
}

void Upgrade::upgrade()
{
    m_infoLabel->setText("");
    getAssetManager().update();
}

void Upgrade::onProgress(int percent)
{
    if (percent < 0) {
        return;
    }
    m_infoLabel->setText(format(" %d%%", percent));
    // The cast gives null when another scene is running, and then only the label shows the
    // progress.
    if (auto* welcome = runningSceneAs<WelcomeScene>()) {
        welcome->showUpdateProgress(percent);
    }
}

bool Upgrade::checkMD5(const std::string& packagePath)
{
    return md5(packagePath) == m_md5String;
}

void Upgrade::onError(Error error)
{
    m_infoLabel->setText(errorText(error));
    auto* welcome = runningSceneAs<WelcomeScene>();
    if (!welcome) {
        return;
    }
    // Having nothing newer to fetch counts as being up to date, so the login follows. Every other
    // error offers the button again for another try.
    if (error == Error::NoNewVersion) {
        // This removes the child tagged as the update, which is this layer, so no member may be
        // used after the call.
        welcome->displayLandButton();
    } else {
        welcome->showUpdateButton();
    }
}

void Upgrade::onSuccess()
{
    if (m_isApk) {
        m_apkPath = m_storagePath + "/Vale.apk";
        startInstallApkPackage();
    } else if (auto* welcome = runningSceneAs<WelcomeScene>()) {
        welcome->displayLandButton();
    }
}

void Upgrade::startInstallApkPackage()
{
    Host::current().installPackage(m_apkPath);
}
