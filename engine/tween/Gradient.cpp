/*
 * Sorts the colour and alpha keys once, then samples both lists with one shared search. The search
 * yields a key index and a blend weight, so the two lists may differ in key count and times.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

/// Index of the key at or after `time`, and the blend from the one before it.
template <typename Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
    // Needs at least one key, which Evaluate checks first. Index 0 comes with blend 1 and has no
    // key before it.
    if (time <= keys.front().time) return {0, 1.0f};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Keys at 0.2 and 0.6 with time 0.3 give a blend of 0.25.
            return {i, span <= 0.0f ? 1.0f : (time - keys[i - 1].time) / span};
        }
    }
    return {keys.size() - 1, 1.0f};
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
    // Keys with equal times keep their given order, so two colours at 0.5 make a hard step: 0.5
    // shows the first, later times blend from the second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color out = Color::white();
    if (!colorKeys_.empty()) {
        auto [i, t] = Locate(colorKeys_, time);
        const Color b = colorKeys_[i].color;
        const Color a = i == 0 ? b : colorKeys_[i - 1].color;
        // The alpha stored in a colour key is ignored.
        out = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
    }
    if (!alphaKeys_.empty()) {
        auto [i, t] = Locate(alphaKeys_, time);
        const float b = alphaKeys_[i].alpha;
        const float a = i == 0 ? b : alphaKeys_[i - 1].alpha;
        out.a = a + (b - a) * t;
    }
    return out;
}

} // namespace engine
