#pragma once
// What the horizontal card lists of the menus share: the slide of the scroll
// content to a card, and the edge effect that fades, shrinks and pushes out
// the cards beyond the visible band between two markers. Positions in canvas
// units (screen pixels in a menu canvas), durations in seconds.
#include "engine/core/Transform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollRect.h"

#include <functional>

namespace game {

/// One card as the edge effect sees it.
struct EdgeCard {
    engine::Transform* card = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    /// The card's inner content, pushed out and hidden beyond the band.
    engine::Transform* content = nullptr;
};

/// Applies the band between the world x `startX` and `endX` to one card.
/// `minScale` of 1 or more leaves the scale alone.
void ApplyEdgeEffect(const EdgeCard& card, float startX, float endX, float minScale);

/// Stops the content's tweens, switches horizontal scrolling off and slides
/// the content's local x to `targetX` (ease in-out cubic, real time); when it
/// arrives, horizontal scrolling is on again and `onDone` runs.
void SlideContent(engine::ScrollRect* scroll, engine::Transform& content, float targetX, float duration,
                  std::function<void()> onDone = {});

} // namespace game
