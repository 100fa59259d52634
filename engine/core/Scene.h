#pragma once
// A loaded scene: its name, build index and root objects.
#include "engine/base/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene final : public Object {
public:
    Scene(std::string name, int buildIndex, int handle);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// Unique per load: loading the same scene again gives a new handle.
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend class LifecycleDriver;
    friend class SceneLoading;
    friend class LoadedScenes;

    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
