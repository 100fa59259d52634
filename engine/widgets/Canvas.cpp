/*
 * Derives the canvas scale from the screen size and fits the root rectangle to it. Update compares
 * the screen with the size last seen and refreshes on a difference; the initial -1 values match no
 * real screen.
 */
#include "engine/widgets/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/widgets/RectTransform.h"

#include <cmath>

namespace engine {

void Canvas::Update() {
    if (Screen::width() != seenWidth_ || Screen::height() != seenHeight_) Refresh();
}

void Canvas::Refresh() {
    seenWidth_ = Screen::width();
    seenHeight_ = Screen::height();
    if (renderMode == RenderMode::WorldSpace) {
        // Placed, sized and scaled by its own transform in the scene.
        scaleFactor_ = 1.0f;
        return;
    }
    const float w = static_cast<float>(seenWidth_);
    const float h = static_cast<float>(seenHeight_);
    // Blend in log space so width and height matching weigh alike.
    const float byWidth = referenceResolution.x > 0 ? w / referenceResolution.x : 1.0f;
    const float byHeight = referenceResolution.y > 0 ? h / referenceResolution.y : 1.0f;
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // With a 1080 x 1920 reference, a 2160 x 1920 screen and a match of 0.5, the logs 1 and 0
    // blend to 0.5, giving a factor of about 1.41.
    scaleFactor_ = std::pow(2.0f, std::log2(byWidth) * (1.0f - m) + std::log2(byHeight) * m);
    RectTransform* rect = RectTransform::Of(*this);
    if (!rect) return;
    transform()->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    rect->SetAnchors(Vector2::zero(), Vector2::zero());
    rect->SetPivot({0.5f, 0.5f});
    // Dividing by the factor cancels the local scale, so the root spans exactly w x h pixels.
    rect->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
    transform()->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
}

} // namespace engine
