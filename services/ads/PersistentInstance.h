#pragma once
// The rule of the ad layer's process-wide components: the first live one
// becomes `instance` and survives scene changes; a later one destroys its own
// object at the end of the frame.
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

#include <exception>
#include <string>

namespace Base::Ads {

/// True when `self` is (now) the instance. Failures are logged with `tag`.
template <typename T>
bool ClaimInstance(engine::Ref<T>& instance, T* self, const std::string& tag) {
    try {
        if (instance && instance.get() != self) {
            engine::Destroy(self->gameObject());
            return false;
        }
        instance = self;
        engine::DontDestroyOnLoad(self->gameObject());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Exception(tag + "Exception: " + e.what());
        return false;
    }
}

} // namespace Base::Ads
