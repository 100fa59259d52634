#pragma once
// A colour ramp over 0 to 1: colour keys and alpha keys blended linearly,
// each held constant beyond its first and last key.
#include "engine/base/Math.h"

#include <vector>

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    /// Opaque white for a gradient without keys.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace engine
