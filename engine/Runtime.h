// The engine as a host sees it: one object that owns the services and is stepped frame by frame.
#pragma once

#include "engine/Services.h"
#include "engine/scene/Font.h"
#include "engine/scene/Pictures.h"
#include "engine/scene/Stage.h"

namespace engine {

/// What a host supplies. The objects must outlive the Runtime.
struct Platform {
    std::string contentDir;
    std::string writableDir;
    HttpClient& http;
    SecretStore& secrets;
    FontLibrary& fonts;
    /// Null for a game without sound.
    Mixer* mixer = nullptr;
};

/// There is at most one at a time.
class Runtime {
public:
    explicit Runtime(const Platform& platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame after its input: finished requests, updates, actions, a scene change, drawing (when there is a
    /// canvas), the notification node, destruction. Does nothing while the stage is suspended.
    void frame(float dt, Canvas* canvas = nullptr);
    /// Draws the present state without moving on.
    void draw(Canvas& canvas);

private:
    friend Stage& stage();
    friend Files& files();
    friend Settings& settings();
    friend SecretStore& secrets();
    friend Audio& audio();
    friend HttpClient& http();
    friend Pictures& pictures();
    friend FontLibrary& fonts();
    friend const std::string& localized(std::string_view key);

    void loadStrings();

    Platform m_platform;
    Files m_files;
    Settings m_settings;
    Audio m_audio;
    Pictures m_pictures;
    NameMap<std::string> m_strings;
    Stage m_stage;
};

} // namespace engine
