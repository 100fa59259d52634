/*
 * Writes analytics and attribution calls as JSON lines to one shared log file. Each call starts
 * from a common header, adds its own fields and hands the line to its JsonLineLog; the "source"
 * field tells the two services apart. Analytics drops its calls until collection is switched on,
 * while attribution has no such switch.
 */
#include "engine/sdk/OfflineAnalytics.h"

#include "engine/io/MainThread.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

nlohmann::ordered_json LineFor(const char* source) {
    nlohmann::ordered_json line;
    // ordered_json keeps insertion order, so these three fields lead every line.
    line["source"] = source;
    line["frame"] = Time::frameCount();
    line["time"] = Time::unscaledTime();
    return line;
}

/// Identifiers ("user_id", "advertising_id", ...) never reach the file in the clear.
bool IsIdentifier(std::string_view name) {
    // For a shorter name the unsigned subtraction below would wrap around and substr would throw.
    // "user_ID" counts as an identifier, "userid" does not, as the underscore is required.
    if (name.size() < 3) return false;
    auto tail = name.substr(name.size() - 3);
    return tail[0] == '_' && (tail[1] == 'i' || tail[1] == 'I') && (tail[2] == 'd' || tail[2] == 'D');
}

constexpr const char* Hidden = "(hidden)";

} // namespace

void OfflineAnalytics::CheckAndFixDependencies(DependencyAnswer answer) {
    MainThread::Post([answer = std::move(answer)] {
        if (answer) answer(DependencyStatus::Available);
    });
}

void OfflineAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!collectionEnabled_) return;
    auto line = LineFor("analytics");
    line["event"] = std::string(name);
    auto params = nlohmann::ordered_json::object();
    // Numbers stay numbers: the integer 5 is written as 5, the text "5" with its quotes. When a
    // name repeats, the last value wins.
    for (const auto& p : parameters) {
        if (IsIdentifier(p.name))
            params[p.name] = Hidden;
        else
            std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    line["parameters"] = std::move(params);
    log_.Append(line);
}

void OfflineAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (!collectionEnabled_) return;
    auto line = LineFor("analytics");
    line["userProperty"] = std::string(name);
    line["value"] = IsIdentifier(name) ? std::string(Hidden) : std::string(value);
    log_.Append(line);
}

void OfflineAttribution::SendEvent(std::string_view name, const AttributionValues& values) {
    auto line = LineFor("attribution");
    line["event"] = std::string(name);
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    line["values"] = std::move(object);
    log_.Append(line);
}

} // namespace engine
