#pragma once
// A person's finger on the screen: it presses what it sees, by object name,
// through the same widgets a player touches (engine::UiQuery). A button is
// pressed only once it has been on screen and usable for the reaction time,
// and never while it cannot be pressed, so a run logs no refused presses.
#include <string>
#include <string_view>
#include <vector>

namespace racer {

class Finger {
public:
    /// `reactionSeconds`: how long a button is seen before it is pressed.
    explicit Finger(float reactionSeconds = 0.3f) : reactionSeconds_(reactionSeconds) {}

    /// Aims at `name` for `elapsed` seconds more; presses it once it has been
    /// pressable for the reaction time and gives true on that call. Aiming
    /// at another name starts the reaction time again.
    bool PressWhenReady(std::string_view name, float elapsed);
    /// Looks away: the next aim starts its reaction time again.
    void LookAway();

    /// Whether an active button or toggle named `name` can be pressed now.
    static bool Pressable(std::string_view name);
    /// Whether the animated panel named `name` is active and fully shown.
    static bool PanelShown(std::string_view name);
    /// Paths ("Panel/Card/button") of the active objects named `name` under
    /// the active object `root`, in child order; pressable by UiQuery.
    static std::vector<std::string> PathsUnder(std::string_view root, std::string_view name);

private:
    float reactionSeconds_;
    std::string aimed_;
    float seen_ = 0;
};

} // namespace racer
