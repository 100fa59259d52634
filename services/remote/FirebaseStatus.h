#pragma once
// The state of an analytics, remote-configuration or messaging service, or of
// one of their operations.
#include <cstdint>
#include <string_view>

namespace Base {

enum class FirebaseStatus : std::int32_t {
    UnAvailable = 0,
    Checking = 1,
    Available = 2,
    Initialing = 3,
    Initialized = 4,
    Getting = 5,
    Completed = 6,
    Faulted = 7,
    Canceled = 8,
    TimeOut = 9,
    NoInternet = 10,
    UnkownError = 11,
    Success = 12,
    Fetching = 13,
    Pending = 14,
};

std::string_view FirebaseStatusName(FirebaseStatus status);

} // namespace Base
