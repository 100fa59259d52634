/*
 * Awake hooks the button, and a press starts one tween for each material that is set. They share
 * one id built from the instance id, so OnDestroy can stop them in a single call.
 */
#include "gameplay/effects/ButtonColor.h"

#include "engine/render/Renderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/Selectable.h"

namespace game {

namespace {
const char* const kColorProperty = "_DiffuseColor";
}

std::string ButtonColor::tweenId() const { return "ButtonColor#" + std::to_string(instanceId()); }

void ButtonColor::Awake() {
    if (button) click_ = button->onClick.Subscribe(this, &ButtonColor::Recolour);
}

void ButtonColor::Recolour() {
    for (const auto& material : materials) {
        if (!material) continue;
        // Read before the overwrite below, or the tween would start at its own target.
        const engine::Color from = material->GetColor(kColorProperty);
        material->SetColor(kColorProperty, color);
        // The tween does not keep the material alive; once it is gone, the callback does nothing.
        std::weak_ptr<engine::Material> weak = material;
        engine::Tweens::Between<engine::Color>(from, color, kTweenSeconds, [weak](engine::Color c) {
            if (auto m = weak.lock()) m->SetColor(kColorProperty, c);
        }).SetId(tweenId());
    }
}

void ButtonColor::OnDestroy() {
    click_.Reset();
    engine::Tweens::Kill(engine::TweenId{tweenId()});
}

void ButtonColor::RemapReferences(const engine::ObjectRemap& map) { map.Remap(button); }

} // namespace game
