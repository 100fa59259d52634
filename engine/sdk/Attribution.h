#pragma once
// The attribution service: named events with text values, and the install's
// attribution id.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Event values in the order they were added.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SendEvent(std::string_view name, const AttributionValues& values) = 0;
    /// The id the service gave this install (empty before it has one).
    virtual std::string AttributionId() const = 0;
};

} // namespace engine
