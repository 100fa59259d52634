#include "engine/core/FrameLoop.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/detail/Lifecycle.h"

namespace engine {
namespace {
FrameLoop* g_current = nullptr;
std::uint64_t g_runs = 0;
} // namespace

FrameLoop::FrameLoop() : runId_(++g_runs) {
    if (g_current) Log::Error("[Engine] a second engine was created; the first one stops being current");
    g_current = this;
}

FrameLoop::~FrameLoop() { Retire(); }

void FrameLoop::Retire() {
    if (g_current == this) g_current = nullptr;
}

FrameLoop* FrameLoop::Current() { return g_current; }

void FrameLoop::ForEachSystem(const std::function<void(EngineSystem&)>& fn) {
    // By index: a system may add another while it is being stepped.
    for (std::size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].system);
}

void FrameLoop::DeferActivation() { ++deferDepth_; }

void FrameLoop::ResumeActivation() {
    if (deferDepth_ == 0 || --deferDepth_ > 0) return;
    // Objects waiting to wake, in the order they entered the hierarchy. Waking
    // may defer nothing further (depth is 0 now), so one pass does.
    auto waiting = std::move(deferred_);
    deferred_.clear();
    for (auto& ref : waiting) {
        if (GameObject* o = ref.get(); o && o->activeInHierarchy()) LifecycleDriver::Activate(*o);
    }
}

void FrameLoop::AddDeferred(GameObject* object) {
    if (!deferred_.empty() && deferred_.back().get() == object) return;
    deferred_.emplace_back(object);
}

ActivationScope::ActivationScope() {
    if (FrameLoop* loop = FrameLoop::Current()) loop->DeferActivation();
}

ActivationScope::~ActivationScope() {
    if (FrameLoop* loop = FrameLoop::Current()) loop->ResumeActivation();
}

} // namespace engine
