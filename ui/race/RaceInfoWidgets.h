#pragma once
// The small read-outs of the race HUD: the player's place, the speed with its
// fill against the top speed, the level progress slider, and a two-digit
// speed text. Speeds in km/h, progress 0..1.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Slider.h"

#include <string>

namespace game {

class UIRankInfo final : public engine::Component {
    ENGINE_COMPONENT(UIRankInfo)
public:
    engine::Ref<engine::Text> rankValue;

    int rank() const { return _rank; }
    /// Shows the place when it changed.
    void SetRank(int value);
    /// "1st", "2nd", "3rd", "4th" ... "998th"; "!?" from 999 on.
    static std::string RankToString(int value, bool toUpper);

    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(rankValue); }

private:
    int _rank = 9;
};

class UISpeedInfo final : public engine::Component {
    ENGINE_COMPONENT(UISpeedInfo)
public:
    engine::Ref<engine::Image> speedImage;
    engine::Ref<engine::Text> speedValue;

    float speed() const { return _speed; }
    /// When changed: the fill is speed / top speed (0 while the top speed is
    /// 0 or less) and the text the whole speed.
    void SetSpeed(float value);
    float speedMax() const { return _speedMax; }
    void SetSpeedMax(float value);

    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    float _speed = 0;
    float _speedMax = 0;
};

class UILevelProcess final : public engine::Component {
    ENGINE_COMPONENT(UILevelProcess)
public:
    /// Taken from this object when unset.
    engine::Ref<engine::Slider> slider;

    float process() const { return _process; }
    void SetProcessValue(float value);
    /// Ends any running slide, then slides to `value` over `timeAnimation` seconds.
    void SetProcess(float value, float timeAnimation);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(slider); }

private:
    float _process = 0;
};

class SpeedMeter final : public engine::Component {
    ENGINE_COMPONENT(SpeedMeter)
public:
    engine::Ref<engine::Text> speedText;

    /// At least two digits ("07").
    void SetTextSpeed(float speed);

    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(speedText); }
};

} // namespace game
