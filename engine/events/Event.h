#pragma once
// Multicast events. Subscribing returns an owning Subscription that removes the
// handler when it goes; handlers can also be removed by token, by target and
// method, or all of a target's at once. Notification runs over a
// snapshot of the handlers: a handler may subscribe or unsubscribe others (or
// itself) while it runs; a handler removed during a notification is not called
// after its removal, and one whose target object was destroyed is skipped.
#include "engine/base/Object.h"
#include "engine/events/Subscription.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
std::uint64_t NextEventTokenId();

/// Bytes of a member-function pointer, so handlers can be compared by method.
struct MethodKey {
    unsigned char bytes[2 * sizeof(void*)]{};
    bool set = false;
    template <typename M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes));
        MethodKey key;
        std::memcpy(key.bytes, &method, sizeof(M));
        key.set = true;
        return key;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.set == b.set && std::memcmp(a.bytes, b.bytes, sizeof(bytes)) == 0;
    }
};
} // namespace detail

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    /// A copy (of a component being instantiated, say) holds its own handlers:
    /// removing or clearing them on one side leaves the other's in place.
    /// Subscriptions stay with the original.
    Event(const Event& other) : handlers_(CopyHandlers(other.handlers_)) {}
    Event& operator=(const Event& other) {
        if (this != &other) handlers_ = CopyHandlers(other.handlers_);
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), nullptr, {}, {}); }
    /// A handler removable by target with UnsubscribeTarget; skipped once the
    /// target (an engine object) is destroyed.
    template <typename C>
    Subscription Subscribe(C* target, Handler handler) {
        return Add(std::move(handler), target, {}, LifeOf(target));
    }
    template <typename C>
    Subscription Subscribe(C* target, void (C::*method)(Args...)) {
        return Add([target, method](Args... args) { (target->*method)(args...); }, target,
                   detail::MethodKey::Of(method), LifeOf(target));
    }

    bool Unsubscribe(EventToken token) { return handlers_ && handlers_->Remove(token); }
    template <typename C>
    bool Unsubscribe(C* target, void (C::*method)(Args...)) {
        auto key = detail::MethodKey::Of(method);
        return handlers_ &&
               handlers_->RemoveIf([&](const Entry& e) { return e.target == target && e.method == key; }, true);
    }
    /// Removes every handler subscribed with `target`. Returns how many.
    int UnsubscribeTarget(const void* target) {
        if (!handlers_) return 0;
        int n = 0;
        handlers_->RemoveIf(
            [&](const Entry& e) {
                if (e.target != target) return false;
                ++n;
                return true;
            },
            false);
        return n;
    }
    void Clear() {
        if (handlers_) handlers_->Clear();
    }

    /// Calls every handler in subscription order.
    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (!handlers_) return;
        auto snapshot = handlers_->entries;
        if (!snapshot) return;
        for (const auto& e : *snapshot) {
            if (e->removed) continue;
            if (e->hasLife && e->life.expired()) continue;
            e->handler(args...);
        }
    }

    int count() const { return handlers_ && handlers_->entries ? static_cast<int>(handlers_->entries->size()) : 0; }
    bool empty() const { return count() == 0; }

private:
    struct Entry {
        Handler handler;
        EventToken token;
        const void* target = nullptr;
        detail::MethodKey method;
        std::weak_ptr<const void> life;
        bool hasLife = false;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    /// The handler list, replaced (never edited) on every change so that a
    /// notification runs over the list it started with. Shared with the
    /// subscriptions, which reach it weakly.
    struct Handlers final : detail::HandlerOwner {
        std::shared_ptr<List> entries;

        bool Remove(EventToken token) override {
            return RemoveIf([&](const Entry& e) { return e.token == token; }, true);
        }
        bool Contains(EventToken token) const override {
            if (!entries) return false;
            for (const auto& e : *entries) {
                if (e->token == token) return true;
            }
            return false;
        }
        template <typename Pred>
        bool RemoveIf(Pred pred, bool firstOnly) {
            if (!entries) return false;
            auto next = std::make_shared<List>();
            bool removed = false;
            for (const auto& e : *entries) {
                if ((!firstOnly || !removed) && pred(*e)) {
                    e->removed = true;
                    removed = true;
                } else {
                    next->push_back(e);
                }
            }
            if (removed) entries = next->empty() ? nullptr : std::move(next);
            return removed;
        }
        void Clear() {
            if (entries) {
                for (auto& e : *entries) e->removed = true;
            }
            entries.reset();
        }
    };

    static std::shared_ptr<Handlers> CopyHandlers(const std::shared_ptr<Handlers>& from) {
        if (!from || !from->entries) return nullptr;
        auto copy = std::make_shared<List>();
        for (const auto& e : *from->entries) {
            if (!e->removed) copy->push_back(std::make_shared<Entry>(*e));
        }
        if (copy->empty()) return nullptr;
        auto handlers = std::make_shared<Handlers>();
        handlers->entries = std::move(copy);
        return handlers;
    }

    template <typename C>
    static std::shared_ptr<const void> LifeOf(C* target) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return target ? static_cast<const Object*>(target)->lifeline() : nullptr;
        } else {
            return nullptr;
        }
    }

    Subscription Add(Handler handler, const void* target, detail::MethodKey method, std::shared_ptr<const void> life) {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        entry->token = EventToken{detail::NextEventTokenId()};
        entry->target = target;
        entry->method = method;
        entry->hasLife = life != nullptr;
        entry->life = life;
        if (!handlers_) handlers_ = std::make_shared<Handlers>();
        auto& entries = handlers_->entries;
        auto next = entries ? std::make_shared<List>(*entries) : std::make_shared<List>();
        next->push_back(entry);
        entries = std::move(next);
        return Subscription(std::weak_ptr<detail::HandlerOwner>(handlers_), entry->token);
    }

    std::shared_ptr<Handlers> handlers_;
};

} // namespace engine
