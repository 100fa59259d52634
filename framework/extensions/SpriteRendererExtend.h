#pragma once
// Sizing of sprite renderers, which must draw sliced or tiled to take a size.
#include "engine/render/Renderer.h"

namespace Base::SpriteRendererExtend {

/// Switches the renderer to sliced mode unless it already is; size = (x, y).
void SetSize(engine::SpriteRenderer* renderer, engine::Vector2 size);
void SetSize(engine::SpriteRenderer* renderer, float x, float y);
/// A renderer in simple mode switches to tiled; size = (x, current height).
void SetSizeX(engine::SpriteRenderer* renderer, float x);
/// A renderer in simple mode switches to tiled; size = (current width, y).
void SetSizeY(engine::SpriteRenderer* renderer, float y);

} // namespace Base::SpriteRendererExtend
