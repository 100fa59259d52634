#pragma once
// Game statistics: level counters, the state and quit analytics events with
// the progress parameters, play time counted in slices between events, and the
// live race figures and player cards of the current race.
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "services/analytics/EventValue.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameStatsBase : public engine::Component {
public:
    using FloatDelegate = engine::Event<float>;
    using IntDelegate = engine::Event<int>;

    static inline FloatDelegate OnProcessChanged;
    static inline IntDelegate OnRankChanged;

    /// Race progress shown by the display.
    static float Process() { return process_; }
    static void SetProcess(float value);
    static int Rank() { return rank_; }
    static void SetRank(int value);

    /// The progress parameters, or nothing without profile, stages, current
    /// level or vehicles. Adds the whole seconds since the last build to the
    /// profile's play time and starts a new slice.
    static std::optional<Base::EventParameters> paramBase();
    void LogEvent(const std::string& eventName, const std::optional<Base::EventParameters>& parameters);

    /// Subscribes to the game-state manager's changes.
    void Awake() override;
    /// A game-state change, by state names ("Play", "Complete", "GameOver", ...).
    void OnGameStateChanged(const std::string& current, const std::string& last);
    void OnApplicationQuit() override;

    /// Back to a fresh run (tests).
    static void ResetForTests();

private:
    /// Monotonic seconds at the start of the current play-time slice.
    static double OpenTime();
    static inline std::optional<double> openTime_;
    /// Name of the state entered last.
    static inline std::string currentState_;
    static inline float process_ = 0;
    static inline int rank_ = 0;
    engine::Subscription stateSubscription_;
};

/// An opponent or player card of the race (defined with the opponent profiles).
struct FakePlayerBase;

/// The cards ordered by `order`, ascending; equal orders keep their list order.
template <typename Card>
std::vector<Card> SortCardsByOrder(std::vector<Card> cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    return cards;
}

/// The statistics component of the gameplay scene, with the live race figures.
class GameStats : public GameStatsBase {
    ENGINE_COMPONENT(GameStats)

public:
    static inline engine::Ref<GameStats> instance;
    static inline FloatDelegate OnSpeedChanged;
    static inline FloatDelegate OnSpeedMaxChanged;
    static inline FloatDelegate OnNitroChanged;
    /// Cards of the cars in the current race; they outlive the component.
    static inline std::vector<std::shared_ptr<FakePlayerBase>> playerList;

    void Awake() override;

    /// Speed in km/h.
    static float Speed() { return speed_; }
    static void SetSpeed(float value);
    /// Highest speed of the race in km/h.
    static float SpeedMax() { return speedMax_; }
    static void SetSpeedMax(float value);
    static float Nitro() { return nitro_; }
    static void SetNitro(float value);
    static std::vector<std::shared_ptr<FakePlayerBase>>& PlayerList() { return playerList; }
    template <typename Card = FakePlayerBase>
    static std::vector<std::shared_ptr<Card>> PlayerSortByOrder() {
        return SortCardsByOrder(std::vector<std::shared_ptr<Card>>(playerList.begin(), playerList.end()));
    }

    static void ResetForTests();

private:
    static void SetFigure(float& figure, float value, const FloatDelegate& changed);
    static inline float speed_ = 0;
    static inline float speedMax_ = 0;
    static inline float nitro_ = 0;
};

} // namespace game
