/*
 * Answers consent and review requests with fixed results, posted to the main-thread queue so that
 * the callback runs later; an empty callback posts nothing.
 */
#include "engine/sdk/OfflinePlatform.h"

#include "engine/io/MainThread.h"

namespace engine {

void OfflineConsent::RequestAuthorization(std::function<void(TrackingAuthorization)> answer) {
    if (!answer) return;
    MainThread::Post([answer = std::move(answer), status = Status()] { answer(status); });
}

void OfflineReview::RequestReview(std::function<void(bool shown)> answer) {
    if (!answer) return;
    MainThread::Post([answer = std::move(answer)] { answer(false); });
}

} // namespace engine
