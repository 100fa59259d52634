/*
 * Turns a name or path into an active object and drives the widget on it. The direct actions look
 * the object up, call the widget and pass a refusal through one warning helper. Held fingers live
 * in one process-wide table keyed by the text given to Down, so Up and Held must use that same
 * text. The process reset empties the table.
 */
#include "engine/widgets/UiQuery.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

#include <map>
#include <string>

namespace engine {
namespace {

/// True when the names from `object` up its parents end with `path`'s names.
bool PathEndsWith(const GameObject& object, std::string_view path) {
    // Names are compared from the end: for "Menu/Play" the object must be named Play and its
    // parent Menu. Running out of parents before the path is used up is a mismatch.
    const GameObject* o = &object;
    while (!path.empty()) {
        if (!o) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (o->name() != last) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        o = o->parentObject();
    }
    return true;
}

// The result is false in every case, so callers can write `action || Refuse(...)` and warn just
// when the action failed.
bool Refuse(std::string_view what, std::string_view path) {
    Log::Warning("[UI] " + std::string(what) + ": " + std::string(path));
    return false;
}

/// The fingers Down put on objects, by the name they were put on with.
struct Fingers {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Pointer, std::less<>> held;
    int nextPointerId = 1;
};

// A local static is built on first use, so it does not depend on the order of static
// initialisation.
Fingers& HeldFingers() {
    static Fingers fingers;
    return fingers;
}

const ProcessState::Registrar kFingersReset{"engine::UiQuery", &UiQuery::ReleaseAll};

} // namespace

GameObject* UiQuery::FindObject(std::string_view pathOrName) {
    if (pathOrName.empty()) return nullptr;
    if (GameObject* direct = GameObject::Find(pathOrName)) return direct;
    GameObject* found = nullptr;
    // Reached when the direct lookup found nothing; the first object whose path tail matches is
    // kept.
    GameObject::ForEachObject(false, [&](GameObject& o) {
        if (PathEndsWith(o, pathOrName)) found = &o;
        return found == nullptr;
    });
    return found;
}

bool UiQuery::Press(std::string_view pathOrName) {
    GameObject* o = FindObject(pathOrName);
    if (!o) return Refuse("no active object", pathOrName);
    // On an object with both widgets the button decides, and its refusal does not fall through to
    // the toggle.
    if (auto* button = o->GetComponent<Button>()) {
        return button->Press() || Refuse("button cannot be pressed now", pathOrName);
    }
    if (auto* toggle = o->GetComponent<Toggle>()) {
        return toggle->Press() || Refuse("toggle cannot be pressed now", pathOrName);
    }
    return Refuse("neither a button nor a toggle", pathOrName);
}

bool UiQuery::SetToggle(std::string_view pathOrName, bool on) {
    auto* toggle = Find<Toggle>(pathOrName);
    if (!toggle) return Refuse("no active toggle", pathOrName);
    if (!toggle->IsInteractable()) return Refuse("toggle cannot be used now", pathOrName);
    // Going through Press keeps the group's rules: the last toggle that is on may stay on, and the
    // result is then false.
    if (toggle->isOn() != on) toggle->Press();
    return toggle->isOn() == on;
}

bool UiQuery::SetSlider(std::string_view pathOrName, float value) {
    auto* slider = Find<Slider>(pathOrName);
    if (!slider) return Refuse("no active slider", pathOrName);
    return slider->Drag(value) || Refuse("slider cannot be used now", pathOrName);
}

} // namespace engine

namespace engine {

bool UiQuery::Down(std::string_view pathOrName) {
    GameObject* o = FindObject(pathOrName);
    if (!o) return Refuse("no active object", pathOrName);
    Fingers& fingers = HeldFingers();
    // The check is on the text, not the object: "Play" and "Menu/Play" can each hold a finger on
    // one object.
    if (fingers.held.contains(pathOrName)) return Refuse("already held", pathOrName);
    Pointer& finger = fingers.held.emplace(std::string(pathOrName), Pointer(fingers.nextPointerId++)).first->second;
    finger.Down(*o, {});
    return true;
}

bool UiQuery::Up(std::string_view pathOrName) {
    Fingers& fingers = HeldFingers();
    const auto it = fingers.held.find(pathOrName);
    if (it == fingers.held.end()) return Refuse("not held", pathOrName);
    // The finger is copied and its entry erased before the release, because a click handler may
    // call Down or ReleaseAll and change the table.
    Pointer finger = it->second;
    fingers.held.erase(it);
    finger.Up(finger.data().position);
    return true;
}

bool UiQuery::Held(std::string_view pathOrName) { return HeldFingers().held.contains(pathOrName); }

// The pointers are dropped without calling Up, so nothing is clicked, and ids start again at 1.
void UiQuery::ReleaseAll() { HeldFingers() = Fingers{}; }

} // namespace engine
