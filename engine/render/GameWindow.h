#pragma once
// A desktop window (SDL2) that shows frames drawn with OpenGL and reports the
// player's input: pointer presses, moves and releases (mouse and touch, in
// screen pixels with the origin at the lower left, scaled from the window to
// the game's screen size), the keys that stand in for a phone's controls, and
// the request to close.
#include "engine/render/FramePlan.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class WindowKey { Left, Right, Up, Down, Handbrake, Nitro, Back };

struct WindowInput {
    std::function<void(int pointerId, Vector2 position)> pointerDown;
    std::function<void(int pointerId, Vector2 position)> pointerMove;
    std::function<void(int pointerId, Vector2 position)> pointerUp;
    std::function<void(WindowKey key, bool down)> key;
};

class GameWindow {
public:
    /// Opens a window showing a `screenWidth` x `screenHeight` screen, shrunk
    /// to fit the desktop; nullptr with `error` saying why (no display).
    static std::unique_ptr<GameWindow> Open(const std::string& title, int screenWidth, int screenHeight,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Delivers the pending input; false once the window was asked to close.
    bool PollEvents(const WindowInput& input);
    /// The drawable size in pixels, for the view to draw.
    int drawableWidth() const;
    int drawableHeight() const;
    /// Draws `plan` into the window and shows it.
    void Present(const FramePlan& plan);

private:
    struct Parts;
    explicit GameWindow(std::unique_ptr<Parts> parts);
    Vector2 ToScreen(float windowX, float windowY) const;

    std::unique_ptr<Parts> parts_;
};

} // namespace engine
