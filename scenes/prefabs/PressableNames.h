#pragma once
// Object names of everything a player presses or reads in the game's scenes.
// The builders name their objects with these, and the tests and the runner
// find them by the same names, so a renamed object breaks the build instead
// of a lookup. Names are unique within their scene.
#include "gameplay/race/CarNames.h"

#include <string>

namespace game::names {

// The race HUD.
inline constexpr const char* kHudCanvas = "HudCanvas";
inline constexpr const char* kHudLevelName = "HudLevelName";
inline constexpr const char* kHudLevelDescription = "HudLevelDescription";
/// The level progress slider.
inline constexpr const char* kHudProcess = "HudProcess";
inline constexpr const char* kHudRank = "HudRank";
inline constexpr const char* kHudSpeed = "HudSpeed";
inline constexpr const char* kHudSpeedFill = "HudSpeedFill";
inline constexpr const char* kHudHideToggle = "HudHideToggle";
/// The countdown's signs, one active at a time.
inline constexpr const char* kHudCountdown3 = "HudCountdown3";
inline constexpr const char* kHudCountdown2 = "HudCountdown2";
inline constexpr const char* kHudCountdown1 = "HudCountdown1";
inline constexpr const char* kHudGo = "HudGo";
inline constexpr const char* kHudDashboard = "HudDashboard";
inline constexpr const char* kHudDashboardSpeed = "HudDashboardSpeed";
inline constexpr const char* kHudDashboardUnit = "HudDashboardUnit";
inline constexpr const char* kHudRepairButton = "HudRepairButton";
inline constexpr const char* kHudSkipIntroButton = "HudSkipIntroButton";
inline constexpr const char* kHudTeleportButton = "HudTeleportButton";
inline constexpr const char* kHudTeleportCount = "HudTeleportCount";
inline constexpr const char* kHudGarageButton = "HudGarageButton";
inline constexpr const char* kHudLapCount = "HudLapCount";
/// The sliding announcement ("LAP 2").
inline constexpr const char* kHudToast = "HudToast";
inline constexpr const char* kHudNitroBar = "HudNitroBar";
inline constexpr const char* kHudShieldBar = "HudShieldBar";

// The driving controls and their settings.
// The layouts' roots, switched by the controller type.
inline constexpr const char* kTouchLayout = "TouchLayout";
inline constexpr const char* kWheelLayout = "WheelLayout";
inline constexpr const char* kGyroLayout = "GyroLayout";
// The pedals a finger holds (UiQuery::Down/Up), per layout.
inline constexpr const char* kTouchLeft = "ButtonTouchLeft";
inline constexpr const char* kTouchRight = "ButtonTouchRight";
inline constexpr const char* kTouchGas = "ButtonTouchGas";
inline constexpr const char* kTouchBrake = "ButtonTouchBrake";
/// Dragged sideways to steer.
inline constexpr const char* kSteeringWheel = "SteeringWheel";
inline constexpr const char* kWheelGas = "ButtonWheelGas";
inline constexpr const char* kWheelBrake = "ButtonWheelBrake";
inline constexpr const char* kGyroGas = "ButtonGyroGas";
inline constexpr const char* kGyroBrake = "ButtonGyroBrake";
// The boost buttons every layout shares: held, they boost; clicked with an empty stock, they offer a video.
inline constexpr const char* kButtonNitro = "ButtonNitro";
inline constexpr const char* kNitroCount = "NitroCount";
inline constexpr const char* kNitroGetByAds = "NitroGetByAds";
inline constexpr const char* kNitroGetByAdsText = "NitroGetByAdsText";
inline constexpr const char* kButtonShield = "ButtonShield";
inline constexpr const char* kShieldCount = "ShieldCount";
inline constexpr const char* kShieldGetByAds = "ShieldGetByAds";
inline constexpr const char* kShieldGetByAdsText = "ShieldGetByAdsText";
// The control settings: one toggle per controller type with its slider (the
// toggle's name is the preference key of the slider), and the driving feel.
inline constexpr const char* kToggleTouch = "ToggleTouch";
inline constexpr const char* kToggleWheel = "ToggleWheel";
inline constexpr const char* kToggleGyro = "ToggleGyro";
inline constexpr const char* kSliderTouch = "SliderTouch";
inline constexpr const char* kSliderWheel = "SliderWheel";
inline constexpr const char* kSliderGyro = "SliderGyro";
inline constexpr const char* kSliderButtonGravity = "SliderButtonGravity";
inline constexpr const char* kButtonGravityValue = "ButtonGravityValue";
inline constexpr const char* kSliderLinearVerlocity = "SliderLinearVerlocity";
inline constexpr const char* kLinearVerlocityValue = "LinearVerlocityValue";
inline constexpr const char* kSliderAngularVerlocity = "SliderAngularVerlocity";
inline constexpr const char* kAngularVerlocityValue = "AngularVerlocityValue";
inline constexpr const char* kSliderDriveHelper = "SliderDriveHelper";
inline constexpr const char* kDriveHelperValue = "DriveHelperValue";
/// The on-screen button sensitivity (0..1), stored nowhere.
inline constexpr const char* kSliderButtonSensitivity = "SliderButtonSensitivity";

// The race order and the car's name card.
inline constexpr const char* kRaceOrder = "RaceOrder";
/// The row template; its copies are the rows, in the list's `items`.
inline constexpr const char* kRaceOrderRow = "RaceOrderRow";
inline constexpr const char* kRaceOrderPlace = "RaceOrderPlace";
inline constexpr const char* kRaceOrderName = "RaceOrderName";
/// On every car.
inline constexpr const char* kNameCard = "NameCard";
inline constexpr const char* kNameCardName = "NameCardName";
inline constexpr const char* kNameCardRank = "NameCardRank";
inline constexpr const char* kNameCardMultiRank = "NameCardMultiRank";
inline constexpr const char* kCarOrder = "CarOrder";
inline constexpr const char* kCarOrderText = "CarOrderText";
inline constexpr const char* kFakePlayerOrder = "FakePlayerOrder";

// The map pickers of the showroom.
inline constexpr const char* kFreeModeButton = "FreeModeButton";
inline constexpr const char* kCareerModeButton = "CareerModeButton";
inline constexpr const char* kMapSelector = "MapSelector";
inline constexpr const char* kMapModeLabel = "MapModeLabel";
/// The entry template; a filled entry is named after its map's id.
inline constexpr const char* kMapItem = "MapItem";

// The end-of-race screens.
inline constexpr const char* kEndGamePanel = "UIEndGame";
inline constexpr const char* kRevivePanel = "UIRevice";
inline constexpr const char* kReviveNoThanks = "ReviveNoThanks";
inline constexpr const char* kReviveFree = "ReviveFree";
inline constexpr const char* kReviveByAds = "ReviveByAds";
inline constexpr const char* kReviveByHardCurrency = "ReviveByHardCurrency";
inline constexpr const char* kReviveNumber = "ReviveCountDownNumber";
inline constexpr const char* kReviveCircle = "ReviveCountDownCircle";
inline constexpr const char* kRewardPanel = "UIReward";
inline constexpr const char* kRewardClaimByAd = "RewardClaimByAd";
inline constexpr const char* kRewardAddByAd = "RewardAddProcessByAd";
inline constexpr const char* kRewardNoThanks = "RewardNoThanks";
inline constexpr const char* kRewardSelect = "RewardSelect";
inline constexpr const char* kRewardPercent = "RewardPercent";
inline constexpr const char* kResultPanel = "UIResult";
inline constexpr const char* kResultRestart = "ResultRestart";
inline constexpr const char* kResultNext = "ResultNext";
inline constexpr const char* kResultScaleByAds = "ResultScaleRewardByAds";
inline constexpr const char* kResultScaleFTUE = "ResultScaleRewardFTUE";
inline constexpr const char* kResultNoScale = "ResultNoScale";
inline constexpr const char* kResultLevelReward = "ResultLevelReward";
inline constexpr const char* kResultBonus = "ResultBonusReward";
inline constexpr const char* kResultTotal = "ResultTotalReward";
inline constexpr const char* kResultStatistics = "ResultStatistics";

// The race scene.
inline constexpr const char* kControlSettingsCanvas = "ControlSettingsCanvas";
inline constexpr const char* kMiniMap = "MiniMap";
/// Looks down on the mini map and draws it.
inline constexpr const char* kMiniMapCamera = "MiniMapCamera";
/// The cars: the player's, and the bots numbered from 1 in the order they spawn.
inline constexpr const char* kPlayerCar = kPlayerCarName;
inline std::string BotCar(int number) { return BotCarName(number); }

// The menu scene.
inline constexpr const char* kMenuCanvas = "MenuCanvas";
/// The main menu screen, shown when the menu opens.
inline constexpr const char* kMainMenu = "MainMenu";
/// Starts a race: the level list in the stage-list flow, else the current level at once.
inline constexpr const char* kMenuRaceButton = "ButtonRace";
inline constexpr const char* kMenuGarageButton = "ButtonGarage";
/// Opens the vehicle popup (picture, upgrades, play).
inline constexpr const char* kMenuVehicleButton = "ButtonVehicle";
/// Each closes its panel and brings the main menu back.
inline constexpr const char* kGarageBackButton = "ButtonGarageBack";
inline constexpr const char* kLevelListBackButton = "ButtonLevelListBack";
inline constexpr const char* kVehiclePopupBackButton = "ButtonVehicleBack";
/// Opens and closes the customisation popup.
inline constexpr const char* kCustomizationButton = "ButtonCustomization";
inline constexpr const char* kCustomizationBackButton = "ButtonCustomizationBack";
// The menu's panels, by their object names.
inline constexpr const char* kLevelPopup = "PopupStageLevel";
inline constexpr const char* kGaragePopup = "PopupGarage";
inline constexpr const char* kVehiclePopup = "PopupVehicle";
inline constexpr const char* kCustomizationPopup = "PopupVehicleCustomization";
inline constexpr const char* kUnlockOffer = "PopupSelectNewUnlock";
inline constexpr const char* kFirstTimeChoice = "PopupSelectFTUE";
inline constexpr const char* kRewardPopup = "PopupReward";
/// The level list's mode tabs; a level card is named after its level.
inline constexpr const char* kAllModesTab = "allToggle";
inline constexpr const char* kPvpTab = "pvpToggle";
inline constexpr const char* kTimeTab = "timeToggle";
inline constexpr const char* kTrialTab = "trialToggle";
inline constexpr const char* kJumpTab = "jumpToggle";
inline constexpr const char* kDestroyTab = "destroyToggle";
/// The garage's tabs and lists; a card is named after its item.
inline constexpr const char* kVehicleTab = "vehicleToggle";
inline constexpr const char* kWheelTab = "wheelToggle";
inline constexpr const char* kPaintTab = "paintToggle";
inline constexpr const char* kVehicleList = "UIVehicleListView";
inline constexpr const char* kWheelList = "UIWheelListView";
inline constexpr const char* kPaintList = "UIPaintListView";
/// A list's action buttons (under its list's name: "UIWheelListView/buttonBuySoft").
inline constexpr const char* kListPlay = "buttonPlay";
inline constexpr const char* kListSelect = "buttonSelect";
inline constexpr const char* kListBuySoft = "buttonBuySoft";
inline constexpr const char* kListBuyAds = "buttonBuyAds";
inline constexpr const char* kListLock = "buttonLock";
/// The balances.
inline constexpr const char* kSoftLabel = "softLabel";
inline constexpr const char* kHardLabel = "hardLabel";
inline constexpr const char* kVersionLabel = "VersionInfo";

} // namespace game::names
