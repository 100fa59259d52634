#pragma once
// Templates of scene objects by resource name ("Cars/rookie", "AdsManager").
// A builder registered under a name, or under a name prefix such as "Cars/"
// (called with the full name), builds the template once; after that
// Instantiate copies it. Templates are kept inactive and outside every loaded
// scene (finders never see them, scene loads never destroy them), so their
// components never run; a copy is active when its template's root was built
// active. An unknown name logs an error and gives nullptr.
#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Prefabs {
public:
    /// Builds the template named `name` and returns its root (a new root object).
    using Builder = std::function<GameObject*(const std::string& name)>;

    /// Registering again under a name replaces the builder and drops its template.
    static void Register(std::string name, Builder builder);
    /// Serves every name that starts with `prefix` and has no builder of its own;
    /// the longest matching prefix wins.
    static void RegisterPrefix(std::string prefix, Builder builder);

    /// A copy of the template under `parent` (a root of the scene being built,
    /// or of the active scene, when null), with the template's local pose.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    /// A copy as a root at `position` and `rotation` (world space).
    static GameObject* Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation);
    static bool Has(const std::string& name);

    /// Forgets every builder and destroys every template (registered with ProcessState).
    static void Reset();
};

} // namespace engine
