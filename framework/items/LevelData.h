#pragma once
// A level with progress towards the next one: the progress needed grows with
// the level. Every field is part of the saved form.
#include <cstdint>

namespace game {

struct LevelData {
    float _process = 0.0f;
    std::int32_t _level = 1;
    std::int32_t levelMax = 10;
    std::int32_t processBase = 1000;
    std::int32_t processStep = 0;
    float processScale = 1.0f;

    float process() const { return _process; }
    void SetProcess(float value) {
        if (value != _process) _process = value;
    }
    /// The stored level, capped at levelMax.
    std::int32_t level() const { return _level < levelMax ? _level : levelMax; }
    /// Stored as given (not capped).
    void SetLevel(std::int32_t value) { _level = value; }
    /// Progress that completes the current level: processBase + floor(processScale x processStep x level).
    std::int32_t processComplete() const;
    float currentProcessPercent() const { return process() / static_cast<float>(processComplete()); }
    bool isLevelUp() const { return currentProcessPercent() >= 1.0f; }
    bool isLevelMax() const { return false; }
    /// One level per call when the progress is complete; the rest carries over.
    void LevelUp();
};

} // namespace game
