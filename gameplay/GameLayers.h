#pragma once
// The game's physics layers and which of them never touch.
//   8 "Player", 9 "UnContactPlayer", 10 "Road", 11 "Traffic", 12 "Obstacle", 13 "Effect".
// "UnContactPlayer" collides with neither "Player", "UnContactPlayer" nor
// "Traffic" (a car passes through other cars while it recovers); "Effect"
// collides only with "Default", "Road" and "Obstacle". Every other pair collides.

namespace game {

struct GameLayers {
    static constexpr int Player = 8;
    static constexpr int UnContactPlayer = 9;
    static constexpr int Road = 10;
    static constexpr int Traffic = 11;
    static constexpr int Obstacle = 12;
    static constexpr int Effect = 13;
};

/// Gives the engine the game's layer names and collision matrix (at start-up,
/// and in tests that need them).
void ConfigureGameLayers();

} // namespace game
