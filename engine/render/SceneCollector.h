#pragma once
// Gathers what the 3D pass draws from every loaded scene: each active mesh
// renderer with its filter's mesh, pose and colour (the material's main
// colour, or the property block's "_Color" when it sets one), and each live
// particle of an active particle system as a quad facing the view.
#include "engine/render/FramePlan.h"

namespace engine {

class MeshRenderer;

class SceneCollector {
public:
    static void CollectMeshes(FramePlan& plan);
    static void CollectParticles(FramePlan& plan);
    /// The colour `renderer` is drawn in.
    static Color ColorOf(const MeshRenderer& renderer);
};

} // namespace engine
