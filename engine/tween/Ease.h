#pragma once
// Easing functions: map the linear progress of a tween (0 to 1) to the
// progress of its value. In, out and in-out forms of the usual families; Back
// and Elastic overshoot, so values may leave [0, 1] between the ends.
#include <string_view>

namespace engine {

enum class Ease {
    Unset, // the runner's default (OutQuad)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease every tween gets unless it sets one.
constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

/// The ease's name as written in scene settings ("OutCubic"); Unset for unknown text.
Ease EaseFromName(std::string_view name);

} // namespace engine
