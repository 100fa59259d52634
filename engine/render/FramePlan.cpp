/*
 * Holds the working parts of a frame plan: the view matrix, the overlap of pixel rectangles, the
 * batching of overlay triangles and the source of texture ids.
 */
#include "engine/render/FramePlan.h"

#include <algorithm>
#include <atomic>

namespace engine {

Matrix4x4 RenderView::ViewProjection() const {
    // Raising both sizes to at least 1 avoids a division by zero for an empty picture.
    const float aspect = static_cast<float>(std::max(1, width)) / static_cast<float>(std::max(1, height));
    return Matrix4x4::Perspective(fieldOfView, aspect, nearClip, farClip) * Matrix4x4::View(position, rotation);
}

PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {
bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}
} // namespace

OverlayBatch& FramePlan::OverlayFor(const TextureSource& texture, const std::optional<PixelRect>& clip) {
    // Only the last batch may be extended; adding to an earlier one would draw the triangles
    // beneath what came after it.
    if (overlay.empty() || overlay.back().texture.id != texture.id || !SameClip(overlay.back().clip, clip)) {
        overlay.push_back(OverlayBatch{texture, clip, {}});
    }
    OverlayBatch& batch = overlay.back();
    // The picture may have changed since the batch was opened, as when a font atlas gains glyphs.
    batch.texture.version = texture.version;
    return batch;
}

std::uint64_t NewTextureId() {
    // Counting starts at 1, which leaves 0 for a source without a picture.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace engine
