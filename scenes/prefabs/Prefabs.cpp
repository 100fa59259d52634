#include "scenes/prefabs/Prefabs.h"

namespace game {

void RegisterPrefabs() {
    // One registration call a template family, e.g. RegisterCarPrefabs();
}

} // namespace game
