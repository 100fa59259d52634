#pragma once
// Lays a text out inside a box with the shared font atlas: UTF-8 decoded,
// broken into lines at line feeds and, where a line would leave the box, at
// spaces; lines beyond the box's height left out; aligned by one of the nine
// anchors; written as glyph quads.
// Pixels, origin at the lower left.
#include "engine/device/Screen.h"
#include "engine/render/FontAtlas.h"
#include "engine/widgets/Graphic.h"

#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    /// Code points of `utf8`; a malformed sequence gives U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    /// The lines `text` breaks into at `pixelSize` within `maxWidth` pixels.
    static std::vector<std::u32string> BreakLines(FontAtlas& font, const std::u32string& text, int pixelSize,
                                                  float maxWidth);
    /// Adds the quads of `text` in `box` to `out`.
    static void Emit(FontAtlas& font, std::string_view text, int pixelSize, const Rect& box, TextAnchor alignment,
                     Color color, std::vector<FlatVertex>& out);
};

} // namespace engine
