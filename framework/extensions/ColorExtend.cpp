/*
 * Reads and writes colours on sprites, materials, mesh renderers and widgets, and turns colours
 * into hexadecimal text for rich-text tags. Mesh renderers differ by call: SetColor changes the
 * shared material, while SetAlpha and DOColor change the renderer's own copy. The object pointers
 * passed in must not be null.
 */
#include "framework/extensions/ColorExtend.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenRunner.h"

#include <fmt/format.h>

#include <exception>

namespace Base::ColorExtend {

namespace {
/// Shown when a colour cannot be written: a dark red that is still a valid tag.
constexpr std::string_view FallbackColor = "BE0A00FF";
} // namespace

Color GetColor(const engine::SpriteRenderer* renderer) { return renderer->color; }
Color GetColor(const engine::Graphic* graphic) { return graphic->color(); }
Color GetColor(const engine::Material* material) { return material->color; }

Color SetColor(engine::SpriteRenderer* renderer, Color c) {
    renderer->color = c;
    return c;
}

Color SetColor(engine::Material* material, Color c) {
    material->color = c;
    return c;
}

Color SetColor(engine::MeshRenderer* renderer, Color c) {
    // Without a shared material nothing changes, yet c is still returned.
    if (!renderer->sharedMaterial) return c;
    return SetColor(renderer->sharedMaterial.get(), c);
}

Color SetAlpha(engine::SpriteRenderer* renderer, float a) {
    renderer->color.a = a;
    return renderer->color;
}

Color SetAlpha(engine::Material* material, float a) {
    material->color.a = a;
    return material->color;
}

Color SetAlpha(engine::MeshRenderer* renderer, float a) { return SetAlpha(renderer->material().get(), a); }

Color DOColor(engine::MeshRenderer* renderer, const engine::Gradient& gradient, float duration, float from, float to) {
    engine::MaterialPtr material = renderer->material();
    const Color start = gradient.Evaluate(from);
    material->color = start;
    // The tweened number is a position on the gradient, not a colour. Material pointer and
    // gradient are captured by value because the tween outlives this call, and the caller's
    // gradient may not.
    engine::Tweens::Between<float>(from, to, duration, [material, gradient](float v) {
        material->color = gradient.Evaluate(v);
    }).SetTarget(renderer);
    return start;
}

Color SetColor(engine::Graphic* graphic, Color c) {
    graphic->SetColor(c);
    return c;
}

Color SetAlpha(engine::Graphic* graphic, float a) {
    graphic->SetAlpha(a);
    return graphic->color();
}

Color SetAlpha(Color c, int a) {
    // -1 gives 1, 0 gives 0 and 51 gives 0.2. The argument's type picks the overload: an int 1
    // means 1/255 here, while 1.0f means fully opaque.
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
        // A failure is logged and replaced by a valid colour, so the caller can still build a
        // complete tag.
        engine::Log::Error(fmt::format("RGBConverter: {}\n", e.what()));
        return std::string(FallbackColor);
    }
}

std::string ConvertStringColor(std::string_view text, Color c) {
    // The fixed 255 discards the alpha of c: half-transparent pure red is written as FF0000FF.
    return fmt::format("<color=#{}>{}</color>", ConverterColor(c, 255), text);
}

} // namespace Base::ColorExtend
