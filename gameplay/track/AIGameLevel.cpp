/*
 * Turns a player's level point into a list of bot strength classes, each with a booster rate and a
 * scale value worked out from shared limits. One process-wide reference, set in Awake, names the
 * component in use. Without it the scalar getters read a default-built object, setters do nothing
 * and the list comes back empty, so callers need no check of their own.
 */
#include "gameplay/track/AIGameLevel.h"

#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

engine::Ref<AIGameLevel>& Instance() {
    static engine::Ref<AIGameLevel> current;
    // The static initialiser runs once, on first use, so the callback that drops the reference is
    // registered a single time.
    static const bool registered = [] {
        engine::ProcessState::Register("game::AIGameLevel", [] { current.reset(); });
        return true;
    }();
    (void)registered;
    return current;
}

const AIGameLevel& Defaults() {
    static const AIGameLevel defaults;
    return defaults;
}

const AIGameLevel& Current() { return Instance() ? *Instance() : Defaults(); }

AILevelData MakeLevel(float pointRate, AILevelType type) {
    AILevelData level;
    level.pointRate = pointRate;
    level.type = type;
    return level;
}

/// Strongest classes a race may hold: nearest whole number of p / the high
/// class's rate (halves to even), at least 1 and at most 2; 2 for a rate of 0 or less.
int HighSlots(float p, float highRate) {
    // At a rate of 0.8, a point of 1.0 gives 1.25 and one slot, 1.6 gives two, and 2.4 rounds to 3
    // and is cut to two.
    const int r = highRate > 0 ? static_cast<int>(std::nearbyint(p / highRate)) : 2;
    return std::clamp(r, 1, 2);
}

} // namespace

AIGameLevel::AIGameLevel()
    : levelHigh(MakeLevel(0.8f, AILevelType::HIGH)),
      levelMedium(MakeLevel(0.5f, AILevelType::MEDIUM)),
      levelLow(MakeLevel(0.2f, AILevelType::LOW)) {}

void AIGameLevel::Awake() {
    Instance() = this;
    // Only an object without a parent is marked to outlive the scene here.
    if (!gameObject()->parentObject()) engine::DontDestroyOnLoad(gameObject());
}

AIGameLevel* AIGameLevel::instance() { return Instance().get(); }

float AIGameLevel::scaleUp() { return Current()._scaleUp; }
float AIGameLevel::scaleDown() { return Current()._scaleDown; }
float AIGameLevel::levelPointMin() { return Current()._levelPointMin; }
float AIGameLevel::levelPointMax() { return Current()._levelPointMax; }
void AIGameLevel::SetScaleUp(float value) {
    if (Instance()) Instance()->_scaleUp = value;
}
void AIGameLevel::SetScaleDown(float value) {
    if (Instance()) Instance()->_scaleDown = value;
}
void AIGameLevel::SetLevelPointMin(float value) {
    if (Instance()) Instance()->_levelPointMin = value;
}
void AIGameLevel::SetLevelPointMax(float value) {
    if (Instance()) Instance()->_levelPointMax = value;
}

std::vector<AILevelData> AIGameLevel::GetAIList(float p, int take) {
    std::vector<AILevelData> list;
    AIGameLevel* level = instance();
    if (!level) return list;
    const int highSlots = HighSlots(p, level->levelHigh.pointRate);
    int highs = 0, mediums = 0;
    // With the default rates, p = 1.0 and take = 5 there is one high slot, then mediums are added
    // while fewer than 2.5, which makes three, and one low fills the rest. A take of 0 or less
    // gives an empty list.
    while (static_cast<int>(list.size()) < take) {
        const AILevelData* source = &level->levelLow;
        if (p >= level->levelHigh.pointRate && highs < highSlots) {
            source = &level->levelHigh;
            ++highs;
        } else if (p >= level->levelMedium.pointRate && mediums < take * 0.5f) {
            source = &level->levelMedium;
            ++mediums;
        }
        // Works on a copy, so the factors of one request do not leak into the shared class table.
        AILevelData entry = *source;
        entry.boosterRate = GetBosterRate(source->pointExtra + p);
        entry.scaleValue = GetScaleValue(source->pointExtra + p);
        list.push_back(entry);
    }
    return list;
}

float AIGameLevel::GetBosterRate(float x) {
    const float c = std::max(levelPointMin(), std::min(x, levelPointMax()));
    // With the default limits a point of 1 gives 0.15 + 1 = 1.15; a point of 2 is first cut to 1.5
    // and gives 1.725.
    return scaleUp() * c + scaleDown() * c;
}

float AIGameLevel::GetScaleValue(float x) {
    const float c = std::max(levelPointMin(), std::min(x, levelPointMax()));
    // With the defaults this runs from 0.95 at point 0 through 1.1 at point 1 to 1.175 at 1.5 and
    // above.
    return 0.1f * scaleDown() + 1 - scaleUp() * (scaleDown() - c);
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
    AIGameLevel* level = instance();
    if (!level) return 1;
    // std::clamp requires minValue to be no greater than maxValue.
    return std::clamp(level->realTimeCurve.Evaluate(process), minValue, maxValue);
}

void AIGameLevel::SetAILevel(const std::vector<float>& rates) {
    AIGameLevel* level = instance();
    // A list shorter than three changes no class, and entries after the third are ignored.
    if (!level || rates.size() < 3) return;
    level->levelHigh.pointRate = rates[0];
    level->levelMedium.pointRate = rates[1];
    level->levelLow.pointRate = rates[2];
}

} // namespace game
