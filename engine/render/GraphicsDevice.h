#pragma once
// The one seam between what a frame holds and the graphics API that draws it.
// A device needs its drawing context to be current when it is called.
#include "engine/render/FramePlan.h"

#include <optional>

namespace engine {

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    /// Draws `plan` into an off-screen picture of the view's size and reads
    /// it back; nothing (with an error line) when the picture cannot be made.
    virtual std::optional<Texture2D> RenderToImage(const FramePlan& plan) = 0;
    /// Draws `plan` into the context's own (window) framebuffer.
    virtual void RenderToScreen(const FramePlan& plan) = 0;
};

/// A drawing context: made current, devices draw with it.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    virtual bool MakeCurrent() = 0;
};

} // namespace engine
