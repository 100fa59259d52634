#pragma once
// Resumable routines as C++20 coroutines. A routine is a member function
// returning engine::Routine, started by a component with StartCoroutine and
// owned by it: it stops when the component is disabled or destroyed, by its
// handle, or with all of its owner's routines. It runs at once up to its first
// wait, then resumes when the wait is over:
//
//   engine::Routine Door::Open() {
//       co_await engine::WaitForSeconds{0.5f};      // scaled seconds
//       co_await engine::NextFrame{};
//       co_await engine::WaitUntil{[this] { return ready; }};
//       co_await Slide();                           // another routine, to its end
//   }
//
// Every wait lasts at least until the next frame (a 0 s wait still yields one
// frame), except WaitForFixedUpdate (the next fixed step) and WaitForEndOfFrame
// (the end of the current frame). Scaled waits do not advance while the time
// scale is 0; unscaled ones do.
//
// A co_await expression builds no temporary with a destructor besides the
// routine it awaits: GCC 12 destroys lambdas and aggregates made there twice.
// A routine called with such arguments (a std::string, a shared_ptr, a Ref, a
// std::function, a lambda) is made into a named local first:
//
//       engine::Routine fly = FlyTo(target, [owned] { ... });
//       co_await std::move(fly);
//
// A routine runs only when it is awaited or started, after the statement that
// made it, so it takes what it reads by value: a temporary bound to a reference
// parameter is gone by then.
#include "engine/base/Object.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
/// Scaled seconds.
struct WaitForSeconds {
    float seconds = 0;
};
/// Unscaled seconds.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
namespace detail {
/// A wait condition handed to the routine that awaits it. The holder itself is
/// trivially destructible: GCC 12 destroys the temporaries of a co_await
/// expression twice, which is harmless only for such types. For the same
/// reason a condition given as a temporary lambda may capture only pointers,
/// references and plain values (name the lambda first to capture more).
class Condition {
public:
    template <typename F>
    Condition(F&& condition) : function_(new std::function<bool()>(std::forward<F>(condition))) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                      "a temporary wait condition may capture only pointers, references and plain values");
    }
    /// Ownership passes to the caller (once).
    std::function<bool()>* release() const { return function_; }

private:
    std::function<bool()>* function_;
};
} // namespace detail

/// Checked once a frame, after Update; over when the condition holds.
struct WaitUntil {
    detail::Condition condition;
};
/// Checked once a frame, after Update; over when the condition stops holding.
struct WaitWhile {
    detail::Condition condition;
};

/// Handle to a started routine. Empty, finished and stopped routines read as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class RoutineRunner;
    friend class Routine;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(const WaitUntil& w);
        Awaiter await_transform(const WaitWhile& w);
        /// Waits for a routine started elsewhere.
        Awaiter await_transform(const RoutineHandle& other);
        /// Starts `child` under the same owner and waits for its end.
        Awaiter await_transform(Routine child);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    /// A routine never started is simply dropped.
    ~Routine();

private:
    friend class RoutineRunner;
    explicit Routine(Handle h) : handle_(h) {}
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

/// Runs every routine of the engine. The frame loop calls the Resume phases.
class RoutineRunner {
public:
    /// The newest runner is the current one (the engine's).
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Starts `routine` owned by `owner` (may be null for engine-owned routines).
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    void StopEverything();

    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    int runningCount() const;
    static RoutineRunner* Current();

private:
    friend struct Routine::promise_type;
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    void StopState(RoutineState& state);
    template <typename Ready>
    void ResumeWhere(Ready ready);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::unordered_map<const Component*, std::vector<std::weak_ptr<RoutineState>>> byOwner_;
    int depth_ = 0;
};

} // namespace engine
