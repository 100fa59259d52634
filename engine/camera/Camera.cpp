/*
 * Finds the main camera and turns a camera's settings and transform into a RenderView. Render and
 * SaveScreenshot both go through View, so size and pose are worked out in one place.
 */
#include "engine/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>

namespace engine {

Camera* Camera::main() {
    Camera* found = nullptr;
    GameObject::ForEachObject(false, [&](GameObject& o) {
        if (o.CompareTag("MainCamera")) {
            for (Camera* c : o.GetComponents<Camera>()) {
                // A tagged object may hold several cameras; disabled ones are passed over and the
                // search goes on to later objects.
                if (c->enabled()) {
                    found = c;
                    return false;
                }
            }
        }
        return true;
    });
    return found;
}

int Camera::pixelWidth() const { return targetSize_ ? targetSize_->first : Screen::width(); }
int Camera::pixelHeight() const { return targetSize_ ? targetSize_->second : Screen::height(); }

Texture2D Camera::Render(int upscale) const { return SceneRenderer::Render(View(upscale)); }

RenderView Camera::View(int upscale) const {
    upscale = std::max(1, upscale);
    RenderView view;
    view.position = transform()->position();
    view.rotation = transform()->rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    view.background = backgroundColor;
    // Sizes are raised to at least 1 before scaling, so a zero-sized target still gives a valid
    // image. A 640 by 360 target with upscale 2 gives 1280 by 720.
    view.width = std::max(1, pixelWidth()) * upscale;
    view.height = std::max(1, pixelHeight()) * upscale;
    return view;
}

bool Camera::SaveScreenshot(const std::filesystem::path& path, int upscale) const {
    return Render(upscale).SavePNG(path);
}

} // namespace engine
