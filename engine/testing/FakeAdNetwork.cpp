/*
 * Plays an ad network from scripts, so that calls to it are logged and answered with listener
 * events without real ads. Load and Show copy the script of their format and hand the answer to
 * the shared answers object, which delivers it by the script's timing. The Emit methods raise
 * single events at the caller's will, through MainThread::Post. Both ways end in RaiseNow, which
 * calls the format's current listener. A ready flag for each format links them: a successful load
 * sets it, and a full-screen Show needs it and clears it.
 */
#include "engine/testing/FakeAdNetwork.h"

#include "engine/io/MainThread.h"

#include <thread>

namespace engine {

AdShowScript AdShowScript::Full(AdFormat format) {
    if (format == AdFormat::Rewarded)
        return Steps({AdShowStep::Opened, AdShowStep::Impression, AdShowStep::Rewarded, AdShowStep::Closed});
    return Steps({AdShowStep::Opened, AdShowStep::Impression, AdShowStep::Closed});
}

AdShowScript AdShowScript::Steps(std::vector<AdShowStep> steps) {
    AdShowScript script;
    script.steps = std::move(steps);
    return script;
}

// Until a test sets another script, a show of any format plays to its end; only Rewarded includes
// the reward step.
FakeAdNetwork::FakeAdNetwork(std::string name) : name_(std::move(name)) {
    for (int i = 0; i < AdFormatCount; ++i) shows_[static_cast<std::size_t>(i)] = AdShowScript::Full(AdFormat(i));
}

// Without a format, calls of all formats count. With one, entries logged without a format, such as
// Initialize, never match.
int FakeAdNetwork::CountCalls(std::string_view operation, std::optional<AdFormat> format) const {
    int n = 0;
    for (const auto& call : calls)
        if (call.operation == operation && (!format || call.format == format)) ++n;
    return n;
}

// The pointer refers to the stored request, so the next Load of the same format changes what it
// points to. Null means that format was never loaded.
const AdLoadRequest* FakeAdNetwork::LastLoadRequest(AdFormat format) const {
    const auto& request = lastLoads_[Index(format)];
    return request ? &*request : nullptr;
}

void FakeAdNetwork::RaiseNow(AdFormat format, const Raise& raise) const {
    const AdListener listener = listeners_[Index(format)]; // a handler may replace it
    raise(listener);
}

// The task holds only a weak pointer, so an event still queued when the fake is destroyed is
// dropped. This needs the fake to be owned by a shared_ptr; otherwise the weak pointer is empty
// and nothing is raised.
void FakeAdNetwork::PostRaise(AdFormat format, Raise raise) {
    std::weak_ptr<const FakeAdNetwork> self = weak_from_this();
    MainThread::Post([self, format, raise = std::move(raise)] {
        if (auto fake = self.lock()) fake->RaiseNow(format, raise);
    });
}

// Doesn't use PostRaise because the task also writes the ready flag, which needs a non-const
// pointer. The flag changes when the task runs, not when this is called.
void FakeAdNetwork::EmitLoaded(AdFormat format, AdInfo info) {
    std::weak_ptr<FakeAdNetwork> self = weak_from_this();
    MainThread::Post([self, format, info = std::move(info)] {
        auto fake = self.lock();
        if (!fake) return;
        fake->ready_[Index(format)] = true;
        fake->RaiseNow(format, [&](const AdListener& l) {
            if (l.onLoaded) l.onLoaded(info);
        });
    });
}

void FakeAdNetwork::EmitLoadFailed(AdFormat format, AdError error) {
    PostRaise(format, [error = std::move(error)](const AdListener& l) {
        if (l.onLoadFailed) l.onLoadFailed(error);
    });
}

void FakeAdNetwork::EmitOpened(AdFormat format, AdInfo info) {
    PostRaise(format, [info = std::move(info)](const AdListener& l) {
        if (l.onOpened) l.onOpened(info);
    });
}

void FakeAdNetwork::EmitImpression(AdFormat format, AdInfo info) {
    PostRaise(format, [info = std::move(info)](const AdListener& l) {
        if (l.onImpression) l.onImpression(info);
    });
}

void FakeAdNetwork::EmitRewarded(AdFormat format, AdReward reward) {
    PostRaise(format, [reward = std::move(reward)](const AdListener& l) {
        if (l.onRewarded) l.onRewarded(reward);
    });
}

void FakeAdNetwork::EmitShowFailed(AdFormat format, AdError error) {
    PostRaise(format, [error = std::move(error)](const AdListener& l) {
        if (l.onShowFailed) l.onShowFailed(error);
    });
}

void FakeAdNetwork::EmitClosed(AdFormat format) {
    PostRaise(format, [](const AdListener& l) {
        if (l.onClosed) l.onClosed();
    });
}

void FakeAdNetwork::EmitPaid(AdFormat format, AdPaid paid) {
    PostRaise(format, [paid = std::move(paid)](const AdListener& l) {
        if (l.onPaid) l.onPaid(paid);
    });
}

void FakeAdNetwork::EmitPaidFromWorker(AdFormat format, AdPaid paid) {
    // Only the posting happens on the worker; the handler runs wherever the posted task does. The
    // join keeps this and the captured values alive for as long as the thread uses them.
    std::thread worker([this, format, paid = std::move(paid)] { EmitPaid(format, paid); });
    worker.join();
}

void FakeAdNetwork::Initialize(const AdNetworkInit& settings, InitCallback done) {
    calls.push_back({"Initialize", std::nullopt, settings.appKey});
    initSettings = settings;
    // The result is copied now, so a later change to initResult doesn't alter an answer already on
    // its way.
    answers.Deliver(initTiming, [done = std::move(done), result = initResult] {
        if (done) done(result);
    });
}

void FakeAdNetwork::Load(AdFormat format, const AdLoadRequest& request) {
    calls.push_back({"Load", format, request.unitId});
    lastLoads_[Index(format)] = request;
    const AdLoadScript script = loads_[Index(format)];
    std::weak_ptr<FakeAdNetwork> self = weak_from_this();
    answers.Deliver(script.timing, [self, format, script] {
        auto fake = self.lock();
        if (!fake) return;
        // Set before the event, so a handler can call Show from within onLoaded. A failed load
        // leaves the flag as it was.
        if (script.succeed) fake->ready_[Index(format)] = true;
        fake->RaiseNow(format, [&](const AdListener& l) {
            if (script.succeed && l.onLoaded) l.onLoaded({});
            if (!script.succeed && l.onLoadFailed) l.onLoadFailed(script.error);
        });
    });
}

void FakeAdNetwork::PlayStep(AdFormat format, AdShowStep step, const AdShowScript& script) {
    RaiseNow(format, [&](const AdListener& l) {
        switch (step) {
        case AdShowStep::Opened:
            if (l.onOpened) l.onOpened(script.info);
            break;
        case AdShowStep::Impression:
            if (l.onImpression) l.onImpression(script.info);
            break;
        case AdShowStep::Rewarded:
            if (l.onRewarded) l.onRewarded(script.reward);
            break;
        case AdShowStep::Closed:
            if (l.onClosed) l.onClosed();
            break;
        case AdShowStep::ShowFailed:
            if (l.onShowFailed) l.onShowFailed(script.failure);
            break;
        case AdShowStep::Paid:
            if (l.onPaid) l.onPaid(script.paid);
            break;
        }
    });
}

void FakeAdNetwork::Show(AdFormat format, std::string_view placement) {
    calls.push_back({"Show", format, std::string(placement)});
    if (format == AdFormat::Banner || format == AdFormat::MediumRectangle) return; // displays a loaded view
    if (!ready_[Index(format)]) {
        // This failure is posted directly and ignores the show script, its timing included.
        EmitShowFailed(format, {NotReadyCode, "fake ad not ready", ""});
        return;
    }
    // One load pays for one show, even if the script ends in ShowFailed: a second Show without a
    // new load is refused.
    ready_[Index(format)] = false;
    const AdShowScript script = shows_[Index(format)];
    std::weak_ptr<FakeAdNetwork> self = weak_from_this();
    answers.Deliver(script.timing, [self, format, script] {
        auto fake = self.lock();
        if (!fake) return;
        // Steps run in script order within one delivery. Each fetches the listener again, so a
        // handler that replaces it in Opened sends Closed to the new one.
        for (AdShowStep step : script.steps) fake->PlayStep(format, step, script);
    });
}

void FakeAdNetwork::Destroy(AdFormat format) {
    calls.push_back({"Destroy", format, ""});
    ready_[Index(format)] = false;
}

std::string FakeAdNetwork::TestUnitId(AdFormat format) const {
    return "fake-test-" + std::string(AdFormatName(format));
}

} // namespace engine
