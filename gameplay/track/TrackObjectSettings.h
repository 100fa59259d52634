#pragma once
// The settings of one placed object's component, as a type's builder reads
// them: a JSON block keyed by the component's field names. A wrong-typed or
// non-finite value keeps the field's default; enums are read by name, masks as
// lists of layer names, curves as [[time, value, inTangent, outTangent]],
// references by object name or path ("./Visual": a child of the object
// itself). Event settings are binding lists,
//   [{"target": "coin_3/Visual", "call": "GameObject.SetActive", "arg": false}],
// (no "target": the object itself; no "arg": the car's object is passed),
// resolved once every object of the map exists; a binding to an unknown target
// or operation is dropped. Every refusal is one log line naming the map, the
// object and the key. Keys a builder never reads are reported when it is done.
#include "data/content/AssetReader.h"
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class ActionList;
class AnimationCurve;
class GameObject;
} // namespace engine

namespace game {

class TrackObjectResolver;

class TrackObjectSettings {
public:
    /// `where` names the map and object in log lines ("Maps/TestCity: object 'coin_3'").
    TrackObjectSettings(engine::GameObject& object, const nlohmann::json& block, std::string where,
                        TrackObjectResolver& resolver);

    engine::GameObject& object() const { return object_; }
    const nlohmann::json& block() const { return block_; }
    const std::string& where() const { return where_; }

    void Read(const char* key, float& out);
    void Read(const char* key, std::int32_t& out);
    void Read(const char* key, bool& out);
    void Read(const char* key, std::string& out);
    void Read(const char* key, engine::Vector3& out);
    void Read(const char* key, engine::Color& out);
    void Read(const char* key, CurrencyType& out);
    void Read(const char* key, engine::AnimationCurve& out);
    /// A list of layer names; an unknown name adds nothing (logged).
    void ReadMask(const char* key, std::uint32_t& out);
    /// An enum by the name of one of its values.
    template <typename E>
    void ReadEnum(const char* key, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
        std::string name;
        if (!Has(key)) return;
        Read(key, name);
        for (const auto& [text, value] : names) {
            if (text == name) {
                out = value;
                return;
            }
        }
        Refuse(key, "is not one of its names");
    }
    /// Appends the bindings of the list under `key` to `out` once every object exists.
    void ReadBindings(const char* key, engine::ActionList& out);
    /// Calls `set` with the object named under `key` once every object exists
    /// (not called when the key is absent or names no object).
    void ReadReference(const char* key, std::function<void(engine::GameObject&)> set);
    /// Runs `task` once every object of the map exists.
    void Resolve(std::function<void(TrackObjectResolver&)> task);
    /// Builds the (checked) entry under `key` as an inactive child named `name`; nullptr when absent.
    engine::GameObject* BuildChild(const char* key, const std::string& name);

    bool Has(const char* key) const;
    /// The raw value under `key` (marked as read), or nullptr.
    const nlohmann::json* Raw(const char* key);
    /// One line naming the map, the object and the key.
    void Refuse(const char* key, std::string_view why) const;
    /// Logs the keys no Read asked for, except `ignored`.
    void ReportUnread(std::initializer_list<std::string_view> ignored = {}) const;

private:
    engine::GameObject& object_;
    const nlohmann::json& block_;
    std::string where_;
    TrackObjectResolver& resolver_;
    AssetReader reader_;
    std::set<std::string, std::less<>> read_;
};

/// Resolves the references and bindings of a map's objects once all of them exist.
class TrackObjectResolver {
public:
    /// Builds a checked entry as an inactive child of `parent`.
    using ChildBuilder = std::function<engine::GameObject*(const nlohmann::json& entry, const std::string& name,
                                                           engine::GameObject& parent, const std::string& where,
                                                           TrackObjectResolver& resolver)>;

    TrackObjectResolver(engine::GameObject& objectsRoot, ChildBuilder buildChild)
        : root_(objectsRoot), buildChild_(std::move(buildChild)) {}

    /// Runs `task` when ResolveAll runs.
    void Later(std::function<void()> task) { tasks_.push_back(std::move(task)); }
    /// An object of the map by name or path ("coin_3/Visual"), a child of `self` by "./" and its path
    /// ("./Visual"), else any active object by that name; or nullptr.
    engine::GameObject* FindObject(std::string_view nameOrPath, const engine::GameObject& self) const;
    void ResolveAll();
    engine::GameObject* BuildChild(const nlohmann::json& entry, const std::string& name, engine::GameObject& parent,
                                   const std::string& where) {
        return buildChild_(entry, name, parent, where, *this);
    }

private:
    engine::GameObject& root_;
    ChildBuilder buildChild_;
    std::vector<std::function<void()>> tasks_;
};

} // namespace game
