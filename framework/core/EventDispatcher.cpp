/*
 * Keeps three maps from event id to callbacks, one per stage, and posts an id by walking them in
 * stage order. The free functions at the end forward to the single dispatcher and ignore their
 * component argument.
 */
#include "framework/core/EventDispatcher.h"

#include <algorithm>

namespace Base::Observer {

EventDispatcher::ListenerMap* EventDispatcher::MapOf(DispatcherType type) {
    switch (type) {
    case DispatcherType::Early: return &_earlyListeners;
    case DispatcherType::Normal: return &_normalListeners;
    case DispatcherType::Late: return &_lateListeners;
    }
    // Reached only by a value cast from outside the enumerators; RegisterListener takes null as
    // nothing to do.
    return nullptr;
}

void EventDispatcher::RegisterListener(std::int32_t eventId, DispatcherCallback callback, DispatcherType type) {
    if (ListenerMap* map = MapOf(type)) (*map)[eventId].push_back(std::move(callback));
}

void EventDispatcher::Post(ListenerMap& map, std::int32_t eventId, const std::any& param) {
    auto it = map.find(eventId);
    if (it == map.end()) return;
    std::erase_if(it->second, [](const DispatcherCallback& callback) { return callback.expired(); });
    if (it->second.empty()) {
        map.erase(it);
        return;
    }
    // A snapshot: listeners may register or remove others while they run.
    const Multicast snapshot = it->second;
    // A callback removed by an earlier one still runs in this pass, and one added to this stage
    // waits for the next post. One added to a later stage runs within the same post, because that
    // stage's snapshot is not yet taken.
    for (const auto& callback : snapshot) callback(param);
}

void EventDispatcher::PostEvent(std::int32_t eventId, const std::any& param) {
    Post(_earlyListeners, eventId, param);
    Post(_normalListeners, eventId, param);
    Post(_lateListeners, eventId, param);
}

void EventDispatcher::RemoveListener(std::int32_t eventId, const DispatcherCallback& callback) {
    for (ListenerMap* map : {&_earlyListeners, &_normalListeners, &_lateListeners}) {
        auto it = map->find(eventId);
        if (it == map->end()) continue;
        auto& callbacks = it->second;
        // The backward search finds the latest registration. A reverse iterator's base() lies one
        // past its element, so std::next(last).base() is the element itself: removing A from [A,
        // B, A] erases index 2 and leaves [A, B].
        auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
        if (last != callbacks.rend()) callbacks.erase(std::next(last).base());
    }
}

void EventDispatcher::ClearAllListener() {
    _earlyListeners.clear();
    _normalListeners.clear();
    _lateListeners.clear();
}

void RegisterListener(const engine::Component*, std::int32_t eventId, DispatcherCallback callback,
                      DispatcherType type) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->RegisterListener(eventId, std::move(callback), type);
}

void PostEvent(const engine::Component*, std::int32_t eventId, const std::any& param) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->PostEvent(eventId, param);
}

void PostEvent(const engine::Component* caller, std::int32_t eventId) { PostEvent(caller, eventId, std::any{}); }

void RemoveListener(const engine::Component*, std::int32_t eventId, const DispatcherCallback& callback) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->RemoveListener(eventId, callback);
}

void ClearAllListener(const engine::Component*) {
    if (EventDispatcher* d = EventDispatcher::Instance()) d->ClearAllListener();
}

} // namespace Base::Observer
