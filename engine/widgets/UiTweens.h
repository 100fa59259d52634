#pragma once
// Tweens of UI state: anchored position (both axes or one), size, the alpha
// of a canvas group or graphic, graphic colour, image fill amount, slider
// value, and a number counted up or down in a text in a number format. Each
// has the widget as its target. Durations in seconds.
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"

#include <string>

namespace engine {

Tweener<Vector2>& TweenAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tweener<float>& TweenAnchorPosX(RectTransform& rect, float end, float duration);
Tweener<float>& TweenAnchorPosY(RectTransform& rect, float end, float duration);
Tweener<Vector2>& TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tweener<float>& TweenFade(CanvasGroup& group, float end, float duration);
Tweener<float>& TweenFade(Graphic& graphic, float end, float duration);
Tweener<Color>& TweenColor(Graphic& graphic, Color end, float duration);
Tweener<float>& TweenFillAmount(Image& image, float end, float duration);
Tweener<float>& TweenValue(Slider& slider, float end, float duration);
/// Counts from `from` to `to`, writing each step in `format` ("#0" by default).
Tweener<float>& TweenNumber(Text& text, float from, float to, float duration, std::string format = "#0");

} // namespace engine
