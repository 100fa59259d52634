/*
 * Turns collider settings into Bullet shapes and tells the physics world when they change.
 * OnEnable offers the collider to its world and OnDisable or destruction withdraws it, while
 * setters store a value and call ShapeChanged, which does nothing while world_ is null. Each
 * CreateShape builds a fresh BuiltShape from the current settings and the given scale. The centre
 * offset is not part of that shape.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BuiltShape.h"
#include "engine/physics/detail/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Takes ownership of the raw shape, so callers pass a newly allocated one and do not delete it.
std::unique_ptr<BuiltShape> Wrap(btCollisionShape* shape) {
    auto built = std::make_unique<BuiltShape>();
    built->shape.reset(shape);
    return built;
}

float Largest(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

} // namespace

// Leaves order_, orderWorld_ and world_ at their defaults: the copy has the same settings but is
// not registered anywhere, so destroying it cannot remove the source from its world.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_), material_(other.material_) {}

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void Collider::SetMaterial(PhysicsMaterial material) {
    material_ = material;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsSystem::WorldOf(*gameObject())) world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this);
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<BuiltShape> BoxCollider::CreateShape(Vector3 scale, bool) const {
    // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 with
    // scale -3 gives -3, passed on as 3.
    const Vector3 half = Vector3::Scale(size_, scale) * 0.5f;
    return Wrap(new btBoxShape(btVector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z))));
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<BuiltShape> SphereCollider::CreateShape(Vector3 scale, bool) const {
    // A Bullet sphere has one radius, so uneven scale uses the largest magnitude: radius 0.5 at
    // scale (1, -4, 2) gives 2.
    return Wrap(new btSphereShape(std::fabs(radius_) * Largest(scale)));
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<BuiltShape> CapsuleCollider::CreateShape(Vector3 scale, bool) const {
    const float axisScale = direction_ == 0 ? scale.x : direction_ == 1 ? scale.y : scale.z;
    const float radialScale = direction_ == 0   ? std::max(std::fabs(scale.y), std::fabs(scale.z))
                              : direction_ == 1 ? std::max(std::fabs(scale.x), std::fabs(scale.z))
                                                : std::max(std::fabs(scale.x), std::fabs(scale.y));
    // The caps scale only with the two axes across the capsule. At scale 1, radius 0.5 and height
    // 2 leave a straight part of 1; height 0.8 would leave -0.2, which is held at 0 and makes a
    // sphere.
    const float radius = std::fabs(radius_) * radialScale;
    // Bullet's height is the straight part between the two half spheres.
    const float straight = std::max(0.0f, std::fabs(height_ * axisScale) - 2 * radius);
    if (direction_ == 0) return Wrap(new btCapsuleShapeX(radius, straight));
    if (direction_ == 2) return Wrap(new btCapsuleShapeZ(radius, straight));
    return Wrap(new btCapsuleShape(radius, straight));
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An empty
    // index list passes, which is how a mesh is removed without an error.
    const bool valid = indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(), [&](int i) {
                           return i >= 0 && static_cast<std::size_t>(i) < vertices.size();
                       });
    if (!valid) {
        Log::Error("MeshCollider '" + name() + "': triangle indices do not fit the vertices; mesh cleared");
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

std::unique_ptr<BuiltShape> MeshCollider::CreateShape(Vector3 scale, bool forDynamicBody) const {
    if (indices_.empty()) return nullptr;
    auto built = std::make_unique<BuiltShape>();
    if (convex_ || forDynamicBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, so it is computed once after the last
        // point rather than for each one.
        for (Vector3 v : vertices_) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
        hull->recalcLocalAabb();
        built->shape = std::move(hull);
        return built;
    }
    built->vertices.reserve(vertices_.size() * 3);
    for (Vector3 v : vertices_) {
        const Vector3 s = Vector3::Scale(v, scale);
        built->vertices.insert(built->vertices.end(), {s.x, s.y, s.z});
    }
    built->indices = indices_;
    // Bullet's vertex array keeps pointers to these buffers and copies nothing. They therefore
    // live in the BuiltShape beside the shape and must not be resized while it exists. The strides
    // are in bytes: three indices a triangle, three scalars a vertex.
    built->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built->indices.size() / 3), built->indices.data(), 3 * static_cast<int>(sizeof(int)),
        static_cast<int>(vertices_.size()), built->vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->mesh.get(), true);
    return built;
}

} // namespace engine
