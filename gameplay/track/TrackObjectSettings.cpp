/*
 * Turns one JSON block into a component's fields: plain values are read at once, while anything
 * that points at another object is queued as a task. TrackObjectSettings records each key asked
 * for, so that ReportUnread, called after the reads, can log the leftovers. TrackObjectResolver
 * holds the queue shared by the objects of one build and runs it in ResolveAll, when names can be
 * looked up. A bad value costs a log line and leaves the field as it was, so callers set their
 * defaults before reading.
 */
#include "gameplay/track/TrackObjectSettings.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/events/ActionList.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/tween/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <optional>

namespace game {

namespace {

// The range is checked as a double because converting an oversized one to float is undefined: 1e39
// is finite as a double but exceeds the largest float, so it is refused here.
std::optional<float> FiniteFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

/// `count` finite numbers (or `alternative` of them), or nothing.
std::optional<std::vector<float>> Numbers(const nlohmann::json& v, std::size_t count, std::size_t alternative = 0) {
    if (!v.is_array() || (v.size() != count && v.size() != alternative)) return std::nullopt;
    std::vector<float> out;
    for (const auto& item : v) {
        const auto f = FiniteFloat(item);
        if (!f) return std::nullopt;
        out.push_back(*f);
    }
    return out;
}

/// Splits "Component.Operation".
bool SplitCall(const std::string& call, std::string& component, std::string& operation) {
    // Splits at the first dot, so "A.B.C" gives "A" and "B.C". Both halves must be non-empty:
    // ".SetActive" and "GameObject." fail, and the outputs are then left untouched.
    const auto dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) return false;
    component = call.substr(0, dot);
    operation = call.substr(dot + 1);
    return true;
}

bool HasComponentNamed(const engine::GameObject& object, std::string_view type) {
    // "GameObject" stands for the object itself, which isn't in its own component list, so a call
    // such as "GameObject.SetActive" passes on any target. Other names must equal a component's
    // TypeName exactly; a base class name doesn't match.
    if (type == "GameObject") return true;
    for (const auto& c : object.components()) {
        if (c->TypeName() == type) return true;
    }
    return false;
}

/// The fixed argument of a binding; false when "arg" has no usable type.
bool ReadArgument(const nlohmann::json& arg, engine::ActionArgument& out) {
    if (arg.is_boolean()) {
        out = arg.get<bool>();
    } else if (arg.is_number_integer()) {
        // Integers are tested before FiniteFloat, which would accept them too, so 3 is passed as
        // an int and 3.0 as a float. 3000000000 doesn't fit an int and is refused rather than
        // turned into a float.
        const auto i = arg.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
    } else if (const auto f = FiniteFloat(arg)) {
        out = *f;
    } else if (arg.is_string()) {
        out = arg.get<std::string>();
    } else {
        return false;
    }
    return true;
}

} // namespace

// The block is held by reference, so the caller's JSON must outlive this object. The reader takes
// the member where_, since the parameter has been moved from by then; this relies on where_ being
// declared before reader_.
TrackObjectSettings::TrackObjectSettings(engine::GameObject& object, const nlohmann::json& block, std::string where,
                                         TrackObjectResolver& resolver)
    : object_(object), block_(block), where_(std::move(where)), resolver_(resolver), reader_(where_) {}

bool TrackObjectSettings::Has(const char* key) const { return block_.is_object() && block_.contains(key); }

// Returns nullptr both for an absent key and for a block that is not an object, so callers can
// return early and keep their default without a warning.
const nlohmann::json* TrackObjectSettings::Raw(const char* key) {
    if (!Has(key)) return nullptr;
    read_.insert(key);
    return &block_.at(key);
}

void TrackObjectSettings::Refuse(const char* key, std::string_view why) const {
    engine::Log::Warning("[TrackObjects] " + where_ + ": \"" + key + "\" " + std::string(why) + "; ignored");
}

void TrackObjectSettings::Read(const char* key, float& out) {
    // Recording the key even when it is absent does no harm, as ReportUnread walks the keys of the
    // block and not this set.
    read_.insert(key);
    reader_.Read(block_, key, out);
}

void TrackObjectSettings::Read(const char* key, std::int32_t& out) {
    read_.insert(key);
    reader_.Read(block_, key, out);
}

void TrackObjectSettings::Read(const char* key, bool& out) {
    read_.insert(key);
    reader_.Read(block_, key, out);
}

void TrackObjectSettings::Read(const char* key, std::string& out) {
    read_.insert(key);
    reader_.Read(block_, key, out);
}

void TrackObjectSettings::Read(const char* key, CurrencyType& out) {
    read_.insert(key);
    reader_.Read(block_, key, out);
}

void TrackObjectSettings::Read(const char* key, engine::Vector3& out) {
    const auto* v = Raw(key);
    if (!v) return;
    if (const auto n = Numbers(*v, 3)) {
        out = {(*n)[0], (*n)[1], (*n)[2]};
    } else {
        reader_.WrongType(key);
    }
}

void TrackObjectSettings::Read(const char* key, engine::Color& out) {
    const auto* v = Raw(key);
    if (!v) return;
    if (const auto n = Numbers(*v, 3, 4)) {
        // Three numbers give an opaque colour, four set the alpha: [1, 0, 0] becomes (1, 0, 0, 1).
        out = engine::Color((*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.0f);
    } else {
        reader_.WrongType(key);
    }
}

// Accepts keys of four numbers or of two, whose tangents become 0: [0.5, 1] is time 0.5, value 1,
// flat on both sides. One bad key discards the whole curve, because leaving out a single key would
// silently change its shape.
void TrackObjectSettings::Read(const char* key, engine::AnimationCurve& out) {
    const auto* v = Raw(key);
    if (!v) return;
    std::vector<engine::Keyframe> keys;
    if (v->is_array()) {
        for (const auto& key4 : *v) {
            const auto n = Numbers(key4, 4, 2);
            if (!n) {
                keys.clear();
                break;
            }
            keys.push_back({(*n)[0], (*n)[1], n->size() == 4 ? (*n)[2] : 0.0f, n->size() == 4 ? (*n)[3] : 0.0f});
        }
    }
    // Covers a value that is not a list, an empty list and a list cleared by a bad key; in each
    // case `out` keeps its curve.
    if (keys.empty()) {
        reader_.WrongType(key);
        return;
    }
    out = engine::AnimationCurve(std::move(keys));
}

void TrackObjectSettings::ReadMask(const char* key, std::uint32_t& out) {
    const auto* v = Raw(key);
    if (!v) return;
    if (!v->is_array()) {
        reader_.WrongType(key);
        return;
    }
    // The mask starts from zero and replaces the default instead of adding to it. Layers 8 and 10
    // give 256 + 1024 = 1280; an empty list, or one with only unknown names, gives 0.
    std::uint32_t mask = 0;
    for (const auto& name : *v) {
        const int layer = name.is_string() ? engine::PhysicsLayers::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            Refuse(key, "names an unknown layer " + name.dump());
            continue;
        }
        mask |= 1u << layer;
    }
    out = mask;
}

// Queues one task per binding, so a refused binding doesn't affect its neighbours, and accepted
// ones are appended in list order. The tasks copy the key, the binding and the log prefix, but
// hold `out` by reference: the component that owns it must not move or be destroyed before
// ResolveAll.
void TrackObjectSettings::ReadBindings(const char* key, engine::ActionList& out) {
    const auto* v = Raw(key);
    if (!v) return;
    if (!v->is_array()) {
        reader_.WrongType(key);
        return;
    }
    for (const auto& binding : *v) {
        // The resolver runs within the same build: the object and `out` still exist.
        resolver_.Later([&resolver = resolver_, key = std::string(key), binding, &out, self = &object_,
                         where = where_] {
            const auto refuse = [&](const std::string& why) {
                engine::Log::Warning("[TrackObjects] " + where + ": a binding of \"" + key + "\" " + why + "; dropped");
            };
            std::string component;
            std::string operation;
            if (!binding.is_object() || !binding.contains("call") || !binding.at("call").is_string() ||
                !SplitCall(binding.at("call").get<std::string>(), component, operation)) {
                refuse("has no \"call\": \"Component.Operation\"");
                return;
            }
            // The registry is asked when the task runs, so an operation has to be registered
            // before ResolveAll, not before the map's entries are read.
            if (!engine::ActionRegistry::Has(component, operation)) {
                refuse("calls the unknown operation " + component + "." + operation);
                return;
            }
            engine::GameObject* target = self;
            if (binding.contains("target")) {
                const auto& name = binding.at("target");
                // A "target" that is present but not a string is refused like an unknown name; it
                // doesn't fall back to the object itself.
                target = name.is_string() ? resolver.FindObject(name.get<std::string>(), *self) : nullptr;
                if (!target) {
                    refuse("names the unknown target " + name.dump());
                    return;
                }
            }
            if (!HasComponentNamed(*target, component)) {
                refuse("targets '" + target->name() + "', which has no " + component);
                return;
            }
            if (!binding.contains("arg")) {
                // Without "arg" the value is left open until the event fires; with one, AddBinding
                // below fixes it now.
                out.AddDynamicBinding(target, component, operation);
                return;
            }
            engine::ActionArgument argument;
            if (!ReadArgument(binding.at("arg"), argument)) {
                refuse("has an \"arg\" of no usable type");
                return;
            }
            out.AddBinding(target, component, operation, std::move(argument));
        });
    }
}

// `set` runs from ResolveAll, after the builder has returned, so it must not capture the builder's
// locals by reference. The settings object may be gone too, which is why the task captures its own
// copies and the resolver instead of `this`.
void TrackObjectSettings::ReadReference(const char* key, std::function<void(engine::GameObject&)> set) {
    const auto* v = Raw(key);
    if (!v) return;
    if (!v->is_string()) {
        reader_.WrongType(key);
        return;
    }
    resolver_.Later([&resolver = resolver_, key = std::string(key), name = v->get<std::string>(), set = std::move(set),
                     &self = object_, where = where_] {
        if (engine::GameObject* found = resolver.FindObject(name, self)) {
            set(*found);
        } else {
            engine::Log::Warning("[TrackObjects] " + where + ": \"" + key + "\" names the unknown object '" + name +
                                 "'; ignored");
        }
    });
}

void TrackObjectSettings::Resolve(std::function<void(TrackObjectResolver&)> task) {
    resolver_.Later([&resolver = resolver_, task = std::move(task)] { task(resolver); });
}

engine::GameObject* TrackObjectSettings::BuildChild(const char* key, const std::string& name) {
    const auto* entry = Raw(key);
    // Raw marks the key as read, and the key is added to the log prefix, so a warning from the
    // nested entry reads like "Maps/TestCity: object 'coin_3' spawn".
    return entry ? resolver_.BuildChild(*entry, name, object_, where_ + " " + key) : nullptr;
}

// Call this after the last read; a key read later would be reported as unknown. `ignored` is for
// keys that are handled elsewhere.
void TrackObjectSettings::ReportUnread(std::initializer_list<std::string_view> ignored) const {
    if (!block_.is_object()) return;
    for (const auto& [key, value] : block_.items()) {
        bool skip = read_.count(key) > 0;
        for (std::string_view name : ignored) skip = skip || name == key;
        if (!skip) engine::Log::Warning("[TrackObjects] " + where_ + ": unknown setting \"" + key + "\"; ignored");
    }
}

engine::GameObject* TrackObjectResolver::FindObject(std::string_view nameOrPath, const engine::GameObject& self) const {
    if (nameOrPath.empty()) return nullptr;
    // A "./" path is searched below `self` only. If that fails the result is nullptr, so a
    // misspelt child never binds to a namesake elsewhere.
    if (nameOrPath.substr(0, 2) == "./") {
        engine::Transform* own = self.transform()->Find(nameOrPath.substr(2));
        return own ? own->gameObject() : nullptr;
    }
    // The map's own objects win over others of the same name; the wider search runs only when the
    // map has no match.
    if (engine::Transform* found = root_.transform()->Find(nameOrPath)) return found->gameObject();
    return engine::GameObject::Find(nameOrPath);
}

void TrackObjectResolver::ResolveAll() {
    // A task may add more (a spawner's template); run until none are left.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        // The task is moved out before it runs because it may call Later, which can reallocate the
        // vector and destroy a function still executing inside it. For the same reason the loop
        // uses an index and rereads the size instead of holding iterators.
        auto task = std::move(tasks_[i]);
        task();
    }
    tasks_.clear();
}

} // namespace game
