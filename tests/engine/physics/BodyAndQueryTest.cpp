/*
 * Checks rigid bodies and spatial queries against results that can be worked out by hand. Bodies
 * are built by the fixture's helpers or from components, pushed, and then advanced with Simulate;
 * velocities and positions are read after that. The query tests share a row of three boxes along
 * +x, made in SetUp, and cast rays and spheres at them. Changes to colliders or transforms are
 * followed by a simulation step before a query looks for them.
 */
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BodyTest : public physics_test::PhysicsTest {};

TEST_F(BodyTest, ForceModesGiveTheSameVelocityChangeWhenScaledAlike) {
    // 2 kg body, one 0.02 s step: each row should end at 1 m/s along x.
    struct Case {
        ForceMode mode;
        float value;
    };
    const Case cases[] = {{ForceMode::Force, 100.0f},
                          {ForceMode::Acceleration, 50.0f},
                          {ForceMode::Impulse, 2.0f},
                          {ForceMode::VelocityChange, 1.0f}};
    // Force: 100 x 0.02 / 2 = 1. Acceleration: 50 x 0.02 = 1. Impulse: 2 / 2 = 1. VelocityChange
    // is the speed itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = DynamicBox("Body", {0, 0, 0}, 2);
        body->SetUseGravity(false);
        Simulate(0.02f);
        body->AddForce({c.value, 0, 0}, c.mode);
        Simulate(0.02f);
        EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
        // The next row makes its body in the same place, and two overlapping boxes would push each
        // other apart.
        DestroyImmediate(body->gameObject());
    }
}

TEST_F(BodyTest, TorqueAndForceAtPointTurnTheBody) {
    Rigidbody* body = DynamicBox("Body", {0, 0, 0}, 1);
    body->SetUseGravity(false);
    // Without this the spin would fade during the step and miss the 3 rad/s.
    body->SetAngularDrag(0);
    Simulate(0.02f);
    body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Simulate(0.02f);
    EXPECT_NEAR(body->angularVelocity().y, 3.0f, 1e-3f);

    // Clears the spin of the first part, so the yaw below comes from the push alone.
    body->SetAngularVelocity({});
    body->AddForceAtPosition({0, 0, 1}, body->position() + Vector3{1, 0, 0}, ForceMode::Impulse);
    Simulate(0.02f);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(body->angularVelocity().y, -0.5f) << "a push at +x along +z yaws it to -y (r x F)";

    // Mass-free modes at a point: the same push as mass × value.
    body->SetMass(2);
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // The mass is now 2, so an impulse of 1 would give only 0.5 m/s; in this mode the speed is
    // still 1 and the body still turns.
    body->AddForceAtPosition({0, 0, 1}, body->position() + Vector3{1, 0, 0}, ForceMode::VelocityChange);
    Simulate(0.02f);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
    EXPECT_LT(body->angularVelocity().y, -0.5f);
}

TEST_F(BodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
    struct Case {
        float distance;
        float expectedSpeed; // VelocityChange of 10 × (1 − d / 10)
    };
    // Distance counts to the body's position: at 5 the speed is 10 x (1 - 5 / 10) = 5, and 10.5
    // lies outside the radius of 10.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{5.0f, 5.0f}, Case{10.5f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        Rigidbody* body = DynamicBox("Body", {c.distance, 0, 0});
        body->SetUseGravity(false);
        Simulate(0.02f);
        body->AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::VelocityChange);
        Simulate(0.02f);
        EXPECT_NEAR(body->velocity().magnitude(), c.expectedSpeed, 1e-3f);
        if (c.distance > 0 && c.expectedSpeed > 0) {
            EXPECT_GT(body->velocity().x, 0);
        }
        // At the centre there is no direction away from the blast, so the push goes up and keeps
        // its full strength.
        if (c.distance == 0) {
            EXPECT_GT(body->velocity().y, 0) << "straight up from the centre";
        }
        DestroyImmediate(body->gameObject());
    }
}

TEST_F(BodyTest, ConstraintsDragKinematicAndGravityFlags) {
    Rigidbody* body = DynamicBox("Body", {0, 5, 0});
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // 1 m/s for 0.5 s is about 0.5 m; the check asks for 0.4. X is not frozen, so the same body
    // moves along it while its height and rotation hold.
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    Simulate(0.5f);
    EXPECT_NEAR(body->position().y, 5.0f, 1e-5f) << "frozen against gravity";
    EXPECT_GT(body->position().x, 0.4f);
    EXPECT_EQ(body->angularVelocity().magnitude(), 0.0f);

    body->SetConstraints(RigidbodyConstraints::None);
    // Needed now that Y is free again, or the body would fall and fail the check on y.
    body->SetUseGravity(false);
    body->SetDrag(1);
    body->SetVelocity({10, 0, 0});
    Simulate(0.02f);
    // Drag takes drag x step off the speed: 10 x (1 - 1 x 0.02) = 9.8.
    EXPECT_NEAR(body->velocity().x, 10 * (1 - 0.02f), 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);

    // A kinematic body ignores forces and goes where its transform is put, so the position matches
    // exactly.
    body->SetIsKinematic(true);
    body->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    body->transform()->SetPosition({3, 3, 3});
    Simulate(0.1f);
    EXPECT_EQ(body->position(), (Vector3{3, 3, 3}));
}

// The colliders sit on child objects and the body on their parent. A hit must name the child's
// collider but the parent's body.
TEST_F(BodyTest, CompoundBodyReportsTheChildColliderThatWasHit) {
    auto* root = GameObject::Create("Car");
    auto* body = root->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* front = GameObject::Create("Front", root->transform());
    front->transform()->SetLocalPosition({0, 0, 2});
    front->AddComponent<SphereCollider>();
    auto* back = GameObject::Create("Back", root->transform());
    back->transform()->SetLocalPosition({0, 0, -2});
    back->AddComponent<BoxCollider>();
    back->SetLayer(kWall);
    Simulate(0.02f);

    // Straight down onto the sphere at z = 2. Its top is at y = 0.5, the default radius.
    auto hit = Physics::Raycast({0, 5, 2}, Vector3::down(), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), front);
    EXPECT_EQ(hit->rigidbody, body);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    auto back_hit = Physics::Raycast({0, 5, -2}, Vector3::down(), 10);
    ASSERT_TRUE(back_hit);
    EXPECT_EQ(back_hit->collider->gameObject(), back);
    // The mask has every bit but the layer of the back box, so the same ray now passes through.
    EXPECT_FALSE(Physics::Raycast({0, 5, -2}, Vector3::down(), 10, ~(1u << kWall)));
}

TEST_F(BodyTest, ShapesComeToRestAtTheirSizeAndFallAsleep) {
    // Centred at -0.5 and 1 thick, so the top is at y = 0 and a resting shape's height is its own
    // half size.
    StaticBox("Ground", {0, -0.5f, 0}, {50, 1, 50});
    auto* sphere = GameObject::Create("Sphere");
    sphere->transform()->SetPosition({-5, 3, 0});
    sphere->AddComponent<Rigidbody>();
    sphere->AddComponent<SphereCollider>()->SetRadius(0.75f);
    auto* capsule = GameObject::Create("Capsule");
    capsule->transform()->SetPosition({5, 3, 0});
    // Keeps the capsule upright; toppled, it would rest at its radius of 0.5 instead of half its
    // height, 1.5.
    capsule->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* shape = capsule->AddComponent<CapsuleCollider>();
    shape->SetRadius(0.5f);
    shape->SetHeight(3);
    // Long enough to fall, settle and lie still until the sphere is put to sleep.
    Simulate(4);
    EXPECT_NEAR(sphere->transform()->position().y, 0.75f, 0.03f);
    EXPECT_NEAR(capsule->transform()->position().y, 1.5f, 0.03f) << "height is end to end";

    auto* body = sphere->GetComponent<Rigidbody>();
    EXPECT_TRUE(body->IsSleeping());
    // The push has to wake the body at once, before a step is run.
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    Simulate(0.1f);
    // From 0.75, 5 m/s for 0.1 s adds about 0.5, less some 0.05 for gravity, so it is well above
    // 1.
    EXPECT_GT(sphere->transform()->position().y, 1.0f);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
}

// The base SetUp has to run before boxes are made, and the closing step makes them ready for
// queries. Each box is 1 thick along x, so its near face is half a unit before its centre.
class QueryTest : public physics_test::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Along +x: a trigger at 2, a wall on "Obstacle" at 5, a far wall at 9.
        trigger = StaticBox("Trigger", {2, 0, 0}, {1, 4, 4});
        trigger->GetComponent<Collider>()->SetIsTrigger(true);
        trigger->SetTag("Finish");
        wall = StaticBox("Wall", {5, 0, 0}, {1, 4, 4});
        wall->SetLayer(kWall);
        wall->SetTag("Wall");
        far = StaticBox("Far", {9, 0, 0}, {1, 4, 4});
        Simulate(0.02f);
    }
    GameObject* trigger = nullptr;
    GameObject* wall = nullptr;
    GameObject* far = nullptr;
};

TEST_F(QueryTest, RaycastFirstHitHonoursTriggersAndMasks) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* expected; // nullptr: no hit
    };
    // All bits but the wall's layer, so a ray goes on to the far box.
    const std::uint32_t noObstacle = PhysicsLayers::kAllLayers & ~(1u << kWall);
    const Case cases[] = {
        {"triggers by default", PhysicsLayers::kAllLayers, QueryTriggerInteraction::UseGlobal, 100, "Trigger"},
        {"triggers ignored", PhysicsLayers::kAllLayers, QueryTriggerInteraction::Ignore, 100, "Wall"},
        {"mask skips obstacle", noObstacle, QueryTriggerInteraction::Ignore, 100, "Far"},
        {"too short", PhysicsLayers::kAllLayers, QueryTriggerInteraction::Ignore, 4, nullptr},
        {"only obstacles", 1u << kWall, QueryTriggerInteraction::Collide, 100, "Wall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction has length 2, yet distances stay in world units. A limit of 4 from x = -5
        // ends at -1, short of everything; the row with only obstacles skips the trigger by its
        // layer although triggers count.
        auto hit = Physics::Raycast({-5, 0, 0}, {2, 0, 0}, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->transform->gameObject()->name(), c.expected);
    }
    auto wallHit =
        Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 100, PhysicsLayers::kAllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(wallHit);
    // From -5 to the wall's face at 4.5 is 9.5, and the normal points back towards the start.
    EXPECT_NEAR(wallHit->distance, 9.5f, 1e-3f);
    EXPECT_NEAR(wallHit->point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(wallHit->normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(wallHit->transform->tag(), "Wall");
}

TEST_F(QueryTest, RaycastAllSortsByDistanceAndSphereQueriesFindShapes) {
    auto all = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].transform->tag(), "Finish");
    EXPECT_EQ(all[1].transform->tag(), "Wall");
    EXPECT_EQ(all[2].transform->gameObject(), far);
    EXPECT_EQ(
        Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 100, PhysicsLayers::kAllLayers, QueryTriggerInteraction::Ignore)
            .size(),
        2u);

    auto cast = Physics::SphereCast({5, 0, -10}, 0.5f, {0, 0, 1}, 20);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->transform->gameObject(), wall);
    // The wall's face is at z = -2, 8 from the start; the sphere touches it 0.5 earlier, after
    // 7.5.
    EXPECT_NEAR(cast->distance, 7.5f, 0.05f);
    EXPECT_FALSE(Physics::SphereCast({5, 0, -10}, 0.5f, {0, 0, 1}, 5));

    // The sphere spans x from 2.3 to 4.7 and so reaches the trigger's face at 2.5 and the wall's
    // at 4.5. Both are 1.0 from the centre; the trigger, made first, is expected first.
    auto near = Physics::OverlapSphere({3.5f, 0, 0}, 1.2f);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0]->gameObject(), trigger);
    EXPECT_EQ(near[1]->gameObject(), wall);
    auto solid = Physics::OverlapSphere({3.5f, 0, 0}, 1.2f, PhysicsLayers::kAllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0]->gameObject(), wall);
    EXPECT_TRUE(Physics::OverlapSphere({20, 0, 0}, 1).empty());
}

TEST_F(QueryTest, MeshColliderIsHitAndRejectsBadIndices) {
    auto* go = GameObject::Create("Ramp");
    auto* mesh = go->AddComponent<MeshCollider>();
    // A slope from y = 0 at z = 20 to y = 2 at z = 30, so a ray down at z = 25 meets it at y = 1.
    // The triangles are wound so that they face up.
    mesh->SetMesh({{0, 0, 20}, {10, 0, 20}, {0, 2, 30}, {10, 2, 30}}, {0, 2, 1, 1, 2, 3});
    Simulate(0.02f);
    auto hit = Physics::Raycast({5, 10, 25}, Vector3::down(), 20);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
    EXPECT_GT(hit->normal.y, 0.9f);

    // Index 1 does not exist with one vertex. The old shape must go too, so the ray that hit
    // before finds nothing.
    mesh->SetMesh({{0, 0, 0}}, {0, 0, 1});
    Simulate(0.02f);
    EXPECT_FALSE(Physics::Raycast({5, 10, 25}, Vector3::down(), 20));
}

} // namespace

TEST_F(QueryTest, RaycastIsTheFrontOfRaycastAllAndFollowsAMovedParent) {
    // Two equally near faces: the collider made first is the first hit.
    auto* first = StaticBox("First", {0, 0, 10}, {2, 2, 2});
    auto* second = StaticBox("Second", {0, 0, 10}, {2, 2, 2});
    auto* holder = GameObject::Create("Holder");
    auto* held = StaticBox("Held", {0, 0, 0}, {2, 2, 2});
    // Parented while both are at the origin, so moving the holder to z = 30 takes the box to
    // exactly that spot.
    held->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({0, 0, 30});
    engine->Step(0.02f);
    // Covers directions with hits and without. Raycast must agree with RaycastAll on whether there
    // is a hit, and then on the collider and the exact distance.
    for (Vector3 direction : {Vector3{0, 0, 1}, Vector3{0, 0, -1}, Vector3{1, 0, 0}, Vector3{0.3f, 0, 1}}) {
        auto hit = Physics::Raycast({0, 0, 0}, direction, 100);
        auto all = Physics::RaycastAll({0, 0, 0}, direction, 100);
        ASSERT_EQ(hit.has_value(), !all.empty());
        if (!hit) continue;
        EXPECT_EQ(hit->collider, all.front().collider);
        EXPECT_EQ(hit->distance, all.front().distance);
    }
    auto ahead = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->transform->gameObject(), first) << "of equally near colliders, the first made";
    EXPECT_NE(ahead->transform->gameObject(), second);

    // Past the two boxes: the held box moves only through its parent.
    holder->transform()->SetPosition({0, 0, 50});
    engine->Step(0.02f);
    // Starts at z = 20, behind the two boxes that end at 11. The held box is now centred on 50, so
    // its face at 49 is 29 away.
    auto moved = Physics::Raycast({0, 0, 20}, {0, 0, 1}, 100);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->transform->gameObject(), held);
    EXPECT_NEAR(moved->distance, 29.0f, 1e-3f);
}
