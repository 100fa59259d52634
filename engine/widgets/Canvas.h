#pragma once
// The root of a user interface. Its rectangle covers the screen in canvas
// units: the screen size divided by the scale factor, which matches the
// reference resolution by width, by height or in between. The root is placed
// at the screen centre and scaled by the factor, so world positions of UI
// elements are screen pixels. It follows screen size changes each frame.
// A WorldSpace canvas (chosen before it wakes) is a UI in the scene instead:
// its own transform places and scales it, and it is no screen overlay (not
// drawn over the screen, not hit by the pointer).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)

public:
    /// Canvas units the layout was made for.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0 matches the width, 1 the height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera a ScreenSpaceCamera or WorldSpace canvas belongs to.
    Ref<Camera> worldCamera;

    float scaleFactor() const { return scaleFactor_; }
    /// Re-reads the screen size now.
    void Refresh();

    void Awake() override { Refresh(); }
    void Update() override;

private:
    float scaleFactor_ = 1.0f;
    int seenWidth_ = -1;
    int seenHeight_ = -1;
};

} // namespace engine
