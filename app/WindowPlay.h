#pragma once
// racer --window: the game in a desktop window. Each frame draws the main
// camera with the canvases over it; the mouse and fingers press the widgets
// under them; the keyboard stands in for tilt and the pedals (arrows or WASD
// steer, throttle and brake, space the handbrake, shift the nitro) and escape
// presses the topmost back or pause button.
#include "engine/input/KeyboardDriving.h"
#include "engine/render/GameWindow.h"
#include "engine/widgets/ScreenPointer.h"

#include <map>
#include <memory>
#include <string>

namespace racer {

class WindowPlay {
public:
    /// Opens the window at the screen size; nullptr with `error` saying why.
    static std::unique_ptr<WindowPlay> Open(std::string& error);

    /// Hands the window's input to the game; false once the window was closed.
    bool TakeInput();
    /// Shows the frame the game is at.
    void Present();

private:
    explicit WindowPlay(std::unique_ptr<engine::GameWindow> window) : window_(std::move(window)) {}
    void OnKey(engine::WindowKey key, bool down);
    engine::ScreenPointer& PointerFor(int id);

    std::unique_ptr<engine::GameWindow> window_;
    std::map<int, engine::ScreenPointer> pointers_;
    engine::KeyboardDriving keyboard_;
};

/// Presses the topmost live back or pause button (by its object's name); false when none is there.
bool PressBackOrPause();

} // namespace racer
