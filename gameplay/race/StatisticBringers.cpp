/*
 * Feeds HUD texts from the statistics of the player's car. The three player widgets work alike:
 * OnEnable draws a starting value and registers OnValueUpdate for one statistic, each reported
 * value is formatted and put in the text, and OnDisable unregisters. CarOrderText stands apart, as
 * its number is pushed in through UpdateText while a constraint turns it to the camera.
 */
#include "gameplay/race/StatisticBringers.h"

#include "engine/camera/Camera.h"
#include "engine/camera/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/widgets/Graphic.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/ModeData.h"

#include <cmath>

namespace game {

namespace {

void Show(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* widget = text.get()) widget->SetText(std::move(value));
}

} // namespace

// ---- PlayerStatisticsBringer ---------------------------------------------------------

void PlayerStatisticsBringer::OnEnable() {
    // Draws zero first, so the text doesn't keep its old content until the statistic next reports
    // a value.
    OnValueUpdate(0);
    Player::RegisterValueUpdateListener(static_cast<int>(valueId),
                                        StatisticsListener(this, &PlayerStatisticsBringer::OnValueUpdate));
}

void PlayerStatisticsBringer::OnDisable() {
    // No handle is kept from registration: the listener is rebuilt from the same object and
    // method. The id must also be the one used in OnEnable, so valueId has to stay unchanged while
    // the component is enabled.
    Player::RemoveValueUpdateListener(static_cast<int>(valueId),
                                      StatisticsListener(this, &PlayerStatisticsBringer::OnValueUpdate));
}

void PlayerStatisticsBringer::OnValueUpdate(float value) {
    if (isTimeValue) {
        timeSpan = value;
        // The time span's components, counted in whole milliseconds.
        const long long totalMs = std::llround(static_cast<double>(value) * 1000.0);
        // Example: 83.456 s gives 83456 ms, so 1 minute, 23 seconds and 456 milliseconds. Rounding
        // once, before the split, keeps the parts consistent: 59.9996 s becomes 60000 ms and shows
        // as 1, 0, 0 rather than 59 seconds with 1000 milliseconds.
        const long long minutes = (totalMs / 60000) % 60;
        const long long seconds = (totalMs / 1000) % 60;
        const long long milliseconds = totalMs % 1000;
        cache = engine::TextFormat::Composite(format, {minutes, seconds, milliseconds});
    } else {
        cache = engine::TextFormat::Format(value, format);
    }
    Show(textValue, cache);
}

// ---- PlayerDistanceBringer -------------------------------------------------------------

void PlayerDistanceBringer::OnEnable() {
    const ModeData* mode = GameplayController::modeData();
    target = 0;
    // The main target is the second entry of the list, hence the size check. With no mode, fewer
    // than two targets or no thresholds, the target stays 0 and the text ends in "/0".
    if (mode && mode->targets.size() >= 2 && !mode->targets[1]->values.empty())
        target = mode->targets[1]->values.front();
    OnValueUpdate(0);
    Player::RegisterValueUpdateListener(StatisticsId::PATHDISTANCE,
                                        StatisticsListener(this, &PlayerDistanceBringer::OnValueUpdate));
}

void PlayerDistanceBringer::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::PATHDISTANCE,
                                      StatisticsListener(this, &PlayerDistanceBringer::OnValueUpdate));
}

void PlayerDistanceBringer::OnValueUpdate(float value) {
    Show(textValue, engine::TextFormat::Format(value, "0") + "/" + engine::TextFormat::ToString(target));
}

// ---- PlayerOrderBringer -------------------------------------------------------------------

std::string PlayerOrderBringer::PlaceText(int order) {
    // The order counts from 0, so 0 gives "1st" and 3 gives "4th", while -1 gives place 0 and an
    // empty text.
    const int place = order + 1;
    if (place < 1) return "";
    switch (place) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(place) + "th";
    }
}

void PlayerOrderBringer::OnEnable() {
    // Order 0 is the leader, so the text reads "1st" until an order is reported.
    OnValueUpdate(0);
    Player::RegisterValueUpdateListener(StatisticsId::ORDER,
                                        StatisticsListener(this, &PlayerOrderBringer::OnValueUpdate));
}

void PlayerOrderBringer::OnDisable() {
    Player::RemoveValueUpdateListener(StatisticsId::ORDER,
                                      StatisticsListener(this, &PlayerOrderBringer::OnValueUpdate));
}

void PlayerOrderBringer::OnValueUpdate(float value) {
    cache = PlaceText(static_cast<int>(value));
    Show(textValue, cache);
}

// ---- CarOrderText ------------------------------------------------------------------------------

void CarOrderText::Start() {
    engine::LookAtConstraint* constraint = lookAt.get();
    engine::Camera* camera = engine::Camera::main();
    if (!constraint || !camera) return;
    constraint->AddSource({camera->transform(), 1.0f});
    constraint->constraintActive = true;
}

void CarOrderText::UpdateText(int order) { Show(text, std::to_string(order)); }

} // namespace game
