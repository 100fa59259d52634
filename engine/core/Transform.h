#pragma once
// Position, rotation and scale of a game object, local to its parent, and the
// hierarchy seen from the transform (parent, ordered children). Every game
// object has exactly one, created with it. Distances in metres, angles in degrees.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {

class Transform final : public Component {
    ENGINE_COMPONENT(Transform)

public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touched();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = Quaternion::Normalize(q);
        Touched();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touched();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Touched();
    }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    /// Product of the scales up the chain (ignores rotation between them).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    /// Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    enum class Space { Self, World };
    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Hierarchy.
    Transform* parent() const;
    /// Keeps the world pose when `worldPositionStays`, else keeps the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    /// Child by name, or by a path of names "a/b/c"; nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    /// A reading that changes whenever the local pose, scale or parent of
    /// this transform or of any ancestor changes: two equal readings mean the
    /// world pose is the same, without computing it.
    std::uint64_t worldVersion() const;

private:
    /// Stamps a change with the next number of a process-wide count, so the
    /// newest stamp along the chain of parents grows with every change.
    void Touched() { version_ = ++changes_; }

    static inline std::uint64_t changes_ = 0;
    std::uint64_t version_ = 0;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
};

} // namespace engine
