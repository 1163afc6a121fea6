// Fetches a zip package and installs it into a folder. The work is done on a thread of its own; the delegate is
// called on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class PackageDownloader {
public:
    enum class Error { CreateFile, Network, NoNewVersion, Unpack, Damaged };

    class Delegate {
    public:
        virtual ~Delegate() = default;

        virtual void onProgress(int percent) = 0;
        /// Whether the downloaded file is the expected one. Nothing is unpacked unless it is.
        virtual bool checkMD5(const std::string& packagePath) = 0;
        /// After an error, the folder and the recorded version are as they were.
        virtual void onError(Error error) = 0;
        virtual void onSuccess() = 0;
    };

    /// The most bytes that a package may have, packed or unpacked.
    static constexpr std::uint64_t MaxPackageBytes = std::uint64_t{1} << 30U;

    PackageDownloader(std::string packageUrl, std::string versionUrl, std::string storageDir, Delegate& delegate);
    /// Breaks off a download. The delegate hears no more.
    ~PackageDownloader();

    void setConnectTimeout(int seconds) { m_connectTimeout = seconds; }

    /// Installs the package, unless the version file names the version that was installed into this folder last.
    /// On success the folder goes first in the search paths. Does nothing while an update is under way.
    void update();

private:
    // On the worker thread.
    void download(const std::stop_token& stop, const std::string& installedVersion);
    void unpack(const std::string& version);
    void post(std::function<void()> task) const;

    // On the main thread.
    void verify(const std::string& version);
    void succeed(const std::string& version);
    void fail(Error error);
    void removeWorkDir() const;

    std::string versionKey() const { return "package_version:" + m_storageDir; }
    std::filesystem::path workDir() const { return std::filesystem::path(m_storageDir) / ".update"; }
    std::filesystem::path packagePath() const { return workDir() / "package.zip"; }

    std::string m_packageUrl;
    std::string m_versionUrl;
    std::string m_storageDir;
    Delegate& m_delegate;
    int m_connectTimeout = 60;
    bool m_busy = false;
    /// Posted tasks watch this, and do nothing once it is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
    std::jthread m_worker;
};

} // namespace engine
