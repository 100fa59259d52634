/*
 * Builds one table of layer names and ignored pairs, then passes it to the physics engine in a
 * single call.
 */
#include "gameplay/GameLayers.h"

#include "engine/physics/PhysicsLayers.h"

namespace game {

void ConfigureGameLayers() {
    engine::PhysicsLayers::Table table;
    table.names = {{GameLayers::Player, "Player"},     {GameLayers::UnContactPlayer, "UnContactPlayer"},
                   {GameLayers::Road, "Road"},         {GameLayers::Traffic, "Traffic"},
                   {GameLayers::Obstacle, "Obstacle"}, {GameLayers::Effect, "Effect"}};
    for (int other : {GameLayers::Player, GameLayers::UnContactPlayer, GameLayers::Traffic}) {
        table.ignored.emplace_back(GameLayers::UnContactPlayer, other);
    }
    // Effect's pairs are found by exclusion, so a newly added layer ignores Effect until it is
    // listed here. Layer 11 adds the pair (13, 11), while layer 10 adds none.
    for (int layer = 0; layer < engine::PhysicsLayers::kCount; ++layer) {
        const bool touches =
            layer == engine::PhysicsLayers::Default || layer == GameLayers::Road || layer == GameLayers::Obstacle;
        if (!touches) table.ignored.emplace_back(GameLayers::Effect, layer);
    }
    engine::PhysicsLayers::Configure(table);
}

} // namespace game
