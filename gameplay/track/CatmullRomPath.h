#pragma once
// A smooth path through control points (centripetal-free, uniform
// Catmull-Rom), sampled by distance. A closed path wraps around; an open one
// runs from the first to the last point. Distances in metres.
#include "engine/base/Math.h"

#include <vector>

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector3> points, bool closed);

    float length() const { return length_; }
    bool closed() const { return closed_; }
    /// Position at path distance `s` (wrapped on a loop, clamped otherwise).
    Vector3 PointAt(float s) const;
    /// Unit direction of travel at `s`.
    Vector3 TangentAt(float s) const;
    /// Path distance of the point of the path nearest to `position`.
    float ClosestDistance(Vector3 position) const;
    /// The same, searching only within `window` metres of path distance
    /// `around` (a tracker that knows roughly where it is).
    float ClosestDistanceNear(Vector3 position, float around, float window) const;
    /// Points every `spacing` metres from 0 (a loop does not repeat its start).
    std::vector<Vector3> Resample(float spacing) const;

private:
    float Wrap(float s) const;
    /// Closest point on dense segment i-1..i: squared distance and path distance.
    void ClosestOnSegment(std::size_t i, Vector3 position, float& distanceSq, float& at) const;
    std::vector<Vector3> dense_;   // fine polyline along the curve
    std::vector<float> distances_; // cumulative length at each dense point
    float length_ = 0;
    bool closed_ = true;
};

} // namespace engine
