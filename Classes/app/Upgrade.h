#pragma once

#include "engine/io/PackageDownloader.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Labels.h"

/// The self-update on the welcome scene. It installs a resource package and goes on to the login, or fetches a full
/// package and hands that to the host's installer.
class Upgrade : public engine::Layer, public engine::PackageDownloader::Delegate {
public:
    static Upgrade* create() { return engine::make<Upgrade>(); }
    bool init();

    /// Call these two, in this order, once the public members are set.
    void initDownloadDir();
    void upgrade();

    void onProgress(int percent) override;
    bool checkMD5(const std::string& packagePath) override;
    void onError(engine::PackageDownloader::Error error) override;
    void onSuccess() override;

    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_md5String;
    bool m_isApk = true;

private:
    engine::PackageDownloader& getAssetManager();
    void startInstallApkPackage();

    std::string m_apkPath;
    std::string m_storagePath;
    engine::Strong<engine::Label> m_infoLabel;
    std::unique_ptr<engine::PackageDownloader> m_downloader;
};
