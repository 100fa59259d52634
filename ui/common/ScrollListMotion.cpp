/*
 * Moves and styles the cards of a horizontal list. `ApplyEdgeEffect` works out a card's look from
 * its current position alone and keeps no state, so it has to be called again whenever the list
 * moves. `SlideContent` starts a tween and returns at once.
 */
#include "ui/common/ScrollListMotion.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// How far (canvas units per unit beyond the marker) the content moves out.
constexpr float kPushOut = 100.0f;

} // namespace

void ApplyEdgeEffect(const EdgeCard& card, float startX, float endX, float minScale) {
    if (!card.card) return;
    const float x = card.card->position().x;
    float alpha = 1.0f;
    float scale = 1.0f;
    float offset = 0.0f;
    const bool outside = x < startX || x > endX;
    if (outside) {
        // The distance past the nearer marker drives all three values. With a band from 0 to 10,
        // `minScale` 0.8 and a card at -0.25, `d` is 0.25: alpha 0.75, scale 0.8 (0.75 raised to
        // the minimum), offset -25. Fade and shrink stop at a distance of 1, but the offset keeps
        // growing.
        const float d = x < startX ? std::fabs(x - startX) : std::fabs(x - endX);
        const float h = std::min(d, 1.0f);
        alpha = 1.0f - h;
        if (minScale < 1.0f) scale = std::max(minScale, std::min(1.0f - h, 1.0f));
        offset = (x < startX ? -kPushOut : kPushOut) * d;
    }
    if (!outside || minScale < 1.0f) card.card->SetLocalScale({scale, scale, 1.0f});
    if (card.canvasGroup) card.canvasGroup->SetAlpha(alpha);
    if (card.content) {
        card.content->SetLocalPosition({offset, 0.0f, 0.0f});
        const bool visible = card.card->localScale().x != 0.0f && alpha != 0.0f;
        if (card.content->gameObject()->activeSelf() != visible) card.content->gameObject()->SetActive(visible);
    }
}

void SlideContent(engine::ScrollRect* scroll, engine::Transform& content, float targetX, float duration,
                  std::function<void()> onDone) {
    // Must come before the new tween is made, since it stops tweens by target and would end that
    // one too.
    engine::Tweens::Kill(&content);
    engine::Ref<engine::ScrollRect> scrollRef(scroll);
    if (scroll) scroll->horizontal = false;
    engine::TweenLocalMoveX(content, targetX, duration)
        .SetEase(engine::Ease::InOutCubic)
        .SetUnscaled(true)
        .OnComplete([scrollRef, onDone = std::move(onDone)] {
            if (engine::ScrollRect* live = scrollRef.get()) live->horizontal = true;
            if (onDone) onDone();
        });
}

} // namespace game
