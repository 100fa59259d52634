/*
 * All saving paths meet in the private Save, which settles the name, checks it and the camera,
 * makes the folder and has the camera write the file. They differ only in camera, scale and
 * folder. SaveAllScreenshot runs a coroutine that takes the listed objects in turn over several
 * frames, using the same SaveScreenshot as a single capture.
 */
#include "framework/screen/CameraTakeScreenShot.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Files.h"
#include "engine/time/WallClock.h"

#include <system_error>

namespace Base {

namespace {
std::string TimeStampedName() { return "SS-" + engine::DateTime::Now().Format("yyyy.MM.dd.HH.mm.ss") + ".png"; }
} // namespace

std::optional<engine::Texture2D> CameraTakeScreenShot::Screenshot() const {
    const engine::Camera* camera = cameraMain.get();
    if (!camera) return std::nullopt;
    return camera->Render(UpScale);
}

std::string CameraTakeScreenShot::Save(const engine::Camera* camera, int upscale, const std::filesystem::path& folder,
                                       const std::string& fileName) const {
    const std::string name = fileName.empty() ? TimeStampedName() : fileName;
    // Checked before anything touches the disk, so a refused name or a missing camera does not
    // leave a new folder behind.
    if (!engine::Files::IsPlainFileName(name)) {
        engine::Log::Error("[CameraTakeScreenShot] refused screenshot name " + name);
        return {};
    }
    if (!camera) {
        engine::Log::Warning("[CameraTakeScreenShot] no camera to capture");
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = folder / name;
    // The path is returned only when the camera reports success, so callers can take an empty
    // string as failure.
    return camera->SaveScreenshot(path, upscale) ? path.string() : std::string();
}

std::string CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
    return Save(cameraMain.get(), UpScale, engine::Application::desktopPath(), fileName);
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
    return Save(cameraMain.get(), UpScale, engine::Application::persistentDataPath(), fileName);
}

std::string CameraTakeScreenShot::SaveScreenshotTo(const std::filesystem::path& folder,
                                                   const std::string& fileName) const {
    return Save(cameraMain.get(), UpScale, folder, fileName);
}

std::string CameraTakeScreenShot::CaptureScreenshot() const {
    const engine::Camera* shown = engine::Camera::main();
    // Prefers the engine's main camera and falls back to the assigned one. Scale 1 ignores
    // UpScale.
    return Save(shown ? shown : cameraMain.get(), 1, engine::Application::desktopPath(), {});
}

// Returns at once; the files appear over the following frames.
void CameraTakeScreenShot::SaveAllScreenshot() { StartCoroutine(SaveAll()); }

engine::Routine CameraTakeScreenShot::SaveAll() {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each round sets the whole list, so the object shown in the previous round is hidden
        // again. With three objects, round 1 turns 0 and 2 off and 1 on. After the final round the
        // last object stays active.
        for (std::size_t j = 0; j < objects.size(); ++j) {
            if (engine::GameObject* o = objects[j].get()) o->SetActive(i == j);
        }
        co_await engine::WaitForEndOfFrame{};
        // Looked up again after the wait, because the object may have been destroyed meanwhile. An
        // empty entry saves nothing but still takes both waits.
        if (engine::GameObject* shown = objects[i].get()) SaveScreenshot(shown->name() + ".png");
        co_await engine::WaitForEndOfFrame{};
    }
}

void CameraTakeScreenShot::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(cameraMain);
    for (auto& o : objects) map.Remap(o);
}

} // namespace Base
