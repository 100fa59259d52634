/*
 * Answers a component's identity queries through its owning object and turns changes of the
 * enabled flag into lifecycle calls.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

const std::string& Component::tag() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->tag() : empty;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner, after OnDestroy, or for the object's own transform, only the flag changes.
    if (!gameObject_ || destroyed_ || gameObject_->transform() == this) return;
    if (enabled && gameObject_->activeInHierarchy()) {
        LifecycleDriver::Wake(*this);
        // Both flags are read again after Wake, so a component that went live or was switched off
        // meanwhile is not enabled here.
        if (!live_ && enabled_) LifecycleDriver::Enable(*this);
    } else if (!enabled && live_) {
        LifecycleDriver::Disable(*this);
    }
}

} // namespace engine
