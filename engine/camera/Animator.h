#pragma once
// An animation state machine reduced to what game code drives: bool, int,
// float and trigger parameters, named states and transitions. Once a frame
// (in its Update) it takes the first transition out of the current state (or
// from any state) whose condition holds, consuming the trigger that fired it.
// A trigger with no transition of its own moves to the state of the same
// name, when there is one. Triggers stay pending until consumed or reset.
// The first state added is the entry state: an animator enabled again after
// being disabled starts over there, with no trigger pending.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Animator final : public Component {
    ENGINE_COMPONENT(Animator)

public:
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        std::string trigger;   // fires on this trigger, or
        std::string boolParam; // while this bool has `boolValue`
        bool boolValue = true;
    };

    void AddState(const std::string& name);
    void AddTransition(Transition transition);
    /// Jumps to a state at once.
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    /// Raised with the new state's name after each change.
    Event<const std::string&> stateChanged;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerPending(const std::string& name) const { return triggers_.count(name) > 0; }
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;

    /// Evaluates the transitions now (the frame does it in Update).
    void Evaluate();
    void Update() override { Evaluate(); }
    void OnEnable() override;
    void OnDisable() override { wasDisabled_ = true; }

private:
    void Enter(const std::string& state);

    std::vector<std::string> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    bool wasDisabled_ = false;
};

} // namespace engine
