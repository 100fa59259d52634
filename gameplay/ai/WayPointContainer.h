#pragma once
// The racing line of a level: an ordered chain of control points (children of
// the container) turned into waypoint records with running chord distances,
// then sampled as a uniform Catmull-Rom curve by distance along the path. The
// curve parameter between two records is the distance travelled between them
// (not the arc length). A loop gets a closing record back at its first point,
// so its length includes the closing chord; an open path ends at its last
// point.
//
// A path with fewer than two records, or a length of 0 or less, samples as its
// single point (the origin without one) with a zero direction at distance 0.
//
// Every evaluation writes the scratch fields p0n..p3n, p0..p3 and p; they are
// read by nothing else. Distances in metres.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// One record of the path, built from one control point.
struct Waypoint {
    engine::Ref<engine::Transform> point;
    /// Path distance from the first point to this one.
    float distance = 0;
    /// Straight distance to the next control point.
    float length = 0;
    /// Half-widths of the drivable corridor, and a speed limit (authored).
    float sizeLeft = 0;
    float sizeRight = 0;
    float speedLimit = 0;

    engine::Vector3 position() const;
    engine::Vector3 GetLeftPosition() const;
    engine::Vector3 GetRightPosition() const;
};

/// A sample of the curve.
struct RoutePoint {
    /// Interpolated up axis (not normalised).
    engine::Vector3 up;
    engine::Vector3 position;
    /// Unit tangent in the direction of travel; zero when it cannot be formed.
    engine::Vector3 direction;
    float overtakeZoneLeft = 0;
    float overtakeZoneRight = 0;
    float speedLimit = 0;

    /// direction × up (for direction +z and up +y: −x).
    engine::Vector3 right() const { return engine::Vector3::Cross(direction, up); }
    float size() const { return overtakeZoneLeft + overtakeZoneRight; }
    engine::Vector3 GetLeftPosition() const { return position - right() * overtakeZoneLeft; }
    engine::Vector3 GetRightPosition() const { return position + right() * overtakeZoneRight; }
};

class WayPointContainer final : public engine::Component {
    ENGINE_COMPONENT(WayPointContainer)

public:
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<Waypoint> wPoints;
    float length = 0;
    bool isLoopPath = false;
    int pointCount = 0;
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    engine::Vector3 p0, p1, p2, p3;
    float p = 0;

    /// Number of control points.
    int Count() const { return static_cast<int>(points.size()); }
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    // ---- sampling ----------------------------------------------------------------
    RoutePoint GetRoutePoint(float dist);
    engine::Vector3 GetRoutePosition(float dist, float& zoneLeft, float& zoneRight, float& speedLimit,
                                     engine::Vector3& up);
    /// The sample nearest to `position`, with its path distance.
    RoutePoint GetClosestPoint(engine::Vector3 position, float& distance);
    static engine::Vector3 CatmullRom(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                                      float t);
    engine::Transform* GetPoint(int index) const;
    bool IsEndPoint(const engine::Transform* point) const;

    // ---- authoring (map building and editing tools) ------------------------------
    /// `points` ← every child of the container, in child order.
    void GetChildrentWayPoints();
    /// Rebuilds the records from `points`, renaming them p0, p1, ...
    void ConvertToNewWaypoint();
    /// Moves the points to even spacing along the current curve, then rebuilds.
    void CalculatePointSpace();
    void ReversePoint();
    /// Clears the points, destroys every child at once, clears the records.
    void ClearPoints();
    void RemoveNullPoint();
    void AddPoint(engine::Vector3 position);
    void UpdatePointName();
    /// Destroys every point closer than 1 to `position`.
    void RemoveCloestPoint(engine::Vector3 position);
    void RemovePoint(engine::Transform* point);

private:
    bool Degenerate() const;
    engine::Vector3 RecordPosition(int index) const;
    engine::Vector3 RecordUp(int index) const;
};

} // namespace game
