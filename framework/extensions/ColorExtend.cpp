#include "framework/extensions/ColorExtend.h"

#include "engine/core/Log.h"

#include <exception>

#include <fmt/format.h>

namespace Base::ColorExtend {

namespace {
/// Shown when a colour cannot be written: a dark red that is still a valid tag.
constexpr std::string_view FallbackColor = "BE0A00FF";
} // namespace

Color GetColor(const engine::Graphic* graphic) { return graphic->color(); }

Color SetColor(engine::Graphic* graphic, Color c) {
    graphic->SetColor(c);
    return c;
}

Color SetAlpha(engine::Graphic* graphic, float a) {
    graphic->SetAlpha(a);
    return graphic->color();
}

Color SetAlpha(Color c, int a) {
    c.a = a < 0 ? 1.0f : static_cast<float>(a) / 255.0f;
    return c;
}

Color SetAlpha(Color c, float a) {
    c.a = a < 0 ? 1.0f : a;
    return c;
}

std::string ConverterColor(Color c, int alpha) {
    try {
        const engine::Color32 bytes = engine::Color32::FromColor(SetAlpha(c, alpha));
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("RGBConverter: {}\n", e.what()));
        return std::string(FallbackColor);
    }
}

std::string ConvertStringColor(std::string_view text, Color c) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(c, 255), text);
}

} // namespace Base::ColorExtend
