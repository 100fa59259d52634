#pragma once
// Internal to engine/physics: a Bullet shape with the data it points into.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // Triangle meshes reference their vertex and index arrays; they live here.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

} // namespace engine
