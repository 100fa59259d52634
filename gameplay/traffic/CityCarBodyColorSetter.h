#pragma once
// Paints a traffic car in a random colour of the paint catalogue when it
// starts. Each car colours its own materials: those of `renderers` are the
// renderers' own copies, so cars made from one template differ.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class PaintBase;

class CityCarBodyColorSetter final : public engine::Component {
    ENGINE_COMPONENT(CityCarBodyColorSetter)

public:
    /// The colour property to set ("_Color" is the main colour).
    std::string colorName;
    /// Kept with the settings; the colour is all that is set.
    std::string textureName = "_MainTex";
    /// Materials to colour.
    std::vector<engine::MaterialPtr> materials;
    /// Renderers whose own materials join `materials` when the car starts.
    std::vector<engine::Ref<engine::Renderer>> renderers;

    /// Colours the materials with a random paint; nothing without materials or paints.
    void SetRandomColor();
    /// Sets `colorName` of every material to the paint's colour; nothing without a paint.
    void OnDataChanged(const std::shared_ptr<PaintBase>& paint);

    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override {
        for (auto& renderer : renderers) map.Remap(renderer);
    }
};

} // namespace game
