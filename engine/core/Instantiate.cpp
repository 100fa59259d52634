/*
 * Copies a game object with its subtree and brings the copy to life. Cloning builds a detached
 * tree and fills a map from originals to copies, then a second pass lets the copied components
 * remap their references through that map. After that the copy is attached, posed and handed to
 * the lifecycle. Both public overloads end in the same routine and differ in the pose they pass.
 */
#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine {

// The new object already has its own transform, so the local pose is copied into it and the pair
// is added to the map by hand.
GameObject* LifecycleDriver::Clone(const GameObject& original, ObjectRemap& map) {
    auto* copy = new GameObject(original.name_);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_->SetLocalPosition(original.transform_->localPosition());
    copy->transform_->SetLocalRotation(original.transform_->localRotation());
    copy->transform_->SetLocalScale(original.transform_->localScale());
    map.Add(&original, copy);
    map.Add(original.transform_, copy->transform_);
    for (const auto& c : original.components_) {
        if (c.get() == original.transform_ || c->destroyed_) continue;
        std::unique_ptr<Component> cloned = c->CloneComponent();
        if (!cloned) {
            Log::Error("[Instantiate] component " + std::string(c->TypeName()) + " on '" + original.name_ +
                       "' cannot be copied; the copy goes without it");
            continue;
        }
        cloned->gameObject_ = copy;
        map.Add(c.get(), cloned.get());
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        // Links are set directly, without Adopt, so no callback can run on a half-built tree.
        GameObject* childCopy = Clone(*child, map);
        childCopy->parent_ = copy;
        copy->children_.emplace_back(childCopy);
    }
    return copy;
}

namespace {
void RemapAll(GameObject& object, const ObjectRemap& map) {
    for (const auto& c : object.components()) c->RemapReferences(map);
    for (const auto& child : object.children()) RemapAll(*child, map);
}

GameObject* InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation, bool worldPositionStays) {
    if (!original) {
        Log::Error("[Instantiate] the object to instantiate is null");
        return nullptr;
    }
    ActivationScope scope;
    ObjectRemap map;
    std::unique_ptr<GameObject> copy(LifecycleDriver::Clone(*original, map));
    // Waits for the full map, since a component in the first child may refer to one in the last.
    RemapAll(*copy, map);
    GameObject* raw = copy.get();
    // Pose of the original, kept in world space when asked.
    Vector3 worldPos = original->transform()->position();
    Quaternion worldRot = original->transform()->rotation();
    LifecycleDriver::Adopt(std::move(copy), parent);
    // An explicit pose wins over worldPositionStays. With neither, the copied local pose applies
    // under the new parent: local (1,0,0) under an unrotated, unscaled parent at (5,0,0) lands at
    // (6,0,0).
    if (position && rotation) {
        raw->transform()->SetPositionAndRotation(*position, *rotation);
    } else if (worldPositionStays) {
        raw->transform()->SetPositionAndRotation(worldPos, worldRot);
    }
    LifecycleDriver::OnEnteredHierarchy(*raw);
    return raw;
}
} // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return InstantiateImpl(original, parent, nullptr, nullptr, worldPositionStays);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return InstantiateImpl(original, parent, &position, &rotation, false);
}

} // namespace engine
