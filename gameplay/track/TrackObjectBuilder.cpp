/*
 * Turns a map's object entries into game objects. Prepare works on JSON alone: it merges the
 * template and rejects entries with a missing or unknown type, so the building code can look types
 * up without checking again. Build prepares the entries, then creates the objects inactive,
 * resolves the references between them and finally activates them. BuildObject does the work for
 * one entry and is also handed to the resolver as a callback. Bad structure in Prepare drops the
 * whole object with a warning, while a bad collider or layer later on is refused and the object is
 * still built.
 */
#include "gameplay/track/TrackObjectBuilder.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackObjectSettings.h"
#include "gameplay/track/TrackObjectTypes.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace game {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

/// Keys of an entry that are not the main type's settings.
constexpr std::array<std::string_view, 13> kPlacementKeys = {"name",  "template", "type",      "position", "rotation",
                                                             "scale", "color",    "tag",       "layer",    "collider",
                                                             "body",  "settings", "components"};

constexpr engine::Color kDefaultColor{0.7f, 0.7f, 0.7f};

// MainBlock uses this to tell placement from settings. A new placement key must be added to the
// list, or it is passed to the object's type as a setting.
bool IsPlacementKey(std::string_view key) {
    for (std::string_view reserved : kPlacementKeys) {
        if (reserved == key) return true;
    }
    return false;
}

void Skip(const std::string& where, const std::string& why, const char* key) {
    engine::Log::Warning("[TrackObjects] " + where + ": " + why + " (key \"" + key + "\"); skipped");
}

// Needs exactly three finite numbers, so [0, 1] or a list holding a string fails.
bool IsFiniteVector(const json& v) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& c : v) {
        if (!c.is_number() || !std::isfinite(c.get<double>())) return false;
    }
    return true;
}

/// The registered type under `key` of `block`, or nullptr (logged as `what`).
const TrackObjectType* KnownType(const json& block, const char* key, const std::string& where, const char* what,
                                 const char* logKey) {
    const auto found = block.find(key);
    if (found == block.end()) {
        Skip(where, std::string("has no ") + what, logKey);
        return nullptr;
    }
    // A type that is not a string counts as unknown, and dump() shows in the log what was written.
    const TrackObjectType* type = found->is_string() ? TrackObjectTypes::Find(found->get<std::string>()) : nullptr;
    if (!type) Skip(where, std::string("unknown ") + what + " " + found->dump(), logKey);
    return type;
}

/// What the shape of the object's first collider is, for its visual.
struct VisualShape {
    // These initial values serve twice: as defaults for sphere and capsule settings, and as the
    // shape drawn for an object without a collider, a box of 0.5 on each side.
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vector3 size = Vector3::one() * 0.5f;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    Vector3 center{};
};

// Adds one collider and returns its shape for the visual. The shape's own keys are read only in
// its branch, so a `radius` on a box stays unread when ReportUnread runs.
VisualShape AddCollider(TrackObjectSettings& s, bool& trigger) {
    VisualShape shape;
    std::string kind = "box";
    bool isTrigger = false;
    s.Read("shape", kind);
    s.Read("center", shape.center);
    s.Read("trigger", isTrigger);
    engine::Collider* collider = nullptr;
    if (kind == "sphere") {
        shape.kind = VisualShape::Kind::Sphere;
        s.Read("radius", shape.radius);
        auto* sphere = s.object().AddComponent<engine::SphereCollider>();
        sphere->SetRadius(shape.radius);
        collider = sphere;
    } else if (kind == "capsule") {
        shape.kind = VisualShape::Kind::Capsule;
        s.Read("radius", shape.radius);
        s.Read("height", shape.height);
        s.Read("direction", shape.direction);
        auto* capsule = s.object().AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(shape.radius);
        capsule->SetHeight(shape.height);
        capsule->SetDirection(shape.direction);
        collider = capsule;
    } else {
        // An unknown shape is reported but still gets a box, so the object keeps a collider.
        if (kind != "box") s.Refuse("shape", "is not box, sphere or capsule: a box is used");
        // A box collider defaults to size 1, not to the 0.5 of the shape used when there is no
        // collider.
        shape.size = Vector3::one();
        s.Read("size", shape.size);
        auto* box = s.object().AddComponent<engine::BoxCollider>();
        box->SetSize(shape.size);
        collider = box;
    }
    collider->SetCenter(shape.center);
    collider->SetIsTrigger(isTrigger);
    // Accumulates over the object's colliders: one trigger among them is enough for ChooseLayer to
    // treat the object as a trigger.
    trigger = trigger || isTrigger;
    s.ReportUnread();
    return shape;
}

/// The colliders of `entry` ("collider": one block or a list); the first one's shape.
std::optional<VisualShape> AddColliders(GameObject& object, const json& entry, const std::string& where,
                                        TrackObjectResolver& resolver, bool& trigger) {
    const auto found = entry.find("collider");
    if (found == entry.end()) return std::nullopt;
    std::vector<const json*> blocks;
    if (found->is_array()) {
        for (const auto& block : *found) blocks.push_back(&block);
    } else {
        blocks.push_back(&*found);
    }
    std::optional<VisualShape> first;
    for (const json* block : blocks) {
        // Made before the type check so that Refuse can report a bad block. A block that is not an
        // object is passed over and the rest of the list still counts.
        TrackObjectSettings settings(object, *block, where + " collider", resolver);
        if (!block->is_object()) {
            settings.Refuse("collider", "is not a block");
            continue;
        }
        const VisualShape shape = AddCollider(settings, trigger);
        if (!first) first = shape;
    }
    // Empty when the list is empty or has no usable block; AddVisual then draws its fallback box.
    return first;
}

// Without a "body" key the object gets no Rigidbody.
void AddBody(GameObject& object, const json& entry, const std::string& where, TrackObjectResolver& resolver) {
    const auto found = entry.find("body");
    if (found == entry.end()) return;
    TrackObjectSettings s(object, *found, where + " body", resolver);
    float mass = 1;
    bool kinematic = false;
    bool useGravity = true;
    s.Read("mass", mass);
    s.Read("kinematic", kinematic);
    s.Read("useGravity", useGravity);
    auto* body = object.AddComponent<engine::Rigidbody>();
    // A zero or negative mass is not applied, and the body keeps the mass it was created with.
    if (mass > 0) body->SetMass(mass);
    body->SetIsKinematic(kinematic);
    body->SetUseGravity(useGravity);
    s.ReportUnread();
}

// The visual is a child object, so the collider's centre and a capsule's axis can be matched by
// moving and turning the child while the object itself stays put. It copies the object's layer,
// which must therefore be set first.
void AddVisual(GameObject& object, const std::optional<VisualShape>& shape, engine::Color colour) {
    auto* visual = GameObject::Create("Visual", object.transform());
    visual->SetLayer(object.layer());
    const VisualShape drawn = shape.value_or(VisualShape{});
    visual->transform()->SetLocalPosition(drawn.center);
    engine::MeshPtr mesh;
    switch (drawn.kind) {
    case VisualShape::Kind::Sphere: mesh = engine::PrimitiveMesh::Sphere(drawn.radius, 12, 6); break;
    case VisualShape::Kind::Capsule:
        // A capsule cannot be shorter than its two end caps: radius 0.5 with height 0.6 is drawn
        // 1.0 high. Direction 1 needs no turn; 0 and 2 lay the mesh along x and z.
        mesh = engine::PrimitiveMesh::Capsule(drawn.radius, std::max(drawn.height, 2 * drawn.radius), 12);
        if (drawn.direction == 0) visual->transform()->SetLocalEulerAngles({0, 0, 90});
        if (drawn.direction == 2) visual->transform()->SetLocalEulerAngles({90, 0, 0});
        break;
    case VisualShape::Kind::Box: mesh = engine::PrimitiveMesh::Box(drawn.size); break;
    }
    visual->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = visual->AddComponent<engine::MeshRenderer>();
    // The material is created per object, so setting its colour does not tint other objects.
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    renderer->sharedMaterial->color = colour;
}

// Picks the layer in rising priority: Default, IgnoreRaycast for triggers, the type's own default
// layer, then the entry's "layer". The trigger rule applies only when the type names no layer.
int ChooseLayer(TrackObjectSettings& s, const TrackObjectType& type, bool trigger) {
    int layer = engine::PhysicsLayers::Default;
    if (!type.defaultLayer.empty()) {
        // An unknown name gives a negative index, which is raised to layer 0.
        layer = std::max(engine::PhysicsLayers::NameToLayer(type.defaultLayer), 0);
    } else if (trigger) {
        layer = engine::PhysicsLayers::IgnoreRaycast;
    }
    std::string name;
    s.Read("layer", name);
    if (name.empty()) return layer;
    const int named = engine::PhysicsLayers::NameToLayer(name);
    if (named < 0) {
        // An unknown name in the entry is reported and the layer worked out above is kept.
        s.Refuse("layer", "names an unknown layer");
        return layer;
    }
    return named;
}

// Values are local to the parent. Position and rotation default to zero when the entry omits them.
void PlaceTransform(TrackObjectSettings& s) {
    Vector3 position{};
    Vector3 rotation{};
    s.Read("position", position);
    s.Read("rotation", rotation);
    engine::Transform* t = s.object().transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(rotation);
    // "scale" may be one number or a vector: 2 means (2, 2, 2). A number that is not finite as a
    // float leaves the scale untouched.
    if (const json* scale = s.Raw("scale"); scale && scale->is_number()) {
        const float uniform = static_cast<float>(scale->get<double>());
        if (std::isfinite(uniform)) t->SetLocalScale(Vector3::one() * uniform);
    } else {
        Vector3 size = Vector3::one();
        s.Read("scale", size);
        t->SetLocalScale(size);
    }
}

/// The main type's settings: "settings" and the entry's keys that are not placement keys.
json MainBlock(const json& entry, TrackObjectSettings& top) {
    // Starts from "settings", so on a clash that block wins: a `damage` of 2 in it beats a
    // `damage` of 5 written beside it. Placement keys are filtered only at the top level, so a
    // component with a setting called "type" can receive it through "settings".
    json block = json::object();
    if (const json* settings = top.Raw("settings")) {
        if (settings->is_object()) {
            block = *settings;
        } else {
            top.Refuse("settings", "is not a block");
        }
    }
    for (const auto& [key, value] : entry.items()) {
        if (!IsPlacementKey(key) && !block.contains(key)) block[key] = value;
    }
    return block;
}

// Adds the extra components beside the main type. Relies on Prepare having checked that the list
// is an array of blocks with known types; neither `at` nor the lookup result is guarded here.
void BuildComponents(GameObject& object, const json& entry, const std::string& where, TrackObjectResolver& resolver) {
    const auto list = entry.find("components");
    if (list == entry.end()) return;
    for (const auto& component : *list) {
        const std::string type = component.at("type").get<std::string>();
        TrackObjectSettings settings(object, component, where + " " + type, resolver);
        TrackObjectTypes::Find(type)->build(settings);
        // "type" was read straight from the JSON above, so it is named here to keep it out of the
        // unread report.
        settings.ReportUnread({"type"});
    }
}

// Expects an entry that has passed Prepare. The object is returned still inactive, and its caller
// has to activate it.
GameObject* BuildObject(const json& entry, const std::string& name, GameObject& parent, const std::string& where,
                        TrackObjectResolver& resolver) {
    auto* object = GameObject::Create(name, parent.transform());
    // Built inactive: components wake once their settings and bindings are in place.
    object->SetActive(false);
    TrackObjectSettings top(*object, entry, where, resolver);
    PlaceTransform(top);
    std::string tag;
    top.Read("tag", tag);
    if (!tag.empty()) object->SetTag(tag);
    AddBody(*object, entry, where, resolver);
    bool trigger = false;
    const auto shape = AddColliders(*object, entry, where, resolver, trigger);
    const TrackObjectType& type = *TrackObjectTypes::Find(entry.at("type").get<std::string>());
    // Comes after the colliders, which fill in `trigger`, and before the visual, which copies the
    // layer.
    object->SetLayer(ChooseLayer(top, type, trigger));
    engine::Color colour = kDefaultColor;
    top.Read("color", colour);
    AddVisual(*object, shape, colour);
    const json block = MainBlock(entry, top);
    TrackObjectSettings main(*object, block, where, resolver);
    type.build(main);
    // The block holds no placement keys from the top level, so a key still unread here is one the
    // type did not ask for, such as a misspelt setting.
    main.ReportUnread();
    BuildComponents(*object, entry, where, resolver);
    return object;
}

} // namespace

// Returns a merged and checked copy, leaving the inputs unchanged, or nothing after logging the
// reason.
std::optional<json> TrackObjectBuilder::Prepare(const json& entry, const json& templates, const std::string& where,
                                                bool needsPosition) {
    if (!entry.is_object()) {
        Skip(where, "is not a block", "objects");
        return std::nullopt;
    }
    json merged = entry;
    if (const auto name = entry.find("template"); name != entry.end()) {
        // The named template must exist and be a block itself. Anything else drops the object,
        // since its missing settings cannot be filled in.
        const bool known = name->is_string() && templates.is_object() && templates.contains(name->get<std::string>()) &&
                           templates.at(name->get<std::string>()).is_object();
        if (!known) {
            Skip(where, "unknown template " + name->dump(), "template");
            return std::nullopt;
        }
        merged = templates.at(name->get<std::string>());
        // The entry is laid over the template as a JSON merge patch: blocks merge key by key, a
        // null removes the template's key, and lists are replaced whole, so an entry's
        // "components" does not extend the template's. A "template" key inside the template is not
        // followed.
        merged.merge_patch(entry);
    }
    if (!KnownType(merged, "type", where, "type", "type")) return std::nullopt;
    if (const auto list = merged.find("components"); list != merged.end()) {
        if (!list->is_array()) {
            Skip(where, "components is not a list", "components");
            return std::nullopt;
        }
        // One unknown component rejects the whole object, so an object is not built with part of
        // its behaviour missing.
        for (const auto& component : *list) {
            if (!component.is_object() || !KnownType(component, "type", where, "component", "components"))
                return std::nullopt;
        }
    }
    // Checked after the merge, so a template can supply the position.
    if (needsPosition && !(merged.contains("position") && IsFiniteVector(merged.at("position")))) {
        Skip(where, "has no position", "position");
        return std::nullopt;
    }
    if (const auto spawn = merged.find("spawn"); spawn != merged.end()) {
        // A nested "spawn" entry goes through the same merge and checks but needs no position. If
        // it fails, the outer object is dropped too. The prepared form replaces the original, so
        // whoever builds it later gets a complete entry.
        auto prepared = Prepare(*spawn, templates, where + " spawn", false);
        if (!prepared) return std::nullopt;
        *spawn = std::move(*prepared);
    }
    return merged;
}

// Returns the "Objects" holder in every case, even when it ends up with no children.
GameObject* TrackObjectBuilder::Build(GameObject& mapRoot, const engine::TrackData& data) {
    auto* holder = GameObject::Create("Objects", mapRoot.transform());
    if (data.objects.empty()) return holder;
    // Without a templates file the map still loads: entries that name a template are skipped as
    // unknown, and the others are built as written.
    const json templates = engine::Resources::Load(kTemplatesPath).value_or(json::object());
    struct Ready {
        std::string name;
        std::string where;
        json entry;
    };
    std::vector<Ready> ready;
    for (const engine::TrackObject& object : data.objects) {
        std::string where = data.name + ": object '" + object.name + "'";
        if (auto entry = Prepare(object.entry, templates, where))
            ready.push_back({object.name, where, std::move(*entry)});
    }
    // Shared by the whole batch, so a reference in one object can point to an object built after
    // it.
    TrackObjectResolver resolver(*holder, BuildObject);
    std::vector<engine::Ref<GameObject>> built;
    for (const Ready& r : ready) built.emplace_back(BuildObject(r.entry, r.name, *holder, r.where, resolver));
    // Must follow the loop above, when the objects all exist, and precede activation, so that
    // components wake with their references set.
    resolver.ResolveAll();
    // Activation is a separate pass: a component that wakes on the first object finds the last one
    // already built. The test passes over a reference that has become empty.
    for (const auto& object : built) {
        if (object) object->SetActive(true);
    }
    return holder;
}

} // namespace game
