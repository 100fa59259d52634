/*
 * Animates one ranking row from an offset start position to its place. Awake records both
 * positions, OnEnable puts the row back at the start, and FillData writes the profile and launches
 * the tweens. The row must therefore be active before it is filled, since a later enabling would
 * reset its alpha, position and scale.
 */
#include "ui/race/UIFakePlayerContent.h"

#include "data/opponents/FakePlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"

#include <string>

namespace game {

namespace {

// The fade takes half the time of the move, so the row is opaque while still on its way.
constexpr float kFadeSeconds = 0.25f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kGrowScale = 1.2f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSettleScale = 1.1f;
constexpr float kSettleSeconds = 0.125f;
/// Alpha of the names of other players' rows.
constexpr float kOtherNameAlpha = 186.0f / 255.0f;

} // namespace

void UIFakePlayerContent::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(canvasGroup);
    map.Remap(avatar);
    map.Remap(displayName);
    map.Remap(rankGroup);
    map.Remap(rank);
    map.Remap(background);
    map.Remap(rectTransform);
}

void UIFakePlayerContent::Awake() {
    // Read once, while the row still stands where it was placed; OnEnable moves it away, so a
    // later reading would take the start for the target. A place of (0, 10, 0) with an offset of
    // (200, 0, 0) starts at (200, 10, 0).
    originalPos = transform()->localPosition();
    startPos = originalPos + startPosOffset;
    // References left empty fall back to the components on the row's own object.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void UIFakePlayerContent::OnEnable() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    transform()->SetLocalPosition(startPos);
    // The pulse leaves the player's row at 1.1, so a reused row has to be set back to normal size.
    transform()->SetLocalScale(engine::Vector3::one());
}

// Tweens are stopped by target: move and scale run on the transform, the fade on the canvas group,
// so both need their own call.
void UIFakePlayerContent::StopTweens() {
    engine::Tweens::Kill(transform());
    if (canvasGroup) engine::Tweens::Kill(canvasGroup.get());
}

void UIFakePlayerContent::FillData(const FakePlayerBase& profile) {
    if (avatar) avatar->SetSprite(engine::Sprite::Create(profile.avatar));
    if (displayName) displayName->SetText(engine::TextFormat::ToUpperAscii(profile.name));
    if (rank) rank->SetText(std::to_string(profile.order));
    // Without this, a second filling would leave old and new tweens driving the same row.
    StopTweens();
    if (canvasGroup) engine::TweenFade(*canvasGroup, 1, kFadeSeconds).SetEase(engine::Ease::InCubic);
    engine::Transform& row = *transform();
    if (profile.isPlayer) {
        if (background) background->SetColor(colorPlayer);
        if (displayName) displayName->SetColor(engine::Color::white());
        engine::Sequence& pulse = engine::Tweens::NewSequence();
        // Gives the sequence the row as its target, which is what StopTweens kills by.
        pulse.SetTarget(&row);
        // Appended steps run one after another: 0.5 s move, 0.25 s growing to 1.2, 0.125 s
        // settling at 1.1, 0.875 s in all.
        pulse.Append(engine::TweenLocalMove(row, originalPos, kMoveSeconds).SetEase(engine::Ease::InCubic));
        pulse.Append(engine::TweenScale(row, kGrowScale, kGrowSeconds).SetEase(engine::Ease::OutCubic));
        pulse.Append(engine::TweenScale(row, kSettleScale, kSettleSeconds).SetEase(engine::Ease::OutCubic));
    } else {
        if (background) background->SetColor(colorOther);
        if (displayName) displayName->SetColor({1, 1, 1, kOtherNameAlpha});
        engine::TweenLocalMove(row, originalPos, kMoveSeconds).SetEase(engine::Ease::InCubic);
    }
}

} // namespace game
