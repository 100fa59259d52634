#pragma once
// Scriptable analytics and attribution for tests: every call is recorded; the
// dependency check answers what and when the test says.
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/testing/ScriptedAnswer.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RecordedAnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    /// The parameter of that name, or nothing.
    const AnalyticsValue* Find(std::string_view parameter) const;
};

class FakeAnalytics : public AnalyticsService {
public:
    /// Script: nothing means the check gives no answer object.
    std::optional<DependencyStatus> dependencyAnswer = DependencyStatus::Available;
    AnswerTiming dependencyTiming = AnswerTiming::NextFrame();
    ScriptedAnswers answers;

    // Records.
    int dependencyChecks = 0;
    std::vector<bool> collectionSwitches;
    std::vector<RecordedAnalyticsEvent> events;
    std::vector<std::pair<std::string, std::string>> userProperties;

    void CheckAndFixDependencies(DependencyAnswer answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionSwitches.push_back(enabled); }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    std::vector<std::string> EventNames() const;
};

class FakeAttribution : public AttributionService {
public:
    struct Event {
        std::string name;
        AttributionValues values;
    };
    std::string attributionId;
    std::vector<Event> events;

    void SendEvent(std::string_view name, const AttributionValues& values) override {
        events.push_back({std::string(name), values});
    }
    std::string AttributionId() const override { return attributionId; }
};

} // namespace engine
