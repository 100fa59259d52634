#pragma once
// An ad network: initialisation, and per ad format load, ready, show, hide and
// destroy, with the events of each format's life and its paid events. Every
// event is delivered on the main thread (events raised on other threads are
// posted to the main-thread queue), never from inside the call that caused it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, MediumRectangle };
std::string_view AdFormatName(AdFormat format);
inline constexpr int AdFormatCount = 5;

/// Where a banner or medium rectangle sits on screen.
enum class AdScreenPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdOrientation { Unknown, Portrait, Landscape };

struct AdNetworkInit {
    std::string appKey;
    /// The formats to set up (some networks need them at initialisation).
    std::vector<AdFormat> formats;
    /// Integration check and adapter debug logging.
    bool debug = false;
    bool trackNetworkState = false;
    /// Pause the app's own clock while an ad covers it.
    bool pauseAppOnBackground = false;
    bool disableMediationInitialization = false;
    std::vector<std::string> testDeviceIds;
    bool childDirected = false;
};

struct AdInitResult {
    bool success = true;
    /// The network's own description of its state.
    std::string statusText;
};

struct AdLoadRequest {
    std::string unitId;
    AdScreenPosition position = AdScreenPosition::Bottom;
    /// Custom position in whole screen units; used instead of `position` when set.
    std::optional<std::pair<int, int>> customPosition;
    AdOrientation orientation = AdOrientation::Unknown;
};

struct AdError {
    int code = 0;
    std::string message;
    /// The underlying cause's message, when the network gives one.
    std::string cause;
    /// The whole error as text.
    std::string ToString() const;
};

struct AdInfo {
    std::string adNetwork;
    std::string adUnit;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// Revenue of one impression as a mediation network reports it.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string country;
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;
};

/// Revenue of one paid event as an ad network reports it: micro-units of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

using AdPaid = std::variant<ImpressionData, AdValue>;

/// Events of one format. Any handler may be empty.
struct AdListener {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    /// The ad started covering the screen.
    std::function<void(const AdInfo&)> onOpened;
    /// The impression counted (show succeeded, impression recorded).
    std::function<void(const AdInfo&)> onImpression;
    std::function<void(const AdReward&)> onRewarded;
    std::function<void(const AdError&)> onShowFailed;
    std::function<void()> onClosed;
    std::function<void(const AdPaid&)> onPaid;
};

class AdNetworkService {
public:
    using InitCallback = std::function<void(const AdInitResult&)>;

    virtual ~AdNetworkService() = default;
    virtual std::string_view Name() const = 0;
    virtual void Initialize(const AdNetworkInit& settings, InitCallback done) = 0;
    /// Replaces the listener of one format.
    virtual void SetListener(AdFormat format, AdListener listener) = 0;
    virtual void Load(AdFormat format, const AdLoadRequest& request) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    /// Presents a ready ad (displays a banner). The outcome comes as events.
    virtual void Show(AdFormat format, std::string_view placement) = 0;
    virtual void Hide(AdFormat format) = 0;
    virtual void Destroy(AdFormat format) = 0;
    virtual void SetAppPaused(bool paused) = 0;
    /// The network's id of this device for advertisers (empty when none).
    virtual std::string AdvertiserId() const = 0;
    /// The network's public test unit of a format (empty when it has none).
    virtual std::string TestUnitId(AdFormat format) const = 0;
};

} // namespace engine
