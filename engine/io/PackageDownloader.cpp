/*
 * Runs an update as a chain of steps that alternates between a worker thread and the main thread.
 * update() starts download(), which fetches the version text and then the package; verify() asks
 * the delegate about the file on the main thread; unpack() installs it on a second worker thread.
 * The chain ends on the main thread in succeed() or fail(), which clear m_busy. Workers reach the
 * delegate and the settings only through post().
 */
#include "engine/io/PackageDownloader.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/io/PackageArchive.h"

#include <curl/curl.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A longer version reply makes the transfer fail, and is reported as a network error.
constexpr std::uint64_t MaxVersionBytes = 1024;
constexpr long StallSeconds = 30;

/// One HTTP GET into a stream.
struct Transfer {
    std::ostream& out;
    std::uint64_t bytesLeft;
    std::stop_token stop;
    std::function<void(int percent)> onProgress;
    // Starts at -1 so that 0 percent is reported too. With a total of 200 bytes, 1 byte gives 0,
    // and the next report comes at 2 bytes with 1.
    int percent = -1;

    static std::size_t write(char* bytes, std::size_t /*one*/, std::size_t count, Transfer* self)
    {
        if (count > self->bytesLeft) {
            return 0;
        }
        self->bytesLeft -= count;
        return self->out.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    }

    static int progress(Transfer* self, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
    {
        // The total is 0 while the server has not stated a size; testing it also keeps the
        // division from failing.
        if (self->onProgress && total > 0 && done * 100 / total != self->percent) {
            self->percent = static_cast<int>(done * 100 / total);
            self->onProgress(self->percent);
        }
        // A non-zero result makes libcurl abort. It calls this even while no data flows, so a stop
        // request is noticed on a stalled connection as well.
        return self->stop.stop_requested() ? 1 : 0;
    }

    bool fetch(const std::string& url, long connectTimeout)
    {
        const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = owner.get();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // Replies of 400 and above count as failures, so an error page is not saved as the
        // package.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // There is no limit on the total time, since a large package may take long; a transfer is
        // given up only after staying below 1 byte per second for this long.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, StallSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        return curl_easy_perform(curl) == CURLE_OK;
    }
};

} // namespace

PackageDownloader::PackageDownloader(std::string packageUrl, std::string versionUrl, std::string storageDir,
                                     Delegate& delegate)
    : m_packageUrl(std::move(packageUrl)), m_versionUrl(std::move(versionUrl)), m_storageDir(std::move(storageDir)),
      m_delegate(delegate)
{
}

PackageDownloader::~PackageDownloader()
{
    // Assigning to a jthread requests a stop and joins the old thread, so nobody is using the work
    // directory when it is removed. unpack() takes no stop token and is waited for to its end.
    m_worker = {};
    if (m_busy) {
        removeWorkDir();
    }
}

void PackageDownloader::update()
{
    if (m_busy) {
        return;
    }
    m_busy = true;
    // The installed version is read here on the main thread and handed over as a copy.
    m_worker = std::jthread([this, installed = settings().getString(versionKey())](const std::stop_token& stop) {
        download(stop, installed);
    });
}

void PackageDownloader::download(const std::stop_token& stop, const std::string& installedVersion)
{
    const auto failWith = [this](Error error) { post([this, error] { fail(error); }); };

    std::stringstream versionFile;
    if (!Transfer{versionFile, MaxVersionBytes, stop}.fetch(m_versionUrl, m_connectTimeout)) {
        return failWith(Error::Network);
    }
    std::string version;
    std::getline(versionFile, version);
    // An empty version never counts as installed, so the package is then fetched.
    if (!version.empty() && version == installedVersion) {
        return failWith(Error::NoNewVersion);
    }

    removeWorkDir();
    std::error_code error;
    // create_directory() returns false for a directory that exists, hence the removal above. It
    // makes one level only, so the storage folder itself must be there already.
    if (m_storageDir.empty() || !fs::create_directory(workDir(), error)) {
        return failWith(Error::CreateFile);
    }
    fs::permissions(workDir(), fs::perms::owner_all, error);

    std::ofstream package(packagePath(), std::ios::binary);
    const auto report = [this](int percent) { post([this, percent] { m_delegate.onProgress(percent); }); };
    const bool fetched = Transfer{package, MaxPackageBytes, stop, report}.fetch(m_packageUrl, m_connectTimeout);
    package.close();
    // A stream that failed to open, write or close points to the disk; otherwise the transfer is
    // to blame, which includes a package over the size limit.
    if (!package || !fetched) {
        return failWith(package ? Error::Network : Error::CreateFile);
    }
    post([this, version] { verify(version); });
}

void PackageDownloader::verify(const std::string& version)
{
    if (!m_delegate.checkMD5(packagePath())) {
        return fail(Error::Damaged);
    }
    // Joins the download thread, which has nothing left to do but return after its last post. This
    // must stay on the main thread, since a worker cannot join itself.
    m_worker = std::jthread([this, version] { unpack(version); });
}

void PackageDownloader::unpack(const std::string& version)
{
    // The work directory lies inside the storage folder and serves as the scratch space, so files
    // can be renamed into place.
    const std::string problem = installArchive(packagePath(), m_storageDir, workDir(), MaxPackageBytes);
    post([this, version, problem] {
        if (problem.empty()) {
            return succeed(version);
        }
        log("cannot unpack the update: %s", problem.c_str());
        fail(Error::Unpack);
    });
}

void PackageDownloader::succeed(const std::string& version)
{
    settings().setString(versionKey(), version);
    files().addSearchPath(m_storageDir);
    removeWorkDir();
    // Cleared before the delegate is called, so that it may start another update from there.
    m_busy = false;
    m_delegate.onSuccess();
}

void PackageDownloader::fail(Error error)
{
    removeWorkDir();
    m_busy = false;
    m_delegate.onError(error);
}

void PackageDownloader::removeWorkDir() const
{
    // What cannot be deleted now does no harm, and the next update tries again.
    if (std::error_code ignored; !m_storageDir.empty()) {
        fs::remove_all(workDir(), ignored);
    }
}

void PackageDownloader::post(std::function<void()> task) const
{
    runOnMainThread([alive = std::weak_ptr(m_alive), task = std::move(task)] {
        if (!alive.expired()) {
            task();
        }
    });
}

} // namespace engine
