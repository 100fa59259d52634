/*
 * Turns window events into pointer, driving and button input for the engine, and draws the
 * engine's current frame into the window. TakeInput pumps the events through callbacks into one
 * ScreenPointer per pointer id and one shared keyboard state; Present plans the view and hands it
 * to the window. The back key takes another path: it searches the canvases for a button and
 * presses it.
 */
#include "app/WindowPlay.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiGeometry.h"

#include <cctype>

namespace racer {
namespace {

using engine::KeyboardDriving;
using engine::WindowKey;

bool NamedBackOrPause(const std::string& name) {
    std::string lower;
    // The cast to unsigned char keeps tolower defined for bytes above 127, as in UTF-8 names.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("back") != std::string::npos || lower.find("pause") != std::string::npos;
}

// Walks depth first, parent before children, and overwrites topmost at each match, so the last one
// visited wins. An inactive object ends the walk for its whole subtree.
void CollectBackButtons(engine::GameObject& object, engine::Button*& topmost) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.GetComponent<engine::Button>();
        button && button->IsInteractable() && NamedBackOrPause(object.name())) {
        topmost = button;
    }
    for (const auto& child : object.children()) CollectBackButtons(*child, topmost);
}

} // namespace

bool PressBackOrPause() {
    engine::Button* topmost = nullptr;
    // The same pointer is carried through all canvases, so a match on a canvas drawn later
    // replaces one from a canvas beneath it.
    for (engine::Canvas* canvas : engine::UiGeometry::CanvasesInDrawOrder())
        CollectBackButtons(*canvas->gameObject(), topmost);
    return topmost && topmost->Press();
}

std::unique_ptr<WindowPlay> WindowPlay::Open(std::string& error) {
    auto window = engine::GameWindow::Open("racer", engine::Screen::width(), engine::Screen::height(), error);
    if (!window) return nullptr;
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<WindowPlay>(new WindowPlay(std::move(window)));
}

// The first use of an id creates its pointer and later uses find the same one, so the press, moves
// and release of one finger meet in one object. Other ids joining the map do not invalidate the
// reference.
engine::ScreenPointer& WindowPlay::PointerFor(int id) { return pointers_.try_emplace(id, id).first->second; }

void WindowPlay::OnKey(WindowKey key, bool down) {
    switch (key) {
    case WindowKey::Left: keyboard_.Set(KeyboardDriving::Control::Left, down); break;
    case WindowKey::Right: keyboard_.Set(KeyboardDriving::Control::Right, down); break;
    case WindowKey::Up: keyboard_.Set(KeyboardDriving::Control::Throttle, down); break;
    case WindowKey::Down: keyboard_.Set(KeyboardDriving::Control::Brake, down); break;
    case WindowKey::Handbrake: keyboard_.Set(KeyboardDriving::Control::Handbrake, down); break;
    case WindowKey::Nitro: keyboard_.Set(KeyboardDriving::Control::Nitro, down); break;
    case WindowKey::Back:
        // Acts on the key going down and ignores its release, so one stroke presses at most one
        // button.
        if (down) PressBackOrPause();
        break;
    }
}

bool WindowPlay::TakeInput() {
    engine::WindowInput input;
    input.pointerDown = [this](int id, engine::Vector2 at) { PointerFor(id).Press(at); };
    input.pointerMove = [this](int id, engine::Vector2 at) { PointerFor(id).Move(at); };
    input.pointerUp = [this](int id, engine::Vector2 at) { PointerFor(id).Release(at); };
    input.key = [this](WindowKey key, bool down) { OnKey(key, down); };
    const bool open = window_->PollEvents(input);
    // Applied once after all events are in, and also in a frame without events, so a held key
    // keeps acting.
    keyboard_.Apply();
    return open;
}

void WindowPlay::Present() {
    const engine::Camera* camera = engine::Camera::main();
    engine::RenderView view = camera ? camera->View() : engine::RenderView{};
    view.width = window_->drawableWidth();
    view.height = window_->drawableHeight();
    engine::FramePlan plan = engine::SceneRenderer::Plan(view);
    if (!camera) {
        // Without a camera only the canvases show.
        plan.meshes.clear();
        plan.particles.clear();
    }
    window_->Present(plan);
}

} // namespace racer
