// A picture of the test map from above its start: the road, the ground beside
// it and the cars on their start slots are where the camera sees them.
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/CarFactory.h"
#include "gameplay/track/TrackGeometry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Holds the pixel lookup and the colour tests. A test can ask what colour the picture shows at a
// world point instead of comparing it with a stored image.
class TrackPictureTest : public testing_support::EngineTest {
protected:
    /// The picture's pixel at world point `p`.
    static Color32 PixelAt(const Camera& camera, const Texture2D& picture, Vector3 p) {
        // The projected x and y run from -1 to 1 across the view and are scaled to pixel indices:
        // on a 320 pixel wide picture, 0 becomes 160 and -0.5 becomes 80. The point has to lie
        // inside the view, as 1 already gives 320, one past the last column.
        const Vector3 ndc = camera.View().ViewProjection().MultiplyPoint(p);
        return picture.GetPixel(static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(picture.width())),
                                static_cast<int>((ndc.y * 0.5f + 0.5f) * static_cast<float>(picture.height())));
    }
    // Near-equal channels alone would also accept white, so red must stay below 120 as well: (90,
    // 95, 88) is grey here, (200, 200, 200) is not.
    static bool Grey(Color32 c) { return std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12 && c.r < 120; }
    static bool Green(Color32 c) { return c.g > c.r + 30 && c.g > c.b + 30; }
    static bool Blue(Color32 c) { return c.b > c.r + 60 && c.b > c.g + 60; }
};

TEST_F(TrackPictureTest, RoadGroundAndCarsShowWhereTheyAre) {
    auto data = TrackData::Load("Maps/TestLoop");
    ASSERT_TRUE(data);
    auto* track = TrackGeometry::Spawn(*data)->GetComponent<TrackGeometry>();
    const Vector3 start = data->startSlots[0].position;
    GameObject* car = CreateCar("Car", start, Quaternion::Euler(data->startSlots[0].rotation), 1200, Color::blue());
    // A quarter turn about x points the camera straight down, so the road and both its sides are
    // in one picture.
    const Quaternion down = Quaternion::Euler(90, 0, 0);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetTargetSize(320, 320);
    camera->transform()->SetPositionAndRotation(start + Vector3{0, 60, 0}, down);
    const Texture2D picture = camera->Render();

    EXPECT_TRUE(Blue(PixelAt(*camera, picture, car->transform()->position() + Vector3{0, 0.9f, 0})));
    // Along the road, clear of the car.
    const float atCar = track->centrePath().ClosestDistance(start);
    // Going by distance along the path keeps the point on the centre line even where the road
    // bends.
    const Vector3 road = track->centrePath().PointAt(atCar + 15.0f);
    EXPECT_TRUE(Grey(PixelAt(*camera, picture, road)));
    // Well beside the road.
    const Vector3 side = Vector3::Cross(Vector3::up(), track->centrePath().TangentAt(atCar)).normalized();
    // The offset counts from the centre line, so the point lies half a width plus 8 m beyond the
    // road's edge.
    EXPECT_TRUE(Green(PixelAt(*camera, picture, road + side * (data->width + 8.0f))));
    EXPECT_TRUE(Green(PixelAt(*camera, picture, road - side * (data->width + 8.0f))));
}

TEST_F(TrackPictureTest, TrackPartsCarryTheirColours) {
    auto* track = TrackGeometry::Spawn(*TrackData::Load("Maps/TestLoop"))->GetComponent<TrackGeometry>();
    // Each pair ties the name of a child object to the colour the track holds for it, so renaming
    // a part breaks the lookup below.
    const std::pair<const char*, Color> parts[] = {
        {"Road", track->roadColor}, {"Edges", track->kerbColor}, {"Ground", track->groundColor}};
    for (const auto& [name, color] : parts) {
        SCOPED_TRACE(name);
        Transform* part = track->transform()->Find(name);
        ASSERT_NE(part, nullptr);
        auto* renderer = part->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterial->color, color);
    }
}

} // namespace
