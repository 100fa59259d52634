/*
 * Owns the top-level tweens and advances them once a frame. New tweens come in through Adopt and
 * leave through Release, when a sequence takes them, or through Sweep, once they are inactive.
 * OnUpdate, Release and Sweep share the stepping counter, so callbacks can create or release
 * tweens during the walk without shifting the entries. The stop and find calls filter the same
 * list by target or id.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// The last tween made without an engine: alive for the caller's chaining only.
std::shared_ptr<Tween>& Orphan() {
    // Holds one tween: the next one made without an engine replaces it.
    static std::shared_ptr<Tween> orphan;
    return orphan;
}

} // namespace

// Stop and find calls use this lookup, so asking about tweens does not create a runner just to
// report that there are none.
TweenRunner* TweenRunner::Existing() {
    FrameLoop* loop = FrameLoop::Current();
    return loop ? loop->GetSystem<TweenRunner>() : nullptr;
}

TweenRunner* TweenRunner::Current() {
    FrameLoop* loop = FrameLoop::Current();
    if (!loop) return nullptr;
    if (auto* runner = loop->GetSystem<TweenRunner>()) return runner;
    return loop->AddSystem(std::make_unique<TweenRunner>());
}

void TweenRunner::Adopt(std::shared_ptr<Tween> tween) {
    if (TweenRunner* runner = Current()) {
        runner->tweens_.push_back(std::move(tween));
        return;
    }
    Log::Warning("[Tween] no engine is running: the tween will not play");
    Orphan() = std::move(tween);
}

void TweenRunner::Release(const Tween& tween) {
    if (TweenRunner* runner = Existing()) {
        auto& list = runner->tweens_;
        // Compares addresses, so a tween that is not in the list, such as one already released, is
        // left alone.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == &tween; });
        if (it == list.end()) return;
        if (runner->stepping_ > 0) {
            // Keep indices stable while stepping: the slot is swept afterwards.
            it->reset();
        } else {
            list.erase(it);
        }
    }
}

void TweenRunner::OnUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    ++stepping_;
    // Tweens created while stepping start with the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive while its callbacks run, even if Release
        // empties the slot or a new tween makes the vector move its storage.
        std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween || !tween->IsActive()) continue;
        // Checked before Advance, so a tween with a lost link is killed instead of writing its
        // value once more.
        if (!tween->LinksAlive()) {
            tween->Kill();
            continue;
        }
        tween->Advance(tween->clock() == TweenClock::Unscaled ? unscaled : scaled);
    }
    // Has to drop before Sweep, which does nothing while the counter is above zero.
    --stepping_;
    Sweep();
}

void TweenRunner::Sweep() {
    if (stepping_ > 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t || !t->IsActive(); });
}

Tween& Tweens::DelayedCall(float seconds, std::function<void()> call, bool unscaled) {
    auto tween = std::make_shared<TimerTween>(seconds);
    tween->SetUnscaled(unscaled).OnComplete(std::move(call));
    // Taken before the move empties the pointer; it stays valid because the runner, or Orphan
    // without an engine, now owns the same tween.
    Tween& ref = *tween;
    TweenRunner::Adopt(std::move(tween));
    return ref;
}

Sequence& Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    sequence->SetEase(Ease::Linear);
    Sequence& ref = *sequence;
    TweenRunner::Adopt(std::move(sequence));
    return ref;
}

int Tweens::StopMatching(const std::function<bool(const Tween&)>& match, TweenStop how) {
    TweenRunner* runner = TweenRunner::Existing();
    if (!runner) return 0;
    // Stopping may run callbacks that create or stop tweens: work on a snapshot.
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& t : runner->tweens()) {
        if (t && t->IsActive() && match(*t)) found.push_back(t);
    }
    for (const auto& t : found) {
        switch (how) {
        case TweenStop::Kill: t->Kill(); break;
        case TweenStop::Complete: t->Complete(); break;
        case TweenStop::JumpToEnd: t->JumpToEnd(); break;
        }
    }
    // Counts the tweens matched in the snapshot, including one that a callback of an earlier stop
    // has ended in the meantime.
    return static_cast<int>(found.size());
}

std::vector<TweenHandle> Tweens::FindMatching(const std::function<bool(const Tween&)>& match) {
    std::vector<TweenHandle> out;
    if (TweenRunner* runner = TweenRunner::Existing()) {
        for (const auto& t : runner->tweens()) {
            if (t && t->IsActive() && match(*t)) out.emplace_back(*t);
        }
    }
    return out;
}

int Tweens::Stop(const Object* target, TweenStop how) {
    if (!target) return 0;
    const auto key = target->instanceId();
    return StopMatching([key](const Tween& t) { return t.targetId() == key; }, how);
}

int Tweens::Stop(const TweenId& id, TweenStop how) {
    // An unset id finds nothing; compared as it is, it would equal the id of every tween whose id
    // is also unset.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return StopMatching([&id](const Tween& t) { return t.id() == id; }, how);
}

void Tweens::KillAll() {
    StopMatching([](const Tween&) { return true; }, TweenStop::Kill);
}

std::vector<TweenHandle> Tweens::Find(const Object* target) {
    if (!target) return {};
    const auto key = target->instanceId();
    return FindMatching([key](const Tween& t) { return t.targetId() == key; });
}

std::vector<TweenHandle> Tweens::Find(const TweenId& id) {
    if (std::holds_alternative<std::monostate>(id)) return {};
    return FindMatching([&id](const Tween& t) { return t.id() == id; });
}

int Tweens::ActiveCount() {
    return static_cast<int>(FindMatching([](const Tween&) { return true; }).size());
}

} // namespace engine
