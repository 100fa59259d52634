#pragma once
// A flag that, once set, stays set for the rest of the current engine run and
// reads as clear in a later run (a new Engine in the same process, as in tests).
#include "engine/runtime/Engine.h"

#include <cstdint>

namespace Base {

class RunFlag {
public:
    bool isSet() const {
        const engine::Engine* current = engine::Engine::Get();
        return current && run_ == current->runId();
    }
    void Set() {
        if (const engine::Engine* current = engine::Engine::Get()) run_ = current->runId();
    }

private:
    std::uint64_t run_ = 0;
};

} // namespace Base
