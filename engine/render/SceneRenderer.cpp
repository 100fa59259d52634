/*
 * Turns a view into a FramePlan and draws it off screen, or returns a plain background picture
 * when that fails. Render gets its device from OffscreenDevice, which keeps one device for as long
 * as the context source returns the same context. A failure is remembered, so later pictures skip
 * the attempt until SetContextSource or Reset clears the flag.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/device/Screen.h"
#include "engine/render/CanvasCollector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlDevice.h"

#include <memory>

namespace engine {
namespace {

struct OffscreenState {
    SceneRenderer::ContextSource source;
    // Not owned here. It records which context `device` was created in, so a change of context can
    // be noticed.
    GraphicsContext* context = nullptr;
    std::unique_ptr<GlDevice> device;
    bool failed = false;
};

OffscreenState& State() {
    static OffscreenState& state = []() -> OffscreenState& {
        static OffscreenState s;
        ProcessState::Register("SceneRenderer", [] { SceneRenderer::Reset(); });
        return s;
    }();
    return state;
}

GraphicsContext* DefaultContext(std::string& error) { return EglContext::Shared(error); }

/// The device for off-screen pictures with its context current; nullptr
/// after a failure, which logs its one line.
GlDevice* OffscreenDevice() {
    OffscreenState& s = State();
    // Returning early keeps a lasting failure to one log line instead of one for each picture.
    if (s.failed) return nullptr;
    std::string error;
    GraphicsContext* context = s.source ? s.source(error) : DefaultContext(error);
    if (context && !context->MakeCurrent()) {
        error = "the context could not be made current";
        context = nullptr;
    }
    if (context && context != s.context) {
        // The old device's objects belong to its own context.
        if (s.device && s.context && s.context->MakeCurrent()) s.device.reset();
        // Releasing the old device left the old context current, so the new one has to be made
        // current again before Create runs.
        if (!context->MakeCurrent()) error = "the context could not be made current";
        s.device = GlDevice::Create(error);
        s.context = s.device ? context : nullptr;
    }
    if (!context || !s.device) {
        // Context and device are dropped together, so the next attempt after the flag is cleared
        // builds a new device.
        s.failed = true;
        s.context = nullptr;
        s.device.reset();
        Log::Error("[Render] no OpenGL context: " + error + "; pictures keep the background colour");
        return nullptr;
    }
    return s.device.get();
}

} // namespace

FramePlan SceneRenderer::Plan(const RenderView& view) {
    FramePlan plan;
    // Set before collecting, since the particle quads are built from plan.view.
    plan.view = view;
    plan.lighting = RenderSettings::lighting();
    SceneCollector::CollectMeshes(plan);
    SceneCollector::CollectParticles(plan);
    // A view 960 wide on a screen 1920 wide gives a scale of 0.5. The lower bound of 1 avoids
    // dividing by zero when the screen reports no size.
    const Vector2 pixelScale{static_cast<float>(view.width) / static_cast<float>(std::max(1, Screen::width())),
                             static_cast<float>(view.height) / static_cast<float>(std::max(1, Screen::height()))};
    CanvasCollector::Collect(plan, pixelScale);
    return plan;
}

Texture2D SceneRenderer::Render(const RenderView& view) {
    Texture2D background(view.width, view.height, Color32::FromColor(view.background));
    GlDevice* device = OffscreenDevice();
    if (!device) return background;
    std::optional<Texture2D> picture = device->RenderToImage(Plan(view));
    return picture ? std::move(*picture) : background;
}

void SceneRenderer::SetContextSource(ContextSource source) {
    OffscreenState& s = State();
    s.source = std::move(source);
    // A new source gets a new attempt. The existing device stays until the next render compares
    // contexts.
    s.failed = false;
}

void SceneRenderer::Reset() {
    OffscreenState& s = State();
    s.source = nullptr;
    s.failed = false;
}

} // namespace engine
