/*
 * Computes world poses from local ones and edits the hierarchy. Only the local pose is stored: a
 * world read recurses up the parents, and a world write is converted back through the parent's
 * inverse. Parent and child links live in the game objects, whose lists own the children, so
 * reparenting moves a unique_ptr from one list to another. Changes to the pose or parent stamp a
 * version that lets callers detect movement cheaply.
 */
#include "engine/core/Transform.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/Lifecycle.h"

#include <algorithm>

namespace engine {

namespace {
// An axis with zero scale cannot be inverted and gives 0 instead of infinity: (6,4,2) by (2,0,1)
// is (3,0,2).
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto d = [](float x, float y) { return y != 0.0f ? x / y : 0.0f; };
    return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
} // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    // With an unrotated parent at (10,0,0) and scale 2, world (14,0,0) is stored as local (2,0,0).
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Touched();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up over repeated writes.
    localRotation_ = Quaternion::Normalize(p ? Quaternion::Inverse(p->rotation()) * world : world);
    Touched();
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order: translation, then rotation, then scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return SafeDivide(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

Vector3 Transform::TransformVector(Vector3 local) const { return rotation() * Vector3::Scale(lossyScale(), local); }

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return SafeDivide(Quaternion::Inverse(rotation()) * world, lossyScale());
}

void Transform::Translate(Vector3 delta, Space space) {
    // Turns the delta without scaling it, so a step of 1 is one world unit even on a scaled
    // object.
    if (space == Space::Self) delta = TransformDirection(delta);
    SetPosition(position() + delta);
}

// Stamps come from one growing counter, so the newest in the chain is enough. With own stamp 7 and
// a parent at 12 the reading is 12; a later change to either gets a higher number and raises it.
std::uint64_t Transform::worldVersion() const {
    std::uint64_t newest = version_;
    for (const GameObject* o = gameObject()->parentObject(); o; o = o->parentObject()) {
        newest = std::max(newest, o->transform()->version_);
    }
    return newest;
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) axis = TransformDirection(axis);
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: from (3,0,0) around (2,0,0), 180 degrees
    // about the up axis gives (1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 dir = worldPoint - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Takes one name per pass: "a/b" looks for "a" with "b" left over, then for "b" under it. The
// first child with a matching name is followed, with no return to a later sibling of the same
// name. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->children()) {
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    const auto& list = self->parent_ ? self->parent_->children_ : self->scene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == self) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    auto& list = self->parent_ ? self->parent_->children_ : self->scene()->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == self; });
    if (it == list.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    list.erase(it);
    // The index counts the list without this object: moving A to 1 in A, B, C gives B, A, C.
    // Clamping after the removal lets SetAsLastSibling pass the full size and still land at the
    // end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(moved));
}

void Transform::SetAsLastSibling() {
    GameObject* self = gameObject();
    const auto& list = self->parent_ ? self->parent_->children_ : self->scene()->roots_;
    SetSiblingIndex(static_cast<int>(list.size()));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[Transform] cannot parent '" + self->name() + "' under its own descendant");
        return;
    }
    // Pose, activity and scene all depend on the parent chain, so they are read before the links
    // change.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = self->activeInHierarchy();
    Scene* scene = self->scene();

    auto& from = self->parent_ ? self->parent_->children_ : scene->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == self; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> moved = std::move(*it);
    from.erase(it);
    if (newParent) {
        self->parent_ = newParent->gameObject();
        // A child leaves its own scene field empty; a detached object becomes a root of the scene
        // it was in.
        self->scene_ = nullptr;
        self->parent_->children_.push_back(std::move(moved));
    } else {
        self->parent_ = nullptr;
        self->scene_ = scene;
        scene->roots_.push_back(std::move(moved));
    }
    Touched();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Transform* p = parent();
        // World scale 2 under a parent of scale 4 becomes local 0.5. An axis on which the parent's
        // scale is zero becomes 0.
        localScale_ = p ? SafeDivide(worldScale, p->lossyScale()) : worldScale;
        Touched();
    }
    // Callbacks run only if activity changed, so moving between two active parents neither
    // disables nor enables anything.
    bool nowActive = self->activeInHierarchy();
    if (!wasActive && nowActive) {
        LifecycleDriver::OnEnteredHierarchy(*self);
    } else if (wasActive && !nowActive) {
        LifecycleDriver::Deactivate(*self);
    }
    LifecycleDriver::ChangedScene(*self, scene);
}

// Takes the last child each time, so children A, B, C join the scene's roots as C, B, A.
void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

} // namespace engine
