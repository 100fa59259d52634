#pragma once
// Integer-keyed events with three listener stages: every post runs the early
// listeners of its id, then the normal ones, then the late ones. The
// dispatcher is a lazy singleton, made on first use.
#include "engine/events/Event.h"
#include "framework/core/Singletons.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Base::Observer {

enum class DispatcherType : std::int32_t { Early = 0, Normal = 1, Late = 2 };

/// A listener taking one untyped parameter. Two callbacks are equal when they
/// name the same target and method, or are copies of one callback made from a
/// function object. A callback on an engine object is skipped once that object
/// is destroyed.
class DispatcherCallback {
public:
    using Function = std::function<void(const std::any&)>;

    DispatcherCallback() = default;
    DispatcherCallback(Function function);
    template <typename C>
    DispatcherCallback(C* target, void (C::*method)(const std::any&))
        : function_(std::make_shared<Function>([target, method](const std::any& p) { (target->*method)(p); })),
          target_(target),
          method_(engine::detail::MethodKey::Of(method)) {
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            life_ = static_cast<const engine::Object*>(target)->lifeline();
            hasLife_ = true;
        }
    }

    void operator()(const std::any& param) const {
        if (hasLife_ && life_.expired()) return;
        if (function_ && *function_) (*function_)(param);
    }
    explicit operator bool() const { return function_ && *function_; }
    /// Its engine-object target is destroyed: it will never run again.
    bool expired() const { return hasLife_ && life_.expired(); }
    friend bool operator==(const DispatcherCallback& a, const DispatcherCallback& b);

private:
    std::shared_ptr<const Function> function_;
    const void* target_ = nullptr;
    engine::detail::MethodKey method_;
    std::weak_ptr<const void> life_;
    bool hasLife_ = false;
};

class EventDispatcher final : public LazySingleton<EventDispatcher> {
    ENGINE_COMPONENT(EventDispatcher)

public:
    /// Callbacks of one id and stage, in registration order (may be empty).
    using Multicast = std::vector<DispatcherCallback>;
    using ListenerMap = std::map<std::int32_t, Multicast>;

    /// Appends `callback` to the id's listeners of that stage (twice registered,
    /// twice run). An unknown stage does nothing.
    void RegisterListener(std::int32_t eventId, DispatcherCallback callback, DispatcherType type);
    /// Runs early, normal, then late listeners of the id; callbacks on
    /// destroyed targets are dropped first, and an id left without listeners
    /// loses its entry instead.
    void PostEvent(std::int32_t eventId, const std::any& param = {});
    /// Removes the last occurrence of `callback` from the id in every stage.
    void RemoveListener(std::int32_t eventId, const DispatcherCallback& callback);
    void ClearAllListener();

    const ListenerMap& earlyListeners() const { return _earlyListeners; }
    const ListenerMap& normalListeners() const { return _normalListeners; }
    const ListenerMap& lateListeners() const { return _lateListeners; }

private:
    ListenerMap* MapOf(DispatcherType type);
    static void Post(ListenerMap& map, std::int32_t eventId, const std::any& param);

    ListenerMap _earlyListeners;
    ListenerMap _lateListeners;
    ListenerMap _normalListeners;
};

// The same operations for any component (the component itself is not used).
// Each reaches the dispatcher through Instance() and does nothing once the
// dispatcher is gone for the run.
void RegisterListener(const engine::Component* caller, std::int32_t eventId, DispatcherCallback callback,
                      DispatcherType type);
void PostEvent(const engine::Component* caller, std::int32_t eventId, const std::any& param);
void PostEvent(const engine::Component* caller, std::int32_t eventId);
void RemoveListener(const engine::Component* caller, std::int32_t eventId, const DispatcherCallback& callback);
void ClearAllListener(const engine::Component* caller);

} // namespace Base::Observer
