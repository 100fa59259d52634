#pragma once
// The one presenter of a kind of notice, with the owner that installed it, so
// a screen that is destroyed removes its presenter only while it is still the
// installed one (a newer screen's stays).
#include <functional>
#include <utility>

namespace game {

template <typename Signature>
class PresenterSlot {
public:
    using Presenter = std::function<Signature>;

    const Presenter& get() const { return presenter_; }

    /// Installs `presenter` (empty removes it) and returns the previous one.
    Presenter Set(Presenter presenter, const void* owner) {
        Presenter previous = std::move(presenter_);
        presenter_ = std::move(presenter);
        owner_ = presenter_ ? owner : nullptr;
        return previous;
    }

    /// Removes the presenter only while `owner` installed it.
    void Clear(const void* owner) {
        if (owner && owner_ == owner) Reset();
    }

    void Reset() {
        presenter_ = nullptr;
        owner_ = nullptr;
    }

private:
    Presenter presenter_;
    const void* owner_ = nullptr;
};

} // namespace game
