#pragma once
// Materials shared by name ("Glasses/smoke_tint"): the first request creates
// the material, every later one gets the same, so every renderer given it
// shows a change of it.
#include "engine/render/Renderer.h"

#include <string>

namespace engine {

class NamedMaterials {
public:
    /// The one material of `name` (a new white one on first use); nothing for an empty name.
    static MaterialPtr Get(const std::string& name);
    /// Forgets every material (registered with ProcessState).
    static void Reset();
};

} // namespace engine
