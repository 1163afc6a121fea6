/*
 * Opens a resizable SDL window with its renderer and turns desktop input into the touches, typed
 * text and back key that the stage and its widgets take. open() sets SDL's hints, starts video and
 * hands the window and renderer to a new SdlWindow, whose destructor takes them down again. After
 * that pollInput() empties SDL's queue and sends the events by type to the mouse, finger, key and
 * window handlers. Positions reach the touch dispatcher in the fixed kScreenSize space with y up,
 * whatever size the window has.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TextField.h"

#include <SDL.h>

namespace engine {
namespace {

// Real fingers get ids from one above this, so the mouse never shares an id with them.
constexpr int kMouseFinger = 0;
/// The fingers of the wheel's pinch start this far apart, in points, and each notch spreads them by a share of it.
constexpr float kPinchSpan = 200;
// One notch spreads the fingers from 200 to 224 points, two to about 251, and one notch back
// brings them to about 179.
constexpr float kSpreadPerNotch = 1.12f;

/// Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool hasRealDisplay()
{
    // SDL gives null before video has started, and a string_view must not be built from null, so
    // this may be asked only after a successful start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// Starts SDL's video on a display that the player can see, if there is one.
bool startVideo()
{
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot work then, and would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasRealDisplay()) {
        // A driver that shows nothing did start, so it has to be stopped again before this counts
        // as a failure.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, std::string& error)
{
    // Otherwise SDL would also report touches as mouse events, and one tap would arrive twice
    // under two finger ids.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is delivered as input too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!startVideo()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    const auto create = [&title](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // Asking for OpenGL at once spares the renderer from replacing the window; without it SDL draws by itself.
    SDL_Window* window = create(SDL_WINDOW_OPENGL);
    window = window ? window : create(0);
    // Without a window the renderer stays null as well, so one check below covers both failures.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

// SDL counts the starts of a subsystem, so the start and stop here balance each other and leave
// the video of an open window running.
void SdlWindow::showMessage(const std::string& title, const std::string& text)
{
    if (startVideo()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : m_window(window), m_renderer(std::make_unique<SdlRenderer>(renderer))
{
    SDL_SetWindowMinimumSize(window, 320, 180);
}

SdlWindow::~SdlWindow()
{
    // The renderer belongs to the window and must go first; left to the member's own destruction,
    // it would outlive the window.
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::pollInput(Application& application)
{
    // SDL sends typed text only while text input is active, so that state is matched to the
    // focused field before the events are read. A field that gains focus in the loop below starts
    // to receive text after the next call.
    if (const bool typing = TextField::focused() != nullptr; typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: onMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event); break;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: onKey(event); break;
        case SDL_WINDOWEVENT: onWindow(event, application); break;
        default: break;
        }
        // A tap may have asked for another scene, which must take over before the next input is routed.
        if (stage().pendingScene()) {
            // The events not yet read stay in SDL's queue for the next call.
            break;
        }
    }
    return true;
}

// Only the left button acts as a finger, and the other buttons are dropped. Motion is passed on
// whether or not a button is held.
void SdlWindow::onMouse(const SDL_Event& event)
{
    TouchDispatcher& touches = stage().touches();
    if (event.type == SDL_MOUSEWHEEL) {
        pinch(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        touches.dispatch(TouchPhase::Moved, {kMouseFinger, toScreen(event.motion.x, event.motion.y)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        touches.dispatch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                         {kMouseFinger, toScreen(event.button.x, event.button.y)});
    }
}

void SdlWindow::onFinger(const SDL_Event& event)
{
    // The new id is one above the highest in use: with 1 and 3 down the next finger gets 4, and
    // once all are lifted the count starts at 1 again.
    int freeId = kMouseFinger + 1;
    for (const auto& [sdlId, id] : m_fingerIds) {
        freeId = std::max(freeId, id + 1);
    }
    // A finger that is already known keeps its id, because try_emplace leaves an existing entry
    // alone.
    const int id = m_fingerIds.try_emplace(event.tfinger.fingerId, freeId).first->second;
    // SDL gives finger positions as shares of the window with y down, so a touch at (0.25, 0.25)
    // lands a quarter across and three quarters up.
    const Finger finger{id, {event.tfinger.x * kScreenSize.width, (1 - event.tfinger.y) * kScreenSize.height}};
    if (event.type == SDL_FINGERUP) {
        m_fingerIds.erase(event.tfinger.fingerId);
        stage().touches().dispatch(TouchPhase::Ended, finger);
    } else {
        stage().touches().dispatch(event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Moved, finger);
    }
}

// A focused field has the first claim on keys: Esc then only ends the typing, and the back key is
// pressed when no field has focus. Holding Backspace keeps erasing, but a held Esc counts once.
void SdlWindow::onKey(const SDL_Event& event)
{
    TextField* field = TextField::focused();
    if (event.type == SDL_TEXTINPUT) {
        if (field) {
            field->type(event.text.text);
        }
        return;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    if (field && key == SDLK_BACKSPACE) {
        field->eraseLast();
    } else if (field && (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE)) {
        field->setFocused(false);
    } else if (key == SDLK_ESCAPE && !event.key.repeat) {
        stage().pressBackKey();
    }
}

void SdlWindow::onWindow(const SDL_Event& event, Application& application)
{
    const Uint8 change = event.window.event;
    // The flag keeps the two application calls in pairs, however often SDL repeats a window event.
    if (change == SDL_WINDOWEVENT_MINIMIZED && !m_inBackground) {
        m_inBackground = true;
        // Touches are cancelled before the application hears of the change, while the stage is
        // still in the foreground.
        stage().touches().cancelAll();
        application.onBackground();
    } else if ((change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) && m_inBackground) {
        m_inBackground = false;
        application.onForeground();
    }
}

void SdlWindow::pinch(float notches)
{
    int x = 0;
    int y = 0;
    // SDL_GetMouseState also fills in x and y, so it has to come first in the condition. The pinch
    // is skipped while the mouse button or a finger is down, as its two fingers would mix with
    // that touch.
    if ((SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) == 0 && m_fingerIds.empty()) {
        stage().touches().pinch(toScreen(x, y), kPinchSpan, kPinchSpan * std::pow(kSpreadPerNotch, notches));
    }
}

Vec2 SdlWindow::toScreen(int x, int y) const
{
    int width = 1;
    int height = 1;
    // Mouse positions are in window units, not pixels, so the window's size is the right divisor
    // even on a high-density display. In a window of 640 by 360 the point (160, 90) becomes a
    // quarter across and three quarters up.
    SDL_GetWindowSize(m_window, &width, &height);
    const Vec2 share{static_cast<float>(x) / static_cast<float>(width),
                     static_cast<float>(y) / static_cast<float>(height)};
    return {share.x * kScreenSize.width, (1 - share.y) * kScreenSize.height};
}

} // namespace engine
