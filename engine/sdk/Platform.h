#pragma once
// Small platform services: app-tracking consent, in-app review, internet
// reachability and the device and advertising identifiers. Answers run on the
// main thread.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual TrackingAuthorization Status() const = 0;
    virtual void RequestAuthorization(std::function<void(TrackingAuthorization)> answer) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    /// `answer` receives whether the review flow was shown.
    virtual void RequestReview(std::function<void(bool shown)> answer) = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
std::string_view NetworkReachabilityName(NetworkReachability reachability);

class ReachabilityService {
public:
    virtual ~ReachabilityService() = default;
    virtual NetworkReachability Reachability() const = 0;
};

class DeviceIdService {
public:
    /// The advertising id, whether tracking is allowed, and an error text
    /// (empty on success).
    using AdvertisingIdAnswer =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    virtual ~DeviceIdService() = default;
    virtual std::string DeviceUniqueIdentifier() const = 0;
    /// Starts the request; false (and no answer) when the platform has no
    /// advertising id.
    virtual bool RequestAdvertisingIdentifier(AdvertisingIdAnswer answer) = 0;
};

} // namespace engine
