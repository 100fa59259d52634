/*
 * Holds an image as rows from the bottom and converts it to and from PNG with libpng. Since PNG
 * stores the top row first, the writer walks the rows backwards and the reader uses a negative
 * stride. Both constructors raise each side to at least 1 and leave pixels_ with exactly width_ x
 * height_ entries, which the index arithmetic in GetPixel and SetPixel relies on.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <png.h>

#include <algorithm>

namespace engine {
namespace {

// libpng calls this for each piece of output. The io pointer is the vector that EncodeToPNG passed
// to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The bytes are already in the vector. Without this function libpng would fall back to its stdio
// flush, which expects the io pointer to be a FILE.
void NoFlush(png_structp) {}

/// Pixels a side of the largest picture read (a guard against absurd headers).
constexpr png_uint_32 kLargestPicture = 8192;

} // namespace

// Members are initialized in the order they are declared, so the pixel count uses the sides after
// they were raised to 1: a 0 x 5 request gives five pixels.
Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(std::move(pixels)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 255});
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Reads outside the image repeat the nearest edge pixel, whereas SetPixel ignores writes
    // outside it.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In an image 4 wide, pixel (1, 2) is entry 2 * 4 + 1 = 9.
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    // Eight bits in each of four channels make 4 bytes a pixel, the size the row buffer below is
    // built for.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // PNG rows run top to bottom; ours bottom to top.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width_) * 4);
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Color32 c = GetPixel(x, y);
            std::uint8_t* p = &row[static_cast<std::size_t>(x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool Texture2D::SavePNG(const std::filesystem::path& path) const {
    const auto bytes = EncodeToPNG();
    // A finished PNG starts with its signature, so an empty list can only mean failure.
    if (bytes.empty()) {
        Log::Error("[Screenshot] PNG encoding failed: " + path.string());
        return false;
    }
    return Files::WriteAtomic(path, std::span<const std::uint8_t>(bytes));
}

std::optional<Texture2D> Texture2D::LoadPNG(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, so the size can be checked before memory for the pixels is
    // allocated.
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        Log::Error("[Texture] cannot read the picture " + path.string() + ": " + image.message);
        return std::nullopt;
    }
    if (image.width > kLargestPicture || image.height > kLargestPicture) {
        Log::Error("[Texture] the picture " + path.string() + " is larger than " + std::to_string(kLargestPicture) +
                   " pixels a side");
        // Reading stops before png_image_finish_read, so libpng's read state has to be released
        // here.
        png_image_free(&image);
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds, such as grey or palette pixels, to four
    // 8-bit channels. They are decoded straight into the Color32 array, so that type must stay
    // four bytes in the order r, g, b, a.
    image.format = PNG_FORMAT_RGBA;
    const auto width = static_cast<int>(image.width);
    const auto height = static_cast<int>(image.height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // A negative row stride stores the file's top row last: rows from the bottom.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // For a picture 3 pixels wide the stride is -12. No background colour is passed because the
    // format keeps alpha.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), stride, nullptr)) {
        Log::Error("[Texture] cannot decode the picture " + path.string() + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return Texture2D(width, height, std::move(pixels));
}

} // namespace engine
