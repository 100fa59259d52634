#pragma once
// The analytics service: a dependency check that makes it usable, a collection
// switch, events with typed parameters and user properties. Every answer is
// delivered on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

/// A parameter value as the service stores it: text, integer or floating point.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

/// The service's own names of its standard events and parameters.
namespace AnalyticsNames {
inline constexpr std::string_view EventLevelUp = "level_up";
inline constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view ParameterCharacter = "character";
inline constexpr std::string_view ParameterLevel = "level";
inline constexpr std::string_view ParameterContentType = "content_type";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
} // namespace AnalyticsNames

class AnalyticsService {
public:
    /// Answer of the dependency check: the status, or nothing when the check
    /// itself gave no answer.
    using DependencyAnswer = std::function<void(std::optional<DependencyStatus>)>;

    virtual ~AnalyticsService() = default;
    /// Checks (and repairs where it can) what the service needs on the device.
    virtual void CheckAndFixDependencies(DependencyAnswer answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace engine
