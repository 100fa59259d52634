/*
 * Lays a smooth curve through control points and lets callers address it by distance along it. The
 * constructor samples the curve into dense_ and stores the running length of each sample in
 * distances_; the queries work on those straight pieces, not on the curve formula. The two arrays
 * must therefore keep the same size and order. Distances go through Wrap first, which loops them
 * on a closed path and clamps them on an open one.
 */
#include "gameplay/track/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Samples for each stretch between control points: a closed path of 4 points stores 4 * 24 + 1 =
// 97.
constexpr int kSubdivisions = 24;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, so the path passes through its
// control points.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, bool closed) : closed_(closed) {
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        dense_ = points;
        distances_.assign(points.size(), 0.0f);
        return;
    }
    // Supplies the neighbours beyond the ends: a closed path wraps round, an open one repeats its
    // end point.
    auto at = [&](int i) {
        if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        for (int k = 0; k < kSubdivisions; ++k) {
            dense_.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / kSubdivisions));
        }
    }
    // Each stretch stops short of t = 1, where the next one begins, so the final point is added
    // once here. On a closed path it repeats the first and closes the loop.
    dense_.push_back(closed ? points.front() : points.back());
    distances_.assign(dense_.size(), 0.0f);
    for (std::size_t i = 1; i < dense_.size(); ++i) {
        distances_[i] = distances_[i - 1] + Vector3::Distance(dense_[i - 1], dense_[i]);
    }
    length_ = distances_.back();
}

float CatmullRomPath::Wrap(float s) const {
    if (length_ <= 0) return 0;
    if (closed_) {
        s = std::fmod(s, length_);
        // fmod keeps the sign: -2 on a loop of length 10 stays -2 and becomes 8.
        return s < 0 ? s + length_ : s;
    }
    return std::clamp(s, 0.0f, length_);
}

Vector3 CatmullRomPath::PointAt(float s) const {
    if (dense_.empty()) return {};
    if (dense_.size() == 1 || length_ <= 0) return dense_.front();
    s = Wrap(s);
    // Finds the first sample beyond s. With distances 0, 1, 2 and s = 1.25 that is index 2, and t
    // = 0.25 blends samples 1 and 2. At the full length nothing lies beyond, so the index is
    // pulled back to the last sample.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), s);
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - distances_.begin()));
    i = std::min(i, dense_.size() - 1);
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0 ? (s - distances_[i - 1]) / span : 0;
    return Vector3::LerpUnclamped(dense_[i - 1], dense_[i], t);
}

Vector3 CatmullRomPath::TangentAt(float s) const {
    const float h = 0.5f;
    Vector3 d = PointAt(s + h) - PointAt(s - h);
    // Near an open end one of the two samples would be clamped, so the difference is taken from s
    // inwards.
    if (!closed_ && s <= h) d = PointAt(s + h) - PointAt(s);
    if (!closed_ && s >= length_ - h) d = PointAt(s) - PointAt(s - h);
    return d.normalized();
}

// Projects the position onto the piece ending at sample i, so i must be at least 1. Clamping t
// keeps the result between the two samples, and a piece of zero length uses its start.
void CatmullRomPath::ClosestOnSegment(std::size_t i, Vector3 position, float& distanceSq, float& at) const {
    const Vector3 a = dense_[i - 1], ab = dense_[i] - a;
    const float lengthSq = ab.sqrMagnitude();
    const float t = lengthSq > 0 ? std::clamp(Vector3::Dot(position - a, ab) / lengthSq, 0.0f, 1.0f) : 0;
    distanceSq = (a + ab * t - position).sqrMagnitude();
    at = distances_[i - 1] + (distances_[i] - distances_[i - 1]) * t;
}

float CatmullRomPath::ClosestDistance(Vector3 position) const {
    float best = 0, bestSq = -1;
    for (std::size_t i = 1; i < dense_.size(); ++i) {
        float d = 0, at = 0;
        ClosestOnSegment(i, position, d, at);
        // A strict comparison keeps the earlier spot when two are equally near.
        if (bestSq < 0 || d < bestSq) {
            bestSq = d;
            best = at;
        }
    }
    return best;
}

float CatmullRomPath::ClosestDistanceNear(Vector3 position, float around, float window) const {
    // A window that spans the whole path gains nothing, so all pieces are searched.
    if (dense_.size() < 2 || window * 2 >= length_) return ClosestDistance(position);
    const std::size_t segments = dense_.size() - 1;
    const float from = Wrap(around - window);
    std::size_t i =
        static_cast<std::size_t>(std::upper_bound(distances_.begin(), distances_.end(), from) - distances_.begin());
    i = std::clamp<std::size_t>(i, 1, segments);
    float best = around, bestSq = -1, covered = 0;
    // On a loop of length 100, around = 5 and window = 10 start at 95 and run past the seam to
    // about 15. The count of pieces stops a second lap.
    for (std::size_t n = 0; n < segments && covered <= 2 * window; ++n) {
        float d = 0, at = 0;
        ClosestOnSegment(i, position, d, at);
        if (bestSq < 0 || d < bestSq) {
            bestSq = d;
            best = at;
        }
        covered += distances_[i] - distances_[i - 1];
        if (++i > segments) {
            if (!closed_) break;
            i = 1;
        }
    }
    return best;
}

std::vector<Vector3> CatmullRomPath::Resample(float spacing) const {
    std::vector<Vector3> out;
    if (length_ <= 0 || spacing <= 0) return dense_;
    // The spacing is adjusted to fit a whole number of steps: length 10 at spacing 3 gives 3 steps
    // of 3.33. A closed path returns 3 points, an open one 4 with its end.
    const int count = std::max(1, static_cast<int>(std::round(length_ / spacing)));
    const float step = length_ / static_cast<float>(count);
    for (int i = 0; i < count; ++i) out.push_back(PointAt(step * static_cast<float>(i)));
    if (!closed_) out.push_back(PointAt(length_));
    return out;
}

} // namespace engine
