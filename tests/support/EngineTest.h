// The real engine without a window, on the baked content, with a clock that the test moves and real touches.
// Content that turns out to be missing fails the test. VALE_LOG=1 in the environment shows the log.
#pragma once

#include "engine/Engine.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {
class Runtime;
class SdlFonts;
} // namespace engine

class EngineTest : public testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Starts the engine. A derived fixture that overrides these calls them too.
    void SetUp() override;
    void TearDown() override;

    // Time

    void runFrame(float dt = kFrameSeconds);
    void runFrames(int count);
    void runFor(float seconds);
    /// Runs frames until `done`; fails the test and returns false if that takes over `limitSeconds` of game time.
    bool runUntil(const std::function<bool()>& done, float limitSeconds = 60);
    /// Runs until no scene change is pending or fading, so that touches are delivered.
    void finishSceneChange();
    /// Moves the clock without a frame, as while the game is in the background.
    void skipClock(double seconds) { m_elapsedMs += seconds * 1000; }
    /// All the time that has passed, skipped time included.
    std::int64_t elapsedMs() const { return static_cast<std::int64_t>(m_elapsedMs); }
    /// Makes the millisecond clock read `value` now.
    void setClock(std::int32_t value);

    // The screen

    /// The node of that name in the running scene: the topmost shown one if there is one, else the first; or null.
    engine::Node* findNode(std::string_view name) const;
    /// The same as a T. Without one the test ends with a failure.
    template <class T = engine::Widget>
    T& widget(std::string_view name) const
    {
        T* found = dynamic_cast<T*>(findNode(name));
        if (!found) {
            throw std::runtime_error("the scene has no such widget: " + std::string(name));
        }
        return *found;
    }
    bool isShown(std::string_view name) const;
    std::string textOf(std::string_view name) const { return widget<engine::TextWidget>(name).text(); }
    /// Every T of the running scene, shown or not, from the bottom to the top.
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        visitScene([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) {
                found.push_back(match);
            }
        });
        return found;
    }
    /// The middle of the node's box, on the screen.
    static engine::Vec2 centerOf(const engine::Node& node) { return node.toWorld(node.localBounds().center()); }
    /// Writes build/screens/<name>.png.
    void saveScreen(const std::string& name);

    // Input. Each step is followed by a frame.

    /// A touch where the widget or menu item is drawn; fails the test if it is hidden, untouchable or covered.
    void tap(std::string_view name);
    void tap(engine::Node* control);
    void tapAt(engine::Vec2 point);
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Two fingers that go from one distance apart to another.
    void pinch(engine::Vec2 center, float fromSpan, float toSpan);
    void pressBack();
    /// Taps the text field and types.
    void type(std::string_view field, std::string_view text);

    // Files

    /// Puts a file of the test's own ahead of the baked content.
    void addContent(const std::string& name, std::string_view bytes);
    /// Shows a new empty scene, and returns it once it runs.
    engine::Scene* showEmptyScene();

protected:
    EngineTest();
    ~EngineTest() override;

    /// What the engine posts to. Here every request fails.
    virtual engine::HttpClient& httpClient();
    /// The engine's writable folder.
    virtual std::string writableDir() { return m_folder.path() + "/data"; }
    /// The log so far.
    const std::vector<std::string>& logLines() const { return m_log; }
    engine::Runtime& runtime() { return *m_runtime; }

    TempFolder m_folder;

private:
    void visitScene(const std::function<void(engine::Node&)>& visit) const;

    std::unique_ptr<engine::SdlFonts> m_fonts;
    engine::SecretStore m_secrets;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::vector<std::string> m_log;
    double m_elapsedMs = 0;
    std::uint32_t m_clockStart = 1'000'000;
};
