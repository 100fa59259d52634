/*
 * Small setters that write a value into a label, image or slider if that widget is present. Place
 * and speed are compared with the stored value first, so a repeated report causes no new text. The
 * speed fill depends on call order: it uses the top speed stored at the moment the speed changes.
 */
#include "ui/race/RaceInfoWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"

namespace game {

namespace {

/// Places from this one on read "!?".
constexpr int kUnknownRank = 999;

} // namespace

// ---- UIRankInfo ----------------------------------------------------------------------------

void UIRankInfo::SetRank(int value) {
    if (value == _rank) return;
    _rank = value;
    if (engine::Text* text = rankValue.get()) text->SetText(RankToString(value, false));
}

std::string UIRankInfo::RankToString(int value, bool toUpper) {
    // Comes before the upper-casing, so the unknown mark is the same for both settings of toUpper.
    if (value >= kUnknownRank) return "!?";
    const char* suffix = "th";
    if (value == 1)
        suffix = "st";
    else if (value == 2)
        suffix = "nd";
    else if (value == 3)
        suffix = "rd";
    const std::string text = std::to_string(value) + suffix;
    return toUpper ? engine::TextFormat::ToUpperAscii(text) : text;
}

// ---- UISpeedInfo ------------------------------------------------------------------------------

void UISpeedInfo::SetSpeed(float value) {
    if (value == _speed) return;
    _speed = value;
    // At 90 km/h with a top speed of 180 the fill is 0.5. Until a top speed is set it is 0, and
    // the check keeps that from being a division by zero.
    if (engine::Image* image = speedImage.get()) image->SetFillAmount(_speedMax > 0 ? value / _speedMax : 0.0f);
    if (engine::Text* text = speedValue.get()) text->SetText(engine::TextFormat::Format(value, "#0"));
}

void UISpeedInfo::SetSpeedMax(float value) {
    // Just stores the value without redrawing; the fill takes it up at the next changed speed, so
    // callers set the top speed before the speed.
    if (value != _speedMax) _speedMax = value;
}

void UISpeedInfo::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(speedImage);
    map.Remap(speedValue);
}

// ---- UILevelProcess ------------------------------------------------------------------------------

void UILevelProcess::Awake() {
    // A slider that is already assigned wins over the one on this object.
    if (!slider) slider = GetComponent<engine::Slider>();
}

void UILevelProcess::SetProcessValue(float value) {
    _process = value;
    if (engine::Slider* bar = slider.get()) bar->SetValue(value);
}

void UILevelProcess::SetProcess(float value, float timeAnimation) {
    engine::Slider* bar = slider.get();
    if (!bar) return;
    // Without this, an earlier tween still running would go on moving the same bar against the new
    // one.
    engine::Tweens::Complete(bar);
    engine::TweenValue(*bar, value, timeAnimation);
}

// ---- SpeedMeter ------------------------------------------------------------------------------------

void SpeedMeter::SetTextSpeed(float speed) {
    if (engine::Text* text = speedText.get()) text->SetText(engine::TextFormat::Format(speed, "00"));
}

} // namespace game
