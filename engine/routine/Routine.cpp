/*
 * Runs coroutines step by step across frames. Start wraps a coroutine in a shared RoutineState and
 * resumes it at once; each co_await passes through an await_transform that notes on that state
 * what is being waited for. The runner's three Resume phases then scan routines_ and resume those
 * whose wait is over. Routines may start, stop or await others while they run, so a running frame
 * is never destroyed on the spot and finished entries are removed only when no routine is
 * executing.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, Scaled, Unscaled, Until, While, Routine };

// The runner holds the shared pointer; handles, waiters and the owner index hold weak ones, and
// the promise a raw one. `finished` means the body ended, `stopped` that it was cut short.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    // Tells a routine that never had an owner, which keeps running, from one whose owner is gone,
    // which must stop.
    bool hasOwner = false;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    WaitKind wait = WaitKind::None;
    std::int64_t issuedFrame = 0;
    double until = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> awaited;
    std::vector<std::weak_ptr<RoutineState>> waiters; // routines waiting for this one
    // Lets await_transform, which has just the promise's raw pointer, put a weak pointer in
    // another routine's waiters.
    std::weak_ptr<RoutineState> self;
    RoutineRunner* runner = nullptr;

    bool over() const { return finished || stopped; }
};

namespace {
RoutineRunner* g_current = nullptr;

// A wait issued in frame 10 can end in frame 11 at the earliest.
bool PastIssueFrame(const RoutineState& s) { return Time::frameCount() > s.issuedFrame; }
} // namespace

// --- handle ---------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->over();
}

void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (s && s->runner) s->runner->Stop(*this);
}

// --- routine and promise ------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, self-assignment would destroy the frame and keep a dangling handle.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Rethrows to learn the type, then logs. The coroutine goes on to its final suspension, so a
// routine that threw counts as finished and its waiters continue.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("[Routine] ") + e.what());
    } catch (...) {
        Log::Exception("[Routine] unknown exception");
    }
}

namespace {
// Records the wait and returns an awaiter that suspends. The promise's state is set by Start
// before the body first runs.
Routine::Awaiter Wait(Routine::promise_type* p, WaitKind kind) {
    RoutineState& s = *p->state;
    s.wait = kind;
    // A wait issued between frames counts from the frame that just ended.
    FrameLoop* loop = FrameLoop::Current();
    // With frameCount at 10, a wait issued inside the frame stores 10, and one issued outside it
    // stores 9.
    s.issuedFrame = Time::frameCount() - (loop && loop->inFrame() ? 0 : 1);
    return {p, false};
}
} // namespace

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) { return Wait(this, WaitKind::NextFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) { return Wait(this, WaitKind::EndOfFrame); }
Routine::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) { return Wait(this, WaitKind::FixedStep); }

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto a = Wait(this, WaitKind::Scaled);
    state->until = static_cast<double>(Time::time()) + w.seconds;
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto a = Wait(this, WaitKind::Unscaled);
    state->until = static_cast<double>(Time::unscaledTime()) + w.seconds;
    return a;
}

namespace {
// Moves the condition out and frees its heap holder. The holder's pointer is not cleared by this,
// so one wait object must be awaited only once.
std::function<bool()> TakeCondition(const detail::Condition& condition) {
    std::unique_ptr<std::function<bool()>> owned(condition.release());
    return owned ? std::move(*owned) : std::function<bool()>{};
}
} // namespace

Routine::Awaiter Routine::promise_type::await_transform(const WaitUntil& w) {
    auto a = Wait(this, WaitKind::Until);
    state->condition = TakeCondition(w.condition);
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(const WaitWhile& w) {
    auto a = Wait(this, WaitKind::While);
    state->condition = TakeCondition(w.condition);
    return a;
}

Routine::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    // An awaiter that is ready doesn't suspend, so waiting for an ended routine costs no frame.
    if (!other.IsRunning()) return {this, true};
    auto a = Wait(this, WaitKind::Routine);
    state->awaited = other.state_;
    if (auto target = other.state_.lock()) target->waiters.push_back(state->self);
    return a;
}

// The child runs inside Start up to its first wait. If it ends there, the parent carries on
// without suspending.
Routine::Awaiter Routine::promise_type::await_transform(Routine child) {
    Component* owner = state->hasOwner ? state->owner.get() : nullptr;
    RoutineHandle handle = state->runner->Start(owner, std::move(child));
    return await_transform(handle);
}

// --- runner ---------------------------------------------------------------

RoutineRunner* RoutineRunner::Current() { return g_current; }

RoutineRunner::RoutineRunner() { g_current = this; }

RoutineRunner::~RoutineRunner() {
    StopEverything();
    Compact();
    // An older runner that is destroyed late must not clear a newer one.
    if (g_current == this) g_current = nullptr;
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    if (!g_current) g_current = this;
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = Ref<Component>(owner);
    state->hasOwner = owner != nullptr;
    state->runner = this;
    state->self = state;
    h.promise().state = state.get();
    // Stored before the first Resume, since the body may itself start or stop routines.
    routines_.push_back(state);
    if (owner) {
        auto& owned = byOwner_[owner];
        // Ended routines are swept out when the list reaches 32, 64, 128 and so on: 32 & 31 is 0,
        // but 33 & 32 is not. Long lists are thus swept rarely.
        if (owned.size() >= 32 && (owned.size() & (owned.size() - 1)) == 0) {
            std::erase_if(owned, [](const std::weak_ptr<RoutineState>& w) {
                auto r = w.lock();
                return !r || r->over();
            });
        }
        owned.push_back(state);
    }
    RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
    Resume(state);
    return handle;
}

// Runs the body to its next wait or its end. Resuming a coroutine that is already executing is
// undefined behaviour, hence the check of `running`.
void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->over() || state->running) return;
    if (state->hasOwner && !state->owner) {
        StopState(*state);
        return;
    }
    // Cleared before resuming, because the body writes its next wait during the resume.
    state->wait = WaitKind::None;
    state->condition = nullptr;
    state->running = true;
    ++depth_;
    state->handle.resume();
    --depth_;
    state->running = false;
    // A stop during the resume only set the flag; with `running` now false, this call destroys the
    // frame.
    if (state->stopped) {
        StopState(*state);
    } else if (state->handle.done()) {
        Finish(*state);
    }
}

void RoutineRunner::Finish(RoutineState& state) {
    state.finished = true;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
    // Routines waiting on this one go on in the same frame.
    auto waiters = std::move(state.waiters);
    for (const auto& weak : waiters) {
        auto w = weak.lock();
        if (w && !w->over() && w->wait == WaitKind::Routine && w->awaited.lock().get() == &state) Resume(w);
    }
}

// Doesn't wake waiters; ResumeFrame notices that the awaited routine is over.
void RoutineRunner::StopState(RoutineState& state) {
    state.stopped = true;
    if (state.running) return; // its frame goes when the current resume returns
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    auto s = handle.state_.lock();
    if (!s || s->over()) return;
    StopState(*s);
}

void RoutineRunner::StopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Taken out of the map first: destroying a frame runs the destructors of its locals, which may
    // reach byOwner_ again.
    auto owned = std::move(it->second);
    byOwner_.erase(it);
    for (const auto& weak : owned) {
        if (auto r = weak.lock(); r && !r->over()) StopState(*r);
    }
}

void RoutineRunner::StopEverything() {
    byOwner_.clear();
    for (const auto& r : routines_) {
        if (!r->over()) StopState(*r);
    }
}

template <typename Ready>
void RoutineRunner::ResumeWhere(Ready ready) {
    // Routines started during the pass are not visited, as Start has already run them to their
    // first wait.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a routine started during the resume may make the vector reallocate.
        auto state = routines_[i];
        if (state->over() || state->running) continue;
        if (state->hasOwner && !state->owner) {
            StopState(*state);
            continue;
        }
        if (ready(*state)) Resume(state);
    }
    // A pass nested inside a running routine must not shift the entries that the outer pass is
    // indexing.
    if (depth_ == 0) Compact();
}

void RoutineRunner::ResumeFixedStep() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::FixedStep; });
}

void RoutineRunner::ResumeFrame() {
    ResumeWhere([](RoutineState& s) {
        switch (s.wait) {
        case WaitKind::NextFrame: return PastIssueFrame(s);
        // The small slack absorbs rounding: a wait until 2.5 is over at 2.4999995.
        case WaitKind::Scaled: return PastIssueFrame(s) && Time::time() >= s.until - 1e-6;
        case WaitKind::Unscaled: return PastIssueFrame(s) && Time::unscaledTime() >= s.until - 1e-6;
        // The condition isn't called in the frame that issued the wait. An empty one counts as
        // met.
        case WaitKind::Until: return PastIssueFrame(s) && (!s.condition || s.condition());
        case WaitKind::While: return PastIssueFrame(s) && (!s.condition || !s.condition());
        // Finish normally resumes the waiter directly; this case catches an awaited routine that
        // was stopped or already removed.
        case WaitKind::Routine: {
            auto other = s.awaited.lock();
            return !other || other->over();
        }
        default: return false;
        }
    });
}

// There is no frame check, so a wait issued during a frame ends with that same frame.
void RoutineRunner::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == WaitKind::EndOfFrame; });
}

// Dropping the shared pointer makes the remaining handles expire. A stopped routine that is still
// executing stays until its resume returns.
void RoutineRunner::Compact() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& r) { return r->over() && !r->running; }),
                    routines_.end());
}

// Counts suspended routines too, not just one that is executing.
int RoutineRunner::runningCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const std::shared_ptr<RoutineState>& r) { return !r->over(); }));
}

} // namespace engine
