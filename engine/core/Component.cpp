#include "engine/core/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/base/Log.h"
#include "engine/routine/Routine.h"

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
    if (!gameObject_ || destroyed_ || gameObject_->transform() == this) return;
    if (enabled && gameObject_->activeInHierarchy()) {
        LifecycleDriver::Wake(*this);
        if (!live_ && enabled_) LifecycleDriver::Enable(*this);
    } else if (!enabled && live_) {
        LifecycleDriver::Disable(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine* engine = Engine::Get();
    if (!engine || !gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return engine->routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (Engine* engine = Engine::Get()) engine->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::Get()) engine->routines().StopAll(this);
}

} // namespace engine
