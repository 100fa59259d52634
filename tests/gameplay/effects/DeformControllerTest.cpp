/*
 * Feeds hand-made collisions to the deformation component of a simple box car and compares
 * vertices before and after. A hit changes the damaged copy of the mesh, and the following frames
 * carry that copy into the visible mesh, which is why some checks read the copy at once and others
 * step first. Repair works the other way, back towards the original vertices. The fixture's mesh
 * filter belongs to the last car built, and a quality level that allows dents is set before each
 * test.
 */
#include "gameplay/effects/DeformController.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "framework/quality/QualityManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;
using game::DeformController;

class DeformControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::QualityManager::SetQuality(Base::Quality::High);
        wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    }
    /// A car at the origin whose body is a 2 x 1 x 4 box of 10 x 10 quads a face.
    DeformController* MakeCar(bool useDeform = true) {
        // Built inactive, so the component finds its mesh filter and switch already set when the
        // car is activated; the Step then lets it initialise before the first hit.
        engine::GameObject* car = engine::GameObject::Create("Car");
        car->SetActive(false);
        engine::GameObject* body = engine::GameObject::Create("Body", car->transform());
        filter = body->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(engine::PrimitiveMesh::Box({2, 1, 4}, 10));
        auto* deform = car->AddComponent<DeformController>();
        deform->useDeform = useDeform;
        deform->meshFilters = {filter};
        car->SetActive(true);
        engine->Step(0.02f);
        return deform;
    }
    engine::Collision Hit(Vector3 point, float rawImpulse) const {
        engine::Collision hit;
        hit.collider = wall;
        hit.impulse = {0, 0, rawImpulse};
        engine::ContactPoint contact;
        contact.point = point;
        hit.contacts.push_back(contact);
        return hit;
    }
    engine::BoxCollider* wall = nullptr;
    engine::MeshFilter* filter = nullptr;
};

TEST_F(DeformControllerTest, DentsMoveOnlyVerticesWithinTheRadiusTowardsTheCentre) {
    DeformController* deform = MakeCar();
    deform->deformationMode = game::DeformationMode::Fast;
    // A copy, because the hit changes the mesh this was read from.
    const std::vector<Vector3> before = filter->mesh()->vertices();
    const Vector3 front{0.3f, 0.2f, 2};
    deform->OnCollisionEnter(Hit(front, 50000));
    engine->Step(0.02f);
    const std::vector<Vector3>& after = filter->mesh()->vertices();
    ASSERT_EQ(after, deform->damagedMeshData[0].meshVerts) << "Fast: the mesh is the damaged copy a frame later";
    int moved = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if ((before[k] - front).magnitude() < deform->damageRadius) {
            ++moved;
            EXPECT_LT(after[k].magnitude(), before[k].magnitude() + 1e-6f) << "towards the centre";
            EXPECT_GT(Vector3::Dot(after[k] - before[k], -front.normalized()), 0);
        } else {
            EXPECT_EQ(after[k], before[k]) << "bit-identical outside the radius";
        }
    }
    // Keeps the loop from passing without having checked a single dent.
    EXPECT_GT(moved, 4);
}

// No Step runs between the hits, so the limit is checked on the damaged copy itself. A fixed seed
// makes a failure repeatable, and impulses run up to 100 million to press against the cap.
TEST_F(DeformControllerTest, NoVertexBeyondTheMaximumAfterManyHits) {
    DeformController* deform = MakeCar();
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-0.5f, 0.5f),
                        engine::Random::Range(-2.0f, 2.0f)};
        deform->OnCollisionEnter(Hit(p, engine::Random::Range(5000.0f, 100000000.0f)));
    }
    const auto& original = deform->originalMeshData[0].meshVerts;
    const auto& damaged = deform->damagedMeshData[0].meshVerts;
    float worst = 0;
    for (std::size_t k = 0; k < damaged.size(); ++k) worst = std::max(worst, (damaged[k] - original[k]).magnitude());
    EXPECT_LE(worst, deform->maximumDamage + 1e-5f);
    // Without real damage the upper limit would hold trivially.
    EXPECT_GT(worst, 0.1f);
}

TEST_F(DeformControllerTest, ThresholdsRadiusAndQuality) {
    struct Case {
        const char* name;
        Base::Quality quality;
        bool useDeform;
        float impulse;
        float distance; // from the nearest vertex
        bool dents;
    };
    const std::vector<Case> cases = {
        {"High, hard hit", Base::Quality::High, true, 5001, 0.1f, true},
        {"Ultra", Base::Quality::Ultra, true, 5001, 0.1f, true},
        {"below 5000 N*s", Base::Quality::High, true, 4999, 0.1f, false},
        {"Normal quality", Base::Quality::Normal, true, 50000, 0.1f, false},
        {"Low quality", Base::Quality::Low, true, 50000, 0.1f, false},
        {"switched off", Base::Quality::High, false, 50000, 0.1f, false},
        {"exactly at the radius", Base::Quality::High, true, 50000, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base::QualityManager::SetQuality(c.quality);
        DeformController* deform = MakeCar(c.useDeform);
        deform->damageRadius = 0.5f;
        // The corner vertex (1, 0.5, 2) is the only one within reach of a point beyond it.
        const Vector3 corner{1, 0.5f, 2};
        // The point is moved straight out along x, so its distance to the corner equals
        // c.distance. With 0.5 it is exactly the radius, which does not count as within reach, and
        // the car stays undamaged.
        deform->OnCollisionEnter(Hit(corner + Vector3(c.distance, 0, 0), c.impulse));
        EXPECT_EQ(deform->deforming, c.dents);
        engine::DestroyImmediate(deform->gameObject());
    }
}

// 25 frames put the second hit at 0.5 s, and 27 more end at 1.04 s. That is over a second after
// the first hit but 0.54 s after the second, so deforming would still be true if a late hit
// restarted the clock.
TEST_F(DeformControllerTest, ALateHitKeepsTheClockAndRepairRestores) {
    DeformController* deform = MakeCar();
    const std::vector<Vector3> before = filter->mesh()->vertices();
    deform->OnCollisionEnter(Hit({0, 0, 2}, 50000));
    for (int i = 0; i < 25; ++i) engine->Step(0.02f);
    deform->OnCollisionEnter(Hit({0.5f, 0, 2}, 50000));
    for (int i = 0; i < 27; ++i) engine->Step(0.02f);
    EXPECT_FALSE(deform->deforming) << "over 1 s after the first hit";

    deform->Repair();
    EXPECT_NE(filter->mesh()->vertices(), before) << "not without repairNow";
    deform->repairNow = true;
    // The repair may need many calls and clears repairNow when it is done; 400 calls are the limit
    // against an endless loop. The result is near the original, not necessarily equal to it, hence
    // the distance check.
    for (int i = 0; i < 400 && deform->repairNow; ++i) deform->Repair();
    EXPECT_TRUE(deform->repaired);
    const auto& now = filter->mesh()->vertices();
    for (std::size_t k = 0; k < now.size(); ++k)
        EXPECT_LT((now[k] - before[k]).magnitude(), deform->minimumVertDistanceForDamagedMesh);
}

} // namespace
