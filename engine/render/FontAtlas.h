#pragma once
// Glyphs of one font rasterised with FreeType into a shared picture (an
// atlas), at the pixel sizes asked for: white, with the glyph's coverage as
// alpha. The font is DejaVu Sans from Debian's fonts-dejavu-core. When the
// font cannot be read, one error line says so and texts draw nothing.
#include "engine/render/FramePlan.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace engine {

struct Glyph {
    /// Bitmap size and its offset from the pen (x right, y up to the top row), pixels.
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    /// Pen movement to the next glyph, pixels.
    float advance = 0.0f;
    /// Atlas coordinates of the bitmap, 0..1.
    Vector2 uvMin;
    Vector2 uvMax;
};

/// Line metrics of one pixel size, pixels.
struct FontMetrics {
    float ascender = 0.0f;
    float lineHeight = 0.0f;
};

class FontAtlas {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// The atlas of the default font, shared by every drawing.
    static FontAtlas& Shared();

    explicit FontAtlas(std::filesystem::path font, int atlasSize = 1024);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool usable();
    /// The glyph of `codepoint` at `pixelSize`, rasterised on first use;
    /// nullptr when the font has no usable face.
    const Glyph* Find(char32_t codepoint, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    TextureSource texture() const { return {&image_, id_, version_}; }
    /// Starts the atlas afresh when it is nearly full; called before a frame
    /// gathers its texts so that no glyph of the frame moves.
    void BeginFrame();

private:
    struct Face;
    bool SelectSize(int pixelSize);
    bool Place(int width, int height, int& x, int& y);
    void Clear();

    std::filesystem::path path_;
    std::unique_ptr<Face> face_;
    bool failed_ = false;
    Texture2D image_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace engine
