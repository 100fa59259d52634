/*
 * Fades one colour property of a renderer by rewriting its property block at each tween step.
 */
#include "framework/extensions/MaterialPropertyBlockExtend.h"

#include "engine/tween/TweenRunner.h"

#include <memory>

namespace Base::MaterialPropertyBlockExtend {

void DOColorBlock(engine::Renderer* renderer, const std::string& colorName, engine::Color fromColor,
                  engine::Color toColor, float duration) {
    auto block = std::make_shared<engine::MaterialPropertyBlock>();
    // Loads the current overrides first, so writing the block back keeps the other properties.
    renderer->GetPropertyBlock(*block);
    block->SetColor(colorName, fromColor);
    // The copied shared pointer keeps the block alive after this function returns.
    auto apply = [renderer, block, colorName](engine::Color c) {
        block->SetColor(colorName, c);
        renderer->SetPropertyBlock(*block);
    };
    engine::Tweens::Between<engine::Color>(block->GetColor(colorName), toColor, duration, apply)
        .SetTarget(renderer)
        .OnComplete([apply, toColor] { apply(toColor); });
}

} // namespace Base::MaterialPropertyBlockExtend
