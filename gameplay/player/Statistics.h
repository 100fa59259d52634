#pragma once
// The record every car carries: its identity, its live race measurements and
// an open store of named float values, each id with its own listeners. The car
// controller writes the measurements every frame, track objects add values,
// and the race rules, the racing manager, the HUD and the result screens
// listen by id. Writing a measurement posts it to its id (see each setter).
//
// Units: speed km/h, times seconds, distances metres.
#include "framework/core/EqualCallback.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

/// The well-known value ids.
struct StatisticsId {
    static constexpr int SPEED = 0;
    static constexpr int RACETIME = 1;
    static constexpr int LAP = 2;
    static constexpr int ORDER = 3;
    static constexpr int PATHDISTANCE = 4;
    static constexpr int AIRTIME = 5;
    static constexpr int AIRDISTANCE = 6;
    static constexpr int DRIFFTIME = 7;
    static constexpr int DRIFFDISTANCE = 8;
    static constexpr int NITROTIME = 9;
    static constexpr int BOXCOUNT = 10;
    static constexpr int CHECKPOINT = 11;
    static constexpr int CONTROLID = 12;
    static constexpr int FLYDISTANCE = 13;
    static constexpr int TELEPORTCOUNT = 14;
    static constexpr int NITROAMOUNT = 15;
    static constexpr int NITROSTATE = 16;
    static constexpr int ROUND = 17;
    static constexpr int SHIELD = 18;
    static constexpr int SHIELDAMOUNT = 19;
    static constexpr int SHIELDSTATE = 20;
};

/// A listener of one value id, removable by an equal callback (the same target
/// and method, or a copy of one function object), so a bus can remove and
/// re-register what it added.
using StatisticsListener = Base::Observer::EqualCallback<float>;

/// Shared by its car; views hold it weakly (weak_from_this).
class Statistics : public std::enable_shared_from_this<Statistics> {
public:
    Statistics() = default;
    /// A copy keeps every field and value but no listener: listeners belong
    /// to the record they were registered on.
    Statistics(const Statistics& other);
    Statistics& operator=(const Statistics&) = delete;

    /// A fixed hash of a value name (32-bit FNV-1a), the id of a named value.
    static int NameToId(std::string_view name);

    // ---- value store -----------------------------------------------------------
    /// Adds the value when the id is new; an existing id keeps its value and
    /// logs "<id> had exists". Returns the id.
    int RegisterValue(int id, float defaultValue);
    int RegisterValue(std::string_view name, float defaultValue);
    float GetValue(int id, float defaultValue) const;
    bool HasValue(int id) const { return values.contains(id); }
    /// Stores the value when registered (or registers it with autoRegister),
    /// then notifies the id's listeners in every case.
    void PostValue(int id, float value, bool autoRegister = false);
    /// Registered ids only: adds `delta`, stores and notifies.
    void AddValue(int id, float delta);
    /// Notifies the id's listeners without storing anything.
    void UpdateValue(int id, float value);
    void RegisterListener(int id, StatisticsListener listener);
    void RegisterListener(std::string_view name, StatisticsListener listener);
    /// Removes the last listener equal to `listener` from the id's chain.
    void RemoveListener(int id, const StatisticsListener& listener);
    void ClearListener() { OnValueUpdateAction.clear(); }
    int ListenerCount(int id) const;
    /// A new record with the identity, the race figures and every value; no
    /// listeners, country, hit points, shield or teleport values.
    std::shared_ptr<Statistics> Clone() const;

    // ---- identity (plain fields) -------------------------------------------------
    /// 1 for the player's car, 0 for AI cars.
    int id = 0;
    std::string name;
    std::string countryID;
    /// Above 0: the posted race time counts down from it (seconds).
    float startReveseRaceTime = 0;
    /// Present for listeners of the race clock; never raised here.
    std::function<void(float)> RaceTimeUpdate;
    std::function<void(float)> distanceUpdate;
    /// Nitro tank size (units) and kind (0 normal, 1 soft nitro).
    float nitroMaxTime = 0;
    int nitroType = 0;
    /// The last lap write changed the lap.
    bool islapChanged = false;

    std::map<int, std::vector<StatisticsListener>> OnValueUpdateAction;
    std::map<int, float> values;

    // ---- measurements (each write posts, see the setters) ----------------------
    int hp() const { return hp_; }
    /// Logs "<name> | hp: <value>"; posts nothing.
    void SetHp(int value);
    float speed() const { return speed_; }
    void SetSpeed(float kmh);
    float raceTime() const { return raceTime_; }
    void SetRaceTime(float seconds);
    int lap() const { return lap_; }
    /// Posts only on a change; `islapChanged` tells whether it changed.
    void SetLap(int value);
    int order() const { return order_; }
    void SetOrder(int value);
    float distance() const { return distance_; }
    void SetDistance(float metres);
    float nitroTime() const { return nitroTime_; }
    /// Posts the fill fraction (0 when the tank size is 0 or less) while the
    /// nitro is the normal kind.
    void SetNitroTime(float units);
    float airTime() const { return airTime_; }
    void SetAirTime(float seconds);
    float airDistance() const { return airDistance_; }
    void SetAirDistance(float metres);
    float driffTime() const { return driffTime_; }
    void SetDriffTime(float seconds);
    float driffDistance() const { return driffDistance_; }
    void SetDriffDistance(float metres);
    float shieldAmount() const { return shieldAmount_; }
    void SetShieldAmount(float value);
    float shield() const { return shield_; }
    void SetShield(float fraction);
    /// Reading also posts the count to its listeners.
    int teleportCount();
    void SetTeleportCount(int value);
    int NosAmount() const { return nosAmount_; }
    void SetNosAmount(int value);
    int NoState() const { return noState_; }
    void SetNoState(int value);

private:
    void Notify(int id, float value);

    int hp_ = 0;
    float speed_ = 0;
    float raceTime_ = 0;
    int lap_ = 0;
    int order_ = 0;
    float distance_ = 0;
    float nitroTime_ = 0;
    float airTime_ = 0;
    float shieldAmount_ = 0;
    float shield_ = 0;
    float airDistance_ = 0;
    float driffTime_ = 0;
    float driffDistance_ = 0;
    int teleportCount_ = 3;
    int nosAmount_ = 0;
    int noState_ = 0;
};

} // namespace game
