/*
 * Opens an SDL window with an OpenGL 3.3 core context, turns its events into pointer and key
 * calls, and shows frame plans in it. Open checks for a display, then fills a Parts step by step;
 * if a later step fails, destroying the Parts releases what was made so far. Pointer positions go
 * through ToScreen, so handlers get coordinates of the requested screen size with y upwards,
 * whatever size the window really has.
 */
#include "engine/render/GameWindow.h"

#include "engine/base/Log.h"
#include "engine/render/gl/GlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// The mouse is pointer 0; fingers start at 1, so the two cannot clash.
constexpr int kMousePointer = 0;

// Keycodes follow the keyboard layout, so the letters are matched by what the key types and not by
// where it sits. Keys that share an action each report their own press and release.
std::optional<WindowKey> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT:
    case SDLK_a: return WindowKey::Left;
    case SDLK_RIGHT:
    case SDLK_d: return WindowKey::Right;
    case SDLK_UP:
    case SDLK_w: return WindowKey::Up;
    case SDLK_DOWN:
    case SDLK_s: return WindowKey::Down;
    case SDLK_SPACE: return WindowKey::Handbrake;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return WindowKey::Nitro;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return WindowKey::Back;
    default: return std::nullopt;
    }
}

/// Touch ids are 64-bit; pointers count from 1 after the mouse.
int FingerPointer(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0xFFFF); }

/// Whether a display server could be reached at all: without one, asking
/// SDL only adds the display libraries' own complaints.
bool HasDisplay() {
    // SDL_VIDEODRIVER counts as well, so that a driver asked for by name works without a display
    // server. A variable set to nothing counts as unset.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(name);
        if (value && *value) return true;
    }
    return false;
}

void Call(const std::function<void(int, Vector2)>& handler, int pointer, Vector2 at) {
    // Handlers are optional, and calling an empty std::function would throw.
    if (handler) handler(pointer, at);
}

} // namespace

struct GameWindow::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlDevice> device;
    int screenWidth = 1;
    int screenHeight = 1;

    // The order matters: the device is destroyed while its context is current, then the context
    // goes, then the window. The last call balances SDL_InitSubSystem in Open, so a Parts may be
    // created only after that call succeeded.
    ~Parts() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            device.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int screenWidth, int screenHeight,
                                             std::string& error) {
    if (!HasDisplay()) {
        error = "no display was found (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    // Fingers arrive as touch events of their own, not as a copied mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display was found (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; they
    // count only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // No Parts exists yet to do this, so the subsystem is closed by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display was found (SDL offers only its " + driver + " driver)";
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    parts->screenWidth = std::max(1, screenWidth);
    parts->screenHeight = std::max(1, screenHeight);
    // A phone screen is often taller than the desktop: shrink to fit 90 % of it.
    float fit = 1.0f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // The smallest ratio wins, and 1 keeps small screens from being enlarged. A 1080 x 2400
        // screen on a usable area of 1920 x 1040 gives 1.6 and 0.39, so the window is about 421 x
        // 936. If the bounds cannot be read, the full size is used.
        fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(parts->screenWidth),
                        0.9f * static_cast<float>(usable.h) / static_cast<float>(parts->screenHeight)});
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    parts->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(1, static_cast<int>(static_cast<float>(parts->screenWidth) * fit)),
                                     std::max(1, static_cast<int>(static_cast<float>(parts->screenHeight) * fit)),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!parts->window) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    parts->context = SDL_GL_CreateContext(parts->window);
    if (!parts->context) {
        error = std::string("no OpenGL 3.3 core context for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Interval 0 means a swap does not wait for the display's refresh, so Present does not pace
    // the caller.
    SDL_GL_SetSwapInterval(0);
    // Runs after the context was created, which also made it current for the device's OpenGL
    // calls. On failure the caller gets the error string as handed to Create.
    parts->device = GlDevice::Create(error);
    if (!parts->device) return nullptr;
    return std::unique_ptr<GameWindow>(new GameWindow(std::move(parts)));
}

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defaulted here, where Parts is complete and can be deleted.
GameWindow::~GameWindow() = default;

// Counted in real pixels, which on a high-DPI display can be more than the window size that mouse
// events use. Never below 1.
int GameWindow::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(parts_->window, &w, &h);
    return std::max(1, w);
}

int GameWindow::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(parts_->window, &w, &h);
    return std::max(1, h);
}

// Scales to the requested screen and flips y, since SDL counts from the top. With a 1080 x 2400
// screen in a 540 x 1200 window, (270, 300) becomes (540, 1800).
Vector2 GameWindow::ToScreen(float windowX, float windowY) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(parts_->window, &w, &h);
    const float sx = static_cast<float>(parts_->screenWidth) / static_cast<float>(std::max(1, w));
    const float sy = static_cast<float>(parts_->screenHeight) / static_cast<float>(std::max(1, h));
    return {windowX * sx, (static_cast<float>(h) - windowY) * sy};
}

bool GameWindow::PollEvents(const WindowInput& input) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        // The loop goes on after a quit request, so events still queued reach their handlers
        // before false is returned.
        case SDL_QUIT: open = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                Call(input.pointerDown, kMousePointer,
                     ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        // Moves are passed on whether or not a button is held.
        case SDL_MOUSEMOTION:
            Call(input.pointerMove, kMousePointer,
                 ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                Call(input.pointerUp, kMousePointer,
                     ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(parts_->window, &w, &h);
            // SDL gives finger positions as 0 to 1 of the window, so they are multiplied by its
            // size to suit ToScreen.
            const Vector2 at = ToScreen(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            const int pointer = FingerPointer(e.tfinger.fingerId);
            Call(e.type == SDL_FINGERDOWN ? input.pointerDown
                 : e.type == SDL_FINGERUP ? input.pointerUp
                                          : input.pointerMove,
                 pointer, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Skipping automatic repeats means that a held key is reported as one press and one
            // release.
            if (e.key.repeat) break;
            if (auto key = KeyOf(e.key.keysym.sym); key && input.key) input.key(*key, e.type == SDL_KEYDOWN);
            break;
        default: break;
        }
    }
    return open;
}

void GameWindow::Present(const FramePlan& plan) {
    // OpenGL calls go to the thread's current context, so this window's own is selected first in
    // case another was in use. The swap then shows the finished back buffer.
    SDL_GL_MakeCurrent(parts_->window, parts_->context);
    parts_->device->RenderToScreen(plan);
    SDL_GL_SwapWindow(parts_->window);
}

} // namespace engine
