#pragma once
// The shipped ads manager over the fake ad networks, for game tests whose
// screens watch rewarded videos or show interstitials. IronSource answers at
// once with both formats loaded; a test scripts the next show on `network()`
// (or with the helpers below) to see how its screen takes a failure.
#include "engine/testing/FakeServices.h"

namespace engine {
class Engine;
}

namespace testing_support {

class FakeAds {
public:
    /// Installs `fakes`, builds the "AdsManager" template on `engine` and
    /// starts IronSource. The data manager must be loaded (the ads read the
    /// profile and the game configuration).
    FakeAds(engine::Engine& engine, engine::FakeServices& fakes);
    ~FakeAds();
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    engine::FakeAdNetwork& network() { return *fakes_.ironSource; }
    /// The next rewarded video opens and fails to play (no reward).
    void FailNextRewarded();
    /// Rewarded videos play to their end again.
    void WatchRewardedToTheEnd();
    /// How many rewarded videos the network was asked to show.
    int RewardedShows() const;

private:
    engine::FakeServices& fakes_;
};

} // namespace testing_support
