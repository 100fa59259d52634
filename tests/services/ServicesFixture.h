#pragma once
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/testing/FakeServices.h"
#include "services/analytics/FirebaseManager.h"
#include "support/EngineFixture.h"

namespace Base {
inline void PrintTo(FirebaseStatus status, std::ostream* os) { *os << FirebaseStatusName(status); }
} // namespace Base

/// A running engine with fake outside services and one analytics manager
/// (its own start-up check switched off, so each test runs the check it needs).
class FirebaseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fakes = engine::FakeServices{};
        fakes.Install();
        auto* object = engine::GameObject::Create("FirebaseManager");
        manager = object->AddComponent<Base::FirebaseManager>();
        manager->initAtStart = false;
        Step();
    }
    /// Runs the start-up check to its end.
    void RunCheck(
        std::optional<Base::FirebaseManager::RemoteDefaults> defaults = Base::FirebaseManager::RemoteDefaults{}) {
        manager->StartCoroutine(Base::FirebaseManager::DoCheckStatus(std::move(defaults), 2.5f));
        Frames(600);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::FakeServices fakes;
    Base::FirebaseManager* manager = nullptr;
};
