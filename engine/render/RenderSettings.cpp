/*
 * Keeps one process-wide Lighting value, which the setters change one field at a time and
 * SceneRenderer::Plan reads for each frame. The value is built on first access, and that same step
 * registers Reset with ProcessState.
 */
#include "engine/render/RenderSettings.h"

#include "engine/base/ProcessState.h"

namespace engine {
namespace {

Lighting Defaults() {
    return Lighting{Vector3{0.3f, -1.0f, 0.4f}.normalized(), Color{0.85f, 0.82f, 0.76f, 1.0f},
                    Color{0.42f, 0.44f, 0.48f, 1.0f}};
}

Lighting& State() {
    static Lighting& lighting = []() -> Lighting& {
        static Lighting l = Defaults();
        ProcessState::Register("RenderSettings", [] { RenderSettings::Reset(); });
        return l;
    }();
    return lighting;
}

} // namespace

const Lighting& RenderSettings::lighting() { return State(); }

void RenderSettings::SetSunDirection(Vector3 direction) {
    // The stored direction keeps unit length. A zero vector cannot be normalized, so it leaves the
    // previous direction in place.
    if (direction.sqrMagnitude() > 0.0f) State().direction = direction.normalized();
}

void RenderSettings::SetSunColor(Color color) { State().color = color; }
void RenderSettings::SetAmbientLight(Color color) { State().ambient = color; }
void RenderSettings::Reset() { State() = Defaults(); }

} // namespace engine
