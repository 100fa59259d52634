/*
 * Keeps child tweens and callbacks in a list sorted by start time and drives them from one
 * playhead. The base class turns elapsed time into progress, ApplyProgress scales that to seconds,
 * and MoveTo brings each item to the new time. The building methods share the total length and the
 * start of the last append, which decide where the next item goes.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweener.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Place(float at, Tween& tween) {
    if (&tween == this || tween.IsNested() || !tween.IsActive()) {
        Log::Warning("[Tween] a tween can join one sequence once, while it is active");
        return *this;
    }
    // Ownership is taken before the runner lets go, so the tween cannot be destroyed in between.
    std::shared_ptr<Tween> owned = tween.shared_from_this();
    TweenRunner::Release(tween);
    tween.MarkNested();
    Item item{std::move(owned), {}, std::max(0.0f, at)};
    // The span is read once, here. Set a child's delay, loops and duration before adding it, since
    // later changes do not lengthen the sequence.
    length_ = std::max(length_, item.start + item.span());
    // upper_bound places the item after others with the same start, so ties run in the order they
    // were added.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), item.start, [](float t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
    return *this;
}

Sequence& Sequence::Append(Tween& tween) {
    // Appending 2 s and then 1 s puts the second tween at 2, and a following Join starts at 2 as
    // well. Intervals, inserts and callbacks leave this mark alone.
    lastAppendStart_ = length_;
    return Place(length_, tween);
}

Sequence& Sequence::Join(Tween& tween) { return Place(lastAppendStart_, tween); }

Sequence& Sequence::Insert(float atSeconds, Tween& tween) { return Place(atSeconds, tween); }

Sequence& Sequence::Prepend(Tween& tween) {
    const float shift = tween.SpanWithDelay();
    for (auto& item : items_) item.start += shift;
    length_ += shift;
    lastAppendStart_ += shift;
    return Place(0.0f, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    length_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const float shift = std::max(0.0f, seconds);
    for (auto& item : items_) item.start += shift;
    length_ += shift;
    lastAppendStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(length_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    Item item{nullptr, std::move(callback), std::max(0.0f, atSeconds)};
    length_ = std::max(length_, item.start);
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), item.start, [](float t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
    return *this;
}

// Easing bends the whole timeline: eased progress 0.75 of a 4 s sequence puts the playhead at 3 s.
void Sequence::ApplyProgress(float eased, bool withCallbacks) { MoveTo(eased * length_, withCallbacks); }

void Sequence::MoveTo(float time, bool withCallbacks) {
    const float from = playhead_;
    playhead_ = time;
    auto visit = [&](Item& item) {
        if (item.callback) {
            // The interval is open on the side the playhead leaves and closed where it arrives, so
            // stopping exactly on a callback does not run it again on the next step.
            const bool passed =
                time >= from ? (from < item.start && item.start <= time) : (time < item.start && item.start <= from);
            if (passed && withCallbacks) item.callback();
            return;
        }
        const float local = time - item.start - item.tween->delay();
        // Skipping unreached children delays their start values, which can then build on what
        // earlier children wrote. Children already started are clamped to 0 instead, which
        // restores their start.
        if (local < 0.0f && !item.tween->HasStarted()) return; // not reached yet
        item.tween->GotoPosition(std::max(0.0f, local), withCallbacks);
    };
    // Callbacks may kill the sequence; items stay alive while it is visited.
    auto keep = shared_from_this();
    if (time >= from) {
        for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) visit(items_[i]);
    } else {
        // Going backwards, later items are undone first, so when two children change one value the
        // earlier child writes last.
        for (std::size_t i = items_.size(); i-- > 0 && IsActive();) visit(items_[i]);
    }
}

void Sequence::Rewind() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        // Only started children are moved, because GotoPosition would make the others take their
        // start values too soon.
        if (items_[i].tween && items_[i].tween->HasStarted()) items_[i].tween->GotoPosition(0.0f, false);
    }
    // Makes callbacks at time 0 due again in the next loop.
    playhead_ = -1.0f;
}

} // namespace engine
