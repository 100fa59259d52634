#pragma once
// Colour tweens through a renderer's own property overrides.
#include "engine/render/Renderer.h"

#include <string>

namespace Base::MaterialPropertyBlockExtend {

/// Tweens the colour property colorName of the renderer's own overrides from
/// fromColor to toColor over duration seconds of scaled time, applying the
/// overrides at every step; the shared material is never changed.
void DOColorBlock(engine::Renderer* renderer, const std::string& colorName, engine::Color fromColor,
                  engine::Color toColor, float duration);

} // namespace Base::MaterialPropertyBlockExtend
