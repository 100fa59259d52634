/*
 * Builds distance records from control points and samples a curve through them. The authoring
 * calls edit `points`, while sampling reads `wPoints` and `length`, so the records follow a
 * changed list only after ConvertToNewWaypoint; ClearPoints empties both lists itself. Record
 * positions are read live from the transforms, but distances stay as they were at the last
 * rebuild. GetClosestPoint and CalculatePointSpace sample through GetRoutePoint, which calls
 * GetRoutePosition twice, so even a query changes the object's scratch fields.
 */
#include "gameplay/ai/WayPointContainer.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kDirectionEpsilon = 0.00001f;
constexpr float kTangentLookAhead = 0.1f;
constexpr int kClosestSamplesPerSegment = 20;

// A missing transform counts as the origin, so records with an empty reference can still be
// sampled.
Vector3 PositionOf(const engine::Ref<Transform>& t) { return t ? t->position() : Vector3::zero(); }

} // namespace

Vector3 Waypoint::position() const { return PositionOf(point); }
Vector3 Waypoint::GetLeftPosition() const { return point ? position() - point->right() * sizeLeft : position(); }
Vector3 Waypoint::GetRightPosition() const { return point ? position() + point->right() * sizeRight : position(); }

void WayPointContainer::Start() { pointCount = static_cast<int>(wPoints.size()); }

// Both lists hold their own references to the control points, so both have to be remapped.
void WayPointContainer::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& point : points) map.Remap(point);
    for (auto& record : wPoints) map.Remap(record.point);
}

Vector3 WayPointContainer::RecordPosition(int index) const {
    return wPoints[static_cast<std::size_t>(index)].position();
}

Vector3 WayPointContainer::RecordUp(int index) const {
    const auto& point = wPoints[static_cast<std::size_t>(index)].point;
    return point ? point->up() : Vector3::up();
}

// The negated comparison also catches a NaN length. A loop built from one point has two records
// but length 0, so the size test alone would let it through to a division by zero.
bool WayPointContainer::Degenerate() const { return wPoints.size() < 2 || !(length > 0); }

// The curve passes through b at t = 0 and c at t = 1; a and d only shape the tangents. For evenly
// spaced values 0, 10, 20, 30 and t = 0.5 the result is 15.
Vector3 WayPointContainer::CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-1.0f * a + 3.0f * b - 3.0f * c + d) * t3);
}

Vector3 WayPointContainer::GetRoutePosition(float dist, float& zoneLeft, float& zoneRight, float& speedLimit,
                                            Vector3& up) {
    if (Degenerate()) {
        const Waypoint first = wPoints.empty() ? Waypoint{} : wPoints.front();
        zoneLeft = first.sizeLeft;
        zoneRight = first.sizeRight;
        speedLimit = first.speedLimit;
        up = wPoints.empty() ? Vector3::up() : RecordUp(0);
        p = 0;
        return first.position();
    }
    const int count = static_cast<int>(wPoints.size());
    const float total = length;
    // Floor wraps negative distances too: -3 on a 100 m loop becomes 97. The clamp absorbs
    // rounding at the ends. An open path is capped only at its end here; a negative distance is
    // dealt with by the clamp on t below.
    float d = isLoopPath ? std::clamp(dist - total * std::floor(dist / total), 0.0f, total) : std::min(dist, total);
    // Records are in non-decreasing distance order: the first one strictly beyond d.
    const auto beyond = std::upper_bound(wPoints.begin(), wPoints.end(), d,
                                         [](float value, const Waypoint& w) { return value < w.distance; });
    const int k = static_cast<int>(beyond - wPoints.begin());
    // Beyond either end, the modulo pairs the last record with the first. At d = total = 100, t is
    // (100 - 100) / (0 - 100) = 0, which gives the last record. At d = -5 on an open path, t is
    // -105 / -100 = 1.05, clamped to 1, which gives the first.
    p1n = (count + k - 1) % count;
    p2n = k % count;
    const Waypoint& a = wPoints[static_cast<std::size_t>(p1n)];
    const Waypoint& b = wPoints[static_cast<std::size_t>(p2n)];
    float t = 0;
    if (a.distance != b.distance) t = std::clamp((d - a.distance) / (b.distance - a.distance), 0.0f, 1.0f);
    p = t;
    zoneLeft = engine::Mathf::LerpUnclamped(a.sizeLeft, b.sizeLeft, t);
    zoneRight = engine::Mathf::LerpUnclamped(a.sizeRight, b.sizeRight, t);
    speedLimit = engine::Mathf::LerpUnclamped(a.speedLimit, b.speedLimit, t);
    up = Vector3::LerpUnclamped(RecordUp(p1n), RecordUp(p2n), t);
    if (isLoopPath) {
        p0n = (count + k - 2) % count;
        p3n = (k + 1) % count;
    } else {
        p0n = std::max(k - 2, 0) % count;
        p3n = std::min(k + 1, count - 1);
    }
    p0 = RecordPosition(p0n);
    p1 = RecordPosition(p1n);
    p2 = RecordPosition(p2n);
    p3 = RecordPosition(p3n);
    return CatmullRom(p0, p1, p2, p3, t);
}

RoutePoint WayPointContainer::GetRoutePoint(float dist) {
    float zoneLeft = 0, zoneRight = 0, speedLimit = 0;
    Vector3 up;
    // The sample ahead must come first: both calls write the same outputs and scratch fields, and
    // the second leaves them holding the values for `dist` itself.
    const Vector3 ahead = GetRoutePosition(dist + kTangentLookAhead, zoneLeft, zoneRight, speedLimit, up);
    const Vector3 here = GetRoutePosition(dist, zoneLeft, zoneRight, speedLimit, up);
    const Vector3 delta = ahead - here;
    RoutePoint route;
    route.up = up;
    route.position = here;
    // At or past the end of an open path both samples are the last point, so the direction is zero
    // and callers must be ready for that.
    route.direction = delta.magnitude() > kDirectionEpsilon ? delta.normalized() : Vector3::zero();
    route.overtakeZoneLeft = zoneLeft;
    route.overtakeZoneRight = zoneRight;
    route.speedLimit = speedLimit;
    return route;
}

// Finds the nearest record, chooses the segment before or after it, then steps along that
// segment's curve and keeps the closest sample. The result is a sampled minimum, not an exact
// projection: a 40 m segment is tested every 2 m.
RoutePoint WayPointContainer::GetClosestPoint(Vector3 position, float& distance) {
    // Covers a query made before Start has counted the records.
    if (pointCount == 0) pointCount = static_cast<int>(wPoints.size());
    if (Degenerate()) {
        distance = 0;
        return GetRoutePoint(0);
    }
    // `pointCount` is a public field that can differ from the list's size, so the smaller of the
    // two bounds the loop.
    const int count = std::min(pointCount, static_cast<int>(wPoints.size()));
    const Waypoint* prev = &wPoints[0];
    const Waypoint* cur = &wPoints[0];
    const Waypoint* next = &wPoints[1];
    float best = Vector3::Distance(position, wPoints[0].position());
    for (int i = 0; i < count; ++i) {
        const float d = Vector3::Distance(position, wPoints[static_cast<std::size_t>(i)].position());
        // Ties keep the earlier record, so a loop's closing record, which shares the first point's
        // position, does not replace the first.
        if (!(d < best)) continue;
        best = d;
        const int after = (i + 1) % count, before = (i + count - 1) % count;
        cur = &wPoints[static_cast<std::size_t>(i)];
        next = &wPoints[static_cast<std::size_t>(after)];
        prev = &wPoints[static_cast<std::size_t>(before)];
        if (!isLoopPath && after < i) next = cur;
        if (!isLoopPath && before > i) prev = cur;
    }
    const Vector3 curPosition = cur->position();
    // A negative dot product means the position lies behind the nearest record as seen towards the
    // next one, so the segment leading up to it is searched.
    const Waypoint& segment = Vector3::Dot(position - curPosition, next->position() - curPosition) < 0 ? *prev : *cur;
    const float step = segment.length / kClosestSamplesPerSegment;
    float bestSq = (GetRoutePoint(segment.distance).position - position).sqrMagnitude();
    float bestOffset = 0;
    for (float offset = 0; offset < segment.length && segment.length > 0;) {
        offset += step;
        const float sq = (GetRoutePoint(segment.distance + offset).position - position).sqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            bestOffset = offset;
        }
    }
    distance = segment.distance + bestOffset;
    return GetRoutePoint(distance);
}

Transform* WayPointContainer::GetPoint(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return points[static_cast<std::size_t>(index)].get();
}

// The null test comes first so that a null argument does not match an empty last entry.
bool WayPointContainer::IsEndPoint(const Transform* point) const {
    return point && !points.empty() && points.back().get() == point;
}

void WayPointContainer::GetChildrentWayPoints() {
    points.clear();
    for (int i = 0; i < transform()->childCount(); ++i) points.emplace_back(transform()->GetChild(i));
}

// Running sums of the chords give the distances. A square loop with 10 m sides gets records at 0,
// 10, 20 and 30 plus a closing one at 40, so its length is 40; the same points as an open path
// give 30. Records are created afresh, so their widths and speed limits start at 0.
void WayPointContainer::ConvertToNewWaypoint() {
    length = 0;
    wPoints.clear();
    const std::size_t n = points.size();
    float sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (points[i]) points[i]->gameObject()->SetName("p" + std::to_string(i));
        Waypoint record;
        record.point = points[i];
        record.distance = sum;
        // The modulo gives the last point its chord back to the first, which places a loop's
        // closing record. An open path's length leaves that chord out, as it is taken from the
        // last record's distance.
        record.length = Vector3::Distance(PositionOf(points[i]), PositionOf(points[(i + 1) % n]));
        wPoints.push_back(record);
        sum += record.length;
    }
    if (isLoopPath && !wPoints.empty()) {
        Waypoint closing;
        closing.point = wPoints.front().point;
        closing.distance = wPoints.back().distance + wPoints.back().length;
        wPoints.push_back(closing);
    }
    length = wPoints.empty() ? 0 : wPoints.back().distance;
    pointCount = static_cast<int>(wPoints.size());
}

void WayPointContainer::CalculatePointSpace() {
    const std::size_t n = points.size();
    if (n == 0) return;
    // Every sample is taken before a point moves, because the curve reads the live transforms and
    // would bend under the later samples otherwise.
    std::vector<RoutePoint> samples;
    for (std::size_t i = 0; i < n; ++i)
        samples.push_back(GetRoutePoint(length / static_cast<float>(n) * static_cast<float>(i)));
    for (std::size_t i = 0; i < n; ++i) {
        if (!points[i]) continue;
        points[i]->SetPosition(samples[i].position);
        // A zero direction gives no heading, so such a point keeps its rotation.
        if (samples[i].direction.sqrMagnitude() > 0) points[i]->SetForward(samples[i].direction);
    }
    ConvertToNewWaypoint();
}

// Only the list is reversed; the records keep the old direction until they are rebuilt.
void WayPointContainer::ReversePoint() { std::reverse(points.begin(), points.end()); }

void WayPointContainer::ClearPoints() {
    points.clear();
    // Children go from last to first, since immediate destruction shortens the child list and
    // would shift the indices still to be visited.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(transform()->GetChild(i)->gameObject());
    wPoints.clear();
}

void WayPointContainer::RemoveNullPoint() {
    // Walking backwards keeps the remaining indices valid after each erase.
    for (std::size_t i = points.size(); i-- > 0;) {
        if (!points[i]) points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The new point joins the end of the list and is named by its index, but has no record until the
// next rebuild.
void WayPointContainer::AddPoint(Vector3 position) {
    engine::Log::Info(fmt::format("Add Point: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z));
    auto* point = engine::GameObject::Create("GameObject", transform());
    point->transform()->SetPosition(position);
    points.emplace_back(point->transform());
    UpdatePointName();
}

void WayPointContainer::UpdatePointName() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i]) points[i]->gameObject()->SetName("p" + std::to_string(i));
    }
}

// Destroying a point leaves its entry in the list during the loop, so indices hold still; the
// emptied entries are dropped afterwards in one pass.
void WayPointContainer::RemoveCloestPoint(Vector3 position) {
    for (std::size_t i = points.size(); i-- > 0;) {
        Transform* point = points[i].get();
        if (point && Vector3::Distance(point->position(), position) < 1) engine::DestroyImmediate(point->gameObject());
    }
    RemoveNullPoint();
}

// With a null argument nothing is destroyed, but empty entries are still dropped.
void WayPointContainer::RemovePoint(Transform* point) {
    if (point) engine::DestroyImmediate(point->gameObject());
    RemoveNullPoint();
}

} // namespace game
