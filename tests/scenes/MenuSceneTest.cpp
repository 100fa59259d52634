// The menu scene over the start objects, played by name as a person does:
// the main menu, the race button in the stage-list flow, the level list, the
// garage dressing the showroom car, and the scene leaving nothing behind.
#include "data/DataFixture.h"
#include "data/managers/RaceStart.h"
#include "data/profile/UserData.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "framework/uianim/UIAnimManager.h"
#include "gameplay/GameLayers.h"
#include "gameplay/cameras/ShowRoomCameraController.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "support/game/FakeAds.h"
#include "ui/common/UILoading.h"
#include "ui/common/UIToast.h"
#include "ui/garage/CustomisationListeners.h"
#include "ui/garage/PopupGarage.h"
#include "ui/garage/UIManager.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/popups/PopupSelectFTUE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

namespace names = game::names;
using Base::UIAnimStatus;

class MenuSceneTest : public data_tests::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Screen::Reset();
        game::ConfigureGameLayers();
        game::RegisterPrefabs();
        game::RegisterScenes();
        BuildStartObjects();
        stateToken_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
            [this](Base::GameState s, Base::GameState, const std::any&) { states.push_back(s); });
    }
    void TearDown() override {
        stateToken_.Reset();
        ads.reset();
        DataTest::TearDown();
    }

    /// What the start scene keeps across scenes for the menu: the state and
    /// data managers, the ads, and the UI root with its toast and loading screen.
    void BuildStartObjects() {
        {
            engine::ActivationScope scope;
            engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
            engine::GameObject* root = game::ui_parts::MenuCanvas("UIRoot");
            toast = game::prefabs::BuildToast(root->transform());
            loading = game::prefabs::BuildLoading(root->transform());
            engine::DontDestroyOnLoad(root);
        }
        engine::DontDestroyOnLoad(StartManager(1)->gameObject());
        ads = std::make_unique<testing_support::FakeAds>(*engine, fakes);
        game::RaceStart::SetHandler(RaceClick);
    }
    /// The game manager's race start: every screen and popup hides, then the
    /// level list opens in the stage-list flow, else the loading screen starts the race.
    static void RaceClick() {
        for (Base::UIAnim* popup : Base::UIAnimManager::PopupList()) popup->Hide();
        for (Base::UIAnim* screen : Base::UIAnimManager::ScreenList()) screen->Hide();
        if (game::DataManager::GameConfig->gameFlowMode() == game::GameFlowMode::StageList) {
            game::PopupStageLevel::Show();
        } else {
            game::UILoading::Show([] { Base::GameStateManager::Init(); }, 0.1f);
        }
    }

    /// Enters Main and opens the menu, as the game manager does.
    void OpenMenu(bool firstTimeChoiceSeen = true) {
        if (firstTimeChoiceSeen) engine::PlayerPrefs::SetInt(names::kFirstTimeChoice, 1);
        Base::GameStateManager::Main();
        ASSERT_TRUE(engine::SceneManager::LoadScene(game::kMenuScene));
        RunSeconds(1.0f);
    }
    void RunSeconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }
    void Press(const std::string& name) {
        ASSERT_TRUE(engine::UiQuery::Press(name)) << name;
        RunSeconds(1.2f);
    }
    /// The status of the panel named `name`, shown or not; fails the test when there is none.
    static UIAnimStatus StatusOf(const char* name) {
        engine::GameObject* panel = engine::GameObject::FindIncludingInactive(name);
        Base::UIAnim* anim = panel ? panel->GetComponent<Base::UIAnim>() : nullptr;
        EXPECT_TRUE(anim) << name;
        return anim ? anim->status() : UIAnimStatus::IsHide;
    }
    static std::shared_ptr<game::StageLevel> Level(std::size_t stage, std::size_t level) {
        return game::DataManager::StageDatas->list.at(stage)->levels.at(level);
    }
    /// The first item of `items` the player does not own that sells for Cash.
    template <typename List>
    static auto FirstForCash(const List& items) {
        for (const auto& item : items)
            if (!item->isOwner && item->currencyType == game::CurrencyType::Soft) return item;
        return decltype(items.front()){};
    }

    engine::FakeServices fakes;
    std::unique_ptr<testing_support::FakeAds> ads;
    game::UIToast* toast = nullptr;
    game::UILoading* loading = nullptr;
    std::vector<Base::GameState> states;
    engine::Subscription stateToken_;
};

TEST_F(MenuSceneTest, TheRaceButtonClosesEverythingAndOpensTheLevelListInTheStageListFlow) {
    game::DataManager::GameConfig->SetGameFlowMode(game::GameFlowMode::StageList);
    OpenMenu(false);
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsShow);
    EXPECT_EQ(StatusOf(names::kFirstTimeChoice), UIAnimStatus::IsShow)
        << "the first visit offers the first-time choice";
    EXPECT_EQ(engine::UiQuery::Find<engine::Text>(names::kSoftLabel)->text(),
              std::to_string(game::DataManager::UserData->totalSoftCurrency()));
    EXPECT_FALSE(engine::UiQuery::Find<engine::Text>(names::kVersionLabel)->text().empty());

    Press(names::kMenuRaceButton);
    for (const char* panel : {names::kMainMenu, names::kFirstTimeChoice})
        EXPECT_EQ(StatusOf(panel), UIAnimStatus::IsHide) << panel;
    EXPECT_EQ(StatusOf(names::kLevelPopup), UIAnimStatus::IsShow);

    // A locked level says why and starts nothing.
    Press(names::kAllModesTab);
    const auto first = Level(0, 0);
    const auto locked = Level(0, 1);
    ASSERT_EQ(locked->currentRank(), 0);
    Press(locked->name);
    EXPECT_EQ(toast->message->text(), "Complete previous level to play");
    EXPECT_EQ(StatusOf(names::kLevelPopup), UIAnimStatus::IsShow);
    EXPECT_EQ(loading->anim->status(), UIAnimStatus::IsHide);

    // A playable one becomes the current level and starts through the loading bar.
    Press(first->name);
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel(), first);
    EXPECT_EQ(loading->anim->status(), UIAnimStatus::IsShow);
    EXPECT_NEAR(loading->imageFill->fillAmount(), 0.1f, 1e-4f);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), Base::GameState::Init);
}

TEST_F(MenuSceneTest, TheGarageDressesTheShowroomCarAndTheSaveKeepsTheChoice) {
    OpenMenu();
    game::DataManager::UserData->SetTotalSoftCurrency(100000);
    const auto vehicle = FirstForCash(game::DataManager::VehicleDatas->list);
    const auto wheel = FirstForCash(game::DataManager::WheelDatas->list);
    const auto paint = FirstForCash(game::DataManager::PaintDatas->list);
    ASSERT_TRUE(vehicle && wheel && paint);

    Press(names::kMenuGarageButton);
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsHide);
    EXPECT_EQ(StatusOf(names::kGaragePopup), UIAnimStatus::IsShow);
    Press(vehicle->name);
    Press(std::string(names::kVehicleList) + "/" + names::kListBuySoft);
    Press(names::kWheelTab);
    Press(wheel->name);
    Press(std::string(names::kWheelList) + "/" + names::kListBuySoft);
    Press(names::kPaintTab);
    Press(paint->name);
    Press(std::string(names::kPaintList) + "/" + names::kListBuySoft);

    engine::Transform* turntable = game::ShowRoomCameraController::vehiclePos();
    ASSERT_TRUE(turntable);
    ASSERT_EQ(turntable->childCount(), 1);
    engine::GameObject* car = turntable->GetChild(0)->gameObject();
    EXPECT_EQ(car->name(), vehicle->id);
    ASSERT_TRUE(car->GetComponent<game::WheelDatasListener>()->wheelBase);
    EXPECT_EQ(car->GetComponent<game::WheelDatasListener>()->wheelBase->id, wheel->id);
    ASSERT_TRUE(car->GetComponent<game::PaintDatasListener>()->painBase);
    EXPECT_EQ(car->GetComponent<game::PaintDatasListener>()->painBase->id, paint->id);

    Press(names::kGarageBackButton);
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsShow);

    Restart(1);
    const auto saved = game::DataManager::VehicleDatas->current();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->id, vehicle->id);
    EXPECT_EQ(saved->wheel()->modelName, wheel->name);
    EXPECT_EQ(saved->paint()->modelName, paint->name);
}

TEST_F(MenuSceneTest, UnloadingTheMenuLeavesNothingBehindAndItOpensAgain) {
    OpenMenu();
    Press(names::kMenuGarageButton);
    engine::Scene* menu = engine::SceneManager::GetSceneByName(game::kMenuScene);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(engine::SceneManager::UnloadSceneAsync(menu));
    RunSeconds(0.5f);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(game::kMenuScene));
    for (const char* name : {names::kMenuCanvas, names::kMainMenu, names::kGaragePopup, "ShowRoom", "Main Camera"})
        EXPECT_FALSE(engine::GameObject::Find(name)) << name;
    EXPECT_FALSE(game::PopupGarage::instance());
    EXPECT_FALSE(game::PopupStageLevel::instance());
    EXPECT_FALSE(game::UIManager::instance());
    EXPECT_FALSE(game::ShowRoomCameraController::vehiclePos());
    // Events the menu listened to fire into nothing.
    game::DataManager::VehicleDatas->SetChanged(game::DataManager::VehicleDatas->list.back());
    RunSeconds(0.2f);

    OpenMenu();
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsShow);
    Press(names::kMenuGarageButton);
    EXPECT_EQ(StatusOf(names::kGaragePopup), UIAnimStatus::IsShow);
    EXPECT_EQ(game::PopupGarage::instance()->vehicleListView->uiList.size(),
              game::DataManager::VehicleDatas->list.size());
    ASSERT_TRUE(game::ShowRoomCameraController::vehiclePos());
    EXPECT_EQ(game::ShowRoomCameraController::vehiclePos()->childCount(), 1);
}

} // namespace
