/*
 * Ties the installed navigation mesh to the component's life; without a Navigation both methods do
 * nothing.
 */
#include "gameplay/traffic/LevelNavMesh.h"

#include "engine/nav/Navigation.h"

namespace game {

void LevelNavMesh::Awake() {
    if (engine::Navigation* navigation = engine::Navigation::Get()) navigation->SetNavMesh(mesh);
}

void LevelNavMesh::OnDestroy() {
    engine::Navigation* navigation = engine::Navigation::Get();
    // The pointer comparison keeps a successor's mesh installed when this component is destroyed
    // after the next one woke.
    if (navigation && mesh && navigation->navMesh() == mesh.get()) navigation->SetNavMesh(nullptr);
}

} // namespace game
