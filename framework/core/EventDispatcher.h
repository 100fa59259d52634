#pragma once
// Integer-keyed events with three listener stages: every post runs the early
// listeners of its id, then the normal ones, then the late ones. The
// dispatcher is a lazy singleton, made on first use.
#include "engine/events/Event.h"
#include "framework/core/EqualCallback.h"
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

/// A listener taking one untyped parameter (see EqualCallback).
using DispatcherCallback = EqualCallback<const std::any&>;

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
