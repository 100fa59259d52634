#include "engine/physics/PhysicsSystem.h"

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <new>

using namespace engine;

namespace {
class PhysicsSystemTest : public physics_test::PhysicsTest {};
} // namespace

TEST_F(PhysicsSystemTest, AWorldNeverPassesToASceneMadeWhereAFreedOneWas) {
    PhysicsSystem* system = PhysicsSystem::Get();
    ASSERT_NE(system, nullptr);
    // Two scenes at one address, the first freed without an unload notice.
    alignas(Scene) unsigned char storage[sizeof(Scene)];
    Scene* first = new (storage) Scene("First", -1, 901);
    PhysicsWorld* stale = system->WorldFor(first, true);
    ASSERT_NE(stale, nullptr);
    first->~Scene();
    Scene* second = new (storage) Scene("Second", -1, 902);
    EXPECT_EQ(system->WorldFor(second, false), nullptr);
    EXPECT_NE(system->WorldFor(second, true), stale);
    second->~Scene();
    Step(); // drops the worlds of the scenes that are gone
    EXPECT_EQ(system->WorldFor(nullptr, true), nullptr);
}
