#pragma once
// Renderers as colour records: a material (main colour and named colour
// properties) shared between renderers, a renderer's own copy of it made on
// first use, per-renderer property overrides that leave the material alone,
// and sprites with their draw mode and size. Mesh renderers are drawn with
// their mesh filter's mesh in their colour (engine/render's SceneRenderer).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Material {
public:
    std::string name;
    /// The main colour ("_Color").
    Color color = Color::white();

    /// A named colour; the main colour for "_Color"; white when unset.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color c);

private:
    std::map<std::string, Color> colors_;
};
using MaterialPtr = std::shared_ptr<Material>;

/// Colour overrides of one renderer.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    /// Clear (all zero) when unset.
    Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }
    bool isEmpty() const { return colors_.empty(); }
    void Clear() { colors_.clear(); }

private:
    std::map<std::string, Color> colors_;
};

class Renderer : public Component {
public:
    Renderer() = default;
    /// A copy shares the material but has no copy of its own yet.
    Renderer(const Renderer& other);

    MaterialPtr sharedMaterial;
    /// The renderer's own material: a copy of the shared one, made on first
    /// use, which then becomes the shared material of this renderer.
    MaterialPtr material();

    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }

private:
    MaterialPropertyBlock block_;
    bool ownsMaterial_ = false;
};

class MeshRenderer final : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
};

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer final : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)

public:
    Color color = Color::white();
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Metres; used in sliced and tiled modes.
    Vector2 size{1.0f, 1.0f};
};

} // namespace engine
