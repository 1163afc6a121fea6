// vale-bench: three figures, each a ratio measured within one run, so that they mean the same on any machine.
#include "BattleRig.h"

#include "engine/sdl/SdlWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Points to the rig in main, as a benchmark function is passed nothing but its state.
BattleRig* rig = nullptr;

template <class Work>
double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Keeps a frame's triangles, to hand them to another renderer with no scene graph in between.
class Recording : public engine::Renderer {
public:
    void beginFrame(int sceneNumber) override { m_sceneNumber = sceneNumber; }
    void setClip(const std::optional<engine::Rect>&) override {}
    void drawQuads(const engine::Texture* texture, std::span<const engine::Vertex> vertices) override
    {
        // The vertices are copied, as a span owns nothing; the texture stays a bare pointer and
        // must still exist at the replay.
        m_batches.emplace_back(texture, std::vector(vertices.begin(), vertices.end()));
    }

    void replay(engine::Renderer& renderer) const
    {
        renderer.beginFrame(m_sceneNumber);
        for (const auto& [texture, vertices] : m_batches) {
            renderer.drawQuads(texture, vertices);
        }
    }
    std::size_t batchCount() const { return m_batches.size(); }

private:
    std::vector<std::pair<const engine::Texture*, std::vector<engine::Vertex>>> m_batches;
    int m_sceneNumber = 0;
};

void wholeLevel(benchmark::State& state)
{
    double played = 0;
    double taken = 0;
    while (state.KeepRunning()) {
        taken += secondsOf([&] { played += rig->playHeaviestLevel(); });
    }
    // A ratio of sums over the iterations: 600 s played in 3 s taken gives 200.
    state.counters["times_real_time"] = played / taken;
}

void crowds(benchmark::State& state)
{
    const auto frameCost = [](int monsters) {
        // Staging stays outside the timed lambda, so that only the run counts.
        rig->stageSiege(monsters);
        return secondsOf([] { rig->runFor(60); });
    };
    double few = 0;
    double many = 0;
    while (state.KeepRunning()) {
        // Both sizes run in each iteration, so that a machine that slows down midway weighs on
        // both sums.
        few += frameCost(50);
        many += frameCost(500);
    }
    // About 10 means that the cost grows in step with the crowd, about 100 that it grows with its
    // square.
    state.counters["growth_for_10x"] = many / few;
}

void drawing(benchmark::State& state)
{
    std::string error;
    auto window = engine::SdlWindow::open("vale-bench", error);
    if (!window) {
        // The last argument makes this replace a driver already named in the environment, for the
        // second attempt to open a window.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = engine::SdlWindow::open("vale-bench", error);
    }
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    rig->stageSiege(100);
    Recording recording;
    engine::Canvas recorder(recording);
    // Recorded once, before the loop, so each replay sends the same batches.
    rig->draw(recorder);

    engine::SdlRenderer& renderer = window->renderer();
    engine::Canvas canvas(renderer);
    const auto frame = [&](const auto& draw) {
        return secondsOf([&] {
            draw();
            // Presenting is timed for both kinds of frame, so its cost is in both sums.
            renderer.present();
        });
    };
    // The returned time is dropped, which keeps the loading out of both sums.
    frame([&] { rig->draw(canvas); }); // loads the textures
    double whole = 0;
    double bare = 0;
    while (state.KeepRunning()) {
        whole += frame([&] { rig->draw(canvas); });
        bare += frame([&] { recording.replay(renderer); });
    }
    // A value of 1.5 means that drawing through the scene graph takes half as long again as
    // sending the same batches directly.
    state.counters["drawing_vs_bare"] = whole / bare;
    state.counters["frame_ms"] = whole * 1000 / static_cast<double>(state.iterations());
    state.counters["batches"] = static_cast<double>(recording.batchCount());
}

} // namespace

BENCHMARK(wholeLevel)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(crowds)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(drawing)->Iterations(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BattleRig game;
    rig = &game;
    benchmark::RunSpecifiedBenchmarks();
    // Checks that fail in the rig outside any GoogleTest test are gathered in the ad hoc result;
    // this turns them into a failing exit code.
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
