#pragma once
// Takes the end-of-race screens as a person would: the revive offer, the
// reward track and the result screen. Each time one of them shows, a seeded
// draw decides whether the person tries its video (the revive, the claim or
// extra step, the multiplied reward) or says no thanks; a video that does not
// come leaves the person on the no-thanks button once it shows. The first
// result ever offers only its free multiplied reward, which is taken.
#include "app/Finger.h"

#include <optional>
#include <random>
#include <vector>

namespace racer {

class EndScreensPilot {
public:
    explicit EndScreensPilot(std::mt19937_64& random) : random_(random) {}

    /// Looks at the screens and presses what the person chose; `elapsed`
    /// seconds since the last look.
    void Look(float elapsed);
    /// Videos the person asked for so far.
    int videosAsked() const { return videosAsked_; }

private:
    struct Screen {
        const char* panel;
        /// Pressed first whenever shown (nothing to choose).
        std::vector<const char*> free;
        std::vector<const char*> video;
        std::vector<const char*> decline;
    };
    /// The person's state on one showing of a screen.
    struct Visit {
        const Screen* screen = nullptr;
        bool wantsVideo = false;
        bool videoTried = false;
    };

    static const std::vector<Screen>& Screens();
    const Screen* ShownScreen() const;
    void Press(const Screen& screen, float elapsed);
    /// The first of `names` that can be pressed now, or nullptr.
    static const char* FirstPressable(const std::vector<const char*>& names);

    std::mt19937_64& random_;
    Finger finger_;
    Visit visit_;
    int videosAsked_ = 0;
};

} // namespace racer
