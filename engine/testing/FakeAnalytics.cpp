/*
 * Records every call by copying names, values and parameter elements into vectors that a test
 * reads back in call order, while the dependency check answers through the scripted answers.
 */
#include "engine/testing/FakeAnalytics.h"

namespace engine {

const AnalyticsValue* RecordedAnalyticsEvent::Find(std::string_view parameter) const {
    // With duplicate names the first one wins; the pointer leads into this event's own vector.
    for (const auto& p : parameters)
        if (p.name == parameter) return &p.value;
    return nullptr;
}

void FakeAnalytics::CheckAndFixDependencies(DependencyAnswer answer) {
    ++dependencyChecks;
    // The status is copied now, so changing dependencyAnswer later doesn't alter an answer already
    // owed.
    answers.Deliver(dependencyTiming, [answer = std::move(answer), status = dependencyAnswer] {
        if (answer) answer(status);
    });
}

void FakeAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties.emplace_back(std::string(name), std::string(value));
}

std::vector<std::string> FakeAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.name);
    return names;
}

} // namespace engine
