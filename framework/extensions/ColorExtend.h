#pragma once
// Colour helpers: alpha changes and hexadecimal colour text for rich-text tags.
// Colours are four floats r, g, b, a in [0, 1].
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Gradient.h"
#include "engine/widgets/Graphic.h"

#include <string>
#include <string_view>

namespace Base::ColorExtend {

using engine::Color;

Color GetColor(const engine::SpriteRenderer* renderer);
Color GetColor(const engine::Graphic* graphic);
Color GetColor(const engine::Material* material);
/// Sets the colour; returns c.
Color SetColor(engine::SpriteRenderer* renderer, Color c);
Color SetColor(engine::Material* material, Color c);
/// Sets the colour of the renderer's shared material (every renderer sharing it
/// changes); returns c.
Color SetColor(engine::MeshRenderer* renderer, Color c);
/// Sets the alpha, keeping r, g and b; returns the new colour.
Color SetAlpha(engine::SpriteRenderer* renderer, float a);
Color SetAlpha(engine::Material* material, float a);
/// Gives the renderer its own copy of its material first, then sets its alpha.
Color SetAlpha(engine::MeshRenderer* renderer, float a);
/// On the renderer's own copy of its material: the colour becomes the
/// gradient's colour at `from`, then follows the gradient to `to` over duration
/// seconds of scaled time. Returns the colour at `from`.
Color DOColor(engine::MeshRenderer* renderer, const engine::Gradient& gradient, float duration, float from, float to);
/// Sets the colour; returns c.
Color SetColor(engine::Graphic* graphic, Color c);
/// Sets the alpha, keeping r, g and b; returns the new colour.
Color SetAlpha(engine::Graphic* graphic, float a);

/// c with alpha a / 255; alpha 1 when a < 0.
Color SetAlpha(Color c, int a);
/// c with alpha a; alpha 1 when a < 0.
Color SetAlpha(Color c, float a);
/// Eight upper-case hexadecimal digits RRGGBBAA (no "#") of c with its alpha
/// replaced by alpha / 255. Channels are limited to [0, 1]; NaN counts as 0.
std::string ConverterColor(Color c, int alpha);
/// "<color=#RRGGBBFF>" + text + "</color>".
std::string ConvertStringColor(std::string_view text, Color c);

} // namespace Base::ColorExtend
