#pragma once
// Draws what the loaded scenes hold as seen from a view: the meshes, lit and
// depth-tested, the particles, then the canvases over them. Pictures are drawn
// off screen; when no drawing context can be made, one error line says why
// and pictures keep the background colour.
#include "engine/render/FramePlan.h"
#include "engine/render/GraphicsDevice.h"

#include <functional>
#include <string>

namespace engine {

class SceneRenderer {
public:
    /// Everything a frame of `view` draws; the canvases are laid over the
    /// whole picture (screen pixels scaled to the view's size).
    static FramePlan Plan(const RenderView& view);
    /// The picture of `view`: drawn, or filled with the background colour
    /// when nothing can draw it.
    static Texture2D Render(const RenderView& view);

    /// Where off-screen pictures get their context: nullptr (with the reason
    /// in the string) when none can be made. The default is EGL's surfaceless
    /// platform; tests put in one that fails.
    using ContextSource = std::function<GraphicsContext*(std::string& error)>;
    static void SetContextSource(ContextSource source);
    /// Back to the default context source; the next failure logs again
    /// (registered with the process-wide reset).
    static void Reset();
};

} // namespace engine
