// The stand-alone car picker on the shipped car list: it starts on the stored
// car, steps round the list both ways, and Play makes the shown car current
// and asks for the race scene, which is refused while no such scene exists.
#include "gameplay/track/CarSelector.h"

#include "data/vehicles/CarDatas.h"
#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/GameLayers.h"
#include "scenes/prefabs/Prefabs.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::CarDatas;
using game::CarSelector;

// Builds a selector with its stand and three buttons by hand, so the tests reach it through the
// same fields and button presses as a scene would.
class CarSelectorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::ConfigureGameLayers();
        game::RegisterPrefabs();
        ASSERT_GE(CarDatas::datas().size(), 3u);
        // The second car is stored rather than the first, so a selector that ignored the
        // preference and began at index 0 would show the wrong car. The size check above
        // guarantees that index 1 exists and is not the last entry.
        engine::PlayerPrefs::SetString(CarDatas::KEY, CarDatas::datas()[1].name);
        engine::ActivationScope scope;
        engine::GameObject* root = engine::GameObject::Create("CarSelector");
        selector = root->AddComponent<CarSelector>();
        selector->carPosition = engine::GameObject::Create("carPosition", root->transform())->transform();
        selector->carPosition->SetPosition({0, -50, 0});
        selector->previousButton = Button("previousButton", root);
        selector->nextButton = Button("nextButton", root);
        selector->playButton = Button("playButton", root);
    }
    static engine::Button* Button(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Button>();
    }
    // Checks currentCar before reading its name, so a selector that shows nothing yields a string
    // to compare instead of a null dereference.
    std::string Shown() const { return selector->currentCar ? selector->currentCar->gameObject()->name() : ""; }
    /// Presses a button and lets the replaced car go at the frame's end.
    void Press(const engine::Ref<engine::Button>& button) {
        button->Press();
        Step();
    }

    CarSelector* selector = nullptr;
};

TEST_F(CarSelectorTest, StepsRoundTheListAndPlaysTheShownCar) {
    const auto& cars = CarDatas::datas();
    const int last = static_cast<int>(cars.size()) - 1;
    Step();
    EXPECT_EQ(Shown(), cars[1].name) << "the stored car";
    EXPECT_EQ(selector->currentCar->parent(), selector->carPosition.get());

    // From index 1, the first press gives 0 and the second wraps to the last index. The single
    // next press below then wraps from the last index back to 0.
    Press(selector->previousButton);
    Press(selector->previousButton);
    EXPECT_EQ(Shown(), cars[static_cast<std::size_t>(last)].name) << "wraps below the first car";
    EXPECT_EQ(selector->currentIndex, last);
    Press(selector->nextButton);
    EXPECT_EQ(Shown(), cars[0].name) << "wraps past the last car";
    EXPECT_EQ(selector->carPosition->childCount(), 1) << "one car on the stand";

    // The capture must exist before the press to catch the refusal. The choice is expected to be
    // current and stored even though no scene is loaded.
    engine::LogCapture log;
    Press(selector->playButton);
    EXPECT_EQ(CarDatas::current()->name, cars[0].name);
    EXPECT_EQ(engine::PlayerPrefs::GetString(CarDatas::KEY), cars[0].name);
    EXPECT_TRUE(log.Contains("GamePlay")) << "no race scene to load: refused and logged";

    // Registering the scene only now lets the same button show both outcomes, first refused and
    // then loaded.
    engine::SceneManager::Register(CarSelector::kRaceScene, 1,
                                   [](engine::Scene&) { engine::GameObject::Create("race"); });
    Press(selector->playButton);
    Step();
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), CarSelector::kRaceScene);
}

} // namespace
