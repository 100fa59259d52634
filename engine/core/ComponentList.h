#pragma once
// The components of one type that joined a list, in the order they joined:
// for engine code that visits every component of a type each frame, where
// walking every object of the loaded scenes would cost far more than the few
// members. A member that is destroyed drops out on its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <vector>

namespace engine {

template <typename T>
class ComponentList {
public:
    void Add(T* component) { members_.emplace_back(component); }
    void Remove(const T* component) {
        std::erase_if(members_, [component](const Ref<T>& member) {
            const T* alive = member.get();
            return !alive || alive == component;
        });
    }
    /// The members on objects of a loaded scene (not those of a template or
    /// of a scene being unloaded), in joining order.
    std::vector<T*> InLoadedScenes() {
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        std::vector<T*> found;
        found.reserve(members_.size());
        for (const Ref<T>& member : members_) {
            T* component = member.get();
            const GameObject* object = component->gameObject();
            const Scene* scene = object ? object->scene() : nullptr;
            if (scene && scene->isLoaded()) found.push_back(component);
        }
        return found;
    }

private:
    std::vector<Ref<T>> members_;
};

} // namespace engine
