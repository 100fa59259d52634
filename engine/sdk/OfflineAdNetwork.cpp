/*
 * Answers ad calls with fixed results and no network. Outcomes go through the main-thread queue,
 * so a callback runs after the call that caused it has returned. Calls without a handler post
 * nothing.
 */
#include "engine/sdk/OfflineAdNetwork.h"

#include "engine/io/MainThread.h"

namespace engine {

void OfflineAdNetwork::Initialize(const AdNetworkInit&, InitCallback done) {
    if (!done) return;
    // The text is built now, so the posted callback needs nothing from this object when it runs.
    MainThread::Post([done = std::move(done), text = name_ + " offline"] { done({true, text}); });
}

void OfflineAdNetwork::SetListener(AdFormat format, AdListener listener) {
    listeners_[static_cast<std::size_t>(format)] = std::move(listener);
}

void OfflineAdNetwork::PostFailure(AdFormat format, AdError error, bool onLoad) {
    const auto& listener = listeners_[static_cast<std::size_t>(format)];
    // The handler is copied when the failure is posted, so replacing the listener before the drain
    // does not redirect this failure.
    auto handler = onLoad ? listener.onLoadFailed : listener.onShowFailed;
    if (!handler) return;
    MainThread::Post([handler = std::move(handler), error = std::move(error)] { handler(error); });
}

void OfflineAdNetwork::Load(AdFormat format, const AdLoadRequest&) {
    PostFailure(format, {NoFillCode, "No fill: " + name_ + " is offline", ""}, true);
}

void OfflineAdNetwork::Show(AdFormat format, std::string_view) {
    // These two formats end here without any event, not even onShowFailed.
    if (format == AdFormat::Banner || format == AdFormat::MediumRectangle) return;
    PostFailure(format, {NotReadyCode, "Ad not ready: " + name_ + " is offline", ""}, false);
}

std::string OfflineAdNetwork::TestUnitId(AdFormat format) const {
    return "offline-test-" + std::string(AdFormatName(format));
}

} // namespace engine
