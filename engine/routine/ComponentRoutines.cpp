// The routine operations of Component live with the routines: the object
// model below knows nothing of them.
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace engine {

RoutineHandle Component::StartCoroutine(Routine routine) {
    RoutineRunner* runner = RoutineRunner::Current();
    if (!runner || !gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return runner->Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->Stop(handle);
}

void Component::StopAllCoroutines() {
    if (RoutineRunner* runner = RoutineRunner::Current()) runner->StopAll(this);
}

} // namespace engine
