/*
 * Exercises the effect pools: the manager holds a set number of effects per template, lends one
 * out per play and takes it back after its live time. The tests follow effects from the idle stack
 * to a playing owner and back, also when the car they hang on is destroyed or switched off, and
 * check that none is idle twice or idle while owned. Game time drives the returns, so the time
 * scale, which is global, is put back in TearDown. Two further tests use the same fixture for the
 * weather list and the button colour tween.
 */
#include "gameplay/effects/FxManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/widgets/Selectable.h"
#include "gameplay/effects/ButtonColor.h"
#include "gameplay/effects/FxPlay.h"
#include "gameplay/effects/FxPoolObject.h"
#include "gameplay/effects/WeatherFX.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
using game::FxManager;
using game::FxPoolObject;

class FxManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* holder = GameObject::Create("FxManager");
        manager = holder->AddComponent<FxManager>();
        manager->explosionFx.amount = 5;
        manager->explosionFx.prefab = Template(holder, "Explosion");
        manager->collectMoneyFx.amount = 10;
        manager->collectMoneyFx.prefab = Template(holder, "Money");
        Frame();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // The object is switched off before the particle system is added, so the template itself does
    // not play. Being a child of the manager, it is destroyed along with it.
    static FxPoolObject* Template(GameObject* holder, const char* name) {
        GameObject* object = GameObject::Create(name, holder->transform());
        object->SetActive(false);
        object->AddComponent<engine::ParticleSystem>()->bursts = {{0.0f, 5}};
        return object->AddComponent<FxPoolObject>();
    }
    void Frame() { engine->Step(0.02f); }
    void Seconds(float seconds) {
        // Rounds instead of cutting off, since a quotient such as 2.9 / 0.02 may come out just
        // under 145 and lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.02f)); i < n; ++i) Frame();
    }
    /// Effects of the pool's template that are playing for an owner.
    static std::vector<FxPoolObject*> Owned(const char* name) {
        std::vector<FxPoolObject*> out;
        for (auto* fx : GameObject::FindObjectsOfType<FxPoolObject>(true)) {
            // Matches the start of the name, so copies with a suffix are found too. isActive marks
            // an effect that has an owner.
            if (fx->isActive && fx->name().rfind(name, 0) == 0) out.push_back(fx);
        }
        return out;
    }
    /// The idle stack holds no entry twice and none that is owned.
    static void ExpectSoundStack(const game::ParticlePool& pool) {
        std::set<const FxPoolObject*> seen;
        for (const auto& entry : pool.objects) {
            if (!entry) continue;
            EXPECT_TRUE(seen.insert(entry.get()).second) << "an effect is idle twice";
            EXPECT_FALSE(entry->isActive) << "an owned effect is idle";
        }
    }

    FxManager* manager = nullptr;
};

TEST_F(FxManagerTest, TheSixthOfFiveIsNotShownAlsoDuringTheWarmUp) {
    // Every explosion plays once at start, without an owner.
    int warm = 0;
    // Searches active objects, which leaves out the switched-off templates. All five play while
    // idleCount() is still 5, so the warm-up takes nothing out of the pool.
    for (auto* fx : GameObject::FindObjectsOfType<FxPoolObject>(false)) warm += fx->fx->isPlaying() ? 1 : 0;
    EXPECT_EQ(warm, 5);
    EXPECT_EQ(manager->explosionFx.idleCount(), 5);
    EXPECT_EQ(manager->collectMoneyFx.idleCount(), 10);
    EXPECT_TRUE(Owned("Money").empty());

    // Five plays empty the pool; the sixth is dropped, without creating a new effect.
    for (int i = 0; i < 6; ++i) FxManager::PlayExplosionFx({static_cast<float>(i), 0, 0});
    EXPECT_EQ(Owned("Explosion").size(), 5u);
    EXPECT_EQ(manager->explosionFx.idleCount(), 0);
    // The warm-up's return does not cut the new plays short nor take them back twice.
    Seconds(2.9f);
    EXPECT_EQ(Owned("Explosion").size(), 5u);
    Seconds(0.2f);
    EXPECT_TRUE(Owned("Explosion").empty());
    EXPECT_EQ(manager->explosionFx.idleCount(), 5);
    ExpectSoundStack(manager->explosionFx);
}

TEST_F(FxManagerTest, ReturnsAfterItsLiveTimeOfGameTime) {
    Seconds(3.5f); // past the warm-up
    // Live time runs in scaled time: at 0.5, 5.9 s of frames are 2.95 s of the 3 s, and 0.2 s more
    // make 3.05 s.
    engine::Time::SetTimeScale(0.5f);
    FxManager::PlayExplosionFx({1, 2, 3}, nullptr, 3);
    ASSERT_EQ(Owned("Explosion").size(), 1u);
    FxPoolObject* fx = Owned("Explosion")[0];
    EXPECT_EQ(fx->transform()->position(), Vector3(1, 2, 3));
    Seconds(5.9f); // 2.95 s of game time
    EXPECT_TRUE(fx->isActive);
    Seconds(0.2f);
    EXPECT_FALSE(fx->isActive);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    EXPECT_EQ(fx->transform()->parent(), manager->transform());
    // The live time stays with the effect; a cash play draws from the other pool.
    EXPECT_FLOAT_EQ(fx->delayDestroy, 3);
    game::FxManager::PlayFx(game::FxName::Cash, {});
    EXPECT_EQ(Owned("Money").size(), 1u);
}

TEST_F(FxManagerTest, AnEffectDestroyedWithItsCarLeavesALiveOneNext) {
    Seconds(3.5f);
    GameObject* car = GameObject::Create("Car");
    FxManager::PlayExplosionFx({}, car->transform(), 3);
    ASSERT_EQ(Owned("Explosion").size(), 1u);
    EXPECT_EQ(Owned("Explosion")[0]->transform()->parent(), car->transform());
    engine::Destroy(car);
    // Destroy() takes effect with the frame. The pool is now one effect short: four plays use up
    // all that is left, and no replacement is made.
    Frame();
    EXPECT_EQ(manager->explosionFx.idleCount(), 4);
    for (int i = 0; i < 4; ++i) FxManager::PlayExplosionFx({});
    EXPECT_EQ(Owned("Explosion").size(), 4u);
    EXPECT_TRUE(manager->explosionFx.objects.empty());
    // An effect whose car is only switched off comes back to the pool, tidied away.
    Seconds(3.1f);
    GameObject* parked = GameObject::Create("Parked");
    FxManager::PlayExplosionFx({}, parked->transform(), 3);
    // One frame later the effect must be back, so its return comes from the switch-off, not from
    // the 3 s running out.
    parked->SetActive(false);
    Frame();
    EXPECT_EQ(manager->explosionFx.idleCount(), 4);
    ExpectSoundStack(manager->explosionFx);
    parked->SetActive(true);
    for (auto* fx : GameObject::FindObjectsOfType<FxPoolObject>(true))
        EXPECT_NE(fx->transform()->parent(), parked->transform());
}

TEST_F(FxManagerTest, NoDuplicatesOverARandomRun) {
    engine::Random::InitState(1234);
    std::vector<GameObject*> cars;
    for (int frame = 0; frame < 500; ++frame) {
        // One roll picks the frame's event: 8% a free explosion, 6% one on a car, 6% money, 3%
        // switching a car on or off, 2% a new time scale, otherwise nothing. While there are no
        // cars, a roll from 0.2 to 0.23 changes the time scale too.
        const float roll = engine::Random::value();
        if (roll < 0.08f) {
            FxManager::PlayExplosionFx({}, nullptr, engine::Random::Range(0.0f, 2.0f));
        } else if (roll < 0.14f) {
            cars.push_back(GameObject::Create("Car"));
            FxManager::PlayExplosionFx({}, cars.back()->transform(), 3);
        } else if (roll < 0.2f) {
            FxManager::PlayCollectMoney({});
        } else if (roll < 0.23f && !cars.empty()) {
            // Relies on the integer Range leaving out its upper bound; size() would otherwise be
            // an index past the end.
            GameObject* car = cars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cars.size())))];
            car->SetActive(!car->activeSelf());
        } else if (roll < 0.25f) {
            engine::Time::SetTimeScale(engine::Random::Range(0.2f, 1.0f));
        }
        Frame();
        ExpectSoundStack(manager->explosionFx);
        ExpectSoundStack(manager->collectMoneyFx);
        // Explosions may hang on cars, and their sum is allowed to fall short of 5, so this check
        // just rules out extra ones. Money is played without a parent and has to add up to exactly
        // 10.
        EXPECT_LE(manager->explosionFx.idleCount() + static_cast<int>(Owned("Explosion").size()), 5);
        EXPECT_EQ(manager->collectMoneyFx.idleCount() + static_cast<int>(Owned("Money").size()), 10);
        if (HasFailure()) break;
    }
}

TEST_F(FxManagerTest, ScenePlaysAndNoManager) {
    GameObject* pad = GameObject::Create("Pad");
    pad->transform()->SetPosition({4, 0, 4});
    auto* play = pad->AddComponent<game::FxPlay>();
    play->fxName = game::FxName::Explosion;
    play->liveTime = 1;
    Seconds(3.5f);
    play->Play();
    ASSERT_EQ(Owned("Explosion").size(), 1u);
    EXPECT_EQ(Owned("Explosion")[0]->transform()->position(), Vector3(4, 0, 4));
    Seconds(1.1f);
    EXPECT_TRUE(Owned("Explosion").empty());

    // The effects hang below the manager and go with it. Both plays afterwards must do nothing,
    // neither fail nor create an effect.
    engine::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(FxManager::instance(), nullptr);
    play->Play();
    FxManager::PlayCollectMoney({});
    EXPECT_TRUE(GameObject::FindObjectsOfType<FxPoolObject>(true).empty());
}

TEST_F(FxManagerTest, WeatherWrapsByTheListSize) {
    auto* weather = GameObject::Create("Weather")->AddComponent<game::WeatherFX>();
    for (int i = 0; i < 3; ++i) weather->weathers.emplace_back(GameObject::Create("W", weather->transform()));
    Frame();
    const auto active = [&] {
        std::vector<int> on;
        for (int i = 0; i < 3; ++i)
            if (weather->weathers[static_cast<std::size_t>(i)]->activeSelf()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(active().size(), 1u); // one drawn at start
    // Negative indices wrap as well: -5 % 3 is -2 in C++, and adding 3 gives the expected 1.
    for (const auto& [index, expected] : std::vector<std::pair<int, int>>{{0, 0}, {4, 1}, {3, 0}, {-1, 2}, {-5, 1}}) {
        weather->Set(index);
        EXPECT_EQ(active(), std::vector<int>{expected}) << "index " << index;
    }
}

TEST_F(FxManagerTest, ButtonColourTweensTheMaterialsById) {
    GameObject* object = GameObject::Create("Button");
    object->SetActive(false);
    auto* button = object->AddComponent<engine::Button>();
    auto* colour = object->AddComponent<game::ButtonColor>();
    colour->color = engine::Color(0, 1, 0);
    auto paint = std::make_shared<engine::Material>();
    paint->SetColor("_DiffuseColor", engine::Color(1, 0, 0));
    colour->materials = {paint};
    colour->button = button;
    object->SetActive(true);
    button->onClick.Invoke();
    Seconds(0.24f);
    const engine::Color mid = paint->GetColor("_DiffuseColor");
    // Red runs from 1 to 0, so a value between 0.2 and 0.8 shows a tween in progress rather than a
    // jump.
    EXPECT_GT(mid.r, 0.2f);
    EXPECT_LT(mid.r, 0.8f);
    Seconds(0.3f);
    EXPECT_EQ(paint->GetColor("_DiffuseColor"), engine::Color(0, 1, 0));
    // Destroyed mid-tween: the colour stays where it was.
    paint->SetColor("_DiffuseColor", engine::Color(1, 0, 0));
    button->onClick.Invoke();
    Seconds(0.1f);
    // The destroyed component must stop its tween: half a second later the colour has to match the
    // value read here exactly.
    engine::DestroyImmediate(colour);
    const engine::Color left = paint->GetColor("_DiffuseColor");
    Seconds(0.5f);
    EXPECT_EQ(paint->GetColor("_DiffuseColor"), left);
}

} // namespace
