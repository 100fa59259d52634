/*
 * Animates one row of the result table from a hidden, shifted state to its resting place. Awake
 * records the resting position, OnEnable puts the row back at the start, and FillData sets the
 * texts and starts the tweens, so the three have to run in that order.
 */
#include "ui/results/UIStatisticsContent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/UiTweens.h"

namespace game {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kOtherTitle{1, 1, 1, 186.0f / 255.0f};

} // namespace

void UIStatisticsContent::Awake() {
    originalPos = transform()->localPosition();
    // The offset is applied once, to the authored position: a row resting at x = 100 with an
    // offset of -40 starts at 60.
    startPos = originalPos + startPosOffset;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
}

void UIStatisticsContent::OnEnable() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    transform()->SetLocalPosition(startPos);
    // Undoes the 1.1 scale that an earlier pop leaves on a player's row.
    transform()->SetLocalScale(engine::Vector3::one());
}

void UIStatisticsContent::FillData(const engine::SpritePtr& iconSprite, const std::string& titleText,
                                   const std::string& targetText, bool isPlayer) {
    // A null sprite keeps the current picture.
    if (icon && iconSprite) icon->SetSprite(iconSprite);
    if (titleText.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    if (title) title->SetText(titleText);
    if (target) target->SetText(targetText);
    // Stops tweens of an earlier fill, which would otherwise compete with the new ones for
    // position and scale.
    engine::Tweens::Kill(transform());
    if (canvasGroup) {
        engine::Tweens::Kill(canvasGroup.get());
        engine::TweenFade(*canvasGroup, 1, 0.25f).SetEase(engine::Ease::InCubic);
    }
    if (background) background->SetColor(isPlayer ? colorPlayer : colorOther);
    if (title) title->SetColor(isPlayer ? kWhite : kOtherTitle);
    engine::Tween& move = engine::TweenLocalMove(*transform(), originalPos, 0.5f).SetEase(engine::Ease::InCubic);
    if (!isPlayer) return;
    engine::Sequence& pop = engine::Tweens::NewSequence();
    // The pop waits for the 0.5 s slide, overshoots to 1.2 and settles at 1.1, ending after 0.875
    // s with the row still enlarged.
    pop.Append(move)
        .Append(engine::TweenScale(*transform(), 1.2f, 0.25f).SetEase(engine::Ease::OutCubic))
        .Append(engine::TweenScale(*transform(), 1.1f, 0.125f).SetEase(engine::Ease::OutCubic));
    // Ties the sequence to the transform so that the Kill call above finds it on the next fill.
    pop.SetTarget(transform());
}

void UIStatisticsContent::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(canvasGroup);
    map.Remap(icon);
    map.Remap(title);
    map.Remap(target);
    map.Remap(background);
    map.Remap(rectTransform);
}

} // namespace game
