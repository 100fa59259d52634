/*
 * Moves one text across the screen with a single tween sequence. Awake records the toast for the
 * static Set, makes the text transparent and fills unset references from its own object. Each Init
 * puts the text back at its start on the right, so a newer message replaces one still running.
 */
#include "ui/race/UIPerfectToast.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"

namespace game {

namespace {

/// Local x where the text starts and ends, and where it drifts between.
constexpr float kOffScreenX = 500;
constexpr float kDriftX = 50;
constexpr float kSlideShare = 0.125f;
constexpr float kDriftShare = 0.75f;

} // namespace

void UIPerfectToast::Set(const std::string& message, float duration) {
    if (UIPerfectToast* toast = instance.get()) toast->Init(message, duration);
}

void UIPerfectToast::Awake() {
    instance = this;
    if (!text) text = GetComponent<engine::Text>();
    if (!textTransform) textTransform = transform();
    if (engine::Text* label = text.get()) label->SetAlpha(0);
}

void UIPerfectToast::OnDestroy() {
    // Clears the pointer only while it still names this toast, so destroying an older toast does
    // not unregister a newer one.
    if (instance.get() == this) instance.reset();
}

void UIPerfectToast::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(text);
    map.Remap(textTransform);
}

void UIPerfectToast::Init(const std::string& message, float duration) {
    engine::Text* label = text.get();
    engine::Transform* moved = textTransform.get();
    if (!label || !moved) return;
    engine::Tweens::Kill(label);
    engine::Tweens::Kill(moved);
    label->SetAlpha(0);
    engine::Vector3 local = moved->localPosition();
    local.x = kOffScreenX;
    moved->SetLocalPosition(local);
    label->SetText(message);

    // A duration of 2 gives 0.25 s in, 1.5 s from x 50 to -50 and 0.25 s out.
    const float slide = duration * kSlideShare;
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TweenLocalMoveX(*moved, kDriftX, slide))
        .Join(engine::TweenFade(*label, 1, slide))
        .Append(engine::TweenLocalMoveX(*moved, -kDriftX, duration * kDriftShare))
        .Append(engine::TweenLocalMoveX(*moved, -kOffScreenX, slide))
        .Join(engine::TweenFade(*label, 0, slide));
    // Filed under the label so that Kill(label) in the next call stops the whole sequence.
    sequence.SetTarget(label);
}

} // namespace game
