/*
 * Two HUD counters that follow the player's statistic listeners while enabled. On enabling, each
 * first paints itself from the mode or car that exists at that moment and then registers, so its
 * text does not have to wait for the first report. The lap counter also follows mode changes,
 * which replace its total and set the display back to lap one.
 */
#include "ui/race/RaceCounters.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"
#include "ui/race/UIPerfectToast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

// ---- UILapCount ----------------------------------------------------------------------------

void UILapCount::OnEnable() {
    if (ModeData* mode = GameplayController::modeData()) OnModeDataChanged(*mode);
    Player::RegisterValueUpdateListener(StatisticsId::LAP, StatisticsListener(this, &UILapCount::OnLapUpdate));
    modeSubscription_ = GameplayController::OnModeDataChanged.Subscribe(this, &UILapCount::OnModeDataChanged);
}

void UILapCount::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::LAP, StatisticsListener(this, &UILapCount::OnLapUpdate));
    modeSubscription_.Reset();
}

void UILapCount::OnModeDataChanged(ModeData& mode) {
    totalLap = mode.lap;
    // The new total must be stored before this call, because OnLapUpdate compares with it and
    // prints it; a three-lap mode then shows "1/3".
    OnLapUpdate(0);
}

void UILapCount::OnLapUpdate(float value) {
    // A car not yet on its path reports lap -1: it is on its first lap.
    const int lap = std::max(0, static_cast<int>(std::floor(value))) + 1;
    // Crossing the finish of a three-lap race reports 3 laps done, which makes lap 4; leaving here
    // keeps "3/3" on screen and announces nothing.
    if (lap > totalLap) return;
    if (engine::Text* text = textValue.get()) text->SetText(std::to_string(lap) + "/" + std::to_string(totalLap));
    // The announcements hang on the controller's pvpLap, not on totalLap, so the text above is
    // updated even where no toast appears.
    if (GameplayController::pvpLap < 2) return;
    // Tested before the general case so that lap 2 of 2 reads "FINAL LAP" and not "LAP 2".
    if (lap == totalLap)
        UIPerfectToast::Set("FINAL LAP", kAnnounceSeconds);
    else if (lap >= 2)
        UIPerfectToast::Set("LAP " + std::to_string(lap), kAnnounceSeconds);
}

// ---- UITeleportCount ----------------------------------------------------------------------------

void UITeleportCount::OnEnable() {
    if (PlayerControllerBase* car = GameplayController::PlayerController()) {
        OnTeleportUpdate(static_cast<float>(car->statistics->teleportCount()));
    }
    Player::RegisterValueUpdateListener(StatisticsId::TELEPORTCOUNT,
                                        StatisticsListener(this, &UITeleportCount::OnTeleportUpdate));
}

void UITeleportCount::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::TELEPORTCOUNT,
                                      StatisticsListener(this, &UITeleportCount::OnTeleportUpdate));
}

void UITeleportCount::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(textValue);
    map.Remap(button);
}

void UITeleportCount::OnTeleportUpdate(float value) {
    const std::string count = engine::TextFormat::ToString(value);
    engine::Log::Info(count);
    if (engine::Text* text = textValue.get()) {
        // At 0 the text disappears with its whole object, while the button below is only made
        // unusable.
        text->gameObject()->SetActive(value > 0);
        text->SetText("x" + count);
    }
    if (engine::Button* usable = button.get()) usable->SetInteractable(value != 0);
}

} // namespace game
