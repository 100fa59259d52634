#pragma once
// What one frame draws, gathered from the scene without any graphics API:
// the view, the light, the meshes with their poses and colours, the particle
// quads, then the overlay (canvases) in draw order. A graphics device turns it
// into pixels.
#include "engine/base/Math.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Where a picture is seen from: the eye's pose (metres), vertical field of
/// view (degrees), clip planes (metres), the colour behind everything and the
/// picture's size in pixels.
struct RenderView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
    int width = 1;
    int height = 1;

    Matrix4x4 ViewProjection() const;
};

/// One directional light and the ambient light.
struct Lighting {
    /// The direction the light travels (world, unit length).
    Vector3 direction;
    Color color;
    Color ambient;
};

struct MeshDraw {
    MeshPtr mesh;
    Matrix4x4 model;
    Matrix4x4 normalMatrix;
    Color color;
};

/// A vertex of the flat pass (particles in world metres, the overlay in pixels).
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// A rectangle of whole pixels, origin at the lower left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The overlap of two rectangles (zero size when they do not meet).
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
};

/// An image the device uploads once per id and again when its version changes.
struct TextureSource {
    const Texture2D* image = nullptr;
    std::uint64_t id = 0;
    std::uint64_t version = 0;
};

/// Consecutive overlay triangles that share a texture (none: plain colour)
/// and a clipping rectangle (pixels, origin at the lower left).
struct OverlayBatch {
    TextureSource texture;
    std::optional<PixelRect> clip;
    std::vector<FlatVertex> vertices;
};

struct FramePlan {
    RenderView view;
    Lighting lighting;
    std::vector<MeshDraw> meshes;
    /// Triangles of camera-facing particle quads.
    std::vector<FlatVertex> particles;
    std::vector<OverlayBatch> overlay;

    /// The batch to add to for `texture` and `clip`: the last one when it matches.
    OverlayBatch& OverlayFor(const TextureSource& texture, const std::optional<PixelRect>& clip);
};

/// A new id for an image whose content a device may cache (never reused).
std::uint64_t NewTextureId();

} // namespace engine
