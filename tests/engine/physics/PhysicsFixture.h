#pragma once
// Helpers for physics tests: a fresh engine and layer table per test, and
// quick builders for bodies and static colliders.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace physics_test {

class PhysicsTest : public testing_support::EngineTest {
protected:
    /// The layers of these tests: cars, cars turned ghosts that pass through
    /// cars and each other, and walls.
    static constexpr int kCar = 8;
    static constexpr int kGhost = 9;
    static constexpr int kWall = 12;

    void SetUp() override {
        EngineTest::SetUp();
        engine::PhysicsLayers::Table table;
        table.names = {{kCar, "Car"}, {kGhost, "Ghost"}, {kWall, "Wall"}};
        table.ignored = {{kGhost, kCar}, {kGhost, kGhost}};
        engine::PhysicsLayers::Configure(table);
    }

    /// A static box, `size` metres, centred at `position`.
    static engine::GameObject* StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    /// A dynamic 1 m box of `mass` kg at `position`.
    static engine::Rigidbody* DynamicBox(const std::string& name, engine::Vector3 position, float mass = 1) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        go->AddComponent<engine::BoxCollider>();
        return body;
    }
    /// Runs `seconds` of simulated time in 0.02 s frames (one fixed step each).
    void Simulate(float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        for (int i = 0; i < frames; ++i) engine->Step(0.02f);
    }
};

/// Writes every physics message its object receives into a shared journal.
class ContactJournal : public engine::Component {
    ENGINE_COMPONENT(ContactJournal)
public:
    std::vector<std::string>* journal = nullptr;
    engine::Collision lastEnter;

    void OnCollisionEnter(const engine::Collision& c) override {
        lastEnter = c;
        Note("CollisionEnter", c.gameObject->name());
    }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.gameObject->name()); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject->name()); }
    void OnTriggerEnter(engine::Collider& c) override { Note("TriggerEnter", c.gameObject()->name()); }
    void OnTriggerStay(engine::Collider& c) override { Note("TriggerStay", c.gameObject()->name()); }
    void OnTriggerExit(engine::Collider& c) override { Note("TriggerExit", c.gameObject()->name()); }

private:
    void Note(const char* what, const std::string& other) {
        if (journal) journal->push_back(name() + ":" + what + ":" + other);
    }
};

} // namespace physics_test
