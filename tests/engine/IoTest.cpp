/*
 * Checks the engine's dealings with the outside: settings on disk, the wrapping clock, HTTP
 * requests and stored secrets. The HTTP tests run a real server on a local port in a second
 * thread, while the test's own thread runs frames until the replies have been handed over. The
 * file tests work in a temporary folder and afterwards look through what was left there.
 */
#include "engine/io/CurlHttpClient.h"
#include "engine/io/KeyringStore.h"
#include "support/EngineTest.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(Settings, SurviveARestartAndOnlyTheLatestDamagedFileIsKept)
{
    const TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    // Each line opens the file anew, so a value can only get from one to the next through the
    // disk.
    Settings(path).setInt("level", -7);
    Settings(path).setBool("music", false);
    EXPECT_EQ(Settings(path).getInt("level"), -7);
    EXPECT_FALSE(Settings(path).getBool("music", true));

    folder.write("settings.json.damaged2", "[");
    folder.write("settings.json.damaged3", "[");
    // The first text is cut short. The second is well-formed JSON, yet its bare number counts as
    // damage too, so the fallback 3 is returned and not 5. Each damaged text must be kept aside
    // word for word, replacing the one before.
    for (const char* damage : {"{\"level\": ", "{\"level\": 5}"}) {
        folder.write("settings.json", damage);
        Settings fresh(path);
        EXPECT_EQ(fresh.getInt("level", 3), 3);
        fresh.setInt("level", 4);
        EXPECT_EQ(readFile(path + ".damaged"), damage);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order. The numbered leftovers written above must be
    // gone by now.
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("settings.json", "settings.json.damaged"));
}

TEST(Clock, SubtractsAcrossTheWrap)
{
    // From 4 below the maximum it takes 5 steps to reach the minimum and 5 more to the end, 10 in
    // all. A plain signed subtraction would overflow.
    EXPECT_EQ(elapsedMs(INT32_MAX - 4, INT32_MIN + 5), 10);
}

using Http = EngineTest;

TEST_F(Http, RepliesComeInOrderOnTheMainThreadAndAreCapped)
{
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
    // One byte above the cap, so the reply must fail as a whole rather than arrive cut off.
    server.Post("/flood", [](const auto&, auto& reply) { reply.body.resize(CurlHttpClient::kMaxReplyBytes + 1); });
    const std::string url = format("http://127.0.0.1:%d/", server.bind_to_any_port("127.0.0.1"));
    // The thread joins when it goes out of scope, so the server has to be stopped before that, or
    // the join would wait for ever.
    const std::jthread serving([&] { server.listen_after_bind(); });

    CurlHttpClient client;
    std::vector<std::string> results;
    // The length is given because the zero byte would otherwise end the string after "a".
    const std::string binary("a\0b", 3);
    for (const std::string& target :
         {url + "echo", url + "flood", url + "absent", std::string("file:///etc/hostname")}) {
        // The thread's id is taken while posting, so the callback can check that it runs on the
        // same thread.
        client.post({target, binary}, [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            results.push_back(response.succeeded() ? response.body : std::to_string(response.status));
        });
    }
    runUntil([&] {
        // The frames alone could pass faster than the server answers in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return results.size() == 4;
    });
    server.stop();
    // The results come in the order of posting. The oversized reply and the file address, which is
    // no HTTP request, both end with status 0.
    EXPECT_THAT(results, ElementsAre(binary, "0", "404", "0"));
}

/// A certificate for 127.0.0.1 that nobody vouches for.
struct SelfSignedCertificate {
    SelfSignedCertificate()
    {
        constexpr long kValidSeconds = 3600;
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself and the signature is made with its own key, which makes
        // the certificate self-signed. It is valid from now for an hour, so expiry can't be the
        // reason for a refusal. Signing comes last because the signature covers the fields set
        // before.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedCertificate()
    {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    // A copy would free the same key and certificate a second time.
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
};

TEST_F(Http, RefusesAServerWhoseCertificateNobodyVouchesFor)
{
    // Declared before the server, so that the key and certificate outlive it.
    const SelfSignedCertificate credentials;
    httplib::SSLServer server(credentials.certificate, credentials.key);
    ASSERT_TRUE(server.is_valid());
    server.Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { server.listen_after_bind(); });

    CurlHttpClient client;
    std::optional<HttpResponse> result;
    client.post({format("https://127.0.0.1:%d/echo", port), "secret"},
                [&](const HttpResponse& response) { result = response; });
    runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return result.has_value();
    });
    server.stop();
    EXPECT_EQ(result->status, 0);
    // Status 0 alone would also fit a failed connection; the message shows that the certificate
    // was the reason.
    EXPECT_THAT(result->error, HasSubstr("certificate"));
}

using Secrets = EngineTest;

TEST_F(Secrets, WithoutAKeyringTheyStayInMemoryAndNeverReachAFile)
{
    // No session bus, so no keyring.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    KeyringStore store(m_folder.path());
    store.load();
    store.set("password", "hunter2");
    // Gives any work in the background at least 150 ms and 30 frames to finish, so that a late
    // write to the folder would be seen below.
    for (int frame = 0; frame < 30; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runFrame();
    }
    EXPECT_EQ(store.get("password"), "hunter2");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
        // An entry whose content can't be read, such as a folder, counts as empty.
        EXPECT_THAT(readFile(entry.path()).value_or(""), Not(HasSubstr("hunter2"))) << entry.path();
    }
}

} // namespace
