/*
 * Stores and looks up named colours for materials and property blocks, and gives a renderer a
 * private material on demand.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr const char* MainColor = "_Color";
}

Color Material::GetColor(const std::string& property) const {
    // The main colour lives in the public field and not in the map, so both ways of reaching it
    // agree.
    if (property == MainColor) return color;
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetColor(const std::string& property, Color c) {
    if (property == MainColor) {
        color = c;
    } else {
        colors_[property] = c;
    }
}

Color MaterialPropertyBlock::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::clear() : it->second;
}

// ownsMaterial_ stays false in the copy, so its first material() call clones again and does not
// change the source's material.
Renderer::Renderer(const Renderer& other)
    : Component(other), sharedMaterial(other.sharedMaterial), block_(other.block_) {}

MaterialPtr Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial;
}

} // namespace engine
