#pragma once
// A capture tool: renders a camera at a multiple of its resolution and saves
// PNG files, one at a time or one per object of a list (each shown alone).
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Base {

class CameraTakeScreenShot : public engine::Component {
    ENGINE_COMPONENT(CameraTakeScreenShot)

public:
    engine::Ref<engine::Camera> cameraMain;
    /// Multiple of the camera's pixel size.
    int UpScale = 4;
    /// Captured one by one by SaveAllScreenshot.
    std::vector<engine::Ref<engine::GameObject>> objects;

    /// The camera rendered at UpScale times its size; nothing without a camera.
    std::optional<engine::Texture2D> Screenshot() const;
    /// Writes Screenshot() to the desktop folder under fileName ("SS-" + local
    /// time + ".png" when empty). Returns the path, empty when nothing was written.
    std::string SaveScreenshot(const std::string& fileName) const;
    /// The same in the app's persistent data folder.
    std::string SaveScreenshotToPersistentData(const std::string& fileName) const;
    /// The same in `folder` (made when missing).
    std::string SaveScreenshotTo(const std::filesystem::path& folder, const std::string& fileName) const;
    /// The screen as shown (the main camera at its own size) to the desktop folder
    /// under a time-stamped name. Returns the path, empty when nothing was written.
    std::string CaptureScreenshot() const;
    /// For each listed object: shows only it, waits for the end of the frame,
    /// saves a screenshot named after it, waits for the end of the frame again.
    void SaveAllScreenshot();

    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine SaveAll();
    std::string Save(const engine::Camera* camera, int upscale, const std::filesystem::path& folder,
                     const std::string& fileName) const;
};

} // namespace Base
