/*
 * Each function pairs a getter and a setter for one widget property and hands them to the tween
 * system with the widget as target. The returned tweener lets the caller go on configuring it. The
 * lambdas hold the widget by reference, so they may run only while the widget exists.
 */
#include "engine/widgets/UiTweens.h"

#include "engine/text/TextFormat.h"

namespace engine {
Tweener<Vector2>& TweenAnchorPos(RectTransform& r, Vector2 end, float duration) {
    // The captured reference names the caller's object, not a local, so it stays usable after this
    // function returns.
    return Tweens::On<Vector2>(
        r, [&r] { return r.anchoredPosition(); }, [&r](Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tweener<float>& TweenAnchorPosX(RectTransform& r, float end, float duration) {
    return Tweens::On<float>(
        r, [&r] { return r.anchoredPosition().x; },
        [&r](float v) {
            // The other axis is read again at each step, so an X and a Y tween can run together
            // without undoing each other.
            r.SetAnchoredPosition({v, r.anchoredPosition().y});
        },
        end, duration);
}

Tweener<float>& TweenAnchorPosY(RectTransform& r, float end, float duration) {
    return Tweens::On<float>(
        r, [&r] { return r.anchoredPosition().y; },
        [&r](float v) {
            r.SetAnchoredPosition({r.anchoredPosition().x, v});
        },
        end, duration);
}

Tweener<Vector2>& TweenSizeDelta(RectTransform& r, Vector2 end, float duration) {
    return Tweens::On<Vector2>(
        r, [&r] { return r.sizeDelta(); }, [&r](Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

Tweener<float>& TweenFade(CanvasGroup& g, float end, float duration) {
    return Tweens::On<float>(
        g, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, end, duration);
}

Tweener<float>& TweenFade(Graphic& g, float end, float duration) {
    return Tweens::On<float>(
        g, [&g] { return g.alpha(); }, [&g](float v) { g.SetAlpha(v); }, end, duration);
}

Tweener<Color>& TweenColor(Graphic& g, Color end, float duration) {
    return Tweens::On<Color>(
        g, [&g] { return g.color(); }, [&g](Color c) { g.SetColor(c); }, end, duration);
}

Tweener<float>& TweenFillAmount(Image& i, float end, float duration) {
    return Tweens::On<float>(
        i, [&i] { return i.fillAmount(); }, [&i](float v) { i.SetFillAmount(v); }, end, duration);
}

Tweener<float>& TweenValue(Slider& s, float end, float duration) {
    return Tweens::On<float>(
        s, [&s] { return s.value(); }, [&s](float v) { s.SetValue(v); }, end, duration);
}

Tweener<float>& TweenNumber(Text& t, float from, float to, float duration, std::string format) {
    // A text offers no number to start from, hence the null getter. The format is moved into the
    // setter, so it lives as long as the tween needs it.
    auto& tween = Tweens::On<float>(
        t, nullptr, [&t, format = std::move(format)](float v) { t.SetText(TextFormat::Format(v, format)); }, to,
        duration);
    // Supplies the start value that the missing getter cannot.
    tween.From(from);
    return tween;
}

} // namespace engine
