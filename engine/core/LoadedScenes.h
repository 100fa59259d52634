#pragma once
// The scenes that hold objects now, as the object model sees them: the loaded
// scenes in load order, the active one, the one a builder is filling, and the
// persistent scene of objects kept across loads. engine/scene loads and
// unloads scenes; the object model asks here where a new root object goes and
// which scenes a search walks.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class LoadedScenes {
public:
    /// Loaded scenes in load order (the persistent scene is not among them).
    static std::vector<std::unique_ptr<Scene>>& list();
    /// A new loaded scene with the next handle, not yet in the list.
    static std::unique_ptr<Scene> Make(std::string name, int buildIndex);

    /// The chosen active scene, or nullptr.
    static Scene* active();
    static void SetActive(Scene* scene);
    /// The active scene: the first loaded one when none was chosen, and an
    /// "Untitled" scene made here for objects made before any load.
    static Scene* ActiveOrDefault();

    /// The scene a builder is filling, or nullptr.
    static Scene* underConstruction();
    static void SetUnderConstruction(Scene* scene);
    /// Where an object made without a parent goes: the scene under
    /// construction, else the active scene.
    static Scene* TargetForNewRoots();

    /// The scene of objects kept across loads (made on demand).
    static Scene* Persistent();
    static bool hasPersistent();
    /// Frees the persistent scene; the next Persistent() makes a new one.
    static void DropPersistent();
};

} // namespace engine
