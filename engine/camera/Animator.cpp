/*
 * Changes state at most once per Evaluate call: transitions are tried in the order they were
 * added, then pending triggers that match a state name. Changes after the entry state pass through
 * Enter, which raises stateChanged. Parameters that were never set read as false or zero.
 */
#include "engine/camera/Animator.h"

#include <algorithm>

namespace engine {

void Animator::AddState(const std::string& name) {
    if (std::find(states_.begin(), states_.end(), name) != states_.end()) return;
    states_.push_back(name);
    // The first state becomes current directly, without raising stateChanged.
    if (current_.empty()) current_ = name;
}

void Animator::OnEnable() {
    if (!wasDisabled_) return;
    wasDisabled_ = false;
    triggers_.clear();
    if (!states_.empty()) Enter(states_.front());
}

void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

void Animator::Play(const std::string& state) {
    AddState(state);
    Enter(state);
}

void Animator::Enter(const std::string& state) {
    // Re-entering the current state is silent, so listeners hear only real changes.
    if (state == current_) return;
    current_ = state;
    stateChanged.Invoke(current_);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::Evaluate() {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        // A named trigger decides alone and boolParam is then ignored. A bool transition into the
        // current state is skipped, since it would otherwise match each frame and block the ones
        // after it.
        if (!t.trigger.empty()) {
            if (!triggers_.count(t.trigger)) continue;
            triggers_.erase(t.trigger);
        } else if (t.boolParam.empty() || GetBool(t.boolParam) != t.boolValue || t.to == current_) {
            continue;
        }
        Enter(t.to);
        return;
    }
    for (auto it = triggers_.begin(); it != triggers_.end(); ++it) {
        const bool ownTransition = std::any_of(transitions_.begin(), transitions_.end(),
                                               [&](const Transition& t) { return t.trigger == *it; });
        if (ownTransition) continue;
        if (std::find(states_.begin(), states_.end(), *it) == states_.end()) continue;
        // Copied first, because erasing the trigger destroys the string that the iterator refers
        // to.
        const std::string state = *it;
        triggers_.erase(it);
        Enter(state);
        return;
    }
}

} // namespace engine
