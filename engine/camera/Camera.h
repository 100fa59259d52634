#pragma once
// A camera: field of view, clip planes and pixel size (the screen's unless it
// renders into an image). Rendering draws the loaded scenes from the camera's
// pose and reads the picture back; without a drawing context the picture is
// the background colour. The main camera is the first enabled one tagged
// "MainCamera".
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <optional>

namespace engine {

class Camera final : public Component {
    ENGINE_COMPONENT(Camera)

public:
    /// Vertical, degrees.
    float fieldOfView = 60.0f;
    /// Metres.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;

    static Camera* main();

    /// Pixels of the screen, or of the target size when one is set.
    int pixelWidth() const;
    int pixelHeight() const;
    void SetTargetSize(int width, int height) { targetSize_ = std::pair{width, height}; }
    void ClearTargetSize() { targetSize_.reset(); }

    /// Renders once into a new image of the camera's pixel size times `upscale`.
    Texture2D Render(int upscale = 1) const;
    /// What the camera sees, as a view of its pixel size times `upscale`.
    RenderView View(int upscale = 1) const;
    /// Renders and writes a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& path, int upscale = 1) const;

private:
    std::optional<std::pair<int, int>> targetSize_;
};

} // namespace engine
