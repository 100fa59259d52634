#pragma once
// The one way the menus start a race. The game manager installs its start
// operation here; until it does, a request logs a warning and does nothing.
#include <functional>

namespace game {

class RaceStart {
public:
    using Handler = std::function<void()>;

    static void StartRace();
    /// Replaces the start operation and returns the previous one; empty removes it.
    static Handler SetHandler(Handler handler);
};

} // namespace game
