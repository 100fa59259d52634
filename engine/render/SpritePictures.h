#pragma once
// Pictures of sprites: `assets/Sprites/<name>.png` when the game ships one,
// read once and kept. A sprite without a picture is drawn in its image's
// colour; none need ship.
#include "engine/render/FramePlan.h"

#include <string>

namespace engine {

class SpritePictures {
public:
    /// The picture of sprite `name`; an empty source (id 0) when none ships
    /// or the name is not a plain file name.
    static TextureSource Find(const std::string& name);
    /// Forgets every picture read (tests, a new assets folder).
    static void Clear();
};

} // namespace engine
