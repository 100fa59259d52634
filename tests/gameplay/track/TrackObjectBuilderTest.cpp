/*
 * Feeds small maps written as JSON through TrackData and TrackObjectBuilder and checks the objects
 * and log lines that come out. One test spoils a valid entry in one way per case and expects a
 * single log line while the neighbouring entries are still built. The other builds a correct map
 * and follows its placement, bindings and spawner. The fixture registers layers and object types
 * before a build and keeps the map's root, through which a test can destroy the whole map.
 */
#include "gameplay/track/TrackObjectBuilder.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Renderer.h"
#include "gameplay/GameLayers.h"
#include "gameplay/effects/EffectObjectTypes.h"
#include "gameplay/race/RaceZones.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/track/ObjectSpawner.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackInteractables.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

class TrackObjectBuilderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ConfigureGameLayers();
        game::RegisterRaceZoneObjectTypes();
        game::RegisterEffectObjectTypes();
    }

    /// Builds `objects` as the placed objects of a small map named "Maps/Bad".
    engine::GameObject* BuildMap(const json& objects) {
        // An open centre line of two points 100 m apart is enough of a track here, since the tests
        // look only at the placed objects.
        json map = {{"closed", false}, {"centreLine", {{0, 0, 0}, {0, 0, 100}}}, {"objects", objects}};
        std::string error;
        auto data = engine::TrackData::FromJson(map, error, "Maps/Bad");
        EXPECT_TRUE(data) << error;
        root = engine::GameObject::Create("Bad");
        return game::TrackObjectBuilder::Build(*root, *data);
    }
    // Gives nullptr for a name that is not there, which is how the tests see that an entry was
    // skipped.
    static engine::GameObject* Child(engine::GameObject* holder, const std::string& name) {
        engine::Transform* found = holder->transform()->Find(name);
        return found ? found->gameObject() : nullptr;
    }

    // Set anew by each BuildMap call, so a test that builds several maps destroys the old root
    // before the next call.
    engine::GameObject* root = nullptr;
};

// A valid entry with a trigger box. It has to build without a log line, because the spoiled cases
// count lines and place two untouched zones beside the bad one.
json Zone(const std::string& name) {
    return {{"type", "ContactObject"},
            {"name", name},
            {"position", {0, 0, 10}},
            {"collider", {{"shape", "box"}, {"size", {4, 2, 1}}, {"trigger", true}}}};
}

TEST_F(TrackObjectBuilderTest, BadEntriesAreSkippedOrRepairedWithOneLineEach) {
    struct Case {
        std::string name;
        // Changes a valid entry in place so that one thing about it is wrong.
        std::function<void(json&)> spoil;
        // Tells whether the entry still yields an object. A bad type, template, component, spawn
        // entry or position drops it; a bad setting, binding or layer costs only that part.
        bool built;
        // A part of the expected message, searched for within the logged line.
        std::string line;
        // Left empty as {} where the object needs no further check or is not built.
        std::function<void(engine::GameObject&)> check;
    };
    const std::vector<Case> cases = {
        {"unknown type",
         [](json& e) { e["type"] = "Coinn"; },
         false,
         "object 'x': unknown type \"Coinn\" (key \"type\"); skipped",
         {}},
        {"no type", [](json& e) { e.erase("type"); }, false, "object 'x': has no type (key \"type\")", {}},
        {"unknown template",
         [](json& e) { e["template"] = "NoSuchPreset"; },
         false,
         "object 'x': unknown template \"NoSuchPreset\" (key \"template\")",
         {}},
        {"unknown component",
         [](json& e) {
             // nlohmann::json reads a list of pairs that start with a string as an object, so the
             // inner braces make the component and the outer ones an array holding it.
             e["components"] = {{{"type", "Rocket"}}};
         },
         false,
         "unknown component \"Rocket\" (key \"components\")",
         {}},
        {"an unknown type in what a spawner copies",
         [](json& e) {
             // The fault lies in the nested entry, yet the whole object is dropped; the message
             // marks the place with "spawn".
             e["spawn"] = {{"type", "Nope"}};
         },
         false,
         "object 'x' spawn: unknown type \"Nope\" (key \"type\")",
         {}},
        {"no position",
         [](json& e) { e.erase("position"); },
         false,
         "object 'x': has no position (key \"position\")",
         {}},
        {"a position that is no vector",
         [](json& e) {
             e["position"] = {0, "up", 1};
         },
         false,
         "has no position (key \"position\")",
         {}},
        {"a wrong-typed setting keeps its default",
         [](json& e) {
             e["settings"] = {{"hitTime", "many"}};
         },
         true, "object 'x': field \"hitTime\" has the wrong type",
         [](engine::GameObject& o) { EXPECT_EQ(o.GetComponent<game::ContactObject>()->hitTime, 99999); }},
        {"a non-finite setting keeps its default",
         [](json& e) {
             e["hitTime"] = 3;
             // The infinite value replaces the valid 3 above and is then refused, so hitTime ends
             // at its default 99999 and not at 3. The good setting beside it is still applied.
             e["settings"] = {{"useContactExit", true}, {"hitTime", std::numeric_limits<double>::infinity()}};
         },
         true, "field \"hitTime\" has the wrong type",
         [](engine::GameObject& o) {
             EXPECT_EQ(o.GetComponent<game::ContactObject>()->hitTime, 99999)
                 << "settings win over the entry's own keys";
             EXPECT_TRUE(o.GetComponent<game::ContactObject>()->useContactExit);
         }},
        {"an unknown enum name", [](json& e) { e["id"] = "Gold"; }, true, "\"id\" is not one of its names",
         [](engine::GameObject& o) {
             EXPECT_EQ(o.GetComponent<game::ContactObject>()->id, game::ContactObjectID::None);
         }},
        {"a binding to an unknown target is dropped",
         [](json& e) {
             // Only the first of the two bindings is dropped. The second names a child of the very
             // object being built and must be kept, which leaves one.
             e["onContact"] = {{{"target", "nowhere"}, {"call", "GameObject.SetActive"}, {"arg", false}},
                               {{"target", "x/Visual"}, {"call", "GameObject.SetActive"}, {"arg", false}}};
         },
         true, "a binding of \"onContact\" names the unknown target \"nowhere\"; dropped",
         [](engine::GameObject& o) {
             EXPECT_EQ(o.GetComponent<game::ContactObject>()->onContact.bindings().size(), 1u);
         }},
        {"a binding to an unknown operation is dropped",
         [](json& e) {
             // This binding gives no target, and the single log line is about the operation, so
             // leaving the target out is accepted.
             e["onExit"] = {{{"call", "GameObject.Explode"}}};
         },
         true, "calls the unknown operation GameObject.Explode; dropped",
         [](engine::GameObject& o) { EXPECT_TRUE(o.GetComponent<game::ContactObject>()->onExit.bindings().empty()); }},
        {"an unknown layer keeps the default", [](json& e) { e["layer"] = "Lava"; }, true,
         "\"layer\" names an unknown layer",
         [](engine::GameObject& o) { EXPECT_EQ(o.layer(), engine::PhysicsLayers::IgnoreRaycast) << "a trigger"; }},
        {"an unknown setting", [](json& e) { e["hitTimes"] = 3; }, true, "unknown setting \"hitTimes\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json bad = Zone("x");
        c.spoil(bad);
        // Capturing starts before BuildMap, so lines from parsing the map count as well as those
        // from building it.
        engine::LogCapture log;
        // The bad entry sits between two good ones, which shows that the builder goes on after it
        // and keeps what came before.
        engine::GameObject* holder = BuildMap({Zone("before"), bad, Zone("after")});
        const auto lines = log.Lines();
        // A second line would mean that one fault is reported twice or has upset something else.
        // The ASSERT also protects the access to lines[0] below.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[0].message + " / " + lines.back().message);
        EXPECT_NE(lines[0].message.find("Maps/Bad"), std::string::npos) << lines[0].message;
        EXPECT_NE(lines[0].message.find(c.line), std::string::npos) << lines[0].message;
        EXPECT_TRUE(Child(holder, "before") && Child(holder, "after")) << "the rest of the map is built";
        engine::GameObject* built = Child(holder, "x");
        ASSERT_EQ(built != nullptr, c.built);
        if (built && c.check) c.check(*built);
        engine::DestroyImmediate(root);
    }
}

// Builds a gate, a crate and a spawner from correct entries, expects a silent log, and then reads
// each setting back from the built objects.
TEST_F(TrackObjectBuilderTest, PlacementAndBindings) {
    json gate = Zone("gate");
    gate["rotation"] = {0, 90, 0};
    gate["scale"] = 2;
    gate["tag"] = "End";
    gate["color"] = {1, 0, 0};
    gate["settings"] = {{"hitTime", 2}, {"playerOnly", false}};
    // The crate comes after the gate in the map, so this binding names an object listed later and
    // must still resolve without a log line.
    gate["onContact"] = {{{"target", "crate/Visual"}, {"call", "GameObject.SetActive"}, {"arg", false}}};
    // The collider is an array here, where Zone gives a single object. Its first item names no
    // shape, and both items must become colliders on the crate.
    json crate = {
        {"type", "ContactObject"},  {"name", "crate"},
        {"position", {5, 0.5f, 0}}, {"layer", "Obstacle"},
        {"body", {{"mass", 20}}},   {"collider", {{{"size", {1, 1, 1}}}, {{"shape", "sphere"}, {"radius", 0.7f}}}}};
    // The spawn key holds a nested entry: the Coin template, with its value set to 7 on top of the
    // preset.
    json spawner = {{"type", "ObjectSpawner"},
                    {"name", "coins"},
                    {"position", {0, 0, 50}},
                    {"settings", {{"mode", "KeepAlive"}, {"activeOnEnable", true}}},
                    {"spawn", {{"template", "Coin"}, {"settings", {{"value", 7}}}}}};
    engine::LogCapture log;
    engine::GameObject* holder = BuildMap({gate, crate, spawner});
    EXPECT_EQ(log.Lines().size(), 0u);
    engine::GameObject* g = Child(holder, "gate");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(g->tag(), "End");
    EXPECT_EQ(g->layer(), engine::PhysicsLayers::IgnoreRaycast) << "a trigger ignores rays";
    EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(g->transform()->localScale().x, 2, 1e-6);
    auto* contact = g->GetComponent<game::ContactObject>();
    EXPECT_EQ(contact->hitTime, 2);
    EXPECT_FALSE(contact->playerOnly);
    auto* visual = Child(g, "Visual");
    ASSERT_TRUE(visual && visual->GetComponent<engine::MeshRenderer>());
    // The green part of the entry's colour {1, 0, 0} must arrive as 0 on the material of the
    // Visual child.
    EXPECT_EQ(visual->GetComponent<engine::MeshRenderer>()->sharedMaterial->color.g, 0);

    engine::GameObject* c = Child(holder, "crate");
    EXPECT_EQ(c->layer(), game::GameLayers::Obstacle);
    EXPECT_EQ(c->GetComponents<engine::Collider>().size(), 2u);
    // Fires the bindings by hand, so no car or physics contact is needed.
    contact->onContact.Invoke();
    EXPECT_FALSE(Child(c, "Visual")->activeSelf()) << "the binding reached another object's child by path";

    // The spawner is given one step before its copy is looked for.
    Step();
    auto* spawns = Child(holder, "coins")->GetComponent<game::ObjectSpawner>();
    ASSERT_TRUE(spawns->spawnObject && spawns->current);
    // spawnObject is the pattern and stays inactive; current is the copy made from it.
    EXPECT_FALSE(spawns->spawnObject->activeSelf());
    EXPECT_EQ(spawns->current->GetComponent<game::InteractCurrency>()->value, 7)
        << "the copy carries the preset's type";
}

} // namespace
