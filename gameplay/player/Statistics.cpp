#include "gameplay/player/Statistics.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

Statistics::Statistics(const Statistics& other)
    : std::enable_shared_from_this<Statistics>(),
      id(other.id),
      name(other.name),
      countryID(other.countryID),
      startReveseRaceTime(other.startReveseRaceTime),
      nitroMaxTime(other.nitroMaxTime),
      nitroType(other.nitroType),
      islapChanged(other.islapChanged),
      values(other.values),
      hp_(other.hp_),
      speed_(other.speed_),
      raceTime_(other.raceTime_),
      lap_(other.lap_),
      order_(other.order_),
      distance_(other.distance_),
      nitroTime_(other.nitroTime_),
      airTime_(other.airTime_),
      shieldAmount_(other.shieldAmount_),
      shield_(other.shield_),
      airDistance_(other.airDistance_),
      driffTime_(other.driffTime_),
      driffDistance_(other.driffDistance_),
      teleportCount_(other.teleportCount_),
      nosAmount_(other.nosAmount_),
      noState_(other.noState_) {}

int Statistics::NameToId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int Statistics::RegisterValue(int valueId, float defaultValue) {
    if (values.contains(valueId)) {
        engine::Log::Warning(fmt::format("{} had exists", valueId));
        return valueId;
    }
    values[valueId] = defaultValue;
    return valueId;
}

int Statistics::RegisterValue(std::string_view valueName, float defaultValue) {
    return RegisterValue(NameToId(valueName), defaultValue);
}

float Statistics::GetValue(int valueId, float defaultValue) const {
    auto it = values.find(valueId);
    return it == values.end() ? defaultValue : it->second;
}

void Statistics::PostValue(int valueId, float value, bool autoRegister) {
    if (values.contains(valueId) || autoRegister) values[valueId] = value;
    Notify(valueId, value);
}

void Statistics::AddValue(int valueId, float delta) {
    auto it = values.find(valueId);
    if (it == values.end()) return;
    it->second += delta;
    Notify(valueId, it->second);
}

void Statistics::UpdateValue(int valueId, float value) { Notify(valueId, value); }

void Statistics::RegisterListener(int valueId, StatisticsListener listener) {
    OnValueUpdateAction[valueId].push_back(std::move(listener));
}

void Statistics::RegisterListener(std::string_view valueName, StatisticsListener listener) {
    RegisterListener(NameToId(valueName), std::move(listener));
}

void Statistics::RemoveListener(int valueId, const StatisticsListener& listener) {
    auto it = OnValueUpdateAction.find(valueId);
    if (it == OnValueUpdateAction.end()) return;
    auto& chain = it->second;
    auto last = std::find(chain.rbegin(), chain.rend(), listener);
    if (last != chain.rend()) chain.erase(std::next(last).base());
}

int Statistics::ListenerCount(int valueId) const {
    auto it = OnValueUpdateAction.find(valueId);
    return it == OnValueUpdateAction.end() ? 0 : static_cast<int>(it->second.size());
}

void Statistics::Notify(int valueId, float value) {
    auto it = OnValueUpdateAction.find(valueId);
    if (it == OnValueUpdateAction.end()) return;
    std::erase_if(it->second, [](const StatisticsListener& l) { return l.expired(); });
    // A snapshot: a listener may add or remove listeners while it runs.
    const std::vector<StatisticsListener> snapshot = it->second;
    for (const auto& listener : snapshot) listener(value);
}

std::shared_ptr<Statistics> Statistics::Clone() const {
    auto copy = std::make_shared<Statistics>();
    copy->id = id;
    copy->name = name;
    copy->speed_ = speed_;
    copy->raceTime_ = raceTime_;
    copy->lap_ = lap_;
    copy->order_ = order_;
    copy->distance_ = distance_;
    copy->nitroTime_ = nitroTime_;
    copy->airTime_ = airTime_;
    copy->airDistance_ = airDistance_;
    copy->driffTime_ = driffTime_;
    copy->driffDistance_ = driffDistance_;
    copy->values = values;
    return copy;
}

void Statistics::SetHp(int value) {
    hp_ = value;
    engine::Log::Info(fmt::format("{} | hp: {}", name, value));
}

void Statistics::SetSpeed(float kmh) {
    speed_ = kmh;
    PostValue(StatisticsId::SPEED, kmh, true);
}

void Statistics::SetRaceTime(float seconds) {
    raceTime_ = seconds;
    const float posted = startReveseRaceTime > 0 ? std::max(startReveseRaceTime - seconds, 0.0f) : seconds;
    PostValue(StatisticsId::RACETIME, posted);
}

void Statistics::SetLap(int value) {
    islapChanged = value != lap_;
    if (!islapChanged) return;
    lap_ = value;
    PostValue(StatisticsId::LAP, static_cast<float>(value));
}

void Statistics::SetOrder(int value) {
    if (value == order_) return;
    order_ = value;
    PostValue(StatisticsId::ORDER, static_cast<float>(value));
}

void Statistics::SetDistance(float metres) {
    distance_ = metres;
    PostValue(StatisticsId::PATHDISTANCE, metres);
}

void Statistics::SetNitroTime(float units) {
    nitroTime_ = units;
    if (nitroType != 0) return;
    PostValue(StatisticsId::NITROTIME, nitroMaxTime > 0 ? units / nitroMaxTime : 0.0f, true);
}

void Statistics::SetAirTime(float seconds) {
    airTime_ = seconds;
    PostValue(StatisticsId::AIRTIME, seconds);
}

void Statistics::SetAirDistance(float metres) {
    airDistance_ = metres;
    PostValue(StatisticsId::AIRDISTANCE, metres);
}

void Statistics::SetDriffTime(float seconds) {
    driffTime_ = seconds;
    PostValue(StatisticsId::DRIFFTIME, seconds);
}

void Statistics::SetDriffDistance(float metres) {
    driffDistance_ = metres;
    PostValue(StatisticsId::DRIFFDISTANCE, metres);
}

void Statistics::SetShieldAmount(float value) {
    shieldAmount_ = value;
    PostValue(StatisticsId::SHIELDAMOUNT, value);
}

void Statistics::SetShield(float fraction) {
    shield_ = fraction;
    PostValue(StatisticsId::SHIELD, fraction);
}

int Statistics::teleportCount() {
    PostValue(StatisticsId::TELEPORTCOUNT, static_cast<float>(teleportCount_));
    return teleportCount_;
}

void Statistics::SetTeleportCount(int value) {
    teleportCount_ = value;
    PostValue(StatisticsId::TELEPORTCOUNT, static_cast<float>(value));
}

void Statistics::SetNosAmount(int value) {
    if (value == nosAmount_) return;
    nosAmount_ = value;
    PostValue(StatisticsId::NITROAMOUNT, static_cast<float>(value));
}

void Statistics::SetNoState(int value) {
    if (value == noState_) return;
    noState_ = value;
    PostValue(StatisticsId::NITROSTATE, static_cast<float>(value));
}

} // namespace game
