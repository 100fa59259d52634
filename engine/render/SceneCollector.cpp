/*
 * Walks the active mesh renderers and particle systems and appends what they show to the frame
 * plan. A mesh becomes one draw with its matrices and colour, while a particle becomes six plain
 * vertices already in world space. The plan's view must be set before particles are collected,
 * because their quads are turned by its rotation.
 */
#include "engine/render/SceneCollector.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr const char* kMainColor = "_Color";

void AddParticleQuad(FramePlan& plan, const Particle& particle, const ParticleSystem& system) {
    const float half = system.startSize * 0.5f;
    // Camera-facing: the quad spans the view's right and up, turned by the
    // particle's rotation about the view axis.
    const Quaternion facing = plan.view.rotation * Quaternion::AngleAxis(particle.rotation, Vector3::forward());
    // Both axes carry half the size, so a startSize of 2 puts the edges 1 from the particle's
    // position and the quad is 2 wide.
    const Vector3 right = facing * Vector3::right() * half;
    const Vector3 up = facing * Vector3::up() * half;
    const Color color = system.startColor;
    const FlatVertex corners[4] = {
        {particle.position - right - up, {0, 0}, color},
        {particle.position + right - up, {1, 0}, color},
        {particle.position + right + up, {1, 1}, color},
        {particle.position - right + up, {0, 1}, color},
    };
    // Two triangles share the diagonal from corner 0 to corner 2. Those corners are repeated
    // because the list has no indices.
    for (int i : {0, 1, 2, 0, 2, 3}) plan.particles.push_back(corners[i]);
}

} // namespace

Color SceneCollector::ColorOf(const MeshRenderer& renderer) {
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    // HasColor is asked first because GetColor returns clear for an unset name, which looks the
    // same as an override set to clear.
    if (block.HasColor(kMainColor)) return block.GetColor(kMainColor);
    return renderer.sharedMaterial ? renderer.sharedMaterial->color : Color::white();
}

void SceneCollector::CollectMeshes(FramePlan& plan) {
    for (MeshRenderer* renderer : GameObject::FindObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) continue;
        const Transform* t = renderer->transform();
        // Normals get a matrix of their own: under uneven scale, the position matrix would tilt
        // them off the surface.
        const Vector3 scale = t->lossyScale();
        plan.meshes.push_back(MeshDraw{filter->sharedMesh(), Matrix4x4::TRS(t->position(), t->rotation(), scale),
                                       Matrix4x4::NormalMatrix(t->rotation(), scale), ColorOf(*renderer)});
    }
}

void SceneCollector::CollectParticles(FramePlan& plan) {
    std::vector<Particle> live;
    for (ParticleSystem* system : GameObject::FindObjectsOfType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled() || system->particleCount() == 0) continue;
        // The buffer is reused from system to system, so only the first `count` entries are read
        // as this system's particles.
        live.resize(static_cast<std::size_t>(system->particleCount()));
        const int count = system->GetParticles(live);
        for (int i = 0; i < count; ++i) AddParticleQuad(plan, live[static_cast<std::size_t>(i)], *system);
    }
}

} // namespace engine
