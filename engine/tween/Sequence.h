#pragma once
// A timeline of tweens and callbacks played as one tween. Append places a
// tween after everything so far, Join at the start of the last appended one,
// Insert at a given time; intervals add empty time; callbacks run when the
// playhead passes them. Nested tweens take their start values when the
// playhead first reaches them and are controlled only through the sequence.
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() = default;

    /// The tween leaves the runner and belongs to the sequence.
    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atSeconds, Tween& tween);
    Sequence& Prepend(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    int childCount() const { return static_cast<int>(items_.size()); }

protected:
    float LoopDuration() const override { return length_; }
    void ApplyProgress(float eased, bool withCallbacks) override;
    void Rewind() override;

private:
    struct Item {
        std::shared_ptr<Tween> tween; // or
        std::function<void()> callback;
        float start = 0.0f;
        float span() const { return tween ? tween->SpanWithDelay() : 0.0f; }
    };
    Sequence& Place(float at, Tween& tween);
    void MoveTo(float time, bool withCallbacks);

    std::vector<Item> items_;
    float length_ = 0.0f;
    float lastAppendStart_ = 0.0f;
    float playhead_ = -1.0f; // before the start: callbacks at 0 are still due
};

} // namespace engine
