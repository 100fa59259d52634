/*
 * Turns stored names into calls: Invoke walks the bindings, and ActionRegistry::Call looks each
 * operation up in one process-wide registry, then runs it on the target object or on its first
 * live component of that type. Object and component operations sit in separate maps, and the
 * component name "GameObject" picks between them. An operation has to be registered before a
 * binding that names it is invoked; an unknown name is logged and the remaining bindings still
 * run. Listeners come last and receive the invoker's argument.
 */
#include "engine/events/ActionList.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <map>

namespace engine {
namespace {

struct Registry {
    std::map<std::pair<std::string, std::string>, ActionRegistry::Operation, std::less<>> operations;
    std::map<std::string, ActionRegistry::ObjectOperation, std::less<>> objectOperations;
};

Registry& R() {
    // Built on first use, so static initialisers elsewhere can register operations whatever order
    // they run in, and SetActive is in place before the first lookup.
    static Registry registry = [] {
        Registry r;
        r.objectOperations["SetActive"] = [](GameObject& o, const ActionArgument& a) { o.SetActive(ActionArgBool(a)); };
        return r;
    }();
    return registry;
}

} // namespace

// Floats, strings and objects are not converted: they give the fallback, as an empty argument
// does, so 1.0f reads as false by default.
bool ActionArgBool(const ActionArgument& a, bool fallback) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return fallback;
}

int ActionArgInt(const ActionArgument& a, int fallback) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    // A plain cast of a float beyond the range of int would be undefined behaviour, hence the
    // helper.
    if (auto* f = std::get_if<float>(&a)) return Mathf::SaturatingToInt(*f);
    return fallback;
}

// Unlike ActionArgInt this does not convert a bool: true gives the fallback, not 1.
float ActionArgFloat(const ActionArgument& a, float fallback) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return fallback;
}

void ActionList::AddBinding(GameObject* target, std::string component, std::string operation, ActionArgument argument) {
    bindings_.push_back(
        {Ref<GameObject>(target), std::move(component), std::move(operation), std::move(argument), false});
}

void ActionList::AddDynamicBinding(GameObject* target, std::string component, std::string operation) {
    bindings_.push_back({Ref<GameObject>(target), std::move(component), std::move(operation), {}, true});
}

EventToken ActionList::AddListener(std::function<void(const ActionArgument&)> listener) {
    // Without Release the temporary Subscription would remove the listener at the end of this
    // statement. The caller holds just a token, to be passed to RemoveListener.
    return listeners_.Subscribe(std::move(listener)).Release();
}

EventToken ActionList::AddListener(std::function<void()> listener) {
    return listeners_.Subscribe([listener = std::move(listener)](const ActionArgument&) { listener(); }).Release();
}

void ActionList::Invoke(const ActionArgument& dynamicArgument) const {
    // Copy: an operation may change this list.
    auto bindings = bindings_;
    for (const auto& b : bindings) {
        // Resolved per binding, since an earlier operation in the same pass may have destroyed
        // this target.
        GameObject* target = b.target.get();
        if (!target) continue;
        ActionRegistry::Call(*target, b.component, b.operation, b.dynamic ? dynamicArgument : b.argument);
    }
    listeners_.Invoke(dynamicArgument);
}

void ActionList::Remap(const ObjectRemap& map) {
    for (auto& b : bindings_) {
        map.Remap(b.target);
        // An object passed as the fixed argument needs the same treatment as the target, or a
        // clone's binding would still hand over the original's object.
        if (auto* ref = std::get_if<Ref<GameObject>>(&b.argument)) map.Remap(*ref);
    }
}

void ActionRegistry::Register(std::string component, std::string operation, Operation fn) {
    // Registering the same pair again replaces the earlier operation.
    R().operations[{std::move(component), std::move(operation)}] = std::move(fn);
}

void ActionRegistry::RegisterObject(std::string operation, ObjectOperation fn) {
    R().objectOperations[std::move(operation)] = std::move(fn);
}

bool ActionRegistry::Has(std::string_view component, std::string_view operation) {
    if (component == "GameObject") return R().objectOperations.find(operation) != R().objectOperations.end();
    return R().operations.count(std::pair<std::string, std::string>(component, operation)) > 0;
}

bool ActionRegistry::Call(GameObject& target, std::string_view component, std::string_view operation,
                          const ActionArgument& argument) {
    if (component == "GameObject") {
        auto it = R().objectOperations.find(operation);
        if (it == R().objectOperations.end()) {
            Log::Error("[ActionList] unknown operation GameObject." + std::string(operation));
            return false;
        }
        it->second(target, argument);
        return true;
    }
    auto it = R().operations.find(std::pair<std::string, std::string>(component, operation));
    if (it == R().operations.end()) {
        Log::Error("[ActionList] unknown operation " + std::string(component) + "." + std::string(operation));
        return false;
    }
    for (const auto& c : target.components()) {
        // A component already marked for destruction is passed over, so a later one of the same
        // type can take the call.
        if (c->TypeName() == component && !c->destroyRequested()) {
            it->second(*c, argument);
            // Leaves the loop straight after the call, because the operation may have changed the
            // component list being walked.
            return true;
        }
    }
    Log::Warning("[ActionList] '" + target.name() + "' has no " + std::string(component));
    return false;
}

} // namespace engine
