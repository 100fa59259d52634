#pragma once
// A scriptable ad network for tests. Each format is ready or not as the test
// sets; loads succeed or fail with chosen codes, late or never; a show plays a
// script of events in any order (reward before or after close, failures, paid
// events with and without revenue); every event can also be raised on demand,
// paid events even from a worker thread. Every call is recorded. Make it with
// std::make_shared: late answers reach the fake through a weak handle.
#include "engine/sdk/AdNetwork.h"
#include "engine/testing/ScriptedAnswer.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {

enum class AdShowStep { Opened, Impression, Rewarded, Closed, ShowFailed, Paid };

struct AdShowScript {
    std::vector<AdShowStep> steps;
    AdInfo info;
    AdReward reward{"coins", 1};
    AdError failure{1, "fake show failure", ""};
    AdPaid paid = AdValue{};
    AnswerTiming timing = AnswerTiming::NextFrame();

    /// Opened, impression, the reward for rewarded formats, closed.
    static AdShowScript Full(AdFormat format);
    static AdShowScript Steps(std::vector<AdShowStep> steps);
};

struct AdLoadScript {
    bool succeed = true;
    AdError error{3, "fake no fill", ""};
    AnswerTiming timing = AnswerTiming::NextFrame();
};

class FakeAdNetwork : public AdNetworkService, public std::enable_shared_from_this<FakeAdNetwork> {
public:
    static constexpr int NotReadyCode = 509;

    struct Call {
        std::string operation;
        std::optional<AdFormat> format;
        std::string detail;
    };

    explicit FakeAdNetwork(std::string name);

    // Script.
    AdInitResult initResult{true, "fake initialised"};
    AnswerTiming initTiming = AnswerTiming::NextFrame();
    std::string advertiserId = "fake-advertiser-id";
    ScriptedAnswers answers;
    AdLoadScript& load(AdFormat format) { return loads_[Index(format)]; }
    AdShowScript& show(AdFormat format) { return shows_[Index(format)]; }
    void SetReady(AdFormat format, bool ready) { ready_[Index(format)] = ready; }

    // Records.
    std::vector<Call> calls;
    std::optional<AdNetworkInit> initSettings;
    std::vector<bool> appPauses;
    int CountCalls(std::string_view operation, std::optional<AdFormat> format = std::nullopt) const;
    const AdLoadRequest* LastLoadRequest(AdFormat format) const;

    // Events on demand, raised at the next drain.
    void EmitLoaded(AdFormat format, AdInfo info = {});
    void EmitLoadFailed(AdFormat format, AdError error);
    void EmitOpened(AdFormat format, AdInfo info = {});
    void EmitImpression(AdFormat format, AdInfo info = {});
    void EmitRewarded(AdFormat format, AdReward reward = {"coins", 1});
    void EmitShowFailed(AdFormat format, AdError error);
    void EmitClosed(AdFormat format);
    void EmitPaid(AdFormat format, AdPaid paid);
    /// Raises a paid event on a worker thread, which only posts it to the
    /// main-thread queue; returns once the worker has finished.
    void EmitPaidFromWorker(AdFormat format, AdPaid paid);

    std::string_view Name() const override { return name_; }
    void Initialize(const AdNetworkInit& settings, InitCallback done) override;
    void SetListener(AdFormat format, AdListener listener) override { listeners_[Index(format)] = std::move(listener); }
    void Load(AdFormat format, const AdLoadRequest& request) override;
    bool IsReady(AdFormat format) const override { return ready_[Index(format)]; }
    void Show(AdFormat format, std::string_view placement) override;
    void Hide(AdFormat format) override { calls.push_back({"Hide", format, ""}); }
    void Destroy(AdFormat format) override;
    void SetAppPaused(bool paused) override { appPauses.push_back(paused); }
    std::string AdvertiserId() const override { return advertiserId; }
    std::string TestUnitId(AdFormat format) const override;

private:
    using Raise = std::function<void(const AdListener&)>;
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }
    /// Calls `raise` with the format's listener now (main thread).
    void RaiseNow(AdFormat format, const Raise& raise) const;
    void PostRaise(AdFormat format, Raise raise);
    void PlayStep(AdFormat format, AdShowStep step, const AdShowScript& script);

    std::string name_;
    std::array<AdListener, AdFormatCount> listeners_;
    std::array<bool, AdFormatCount> ready_{};
    std::array<AdLoadScript, AdFormatCount> loads_;
    std::array<AdShowScript, AdFormatCount> shows_;
    std::array<std::optional<AdLoadRequest>, AdFormatCount> lastLoads_;
};

} // namespace engine
