#pragma once
// Scene action lists: bindings a scene builder sets up, each calling a named
// operation on a component of a target object, with no argument, a bool, an
// int, a float, a string or an object; plus listeners added by code. Targets
// that are gone are skipped. Operations are registered per component type by
// name in ActionRegistry ("GameObject" names the object itself).
#include "engine/base/Object.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class GameObject;
class Component;

using ActionArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

struct ActionBinding {
    Ref<GameObject> target;
    std::string component; // type name, or "GameObject"
    std::string operation;
    ActionArgument argument;
    /// Passes the invoker's argument instead of the fixed one.
    bool dynamic = false;
};

class ActionList {
public:
    void AddBinding(GameObject* target, std::string component, std::string operation, ActionArgument argument = {});
    void AddDynamicBinding(GameObject* target, std::string component, std::string operation);
    EventToken AddListener(std::function<void(const ActionArgument&)> listener);
    EventToken AddListener(std::function<void()> listener);
    void RemoveListener(EventToken token) { listeners_.Unsubscribe(token); }
    void RemoveAllListeners() { listeners_.Clear(); }

    /// Runs the bindings in order, then the listeners.
    void Invoke(const ActionArgument& dynamicArgument = {}) const;

    const std::vector<ActionBinding>& bindings() const { return bindings_; }
    bool empty() const { return bindings_.empty() && listeners_.empty(); }
    /// Points bindings at the copies of cloned targets.
    void Remap(const ObjectRemap& map);

private:
    std::vector<ActionBinding> bindings_;
    Event<const ActionArgument&> listeners_;
};

class ActionRegistry {
public:
    using Operation = std::function<void(Component&, const ActionArgument&)>;
    using ObjectOperation = std::function<void(GameObject&, const ActionArgument&)>;

    /// Registers `operation` for components whose TypeName() is `component`.
    static void Register(std::string component, std::string operation, Operation fn);
    template <typename T>
    static void Register(std::string operation, std::function<void(T&, const ActionArgument&)> fn) {
        Register(std::string(T::StaticTypeName()), std::move(operation),
                 [fn](Component& c, const ActionArgument& a) { fn(static_cast<T&>(c), a); });
    }
    /// Convenience for operations without an argument.
    template <typename T>
    static void RegisterVoid(std::string operation, void (T::*method)()) {
        Register<T>(std::move(operation), [method](T& t, const ActionArgument&) { (t.*method)(); });
    }
    static void RegisterObject(std::string operation, ObjectOperation fn);
    /// True when `component`.`operation` is registered ("GameObject" for the object's own).
    static bool Has(std::string_view component, std::string_view operation);

    /// Calls the operation on the first matching component of `target`.
    /// Returns false (and logs) when the component or operation is unknown.
    static bool Call(GameObject& target, std::string_view component, std::string_view operation,
                     const ActionArgument& argument);
};

/// Readers that convert an argument to the wanted type (defaults when absent).
bool ActionArgBool(const ActionArgument& a, bool fallback = false);
int ActionArgInt(const ActionArgument& a, int fallback = 0);
float ActionArgFloat(const ActionArgument& a, float fallback = 0.0f);

} // namespace engine
