/*
 * Turns UTF-8 text into glyph quads placed inside a box. Emit decodes the text, breaks it into
 * lines, drops those that do not fit, then places the block vertically and each line horizontally
 * by the anchor's fractions. Line breaking and alignment both measure with Width, which adds up
 * the same advances that move the pen, so measured and drawn widths agree. Y grows upwards, so
 * later lines have smaller baselines.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

float Width(FontAtlas& font, const std::u32string& text, int pixelSize) {
    float width = 0.0f;
    for (char32_t c : text) {
        // A character without a glyph adds no width, just as Emit skips it without moving the pen.
        if (const Glyph* g = font.Find(c, pixelSize)) width += g->advance;
    }
    return width;
}

/// 0 left, 0.5 centre, 1 right (horizontal); 1 top, 0.5 middle, 0 bottom (vertical).
Vector2 AnchorFractions(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft: return {0.0f, 1.0f};
    case TextAnchor::UpperCenter: return {0.5f, 1.0f};
    case TextAnchor::UpperRight: return {1.0f, 1.0f};
    case TextAnchor::MiddleLeft: return {0.0f, 0.5f};
    case TextAnchor::MiddleCenter: return {0.5f, 0.5f};
    case TextAnchor::MiddleRight: return {1.0f, 0.5f};
    case TextAnchor::LowerLeft: return {0.0f, 0.0f};
    case TextAnchor::LowerCenter: return {0.5f, 0.0f};
    case TextAnchor::LowerRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

void AddQuad(std::vector<FlatVertex>& out, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, Color color) {
    const FlatVertex corners[4] = {
        {{lo.x, lo.y, 0}, {uvLo.x, uvLo.y}, color},
        {{hi.x, lo.y, 0}, {uvHi.x, uvLo.y}, color},
        {{hi.x, hi.y, 0}, {uvHi.x, uvHi.y}, color},
        {{lo.x, hi.y, 0}, {uvLo.x, uvHi.y}, color},
    };
    // The corners run counter-clockwise from the lower left, and both triangles keep that winding.
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(corners[i]);
}

} // namespace

std::u32string TextLayout::Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The whole sequence must lie inside the text. A three-byte lead as the last byte would
        // need two more, so it becomes one replacement character and the loop moves on by one
        // byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: five bits for one extra byte, four for two,
        // three for three. For the bytes C3 A9, C3 gives 3, and (3 << 6) | 0x29 is 0xE9, the
        // letter é.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : kReplacement);
        // After a bad sequence only the lead byte is skipped, so the bytes behind it get their own
        // chance: E2 41 42 gives U+FFFD, A, B.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::vector<std::u32string> TextLayout::BreakLines(FontAtlas& font, const std::u32string& text, int pixelSize,
                                                   float maxWidth) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // `<=` lets an empty text give one empty line, and a text ending in a line feed give an empty
    // last line.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string line;
        std::size_t at = start;
        while (at < end) {
            std::size_t space = text.find(U' ', at);
            // A space beyond this line's feed belongs to a later line, so the word ends at the
            // feed.
            if (space == std::u32string::npos || space > end) space = end;
            const std::u32string word = text.substr(at, space - at);
            const std::u32string joined = line.empty() ? word : line + U' ' + word;
            // With a limit of 100, words of 60 and 60 and a space of 10 come to 130, so the second
            // word starts a new line. The first word on a line is taken without measuring: a word
            // wider than the box is not split and runs past the edge.
            if (!line.empty() && Width(font, joined, pixelSize) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = joined;
            }
            at = space + 1;
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void TextLayout::Emit(FontAtlas& font, std::string_view text, int pixelSize, const Rect& box, TextAnchor alignment,
                      Color color, std::vector<FlatVertex>& out) {
    if (pixelSize <= 0 || text.empty() || !font.usable()) return;
    std::vector<std::u32string> lines = BreakLines(font, Decode(text), pixelSize, box.width);
    const FontMetrics metrics = font.Metrics(pixelSize);
    // Also keeps the division below away from zero.
    if (metrics.lineHeight <= 0.0f) return;
    // Lines that do not fit the box's height are left out.
    const auto fitting = static_cast<std::size_t>(std::max(0.0f, std::floor(box.height / metrics.lineHeight + 0.01f)));
    if (lines.size() > fitting) lines.resize(fitting);
    const Vector2 anchor = AnchorFractions(alignment);
    const float blockHeight = metrics.lineHeight * static_cast<float>(lines.size());
    // The top edge of the block. With yMin 0, height 100 and two lines of 20, the block is 40
    // high, so the top is at 100 for upper, 70 for middle and 40 for lower anchors.
    const float top = box.yMin() + blockHeight + (box.height - blockHeight) * anchor.y;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float baseline = std::round(top - metrics.ascender - metrics.lineHeight * static_cast<float>(n));
        // The pen keeps its fraction and only each glyph's position is rounded, so rounding errors
        // do not add up along the line.
        float pen = box.xMin() + (box.width - Width(font, lines[n], pixelSize)) * anchor.x;
        for (char32_t c : lines[n]) {
            const Glyph* g = font.Find(c, pixelSize);
            if (!g) continue;
            // Glyphs without a bitmap, such as a space, only move the pen.
            if (g->width > 0) {
                // `top` is measured up from the baseline: a top of 10 with a height of 12 puts the
                // lower edge 2 pixels below it.
                const Vector2 lo{std::round(pen) + static_cast<float>(g->left),
                                 baseline + static_cast<float>(g->top - g->height)};
                AddQuad(out, lo, lo + Vector2{static_cast<float>(g->width), static_cast<float>(g->height)}, g->uvMin,
                        g->uvMax, color);
            }
            pen += g->advance;
        }
    }
}

} // namespace engine
