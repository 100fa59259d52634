#pragma once
// When a fake service's answer reaches the main thread: at the next drain,
// after some seconds of the unscaled simulated clock, or never (held until the
// test releases it).
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class AnswerTiming {
public:
    static AnswerTiming NextFrame() { return AnswerTiming(0.0); }
    /// `seconds` of unscaled simulated time after the request.
    static AnswerTiming After(double seconds) { return AnswerTiming(seconds); }
    static AnswerTiming Never() { return AnswerTiming(std::nullopt); }
    bool held() const { return !delay_; }
    double delay() const { return delay_.value_or(0.0); }

private:
    explicit AnswerTiming(std::optional<double> delay) : delay_(delay) {}
    std::optional<double> delay_;
};

/// Runs `work` on the main thread at the first drain at or after
/// `seconds` of unscaled time from now.
void PostAfter(double seconds, std::function<void()> work);

/// The answers a fake owes, delivered by their timing.
class ScriptedAnswers {
public:
    void Deliver(AnswerTiming timing, std::function<void()> answer);
    /// Posts every held answer to the next drain; returns how many there were.
    std::size_t ReleaseHeld();
    std::size_t HeldCount() const { return held_.size(); }

private:
    std::vector<std::function<void()>> held_;
};

} // namespace engine
