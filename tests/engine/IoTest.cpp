#include "engine/io/CurlHttpClient.h"
#include "support/EngineTest.h"

#include <httplib.h>

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Settings, SurviveARestartAndADamagedFileIsSetAside)
{
    const TempFolder folder;
    const std::string path = folder.path() + "/settings.json";
    Settings(path).setInt("level", -7);
    Settings(path).setBool("music", false);
    EXPECT_EQ(Settings(path).getInt("level"), -7);
    EXPECT_FALSE(Settings(path).getBool("music", true));

    folder.write("settings.json", "{\"level\": ");
    Settings fresh(path);
    EXPECT_EQ(fresh.getInt("level", 3), 3);
    fresh.setInt("level", 4);
    EXPECT_EQ(readFile(path + ".damaged"), "{\"level\": ");
}

TEST(Clock, SubtractsAcrossTheWrap)
{
    EXPECT_EQ(elapsedMs(INT32_MAX - 4, INT32_MIN + 5), 10);
}

using Http = EngineTest;

TEST_F(Http, RepliesComeInOrderOnTheMainThreadAndAreCapped)
{
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& reply) { reply.body = request.body; });
    server.Post("/flood", [](const auto&, auto& reply) { reply.body.resize(CurlHttpClient::kMaxReplyBytes + 1); });
    const std::string url = format("http://127.0.0.1:%d/", server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    CurlHttpClient client;
    std::vector<std::string> results;
    const std::string binary("a\0b", 3);
    for (const std::string& target :
         {url + "echo", url + "flood", url + "absent", std::string("file:///etc/hostname")}) {
        client.post({target, binary}, [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            results.push_back(response.succeeded() ? response.body : std::to_string(response.status));
        });
    }
    runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return results.size() == 4;
    });
    server.stop();
    EXPECT_THAT(results, ElementsAre(binary, "0", "404", "0"));
}

} // namespace
