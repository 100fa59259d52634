/*
 * Sets a sprite's size, first moving it to a draw mode that takes one.
 */
#include "framework/extensions/SpriteRendererExtend.h"

namespace Base::SpriteRendererExtend {

using engine::SpriteDrawMode;

namespace {
// Changes only simple renderers, so one already sliced stays sliced when a single axis is set.
void TileWhenSimple(engine::SpriteRenderer* renderer) {
    if (renderer->drawMode == SpriteDrawMode::Simple) renderer->drawMode = SpriteDrawMode::Tiled;
}
} // namespace

// Tiled renderers are switched too, so calling this after SetSizeX or SetSizeY ends their tiling.
void SetSize(engine::SpriteRenderer* renderer, engine::Vector2 size) {
    if (renderer->drawMode != SpriteDrawMode::Sliced) renderer->drawMode = SpriteDrawMode::Sliced;
    renderer->size = size;
}

void SetSize(engine::SpriteRenderer* renderer, float x, float y) { SetSize(renderer, {x, y}); }

void SetSizeX(engine::SpriteRenderer* renderer, float x) {
    TileWhenSimple(renderer);
    renderer->size = {x, renderer->size.y};
}

void SetSizeY(engine::SpriteRenderer* renderer, float y) {
    TileWhenSimple(renderer);
    renderer->size = {renderer->size.x, y};
}

} // namespace Base::SpriteRendererExtend
