#include "engine/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

#include <algorithm>

namespace engine {

Camera* Camera::main() {
    Camera* found = nullptr;
    GameObject::ForEachObject(false, [&](GameObject& o) {
        if (o.CompareTag("MainCamera")) {
            for (Camera* c : o.GetComponents<Camera>()) {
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

Texture2D Camera::Render(int upscale) const {
    upscale = std::max(1, upscale);
    return Texture2D(pixelWidth() * upscale, pixelHeight() * upscale, Color32::FromColor(backgroundColor));
}

bool Camera::SaveScreenshot(const std::filesystem::path& path, int upscale) const {
    return Render(upscale).SavePNG(path);
}

} // namespace engine
