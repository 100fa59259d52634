/*
 * Animates a number in a text and then pops the text's scale. The count runs first, and its
 * completion starts the pop, whose completion runs the caller's action. The count is found again
 * by the text's id and the pop by its transform, which is how a new call can end both.
 */
#include "framework/extensions/TextExtension.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/UiTweens.h"

namespace Base::TextExtension {

namespace {
constexpr float PopScale = 1.1f;
constexpr float PopUpSeconds = 0.125f;
constexpr float PopDownSeconds = 0.25f;

engine::TweenId IdOf(const engine::Text& text) { return static_cast<std::int64_t>(text.instanceId()); }

/// Up to PopScale and back to 1, as one tween of the transform: jumping to its
/// end leaves the text at its normal size.
void Pop(engine::Transform& transform, std::function<void()> onDone) {
    engine::Sequence& pop = engine::Tweens::NewSequence();
    pop.Append(engine::TweenScale(transform, PopScale, PopUpSeconds).SetEase(engine::Ease::InCubic))
        .Append(engine::TweenScale(transform, 1.0f, PopDownSeconds).SetEase(engine::Ease::OutCubic));
    // Lets the JumpToEnd(transform) in DONumber find a pop still running.
    pop.SetTarget(&transform);
    if (onDone) pop.OnComplete(std::move(onDone));
}
} // namespace

void DONumber(engine::Text* text, float start, float end, std::function<void()> onDone) {
    DONumber(text, start, end, 0.5f, "#0", std::move(onDone));
}

void DONumber(engine::Text* text, float start, float end, float duration, const std::string& format,
              std::function<void()> onDone) {
    // Without a text nothing runs, not even onDone.
    if (!text) return;
    engine::Transform* transform = text->transform();
    // Earlier tweens must end before the new count starts, because it reuses the same id and
    // writes the same text.
    engine::Tweens::JumpToEnd(IdOf(*text));
    engine::Tweens::JumpToEnd(text);
    engine::Tweens::JumpToEnd(transform);
    // The completion handler is mutable so that it can move onDone on into the pop.
    engine::TweenNumber(*text, start, end, duration, format)
        .SetId(IdOf(*text))
        .OnComplete([transform, onDone = std::move(onDone)]() mutable { Pop(*transform, std::move(onDone)); });
}

} // namespace Base::TextExtension
