#pragma once
// One level target: a measured value judged against star thresholds listed
// best first. A reversed target (race order, time) is better the lower its
// value; a threshold counts as reached when the value is at or beyond it.
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"

#include <cstdint>
#include <vector>

namespace game {

enum class LevelTargetType : std::int32_t {
    CompleteTrack = 0,
    RaceOrder = 1,
    Time = 2,
    Destroy = 3,
    Fly = 4,
    Distance = 5
};

class LevelTarget {
public:
    using TargetProcessUpdate = engine::Event<LevelTarget&>;

    /// Never makes the level fail when true.
    bool optional = true;
    /// Thresholds in mission order (best first) and the stars of each.
    std::vector<float> values;
    std::vector<int> stars;
    /// Index of the best threshold reached; -1 for none.
    int currentTarget = -1;
    /// For the lap target: lap changes ask for a result.
    bool isSummary = false;
    bool isInit = false;

    LevelTargetType target() const { return target_; }
    /// Also makes race order and time targets reversed.
    void SetTarget(LevelTargetType type);
    bool isUpdateRevese() const { return isUpdateRevese_; }
    void SetUpdateRevese(bool reversed) { isUpdateRevese_ = reversed; }
    float curentValue() const { return curentValue_; }
    void SetCurentValue(float value) { curentValue_ = value; }

    /// A reversed target starts at its last threshold, a normal one at none.
    void Init();
    /// Re-judges the latest value.
    void UpdateTarget();
    void UpdateTarget(float value);
    /// Optional, or a threshold is reached.
    bool IsPass();
    /// The first (best) threshold is met.
    bool IsCompleted();
    /// Stars of the reached threshold, 0 for none.
    int GetStar() const;
    void SetCompleted(bool isOptional) { optional = isOptional; }

    /// Nothing raises it; listeners stop with their subscription.
    [[nodiscard]] engine::Subscription SubscribeTargetUpdate(TargetProcessUpdate::Handler handler) {
        return OnTargetUpdate.Subscribe(std::move(handler));
    }

private:
    bool Reaches(float value, float threshold) const {
        return isUpdateRevese_ ? value <= threshold : value >= threshold;
    }

    LevelTargetType target_ = LevelTargetType::CompleteTrack;
    bool isUpdateRevese_ = false;
    float curentValue_ = 0;
    TargetProcessUpdate OnTargetUpdate;
};

} // namespace game
