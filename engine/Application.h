// What a game implements so that a host can start it and tell it of the lifecycle.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Sets up the stage and shows the first scene.
    virtual void onLaunch() = 0;
    virtual void onBackground() = 0;
    /// Also called once right after the launch.
    virtual void onForeground() = 0;
};

} // namespace engine
