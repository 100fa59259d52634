/*
 * Takes camera screenshots into a temporary folder and checks their size, names and places. The
 * fixture supplies a small camera target, a redirected desktop path and a fixed clock, so sizes
 * and time-stamped names are known in advance. Single shots are saved within the call, while the
 * batch runs over several frames.
 */
#include "framework/screen/CameraTakeScreenShot.h"

#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/time/WallClock.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Base;
using engine::GameObject;
namespace fs = std::filesystem;

namespace {
class CameraTakeScreenShotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A subfolder of the temporary directory, so a name that climbs one level still lands
        // where the test can look for it.
        engine::Application::SetDesktopPath(desktop.path() / "Desktop");
        const auto now = engine::DateTime::FromParts(2024, 6, 1, 12, 30, 5);
        engine::WallClock::SetUtcSource([now] { return now.Ticks(); });
        engine::WallClock::SetLocalOffset([](std::int64_t) { return 0; });
        auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetTargetSize(8, 6);
        tool = GameObject::Create("Capture")->AddComponent<CameraTakeScreenShot>();
        tool->cameraMain = camera;
    }
    testing_support::TempDir desktop;
    CameraTakeScreenShot* tool = nullptr;
};
} // namespace

TEST_F(CameraTakeScreenShotTest, SavesUpscaledPngsUnderTimeStampedOrGivenNames) {
    const auto image = tool->Screenshot();
    ASSERT_TRUE(image.has_value());
    // The target is 8 by 6 and the image is four times that each way: 32 by 24.
    EXPECT_EQ(image->width(), 32);
    EXPECT_EQ(image->height(), 24);

    const fs::path stamped = desktop.path() / "Desktop" / "SS-2024.06.01.12.30.05.png";
    EXPECT_EQ(tool->SaveScreenshot(""), stamped.string());
    EXPECT_TRUE(fs::exists(stamped));
    const std::string kept = tool->SaveScreenshotToPersistentData("garage.png");
    EXPECT_EQ(kept, (engine::Application::persistentDataPath() / "garage.png").string());
    EXPECT_TRUE(fs::exists(kept));
    // The test never creates this folder; saving does.
    const fs::path pictures = desktop.path() / "pictures";
    EXPECT_EQ(tool->SaveScreenshotTo(pictures, "level-01.png"), (pictures / "level-01.png").string());
    EXPECT_TRUE(fs::exists(pictures / "level-01.png"));

    engine::LogCapture log;
    EXPECT_EQ(tool->SaveScreenshot("../outside.png"), "");
    EXPECT_FALSE(fs::exists(desktop.path() / "outside.png"));
    // Without a camera there is no image, and saving returns an empty path.
    tool->cameraMain = nullptr;
    EXPECT_FALSE(tool->Screenshot().has_value());
    EXPECT_EQ(tool->SaveScreenshot("none.png"), "");
}

TEST_F(CameraTakeScreenShotTest, BatchShowsEachObjectAloneForItsShot) {
    GameObject* a = GameObject::Create("CarA");
    GameObject* b = GameObject::Create("CarB");
    tool->objects = {a, b};
    tool->SaveAllScreenshot();
    // The first object is shown alone before any frame has run, ready for its shot.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // Enough frames for both shots. The last object stays visible afterwards, and each file is
    // named after its object.
    Frames(4);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(fs::exists(desktop.path() / "Desktop" / "CarA.png"));
    EXPECT_TRUE(fs::exists(desktop.path() / "Desktop" / "CarB.png"));
}
