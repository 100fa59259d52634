/*
 * Turns a choice of curve and a linear progress into eased progress. Curves are written mainly as
 * ease-in formulas, and EaseValue mirrors or halves these for the other forms, save a few that
 * have formulas of their own. It finds the ease-in shape by arithmetic on the enum's numeric
 * values, so the order of Ease in the header is part of the logic. A separate table maps text to
 * the same enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas joined end to end. Because n equals d squared, the arcs meet at 1: at t = 1/d the
// first gives 1 and the second 0.25 + 0.75 = 1. Changing one constant alone breaks the joints.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The raw formula gives about -0.0005 at t = 0, so the ends are pinned to exact values.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

/// Builds in-out from an in-curve: first half eases in, second half eases out.
template <typename In>
float InOut(float t, In in) {
    // The halves meet at 0.5 as long as in(1) is 1. With a square curve, t = 0.75 gives 1 - 0.25 *
    // 0.5 = 0.875.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InFamily(Ease family, float t) {
    switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::InQuad: return Power(t, 2);
    case Ease::InCubic: return Power(t, 3);
    case Ease::InQuart: return Power(t, 4);
    case Ease::InQuint: return Power(t, 5);
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    // Dips below zero before rising: t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::InElastic: return InElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    default: return t;
    }
}

} // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Resolved before the arithmetic below: Unset and Linear come before InSine and would give a
    // negative offset.
    if (ease == Ease::Unset) ease = kDefaultEase;
    if (ease == Ease::Linear) return t;
    // Families come in the order In, Out, InOut after Linear.
    const int offset = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    // Rounds down to the family's In member. OutCubic has offset 7, so 7 / 3 * 3 = 6 leads to
    // InCubic, and 7 % 3 = 1 selects the out form.
    const auto in = static_cast<Ease>(static_cast<int>(Ease::InSine) + offset / 3 * 3);
    switch (offset % 3) {
    case 0: return InFamily(in, t);
    case 1:
        if (in == Ease::InElastic) return OutElastic(t);
        if (in == Ease::InBounce) return OutBounce(t);
        // The in-curve turned half round: OutCubic at 0.5 is 1 - 0.125 = 0.875.
        return 1.0f - InFamily(in, 1.0f - t);
    default:
        if (in == Ease::InBack) {
            // The overshoot of the in-out form is scaled as in the classic equations.
            constexpr float s = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
        }
        return InOut(t, [in](float x) { return InFamily(in, x); });
    }
}

Ease EaseFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 32> kNames{{
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"Unset", Ease::Unset},
    }};
    // The match is exact and case-sensitive. A written "Unset" and an unknown name give the same
    // result.
    for (const auto& [text, ease] : kNames) {
        if (text == name) return ease;
    }
    return Ease::Unset;
}

} // namespace engine
