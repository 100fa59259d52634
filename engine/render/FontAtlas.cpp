/*
 * Rasterises glyphs on demand into one picture, packed in rows called shelves, and caches them by
 * pixel size and codepoint. Find looks in the cache, selects the size (loading the font on first
 * need), renders with FreeType, reserves room through Place and copies the coverage in. Changes to
 * the pixels raise version_, which tells a device to upload again. Clear empties cache, picture
 * and shelves together, so a Glyph pointer from Find is valid only until then.
 */
#include "engine/render/FontAtlas.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {
namespace {
// Empty pixels to the right of and above each glyph, so that a blended read at its edge does not
// pick up a neighbour.
constexpr int kPadding = 1;
// Share of the height in use beyond which BeginFrame clears: for 1024 rows, from row 871 on.
constexpr float kFullFraction = 0.85f;
} // namespace

struct FontAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int pixelSize = 0;

    // The face goes first, since closing the library would free it too. The null checks cover a
    // load that stopped halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontAtlas& FontAtlas::Shared() {
    // The outer static makes the registration run once, together with the construction of the
    // atlas.
    static FontAtlas& atlas = []() -> FontAtlas& {
        static FontAtlas a(kDefaultFont);
        ProcessState::Register("FontAtlas", [] { a.Clear(); });
        return a;
    }();
    return atlas;
}

FontAtlas::FontAtlas(std::filesystem::path font, int atlasSize)
    : path_(std::move(font)), image_(atlasSize, atlasSize, Color32{255, 255, 255, 0}), id_(NewTextureId()) {}

// Defaulted here because unique_ptr needs the complete Face to delete it.
FontAtlas::~FontAtlas() = default;

// Both outcomes are remembered: a failed load is logged once and not tried again.
bool FontAtlas::usable() {
    if (face_) return true;
    if (failed_) return false;
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, path_.c_str(), 0, &face->face) != 0) {
        failed_ = true;
        Log::Error("[Render] cannot read the font " + path_.string() + "; texts are not drawn");
        return false;
    }
    face_ = std::move(face);
    return true;
}

bool FontAtlas::SelectSize(int pixelSize) {
    if (!usable()) return false;
    if (face_->pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Recorded only after FreeType accepted the size, so a refused size is not mistaken for the
    // current one.
    face_->pixelSize = pixelSize;
    return true;
}

FontMetrics FontAtlas::Metrics(int pixelSize) {
    if (!SelectSize(pixelSize)) return {};
    const FT_Size_Metrics& m = face_->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1216 means 19 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.height) / 64.0f};
}

bool FontAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > image_.width() || height + kPadding > image_.height()) return false;
    // When the row is full, a new shelf opens above the tallest glyph of the old one. A 20 x 30
    // glyph takes 21 columns and makes its shelf at least 31 high.
    if (shelfX_ + width + kPadding > image_.width()) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > image_.height()) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

// The map's nodes do not move, so returned pointers survive later insertions. Failures are not
// cached and are tried again on the next call.
const Glyph* FontAtlas::Find(char32_t codepoint, int pixelSize) {
    const auto key = std::make_pair(pixelSize, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (!SelectSize(pixelSize) || FT_Load_Char(face_->face, codepoint, FT_LOAD_RENDER) != 0) return nullptr;
    const FT_GlyphSlot slot = face_->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    int x = 0, y = 0;
    // A glyph without pixels, such as a space, takes no room and leaves the version alone, but is
    // still cached for its advance.
    if (glyph.width > 0 && glyph.height > 0) {
        if (!Place(glyph.width, glyph.height, x, y)) return nullptr;
        // The atlas keeps rows from the bottom; the bitmap lists them from the top.
        for (int row = 0; row < glyph.height; ++row) {
            // The pitch is the distance between rows in bytes and can differ from the width.
            const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int col = 0; col < glyph.width; ++col) {
                image_.SetPixel(x + col, y + glyph.height - 1 - row, Color32{255, 255, 255, src[col]});
            }
        }
        ++version_;
    }
    // One size serves both axes because the constructor makes the picture square.
    const float size = static_cast<float>(image_.width());
    glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
    glyph.uvMax = {static_cast<float>(x + glyph.width) / size, static_cast<float>(y + glyph.height) / size};
    return &glyphs_.emplace(key, glyph).first->second;
}

void FontAtlas::BeginFrame() {
    if (static_cast<float>(shelfY_ + shelfHeight_) > kFullFraction * static_cast<float>(image_.height())) Clear();
}

void FontAtlas::Clear() {
    glyphs_.clear();
    image_ = Texture2D(image_.width(), image_.height(), Color32{255, 255, 255, 0});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    // The id stays the same, so the new version is what makes a device replace its copy.
    ++version_;
}

} // namespace engine
