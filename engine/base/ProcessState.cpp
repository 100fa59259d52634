/*
 * Keeps named reset functions in registration order and runs them backwards on request.
 */
#include "engine/base/ProcessState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

// Built on first call, so a Registrar running during static initialisation of another file finds
// the list ready.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void ProcessState::Register(std::string name, std::function<void()> reset) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it != entries.end()) {
        // The replaced entry keeps its place, so its turn in ResetAll does not change.
        it->reset = std::move(reset);
        return;
    }
    entries.push_back({std::move(name), std::move(reset)});
}

void ProcessState::ResetAll() {
    // A copy: a reset may register (or replace) entries while this runs.
    std::vector<Entry> snapshot = Entries();
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // Calling an empty std::function would throw.
        if (it->reset) it->reset();
    }
}

bool ProcessState::IsRegistered(const std::string& name) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
}

} // namespace engine
