#pragma once
// Gathers the overlay: every enabled canvas in draw order, its elements depth
// first in hierarchy order. Images are rectangles in their colour (or their
// sprite's picture) cut to their fill amount; texts are glyph quads in their
// rectangle; both are faded by the canvas groups above them and clipped by
// the scroll views above them.
#include "engine/render/FramePlan.h"

namespace engine {

class CanvasCollector {
public:
    /// `pixelScale` maps screen pixels to the picture's pixels.
    static void Collect(FramePlan& plan, Vector2 pixelScale);
};

} // namespace engine
