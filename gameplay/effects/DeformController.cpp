/*
 * Keeps two vertex copies for each mesh, one undamaged and one damaged, and moves the visible
 * meshes towards either. OnCollisionEnter filters and scales a hit, then DamageMesh changes only
 * the damaged copy and raises `deforming`; Update runs Damage, which brings the visible vertices
 * closer to that copy frame by frame. Repair goes the other way. The filters and both copies share
 * one index, so their order must stay matched once Init has run.
 */
#include "gameplay/effects/DeformController.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/time/Time.h"
#include "framework/quality/QualityManager.h"

#include <algorithm>

namespace game {

namespace {
/// Share of the remaining way an Accurate step covers per second.
constexpr float kFollowRate = 5;
} // namespace

void DeformController::Start() { Init(); }

// Below High quality, or with no filters, `initialized` stays false and hits, steps and repairs
// all return early. Otherwise the shape found now counts as undamaged.
void DeformController::Init() {
    tf = transform();
    if (static_cast<int>(Base::QualityManager::quality()) < static_cast<int>(Base::Quality::High)) return;
    if (meshFilters.empty()) return;
    originalMeshData.assign(meshFilters.size(), {});
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshFilter* filter = meshFilters[i].get();
        engine::MeshPtr mesh = filter ? filter->mesh() : nullptr;
        if (mesh) originalMeshData[i].meshVerts = mesh->vertices();
    }
    damagedMeshData = originalMeshData;
    initialized = true;
}

// Guards the loops that use it: a mesh whose vertex count no longer matches its stored copy is
// left out, as those loops index both with the same k.
engine::MeshFilter* DeformController::LiveFilter(std::size_t i, bool activeOnly) const {
    engine::MeshFilter* filter = i < meshFilters.size() ? meshFilters[i].get() : nullptr;
    if (!filter || (activeOnly && !filter->gameObject()->activeInHierarchy())) return nullptr;
    if (i >= damagedMeshData.size() || damagedMeshData[i].meshVerts.empty()) return nullptr;
    const engine::MeshPtr& mesh = filter->sharedMesh();
    if (!mesh || mesh->vertexCount() != static_cast<int>(damagedMeshData[i].meshVerts.size())) return nullptr;
    return filter;
}

void DeformController::OnCollisionEnter(const engine::Collision& collision) {
    if (!initialized || !useDeform || !collision.collider) return;
    const int layer = collision.collider->gameObject()->layer();
    // The range test comes first because shifting a 32-bit value by a negative count, or by 32 and
    // more, is undefined. Layer 8 tests the bit of value 256.
    if (layer < 0 || layer > 31 || (damageFilter & (1u << layer)) == 0) return;
    // With the defaults, 8000 N·s scales to 0.8 and dents, while 4000 N·s scales to 0.4, falls
    // below 0.5 and is dropped.
    float impulse = collision.impulse.magnitude() / kImpulseScale;
    if (impulse < minimumCollisionImpulse) impulse = 0;
    impulse = std::min(impulse, kMaximumImpulse);
    if (impulse <= 0) return;
    repaired = false;
    repairNow = false;
    DamageMesh(collision, impulse);
}

void DeformController::DamageMesh(const engine::Collision& collision, float impulse) {
    if (!tf) tf = transform();
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshFilter* filter = LiveFilter(i, true);
        if (!filter) continue;
        std::vector<engine::Vector3>& w = damagedMeshData[i].meshVerts;
        const std::vector<engine::Vector3>& original = originalMeshData[i].meshVerts;
        for (const engine::ContactPoint& contact : collision.contacts) {
            const engine::Vector3 away = contact.point - tf->position();
            engine::Vector3 n = away.magnitude() > 0.00001f ? -away.normalized() : engine::Vector3::zero();
            const engine::Vector3 local = filter->transform()->InverseTransformPoint(contact.point);
            for (std::size_t k = 0; k < w.size(); ++k) {
                if ((local - w[k]).magnitude() >= damageRadius) continue;
                // Set only when a vertex lies in reach, so a contact far from every vertex starts
                // no animation.
                deforming = true;
                deformed = false;
                const float r1 = engine::Random::Range(-randomizeVertices, randomizeVertices);
                const float r2 = engine::Random::Range(-randomizeVertices, randomizeVertices);
                const float r3 = engine::Random::Range(-randomizeVertices, randomizeVertices);
                if (randomizeVertices > 0) n = n + engine::Vector3(r1, r2, r3) / 1000;
                const engine::Vector3 d = tf->InverseTransformDirection(n);
                // At a scaled impulse of 0.8 and multiplier 1 the shift is about 0.8 / 50 = 0.016,
                // once for each contact in reach.
                w[k] = w[k] + d * (impulse * damageMultiplier / 50);
                const engine::Vector3 offset = w[k] - original[k];
                // Measured from the undamaged shape, so repeated hits add up only to the limit:
                // with the default, an offset of 0.7 is cut to 0.5.
                if (maximumDamage > 0 && offset.magnitude() > maximumDamage)
                    w[k] = original[k] + offset.normalized() * maximumDamage;
            }
        }
    }
}

void DeformController::Update() {
    if (useDeform) Damage();
}

void DeformController::Damage() {
    if (!initialized) return;
    // Stored before the early return because Repair steps by the same value, also when no dent is
    // being animated.
    deltaTime_ = engine::Time::deltaTime();
    if (deformed || !deforming) return;
    deformed = true;
    deformationTime += deltaTime_;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshFilter* filter = LiveFilter(i, false);
        if (!filter) continue;
        std::vector<engine::Vector3> vertices = filter->mesh()->vertices();
        const std::vector<engine::Vector3>& target = damagedMeshData[i].meshVerts;
        for (std::size_t k = 0; k < vertices.size(); ++k) {
            // An Accurate step of 0.02 s covers 0.02 × 5 = 10% of the remaining way, so about 0.5%
            // is left after 50 steps.
            vertices[k] = deformationMode == DeformationMode::Fast
                              ? target[k]
                              : vertices[k] + (target[k] - vertices[k]) * (deltaTime_ * kFollowRate);
        }
        WriteMesh(i, std::move(vertices));
    }
    // Steps go on until the summed time passes one second; a hit in between does not restart the
    // count.
    if (deformationTime <= kAnimationSeconds) {
        deformed = false;
    } else {
        deforming = false;
        deformationTime = 0;
    }
}

void DeformController::Repair() {
    if (!initialized || !useDeform || repaired || !repairNow) return;
    // Assumed done until a vertex is found that is still too far from its undamaged place.
    repaired = true;
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        engine::MeshFilter* filter = LiveFilter(i, false);
        if (!filter) continue;
        std::vector<engine::Vector3> vertices = filter->mesh()->vertices();
        const std::vector<engine::Vector3>& undamaged = originalMeshData[i].meshVerts;
        for (std::size_t k = 0; k < vertices.size(); ++k) {
            vertices[k] = deformationMode == DeformationMode::Fast
                              ? undamaged[k]
                              : vertices[k] + (undamaged[k] - vertices[k]) * (deltaTime_ * kFollowRate);
            if ((vertices[k] - undamaged[k]).magnitude() >= minimumVertDistanceForDamagedMesh) repaired = false;
        }
        // The damaged copy follows, so a later hit dents the partly repaired shape. It must be
        // copied before the move below gives `vertices` away.
        damagedMeshData[i].meshVerts = vertices;
        WriteMesh(i, std::move(vertices));
    }
    if (repaired) repairNow = false;
}

void DeformController::WriteMesh(std::size_t i, std::vector<engine::Vector3> vertices) {
    engine::MeshFilter* filter = meshFilters[i].get();
    engine::MeshPtr mesh = filter->mesh();
    mesh->SetVertices(std::move(vertices));
    if (recalculateNormals) {
        mesh->RecalculateNormals();
        filter->SetMesh(mesh);
    }
    if (recalculateBounds) {
        mesh->RecalculateBounds();
        filter->SetMesh(mesh);
    }
    if (!recalculateNormals && !recalculateBounds) filter->SetMesh(mesh);
}

void DeformController::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& filter : meshFilters) map.Remap(filter);
    map.Remap(tf);
}

} // namespace game
