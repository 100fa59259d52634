/*
 * Builds the minimap as real objects high above the track: a map plane, a camera looking straight
 * down on it and two marker templates. The controller on the root gets references to all of them.
 * Plane height, camera height and clipping distance work together to keep the world below out of
 * the picture.
 */
#include "scenes/prefabs/MiniMapPrefab.h"

#include "engine/camera/Camera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "gameplay/cameras/MiniMapController.h"
#include "scenes/prefabs/PressableNames.h"

#include <memory>

namespace game::prefabs {

namespace {

/// Metres above the world where the map plane lies: above every track.
constexpr float kPlaneHeight = 400;
/// Metres the map camera looks down from above the plane.
constexpr float kCameraAbovePlane = 150;
/// Pixels of the picture the map camera draws.
constexpr int kMapPixels = 256;

// The box is longer along z (5) than along x (3), so its direction can be read from above. It
// starts switched off, as a pattern or until it is needed.
engine::GameObject* Marker(const char* name, engine::Transform* parent, engine::Color colour) {
    engine::GameObject* marker = engine::GameObject::Create(name, parent);
    marker->SetActive(false);
    marker->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Box({3, 0.5f, 5}));
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    // Each marker gets a material of its own, so setting one colour does not tint the other
    // marker.
    renderer->sharedMaterial = std::make_shared<engine::Material>();
    renderer->sharedMaterial->color = colour;
    return marker;
}

} // namespace

MiniMapController* BuildMiniMap(engine::Transform* parent) {
    engine::ActivationScope scope;
    engine::GameObject* root = engine::GameObject::Create(names::kMiniMap, parent);
    auto* miniMap = root->AddComponent<MiniMapController>();
    engine::GameObject* plane = engine::GameObject::Create("MapPlane", root->transform());
    plane->transform()->SetPosition({0, kPlaneHeight, 0});
    miniMap->miniMap = plane->transform();

    engine::GameObject* camera = engine::GameObject::Create(names::kMiniMapCamera, root->transform());
    // The camera stands at 400 + 150 = 550 and is pitched by 90 degrees to face the plane.
    camera->transform()->SetPosition({0, kPlaneHeight + kCameraAbovePlane, 0});
    camera->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    auto* view = camera->AddComponent<engine::Camera>();
    view->SetTargetSize(kMapPixels, kMapPixels);
    // The view reaches 160 down from 550, to a height of 390. That is just past the plane at 400,
    // so the plane is drawn and anything lower than 390 is cut off.
    view->farClipPlane = kCameraAbovePlane + 10;
    miniMap->_cameraTransform = camera->transform();
    miniMap->lockCameraForward = true;

    miniMap->playerMarker = Marker("PlayerMarker", root->transform(), {0.1f, 0.9f, 0.2f});
    miniMap->otherMarker = Marker("OtherMarker", root->transform(), {0.9f, 0.2f, 0.1f});
    return miniMap;
}

} // namespace game::prefabs
