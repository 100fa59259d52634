#pragma once
// The owning side of one event handler. `Event::Subscribe` returns a
// Subscription; destroying it, assigning another to it or calling Reset()
// removes the handler, so a listener that holds its subscriptions as members
// cannot be called after it is gone. The event may die first: the
// subscription then has nothing left to remove.
#include <cstdint>
#include <memory>

namespace engine {

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken a, EventToken b) { return a.id == b.id; }
};

namespace detail {
/// What a subscription reaches of its event: the removal of one handler.
class HandlerOwner {
public:
    virtual ~HandlerOwner() = default;
    /// Removes the handler with `token`; false when it is no longer there.
    virtual bool Remove(EventToken token) = 0;
    virtual bool Contains(EventToken token) const = 0;
};
} // namespace detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::HandlerOwner> owner, EventToken token)
        : owner_(std::move(owner)), token_(token) {}
    ~Subscription() { Reset(); }

    Subscription(Subscription&& other) noexcept : owner_(std::move(other.owner_)), token_(other.token_) {
        other.token_ = {};
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            owner_ = std::move(other.owner_);
            token_ = other.token_;
            other.token_ = {};
        }
        return *this;
    }
    /// Ownership of a handler is never shared: a copy (of a listener component
    /// copied from a template, say) starts empty and subscribes for itself.
    Subscription(const Subscription&) noexcept {}
    Subscription& operator=(const Subscription&) = delete;

    /// Removes the handler now (nothing when already removed or the event is gone).
    void Reset() {
        if (auto owner = owner_.lock(); owner && token_) owner->Remove(token_);
        owner_.reset();
        token_ = {};
    }
    /// Gives up ownership and returns the token: the handler stays subscribed
    /// until it is removed through its event (by token, target or Clear).
    EventToken Release() {
        EventToken token = token_;
        owner_.reset();
        token_ = {};
        return token;
    }

    EventToken token() const { return token_; }
    /// True while the event lives and still holds the handler.
    bool active() const {
        auto owner = owner_.lock();
        return owner && token_ && owner->Contains(token_);
    }
    explicit operator bool() const { return active(); }

private:
    std::weak_ptr<detail::HandlerOwner> owner_;
    EventToken token_;
};

} // namespace engine
