#pragma once
// A listener taking one argument that can be compared and removed again: two
// callbacks are equal when they name the same target and method, or are
// copies of one callback made from a function object. A callback on an engine
// object is skipped once that object is destroyed.
#include "engine/base/Object.h"
#include "engine/events/Event.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Base::Observer {

template <typename Arg>
class EqualCallback {
public:
    using Function = std::function<void(Arg)>;

    EqualCallback() = default;
    EqualCallback(Function function) : function_(std::make_shared<Function>(std::move(function))) {}
    template <typename C>
    EqualCallback(C* target, void (C::*method)(Arg))
        : function_(std::make_shared<Function>([target, method](Arg a) { (target->*method)(a); })),
          target_(target),
          method_(engine::detail::MethodKey::Of(method)) {
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            life_ = static_cast<const engine::Object*>(target)->lifeline();
            hasLife_ = true;
        }
    }

    void operator()(Arg argument) const {
        if (expired()) return;
        if (function_ && *function_) (*function_)(argument);
    }
    explicit operator bool() const { return function_ && *function_; }
    /// Its engine-object target is destroyed: it will never run again.
    bool expired() const { return hasLife_ && life_.expired(); }
    friend bool operator==(const EqualCallback& a, const EqualCallback& b) {
        if (a.method_.set || b.method_.set) return a.target_ == b.target_ && a.method_ == b.method_;
        return a.function_ == b.function_;
    }

private:
    std::shared_ptr<const Function> function_;
    const void* target_ = nullptr;
    engine::detail::MethodKey method_;
    std::weak_ptr<const void> life_;
    bool hasLife_ = false;
};

} // namespace Base::Observer
