#pragma once
// The off-screen OpenGL 3.3 core context: EGL on Mesa's surfaceless platform,
// which needs no display and no X server (Mesa draws with its software
// rasterizer where there is no GPU, as on CI machines).
#include "engine/render/GraphicsDevice.h"

#include <string>

namespace engine {

class EglContext final : public GraphicsContext {
public:
    /// The process's context, made on first use; nullptr with `error` saying
    /// why when none can be made (every later call gives the same answer).
    static EglContext* Shared(std::string& error);
    bool MakeCurrent() override;

private:
    EglContext(void* display, void* context) : display_(display), context_(context) {}
    void* display_;
    void* context_;
};

} // namespace engine
