#pragma once
// Finding widgets as a player sees them: by object name, or by a path of
// names ("Canvas/Menu/ButtonPlay", from a root or any tail of the full path),
// among active objects. Press and the other actions refuse a widget that is
// missing or cannot be used now, with a warning naming it. Press clicks a
// button or toggle directly; Down and Up hold and lift a finger as a player
// does, which is what reaches pointer handlers such as the pedal buttons.
#include "engine/core/GameObject.h"

#include <string_view>

namespace engine {

class UiQuery {
public:
    static GameObject* FindObject(std::string_view pathOrName);
    template <typename T>
    static T* Find(std::string_view pathOrName) {
        GameObject* o = FindObject(pathOrName);
        return o ? o->GetComponent<T>() : nullptr;
    }

    /// Clicks the button, or taps the toggle, at `pathOrName`.
    static bool Press(std::string_view pathOrName);
    static bool SetToggle(std::string_view pathOrName, bool on);
    static bool SetSlider(std::string_view pathOrName, float value);

    /// Puts a finger of its own on the object at `pathOrName` through the
    /// synthetic Pointer and keeps it there (a held pedal), until Up. False
    /// when no active object has that name or a finger already holds it.
    static bool Down(std::string_view pathOrName);
    /// Lifts the finger Down put there; the release over the object clicks
    /// it. False when no finger holds that name.
    static bool Up(std::string_view pathOrName);
    /// Whether a finger holds `pathOrName`.
    static bool Held(std::string_view pathOrName);
    /// Lifts every finger without clicking anything (registered with the process reset).
    static void ReleaseAll();
};

} // namespace engine
