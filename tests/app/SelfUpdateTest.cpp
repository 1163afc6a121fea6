/*
 * Runs the game's self-update against a real HTTP server on the loopback address. A test publishes
 * a zip package, gets back the version reply that offers it, launches with that reply and presses
 * the button of the update popup. The update then ends in one of three ways: the login goes on,
 * the button returns with a reason beside it, or the installer is called. Downloads take real time
 * while frames are simulated, so the waiting loops sleep a little per frame. For refused packages
 * the tests also check that the installed files are untouched.
 */
#include "app/Global.h"
#include "app/JsonParse.h"
#include "app/Md5.h"
#include "proto/client_gameversion_check_response.pb.h"
#include "proto/login_gameversion_check_request.pb.h"
#include "support/GameTest.h"
#include "support/ZipFile.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The update type in the version reply, which decides whether the package goes to the installer or
// is unpacked as resources.
constexpr int FullPackage = 1;
constexpr int ResourcePackage = 2;

// The first table raises the resource version to 1.0.7, and the second gives level 0 the 77 lives
// by which the new table is recognised after loading.
const std::vector<ZipEntry> NewResources{
    {"Resources/resVersion.json", R"([[], [0,"1.0.7",""], [1,"",""]])"},
    {"Resources/level.json", "[[], [0,77,500,1,300,100,0,0,1]]"},
};

/// Serves the files of a folder; below "/cut/" it breaks off half way, and below "/held/" it waits half way until
/// it is let go.
class DownloadSite {
public:
    explicit DownloadSite(const std::string& folder)
    {
        m_server.set_mount_point("/", folder);
        m_server.Get("/cut/.*", [](const httplib::Request&, httplib::Response& response) {
            // Eight bytes are announced but only four sent. The second call comes with offset 4
            // and returns false, which makes httplib drop the connection.
            response.set_content_provider(8, "application/zip", [](size_t offset, size_t, httplib::DataSink& sink) {
                return offset == 0 && sink.write("half", 4);
            });
        });
        m_server.Get("/held/(.*)", [this, folder](const httplib::Request& request, httplib::Response& response) {
            // The provider runs after this handler has returned, so the bytes are held by a shared
            // pointer that its lambda copies.
            auto bytes =
                std::make_shared<std::string>(engine::readFile(folder + '/' + request.matches[1].str()).value());
            const size_t half = bytes->size() / 2;
            response.set_content_provider(bytes->size(), "application/zip",
                                          [this, bytes, half](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The first call, at offset 0, sends the first half;
                                              // the next starts at that half and waits before it
                                              // sends the rest.
                                              if (offset < half) {
                                                  return sink.write(bytes->data(), half);
                                              }
                                              while (!released) {
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                              }
                                              return sink.write(bytes->data() + offset, bytes->size() - offset);
                                          });
        });
        // The port is picked while binding, so the address is known before the thread starts to
        // listen.
        url = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1")) + '/';
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        // The constructor returns only when the server is running, so the first download cannot
        // come too early.
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~DownloadSite()
    {
        // Let go first, or a download still held would keep its server thread waiting and the
        // listening thread could not be joined.
        released = true;
        m_server.stop();
    }

    std::string url;
    // Atomic because the test's thread sets it while a server thread polls it.
    std::atomic<bool> released = false;

private:
    httplib::Server m_server;
    // Declared after the server, so it is destroyed, and thereby joined, while the server still
    // exists.
    std::jthread m_thread;
};

class SelfUpdate : public GameTest {
protected:
    /// Puts a package on the site, and gives the version reply that demands it.
    Clientgameversioncheckresponse publish(const std::vector<ZipEntry>& entries, int type = ResourcePackage)
    {
        m_folder.write("site/version", "1.0.7\n");
        const std::string zip = writeZip(m_folder.path() + "/site/package.zip", entries);
        // The files are written before this because httplib mounts only a folder that exists. A
        // second call keeps the running server and with it the port that earlier offers name.
        if (!m_site) {
            m_site.emplace(m_folder.path() + "/site");
        }
        Clientgameversioncheckresponse offer;
        offer.set_isupdate(true);
        offer.set_isforce(true);
        offer.set_updatetype(type);
        offer.set_versionurl(m_site->url + "version");
        offer.set_downloadurl(m_site->url + "package.zip");
        // The digest is that of the package as it is now; publishing other entries later makes
        // this offer stale.
        offer.set_md5(md5(zip).value());
        return offer;
    }

    void launchWith(const Clientgameversioncheckresponse& offer)
    {
        m_network.replaceNextReply(MessageId::VersionCheckRequest, MessageId::VersionCheckReply, offer);
        launch();
    }

    // Gives null while the popup is missing or its button is hidden, as it is during a download,
    // so a button that is back means the update has stopped.
    engine::MenuItem* updateButton() const
    {
        const auto items = findAll<engine::MenuItem>();
        return !items.empty() && items.front()->isShown() ? items.front() : nullptr;
    }

    /// Presses the button, and waits until the update has led somewhere.
    void runUpdate()
    {
        // Tapping needs a button, so the helper gives up here if none appears.
        ASSERT_TRUE(runUntil([&] { return updateButton() != nullptr; }));
        tap(updateButton());
        runUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            return updateButton() || m_network.countSent(MessageId::ValidateRequest) > 0 ||
                   !m_host.installedPackages.empty();
        });
    }

    void expectRefused(const Clientgameversioncheckresponse& offer, const std::string& label)
    {
        // An older table stands in the download folder, to show that a refused package replaces
        // nothing.
        const std::string oldTable = m_folder.write("data/download/Resources/level.json", "old");
        launchWith(offer);
        runUpdate();
        EXPECT_EQ(findPopup(PopupTag::Update)->childByTag<engine::Label>(102)->text(), label);
        EXPECT_EQ(m_network.countSent(MessageId::ValidateRequest), 0);
        EXPECT_EQ(engine::readFile(oldTable), "old");
        // The two entries are the Resources folder and the old table in it; one more would be a
        // remnant of the refused package.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(writableDir() + "/download"), {}), 2);
    }

    // Started by the first publish(). As a member of the derived class it is destroyed before the
    // base's folder, whose files it serves.
    std::optional<DownloadSite> m_site;
};

TEST_F(SelfUpdate, AResourcePackageHoldsFromTheNextStart)
{
    createAccount();
    // The installing start runs in a process of its own, so the second launch below begins with
    // fresh singletons and must find the new version on disk.
    playInChildProcess([&] {
        launchWith(publish(NewResources));
        runUpdate();
        runIntoScene(SceneTag::Home);
    });
    // Neither the group nor others may write to the folder, since the game loads its tables from
    // there.
    EXPECT_EQ(fs::status(writableDir() + "/download").permissions() &
                  (fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);

    // Offered again, the version is known and the login goes on without the package.
    auto offer = publish(NewResources);
    // There is no such file, so the login can only go on if the package is not fetched again.
    offer.set_downloadurl(m_site->url + "gone.zip");
    launchWith(offer);
    runUpdate();
    runIntoScene(SceneTag::Home);
    EXPECT_EQ(m_network.lastSent<Logingameversioncheckrequest>(MessageId::VersionCheckRequest).resourceversion(),
              "1.0.7");
    JsonParse::readLevelJson();
    EXPECT_EQ(Global::getInstance()->getLevelInfo(0)->lives, 77);
}

TEST_F(SelfUpdate, ADamagedPackageIsRefusedAndCanBeFetchedAgain)
{
    const auto offer = publish(NewResources);
    const std::string good = engine::readFile(m_folder.path() + "/site/package.zip").value();
    // Puts another package at the same address, so its bytes no longer match the digest in the
    // earlier offer.
    publish({{"Resources/level.json", "tampered"}});
    expectRefused(offer, engine::localized("update_damaged"));
    saveScreen("update_damaged");

    // The right bytes are back at the same address, and pressing the button again is enough,
    // without a new launch.
    m_folder.write("site/package.zip", good);
    runUpdate();
    EXPECT_EQ(engine::readFile(writableDir() + "/download/Resources/level.json"), NewResources[1].bytes);
}

TEST_F(SelfUpdate, TheBarAndTheLabelFollowTheDownload)
{
    createAccount();
    auto offer = publish(NewResources);
    // The site takes what follows "held/" as the file name, so this is the same package, stopped
    // half way.
    offer.set_downloadurl(m_site->url + "held/package.zip");
    launchWith(offer);
    runUntil([&] { return updateButton(); });
    tap(updateButton());
    const auto* label = findPopup(PopupTag::Update)->childByTag<engine::Label>(102);
    const auto& bar = widget<engine::LoadingBar>("ProgressBar");
    runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return bar.percent() > 0;
    });
    // The site has stopped at half of the bytes, so the bar cannot be full, and the label must
    // agree with it in whole percent.
    EXPECT_LT(bar.percent(), 100);
    EXPECT_EQ(label->text(), engine::format(" %d%%", static_cast<int>(bar.percent())));
    EXPECT_TRUE(isShown("ProgressBar"));
    saveScreen("update_progress");

    m_site->released = true;
    runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        return m_network.countSent(MessageId::ValidateRequest) > 0;
    });
    runIntoScene(SceneTag::Home);
}

TEST_F(SelfUpdate, ACutDownloadIsRefused)
{
    auto offer = publish(NewResources);
    offer.set_downloadurl(m_site->url + "cut/package.zip");
    // The connection breaks after four of eight bytes, which is reported as a network error and
    // not as a damaged package.
    expectRefused(offer, "network error");
}

TEST_F(SelfUpdate, ALocalAddressIsRefused)
{
    auto offer = publish(NewResources);
    // The file exists and its digest fits the offer, so the address alone is the reason for the
    // refusal.
    offer.set_downloadurl("file://" + m_folder.path() + "/site/package.zip");
    expectRefused(offer, "network error");
}

TEST_F(SelfUpdate, APackageThatClimbsOutIsRefused)
{
    // The harmless table comes first in the archive, yet it must not be installed either: one bad
    // path refuses the whole package.
    expectRefused(publish({NewResources[1], {"../escaped", "x"}}), "");
    EXPECT_FALSE(fs::exists(writableDir() + "/escaped"));
}

TEST_F(SelfUpdate, AFullPackageGoesToTheInstaller)
{
    launchWith(publish({{"Vale.apk", "application"}}, FullPackage));
    runUpdate();
    // What the installer gets is the application unpacked from the zip into the storage directory,
    // not the zip itself.
    ASSERT_THAT(m_host.installedPackages, testing::ElementsAre(m_host.storageDirectory + "/Vale.apk"));
    EXPECT_EQ(engine::readFile(m_host.installedPackages[0]), "application");
}

TEST_F(SelfUpdate, AnUpdateThatIsNotForcedIsPassedOver)
{
    createAccount();
    auto offer = publish(NewResources);
    // The button is never pressed here: without force the chain goes on to the login by itself.
    offer.set_isforce(false);
    launchWith(offer);
    runIntoScene(SceneTag::Home);
}

TEST(Md5, IsTheStandardDigestOfAReadableFile)
{
    const TempFolder folder;
    // The well-known MD5 test value for the text "abc".
    EXPECT_EQ(md5(folder.write("file", "abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5(folder.path() + "/absent"), std::nullopt);
    // A folder cannot be read as a file and gives no digest, just like a missing path.
    EXPECT_EQ(md5(folder.path()), std::nullopt);
}

} // namespace
