#pragma once
// An ad network with nothing behind it: initialisation succeeds, no ad is ever
// ready, every load fails with "no fill" and every show fails at once.
#include "engine/sdk/AdNetwork.h"

#include <array>

namespace engine {

class OfflineAdNetwork : public AdNetworkService {
public:
    static constexpr int NoFillCode = 3;
    static constexpr int NotReadyCode = 4;

    explicit OfflineAdNetwork(std::string name) : name_(std::move(name)) {}
    std::string_view Name() const override { return name_; }
    void Initialize(const AdNetworkInit& settings, InitCallback done) override;
    void SetListener(AdFormat format, AdListener listener) override;
    void Load(AdFormat format, const AdLoadRequest& request) override;
    bool IsReady(AdFormat) const override { return false; }
    void Show(AdFormat format, std::string_view placement) override;
    void Hide(AdFormat) override {}
    void Destroy(AdFormat) override {}
    void SetAppPaused(bool) override {}
    std::string AdvertiserId() const override { return {}; }
    std::string TestUnitId(AdFormat format) const override;

private:
    /// Raises a failure on `format`'s listener at the next drain.
    void PostFailure(AdFormat format, AdError error, bool onLoad);

    std::string name_;
    std::array<AdListener, AdFormatCount> listeners_;
};

} // namespace engine
