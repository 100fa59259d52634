#pragma once
// Colliders: the shapes of physics objects. A collider on an object with a
// Rigidbody (on it or on a parent) becomes part of that body (several make a
// compound); without one it is a static collider that follows its transform.
// A trigger collider reports overlaps (OnTriggerEnter/Stay/Exit) and never
// pushes anything. Sizes are in the object's local metres, scaled by the
// transform's lossy scale.
//
// Switching a collider off (SetEnabled(false), its object inactive, or
// destroyed) drops its contacts without exit messages.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct BuiltShape;

/// Surface response of a collider.
struct PhysicsMaterial {
    /// Coulomb friction coefficient (0 = ice).
    float friction = 0.6f;
    /// Restitution (0 = no bounce, 1 = elastic).
    float bounciness = 0.0f;
};

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Local offset of the shape's centre from the object's origin (metres).
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(PhysicsMaterial material);

    /// The body this collider belongs to (on its object or a parent), or null.
    Rigidbody* attachedRigidbody() const;
    /// Creation order; contact events and query results are sorted by it.
    std::uint64_t order() const { return order_; }

    /// A new Bullet shape of this collider at the given scale, centred on the
    /// collider's own origin (the centre offset is applied by the caller);
    /// null when the collider has nothing to collide with (an empty mesh).
    /// `forDynamicBody` asks for a convex form where the shape has one.
    virtual std::unique_ptr<BuiltShape> CreateShape(Vector3 scale, bool forDynamicBody) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Rebuilds the Bullet object after a change of shape settings.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_{};
    PhysicsMaterial material_{};
    std::uint64_t order_ = 0;
    std::uint64_t orderWorld_ = 0; // id of the world whose count `order_` is from
    PhysicsWorld* world_ = nullptr; // the world holding its standalone object, if any
};

/// A box of `size` (metres, full extents).
class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);
    std::unique_ptr<BuiltShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;

private:
    Vector3 size_ = Vector3::one();
};

/// A sphere of `radius` (metres), scaled by the largest scale component.
class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    std::unique_ptr<BuiltShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;

private:
    float radius_ = 0.5f;
};

/// A capsule of `radius` and total `height` (metres) along a local axis
/// (`direction` 0 = X, 1 = Y, 2 = Z).
class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int axis);
    std::unique_ptr<BuiltShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

/// A triangle mesh (local vertices, three indices a triangle). On a static
/// object it is an exact triangle mesh; on a dynamic body its convex hull is
/// used (`convex` or not), as exact concave meshes cannot move.
class MeshCollider final : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    /// Replaces the mesh. Indices out of range or a count that is not a
    /// multiple of three leave the collider without a mesh (logged).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    std::unique_ptr<BuiltShape> CreateShape(Vector3 scale, bool forDynamicBody) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    bool convex_ = false;
};

} // namespace engine
