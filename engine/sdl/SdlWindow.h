// The desktop window, and its input as a phone would give it: the mouse is a finger, the wheel a two-finger pinch,
// Esc the back key, and minimising the background.
#pragma once

#include "engine/scene/TouchDispatcher.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;

class SdlWindow {
public:
    /// Null, with the reason in `error`, when there is no display.
    static std::unique_ptr<SdlWindow> open(const std::string& title, std::string& error);
    /// Shows `text` in a box of its own and waits until the player closes it; without a display, does nothing.
    static void showMessage(const std::string& title, const std::string& text);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *m_renderer; }
    /// Delivers the waiting input. False once the window is closed or the process is asked to end.
    bool pollInput(Application& application);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

    void onMouse(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    void onKey(const SDL_Event& event);
    void onWindow(const SDL_Event& event, Application& application);
    void pinch(float notches);
    Vec2 toScreen(int x, int y) const;

    SDL_Window* m_window;
    std::unique_ptr<SdlRenderer> m_renderer;
    /// SDL's ids of the fingers that are down, by the small ids that the game sees.
    std::map<std::int64_t, int> m_fingerIds;
    bool m_inBackground = false;
};

} // namespace engine
