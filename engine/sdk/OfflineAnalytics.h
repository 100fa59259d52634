#pragma once
// Offline analytics and attribution: every event, with its name and
// parameters as given, becomes one JSON line of the analytics log in the data
// folder ("analytics.log"); values of identifiers (names ending in "_id") are
// written as "(hidden)". The dependency check answers "available".
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/JsonLineLog.h"

namespace engine {

inline constexpr const char* AnalyticsLogFileName = "analytics.log";

class OfflineAnalytics : public AnalyticsService {
public:
    void CheckAndFixDependencies(DependencyAnswer answer) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    /// Written only while collection is on, as the service would.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    JsonLineLog log_{AnalyticsLogFileName};
    bool collectionEnabled_ = false;
};

class OfflineAttribution : public AttributionService {
public:
    void SendEvent(std::string_view name, const AttributionValues& values) override;
    std::string AttributionId() const override { return {}; }

private:
    JsonLineLog log_{AnalyticsLogFileName};
};

} // namespace engine
