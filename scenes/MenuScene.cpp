#include "scenes/MenuScene.h"

#include "data/managers/RaceStart.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnim.h"
#include "gameplay/cameras/ShowRoomCameraController.h"
#include "gameplay/cameras/ShowRoomCameraSwitch.h"
#include "scenes/prefabs/GaragePrefabs.h"
#include "scenes/prefabs/LevelPrefabs.h"
#include "scenes/prefabs/MapPickerPrefabs.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/OfferPrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/ShowroomCameraPrefab.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/garage/PopupGarage.h"
#include "ui/garage/PopupVehicle.h"
#include "ui/garage/UIManager.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/popups/PopupSelectNewUnlock.h"

#include <functional>
#include <string>

namespace game {

namespace {

using namespace ui_parts;

/// The menu's canvas: below the start scene's UI root, which keeps the
/// loading screen, toasts and messages over every scene.
engine::GameObject* MenuSceneCanvas() {
    engine::GameObject* canvas = Rect(names::kMenuCanvas, nullptr, {1080, 1920});
    canvas->AddComponent<engine::Canvas>()->sortingOrder = -1;
    return canvas;
}

/// Canvas units from the centre of a 1080 x 1920 canvas: the bottom row of the
/// main menu, and the top-left corner that every panel's back button takes.
constexpr float kBottomRowY = -760.0f;
constexpr float kRowStepX = 330.0f;
constexpr engine::Vector2 kBackCorner{-400.0f, 860.0f};

/// Places `button` at `position` and runs `action` on each press.
void OnPress(engine::Button* button, std::function<void()> action, engine::Vector2 position) {
    button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
    button->onClick.Subscribe(std::move(action)).Release(); // lives with the button
}

/// Shows the main menu unless it is already up.
void ShowMainMenu(const engine::Ref<Base::UIAnim>& mainMenu) {
    if (Base::UIAnim* menu = mainMenu.get(); menu && menu->status() == Base::UIAnimStatus::IsHide) menu->Show();
}

/// The main menu screen: race, garage and vehicle buttons and the showroom's
/// map pickers. It shows when the menu opens, and offers the suggested
/// vehicles each time it has shown.
Base::UIAnim* BuildMainMenu(engine::Transform* canvas) {
    Base::UIAnim* menu = AnimatedPanel(names::kMainMenu, canvas, Base::NavigationType::Screen);
    menu->playAnimAtStart = true;
    menu->onShowCompleted.AddListener([] {
        if (PopupSelectNewUnlock* offer = PopupSelectNewUnlock::instance()) offer->CheckToShow();
    });
    engine::Transform* panel = menu->transform();
    OnPress(ButtonWithLabel(names::kMenuRaceButton, panel, "RACE"), [] { RaceStart::StartRace(); },
            {0.0f, kBottomRowY});
    prefabs::BuildMapPickers(panel);
    return menu;
}

/// The garage screen with its upgrade panel; the wheel and paint tabs turn the
/// showroom camera to the wheels and the decorations, the vehicle tab back to
/// the whole car.
PopupGarage* BuildGarageScreen(engine::Transform* canvas, const engine::Ref<Base::UIAnim>& mainMenu) {
    PopupGarage* garage = prefabs::BuildGarage(canvas);
    engine::Transform* panel = garage->anim->transform();
    prefabs::BuildUpgradePanel(panel);
    const std::pair<engine::Component*, const char*> views[] = {
        {garage->vehicleListView.get(), ShowRoomCameraController::kViewCar},
        {garage->wheelListView.get(), ShowRoomCameraController::kViewLazang},
        {garage->painListView.get(), ShowRoomCameraController::kViewDeco},
    };
    for (const auto& [list, state] : views) list->gameObject()->AddComponent<ShowRoomCameraSwitch>()->stateName = state;
    OnPress(ButtonWithLabel(names::kCustomizationButton, panel, "CUSTOMIZE"),
            [] { PopupVehicleCustomization::ShowClick(); }, {-kBackCorner.x, kBackCorner.y});
    engine::Ref<PopupGarage> self(garage);
    OnPress(
        ButtonWithLabel(names::kGarageBackButton, panel, "BACK"),
        [self, mainMenu] {
            if (PopupGarage* live = self.get()) live->anim->Hide([mainMenu] { ShowMainMenu(mainMenu); });
        },
        kBackCorner);
    return garage;
}

void WireMainMenu(Base::UIAnim& menu, PopupGarage& garage) {
    engine::Ref<Base::UIAnim> self(&menu);
    engine::Ref<PopupGarage> garageRef(&garage);
    OnPress(ButtonWithLabel(names::kMenuGarageButton, menu.transform(), "GARAGE"),
            [self, garageRef] {
                Base::UIAnim* live = self.get();
                if (!live || !garageRef) return;
                live->Hide([garageRef] {
                    PopupGarage* garage = garageRef.get();
                    if (!garage || garage->anim->status() != Base::UIAnimStatus::IsHide) return;
                    garage->anim->Show();
                    PopupGarage::SetTab(0);
                });
            },
            {-kRowStepX, kBottomRowY});
    OnPress(ButtonWithLabel(names::kMenuVehicleButton, menu.transform(), "VEHICLE"),
            [] {
                if (PopupVehicle* popup = UIManager::PopupVehicle()) popup->ShowClick();
            },
            {kRowStepX, kBottomRowY});
}

/// The level list with a back button to the main menu.
void BuildLevelList(engine::Transform* canvas, const engine::Ref<Base::UIAnim>& mainMenu) {
    PopupStageLevel* popup = prefabs::BuildLevelPopup(canvas);
    OnPress(
        ButtonWithLabel(names::kLevelListBackButton, popup->anim->transform(), "BACK"),
        [mainMenu] { PopupStageLevel::Hide([mainMenu] { ShowMainMenu(mainMenu); }); }, kBackCorner);
}

/// The vehicle popups, reached through the menu's screen manager.
void BuildVehiclePopups(engine::GameObject& canvas) {
    auto* manager = canvas.AddComponent<UIManager>();
    PopupVehicle* vehicle = prefabs::BuildVehiclePopup(canvas.transform());
    vehicle->dropdown->AddOptions(std::vector<std::string>{"QUICK", "STAGE LIST"});
    vehicle->dropdown->SetValueWithoutNotify(static_cast<int>(vehicle->gameMode));
    OnPress(
        ButtonWithLabel(names::kVehiclePopupBackButton, vehicle->anim->transform(), "BACK"),
        [] {
            if (PopupVehicle* popup = UIManager::PopupVehicle()) popup->HideClick();
        },
        kBackCorner);
    PopupVehicleCustomization* customization = prefabs::BuildVehicleCustomization(canvas.transform());
    OnPress(
        ButtonWithLabel(names::kCustomizationBackButton, customization->transform(), "BACK"),
        [] { PopupVehicleCustomization::HideClick(); }, kBackCorner);
    manager->popupVehicle = vehicle;
    manager->popupVehicleCustomization = customization;
}

} // namespace

void BuildMenuScene(engine::Scene&) {
    prefabs::BuildShowroomCamera();
    engine::GameObject* canvas = MenuSceneCanvas();
    engine::Transform* root = canvas->transform();
    prefabs::BuildPanArea(root); // first, so every button lies above the drag area
    prefabs::BuildCurrencyLabels(root);
    prefabs::BuildVersionLabel(root);

    Base::UIAnim* mainMenu = BuildMainMenu(root);
    const engine::Ref<Base::UIAnim> mainMenuRef(mainMenu);
    PopupGarage* garage = BuildGarageScreen(root, mainMenuRef);
    WireMainMenu(*mainMenu, *garage);
    BuildLevelList(root, mainMenuRef);
    BuildVehiclePopups(*canvas);

    prefabs::BuildUnlockOffer(root)->isSuggestionOnMax = true;
    prefabs::BuildFirstTimeChoice(root);
    prefabs::BuildRewardPopup(root);
}

} // namespace game
