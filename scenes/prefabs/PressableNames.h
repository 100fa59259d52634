#pragma once
// Object names of everything a player presses or reads in the game's scenes.
// The builders name their objects with these, and the tests and the runner
// find them by the same names, so a renamed object breaks the build instead
// of a lookup. Names are unique within their scene.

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

} // namespace game::names
