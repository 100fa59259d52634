// The menu scene over the start scene, played by name as a person does: the
// main menu, the race button in the stage-list flow, the level list, the
// garage dressing the showroom car and the save keeping it, and the scene
// leaving nothing behind when a race replaces it.
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "framework/save/FileData.h"
#include "framework/uianim/UIAnim.h"
#include "gameplay/cameras/ShowRoomCameraController.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/PressableNames.h"
#include "support/TempDir.h"
#include "support/game/GameBoot.h"
#include "ui/common/UILoading.h"
#include "ui/common/UIToast.h"
#include "ui/garage/CustomisationListeners.h"
#include "ui/garage/PopupGarage.h"
#include "ui/garage/UIManager.h"
#include "ui/menus/PopupStageLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace names = game::names;
using Base::UIAnimStatus;
using testing_support::GameBoot;

class MenuSceneTest : public ::testing::Test {
protected:
    /// Boots to the menu; a returning player has seen the first-time choice.
    void OpenMenu(bool firstVisit = false) {
        if (!firstVisit) engine::PlayerPrefs::SetInt(names::kFirstTimeChoice, 1);
        ASSERT_TRUE(boot->BootToMenu());
        boot->Seconds(1.0f);
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(engine::UiQuery::Press(name)) << name;
        boot->Seconds(1.2f);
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
    /// The car on the showroom's turntable, or nullptr unless exactly one stands there.
    static engine::GameObject* ShowroomCar() {
        engine::Transform* turntable = game::ShowRoomCameraController::vehiclePos();
        return turntable && turntable->childCount() == 1 ? turntable->GetChild(0)->gameObject() : nullptr;
    }

    std::unique_ptr<GameBoot> boot = std::make_unique<GameBoot>();
};

TEST_F(MenuSceneTest, TheRaceButtonClosesEverythingAndOpensTheLevelListInTheStageListFlow) {
    OpenMenu(true);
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
    EXPECT_EQ(game::UIToast::instance()->message->text(), "Complete previous level to play");
    EXPECT_EQ(StatusOf(names::kLevelPopup), UIAnimStatus::IsShow);
    EXPECT_EQ(game::UILoading::instance()->anim->status(), UIAnimStatus::IsHide);
    EXPECT_EQ(boot->EnteredAt(Base::GameState::Init), -1.0f);

    // A playable one becomes the current level and starts through the loading bar.
    float barAtInit = -1.0f;
    auto token = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [&barAtInit](Base::GameState state, Base::GameState, const std::any&) {
            if (state == Base::GameState::Init) barAtInit = game::UILoading::instance()->imageFill->fillAmount();
        });
    ASSERT_TRUE(engine::UiQuery::Press(first->name));
    ASSERT_TRUE(boot->RunUntil(Base::GameState::Init, 2.0f));
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel(), first);
    EXPECT_NEAR(barAtInit, 0.1f, 1e-4f);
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
    Press(names::kGarageBackButton);
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsShow);

    // What the showroom car wears now, and after the next start of the game.
    testing_support::TempDir kept;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "chosen" : "after a restart");
        engine::GameObject* car = ShowroomCar();
        ASSERT_TRUE(car);
        EXPECT_EQ(car->name(), vehicle->id);
        const auto& worn = car->GetComponent<game::WheelDatasListener>()->wheelBase;
        const auto& painted = car->GetComponent<game::PaintDatasListener>()->painBase;
        ASSERT_TRUE(worn && painted);
        EXPECT_EQ(worn->id, wheel->id);
        EXPECT_EQ(painted->id, paint->id);
        const auto current = game::DataManager::VehicleDatas->current();
        EXPECT_EQ(current->wheel()->modelName, wheel->name);
        EXPECT_EQ(current->paint()->modelName, paint->name);
        if (run == 1) break;

        game::FileData::Flush();
        std::filesystem::copy(boot->dataDir.path(), kept.path(), std::filesystem::copy_options::recursive);
        boot.reset(); // the first run ends before the next begins
        boot = std::make_unique<GameBoot>();
        std::filesystem::copy(
            kept.path(), boot->dataDir.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(boot->BootToMenu());
        boot->Seconds(1.0f);
    }
}

TEST_F(MenuSceneTest, ARaceLeavesNoMenuObjectBehindAndTheMenuOpensAgain) {
    OpenMenu();
    Press(names::kMenuGarageButton);
    Base::GameStateManager::Init();
    ASSERT_TRUE(boot->RunUntil(Base::GameState::Init, 1.0f));
    boot->Seconds(2.0f);
    ASSERT_EQ(GameBoot::ActiveScene(), game::kGamePlayScene);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(game::kMenuScene));
    for (const char* name : {names::kMenuCanvas, names::kMainMenu, names::kGaragePopup, "ShowRoom"})
        EXPECT_FALSE(engine::GameObject::FindIncludingInactive(name)) << name;
    EXPECT_FALSE(game::PopupGarage::instance());
    EXPECT_FALSE(game::PopupStageLevel::instance());
    EXPECT_FALSE(game::UIManager::instance());
    EXPECT_FALSE(game::ShowRoomCameraController::vehiclePos());
    // Events the menu listened to fire into nothing.
    game::DataManager::VehicleDatas->SetChanged(game::DataManager::VehicleDatas->list.back());

    Base::GameStateManager::Main();
    boot->Seconds(2.0f);
    ASSERT_EQ(GameBoot::ActiveScene(), game::kMenuScene);
    EXPECT_EQ(StatusOf(names::kMainMenu), UIAnimStatus::IsShow);
    Press(names::kMenuGarageButton);
    EXPECT_EQ(StatusOf(names::kGaragePopup), UIAnimStatus::IsShow);
    EXPECT_EQ(game::PopupGarage::instance()->vehicleListView->uiList.size(),
              game::DataManager::VehicleDatas->list.size());
    EXPECT_TRUE(ShowroomCar());
}

} // namespace
