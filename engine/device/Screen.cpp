/*
 * Static accessors read and write one function-local record of screen settings, created with its
 * defaults on first use. Changing one setting leaves the others as they were, and the reset
 * registered with ProcessState puts a fresh record in place.
 */
#include "engine/device/Screen.h"

#include "engine/base/ProcessState.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
void Screen::SetResolution(int width, int height) {
    // Zero or negative sizes become 1, so neither side drops below one pixel.
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
float Screen::dpi() { return State().dpi; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
ScreenOrientation Screen::orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
Rect Screen::safeArea() {
    const auto& s = State();
    // Worked out on each call, so an unset area follows the resolution: after SetResolution(720,
    // 1280) it reads {0, 0, 720, 1280}. An area that was set stays as given.
    return s.safeArea.value_or(Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::Reset() { State() = ScreenState{}; }

namespace {
const ProcessState::Registrar kScreenReset{"engine::Screen", &Screen::Reset};
} // namespace

} // namespace engine
