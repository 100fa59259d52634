#pragma once
// Colour helpers: alpha changes and hexadecimal colour text for rich-text tags.
// Colours are four floats r, g, b, a in [0, 1].
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace Base::ColorExtend {

using engine::Color;

Color GetColor(const engine::Graphic* graphic);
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
