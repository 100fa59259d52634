#pragma once
// Finding widgets as a player sees them: by object name, or by a path of
// names ("Canvas/Menu/ButtonPlay", from a root or any tail of the full path),
// among active objects. Press and the other actions refuse a widget that is
// missing or cannot be used now, with a warning naming it.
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
};

} // namespace engine
