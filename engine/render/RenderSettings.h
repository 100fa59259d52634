#pragma once
// The scene's light: one directional light (the sun) and the ambient light
// that every mesh receives. Process-wide, back to the defaults on reset.
#include "engine/render/FramePlan.h"

namespace engine {

class RenderSettings {
public:
    static const Lighting& lighting();
    /// The direction the sunlight travels; a zero vector is refused.
    static void SetSunDirection(Vector3 direction);
    static void SetSunColor(Color color);
    static void SetAmbientLight(Color color);
    static void Reset();
};

} // namespace engine
