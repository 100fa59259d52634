#pragma once
// Object names of everything a player presses or reads in the game's scenes.
// The builders name their objects with these, and the tests and the runner
// find them by the same names, so a renamed object breaks the build instead
// of a lookup. Names are unique within their scene.

namespace game::names {

// The race HUD.

// The driving controls and their settings.

// The race order and the car's name card.

// The map pickers of the showroom.

// The end-of-race screens.

} // namespace game::names
