#pragma once
// Finds the way through the menus as a person would, by what is on screen:
// answers the popups that come up (the first-time vehicle choice with a
// seeded pick, the unlock offer declined, a gift claimed, the rating request
// put off), presses the race button on the main menu and, in the level list,
// shows every mode and picks the first open level not yet finished (the
// level after the current one when every open one is).
#include "app/Finger.h"

#include <random>
#include <string>
#include <vector>

namespace racer {

class MenuPilot {
public:
    explicit MenuPilot(std::mt19937_64& random) : random_(random) {}

    /// Looks at the menus and presses the next thing; `elapsed` seconds
    /// since the last look.
    void Look(float elapsed);
    /// Levels picked in the level list so far.
    int picks() const { return picks_; }

    /// A popup and the button under it that answers it.
    struct Answer {
        const char* popup;
        const char* button;
        /// Whether the person picks one of several such buttons at random.
        bool seededPick;
    };

private:
    bool AnswerPopup(float elapsed);
    bool PickLevel(float elapsed);
    /// The object name of the card to pick, empty when none is open.
    static std::string NextLevelCard();

    std::mt19937_64& random_;
    Finger finger_;
    /// The path picked for the popup on screen, kept until it goes.
    std::string pickedPath_;
    int picks_ = 0;
};

} // namespace racer
