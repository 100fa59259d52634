#pragma once
// An image in memory: width x height RGBA pixels, rows from the bottom, and
// its PNG file form.
#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

class Texture2D {
public:
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 255});
    /// Takes `pixels` (rows from the bottom); a list of the wrong length is
    /// cut or filled with black to width x height.
    Texture2D(int width, int height, std::vector<Color32> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    const std::vector<Color32>& pixels() const { return pixels_; }

    /// PNG bytes (8-bit RGBA); empty when encoding fails.
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// Writes the PNG atomically; false (with an error line naming the path) on failure.
    bool SavePNG(const std::filesystem::path& path) const;
    /// Reads a PNG file; nothing (with an error line naming the path) when it
    /// cannot be read or decoded, or is over 8192 pixels a side.
    static std::optional<Texture2D> LoadPNG(const std::filesystem::path& path);

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

} // namespace engine
