/*
 * Sends each answer either to the held list or to the main-thread queue, where delayed work posts
 * itself again until the unscaled clock reaches its due time.
 */
#include "engine/testing/ScriptedAnswer.h"

#include "engine/io/MainThread.h"
#include "engine/time/Time.h"

#include <memory>

namespace engine {
namespace {

// Sharing the function lets each new post pass on a pointer instead of copying the callback and
// its captures.
void PostWhenDue(double due, std::shared_ptr<std::function<void()>> work) {
    MainThread::Post([due, work] {
        if (Time::unscaledTime() >= due)
            (*work)();
        else
            PostWhenDue(due, work);
    });
}

} // namespace

void PostAfter(double seconds, std::function<void()> work) {
    if (!work) return;
    if (seconds <= 0) {
        MainThread::Post(std::move(work));
        return;
    }
    PostWhenDue(Time::unscaledTime() + seconds, std::make_shared<std::function<void()>>(std::move(work)));
}

void ScriptedAnswers::Deliver(AnswerTiming timing, std::function<void()> answer) {
    if (timing.held())
        held_.push_back(std::move(answer));
    else
        PostAfter(timing.delay(), std::move(answer));
}

std::size_t ScriptedAnswers::ReleaseHeld() {
    // The list is emptied before posting, so answers held from now on wait for the next release.
    auto held = std::move(held_);
    held_.clear();
    for (auto& answer : held) MainThread::Post(std::move(answer));
    return held.size();
}

} // namespace engine
