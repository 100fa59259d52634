#pragma once
// Offline messaging, consent, review, reachability and device ids: nothing is
// asked of a platform; reachability and the device id are settings.
#include "engine/sdk/Messaging.h"
#include "engine/sdk/Platform.h"

namespace engine {

/// No token and no message ever arrive; the permission request completes.
class OfflineMessaging : public MessagingService {
public:
    void SetHandlers(TokenHandler, MessageHandler) override {}
    void RequestPermission(TaskCallback done) override { PostTaskResult(std::move(done), TaskResult::Done()); }
};

/// The platform asks for no tracking consent: restricted, without a prompt.
class OfflineConsent : public ConsentService {
public:
    TrackingAuthorization Status() const override { return TrackingAuthorization::Restricted; }
    void RequestAuthorization(std::function<void(TrackingAuthorization)> answer) override;
};

/// No review flow: every request answers "not shown".
class OfflineReview : public ReviewService {
public:
    void RequestReview(std::function<void(bool shown)> answer) override;
};

class OfflineReachability : public ReachabilityService {
public:
    explicit OfflineReachability(NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork)
        : reachability_(reachability) {}
    NetworkReachability Reachability() const override { return reachability_; }
    void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }

private:
    NetworkReachability reachability_;
};

/// A fixed device id and no advertising id.
class OfflineDeviceIds : public DeviceIdService {
public:
    explicit OfflineDeviceIds(std::string deviceId = "offline-device") : deviceId_(std::move(deviceId)) {}
    std::string DeviceUniqueIdentifier() const override { return deviceId_; }
    bool RequestAdvertisingIdentifier(AdvertisingIdAnswer) override { return false; }

private:
    std::string deviceId_;
};

} // namespace engine
