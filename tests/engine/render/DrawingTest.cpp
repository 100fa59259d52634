// Pictures drawn off screen (EGL, Mesa's software rasterizer): the 3D pass,
// the canvases over it, screenshots, the mesh upload cache and the path
// without a drawing context.
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// The pixel coordinates sampled in the tests are worked out from this size, so changing it means
// recalculating them.
constexpr int kWidth = 160;
constexpr int kHeight = 90;

// Compares each channel separately and ignores alpha. With the default tolerance, a red of 51
// matches 53 but not 54.
bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// Clearly one colour: the channel well above the other two.
bool Reddish(Color32 c) { return c.r > 100 && c.g < 30 && c.b < 30; }
// The gap between 30 and 100 leaves room for shading, while a mix of two strong channels, or the
// blue-grey background, matches neither helper.
bool Greenish(Color32 c) { return c.g > 100 && c.r < 30 && c.b < 30; }

class DrawingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        // Set before the camera is made. Cameras without a target size of their own draw pictures
        // of this size.
        Screen::SetResolution(kWidth, kHeight);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1.0f);
        // The expected background goes through the same conversion to bytes as any colour, for
        // example 0.2 to about 51; Near absorbs rounding differences.
        background = Color32::FromColor(camera->backgroundColor);
    }
    // Undoes the set-up in reverse, with the engine last. The test that installs a failing context
    // source does not put the old one back itself, so its cleanup rests on this.
    void TearDown() override {
        SceneRenderer::Reset();
        Screen::Reset();
        EngineTest::TearDown();
    }

    static GameObject* Cube(const char* name, Vector3 position, Color color) {
        GameObject* cube = GameObject::Create(name);
        cube->transform()->SetPosition(position);
        cube->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh::Box());
        auto* renderer = cube->AddComponent<MeshRenderer>();
        // Each cube gets a material of its own, so colouring one cannot recolour another.
        renderer->sharedMaterial = std::make_shared<Material>();
        renderer->sharedMaterial->color = color;
        return cube;
    }

    /// A canvas whose units are screen pixels.
    static GameObject* PixelCanvas() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        auto* canvas = root->AddComponent<Canvas>();
        // The reference resolution equals the screen size, which makes the scale one to one. It is
        // a plain field, so Refresh has to follow the assignment.
        canvas->referenceResolution = {static_cast<float>(kWidth), static_cast<float>(kHeight)};
        canvas->Refresh();
        return root;
    }

    // One value serves as both anchors and as pivot, with no offset, so the element sits flush
    // against that point of its parent. On the 160 by 90 canvas, anchor {1, 1} with size {40, 20}
    // covers x 120 to 160 and y 70 to 90; anchor {0.5, 0.5} with {80, 30} covers x 40 to 120 and y
    // 30 to 60.
    static RectTransform* Element(const char* name, GameObject* parent, Vector2 anchor, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent->transform());
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({});
        return rect;
    }

    bool AllBackground(const Texture2D& picture) const {
        for (Color32 c : picture.pixels()) {
            if (!Near(c, background)) return false;
        }
        return true;
    }

    Camera* camera = nullptr;
    Color32 background;
};

TEST_F(DrawingTest, CubeBeforeTheCameraIsDrawnAndOneBehindItIsNot) {
    GameObject* cube = Cube("Red", {0, 0, 5}, Color::red());
    Texture2D picture = camera->Render();
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    EXPECT_TRUE(Reddish(picture.GetPixel(kWidth / 2, kHeight / 2)));
    // Background in all four corners shows that the cube covers only part of the view, so the red
    // centre is not a filled screen.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
        EXPECT_TRUE(Near(picture.GetPixel(x, y), background)) << x << "," << y;
    }

    // The camera keeps its default pose and looks along +z. Moving the same cube also shows that
    // its position is read anew for each picture.
    cube->transform()->SetPosition({0, 0, -5});
    EXPECT_TRUE(AllBackground(camera->Render()));
}

TEST_F(DrawingTest, NearerCubeHidesTheFartherWhateverTheOrderTheyWereMade) {
    // Without a depth test the cube drawn last would win, and one of the two orders would come out
    // red.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near cube made first" : "far cube made first");
        GameObject* a = nearFirst ? Cube("Near", {0, 0, 3}, Color::green()) : Cube("Far", {0, 0, 6}, Color::red());
        GameObject* b = nearFirst ? Cube("Far", {0, 0, 6}, Color::red()) : Cube("Near", {0, 0, 3}, Color::green());
        EXPECT_TRUE(Greenish(camera->Render().GetPixel(kWidth / 2, kHeight / 2)));
        // The cubes live on into the next pass. A near green cube left active would hide a mistake
        // made with the second pair.
        a->SetActive(false);
        b->SetActive(false);
    }
}

TEST_F(DrawingTest, PropertyBlockColourOverridesTheMaterial) {
    GameObject* cube = Cube("Cube", {0, 0, 5}, Color::red());
    MaterialPropertyBlock block;
    // The shared material stays red, so green can only come from the block.
    block.SetColor("_Color", Color::green());
    cube->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    EXPECT_TRUE(Greenish(camera->Render().GetPixel(kWidth / 2, kHeight / 2)));
}

TEST_F(DrawingTest, ParticlesAreQuadsInTheirColourFacingTheCamera) {
    // Turned away from the world axes: a quad lying in the world's XY plane
    // would show edge-on, one facing the camera shows whole.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* effect = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // A yaw of 90 degrees points the camera along +x, so this spot lies 4 units straight ahead.
    effect->transform()->SetPosition({4, 0, 0});
    effect->startColor = Color::green();
    effect->startSize = 1.0f;
    effect->Emit(1);
    const Texture2D picture = camera->Render();
    EXPECT_TRUE(Greenish(picture.GetPixel(kWidth / 2, kHeight / 2)));
    // Eight pixels off centre on both axes must still be green, which a thin line or a single dot
    // would fail.
    EXPECT_TRUE(Greenish(picture.GetPixel(kWidth / 2 + 8, kHeight / 2 + 8)));
    EXPECT_TRUE(Near(picture.GetPixel(5, 5), background));

    effect->gameObject()->SetActive(false);
    // With the effect off nothing else is drawn, so the green above came from the particle.
    EXPECT_TRUE(AllBackground(camera->Render()));
}

TEST_F(DrawingTest, SpriteWithAShippedPictureIsDrawnFromIt) {
    const std::filesystem::path assets = dataDir.path() / "assets";
    std::filesystem::create_directories(assets / "Sprites");
    ASSERT_TRUE(Texture2D(4, 4, Color32{0, 0, 255, 255}).SavePNG(assets / "Sprites" / "Badge.png"));
    // The previous root is kept and put back straight after rendering, before any check, so a
    // failed expectation cannot leave the temporary folder in use.
    const std::filesystem::path shipped = Resources::AssetsRoot();
    Resources::SetAssetsRoot(assets);
    // Cleared on both sides of the root change, so that pictures looked up under one root do not
    // serve the other.
    SpritePictures::Clear();
    GameObject* canvas = PixelCanvas();
    RectTransform* shown = Element("Shown", canvas, {0, 0}, {40, 40});
    shown->gameObject()->AddComponent<Image>()->SetSprite(Sprite::Create("Badge"));
    RectTransform* plain = Element("Plain", canvas, {1, 0}, {40, 40});
    auto* missing = plain->gameObject()->AddComponent<Image>();
    // No file exists for this name, so the image must fall back to a plain rectangle in its own
    // colour.
    missing->SetSprite(Sprite::Create("NotShipped"));
    missing->SetColor(Color::red());
    const Texture2D picture = camera->Render();
    Resources::SetAssetsRoot(shipped);
    SpritePictures::Clear();
    const Color32 fromPicture = picture.GetPixel(20, 20);
    EXPECT_TRUE(fromPicture.b > 200 && fromPicture.r < 30 && fromPicture.g < 30);
    // Pixel (140, 20) is the middle of the 40 by 40 element in the bottom right corner.
    EXPECT_TRUE(Reddish(picture.GetPixel(kWidth - 20, 20)));
}

TEST_F(DrawingTest, ImageAnchoredTopRightCoversThatCornerOnly) {
    GameObject* canvas = PixelCanvas();
    RectTransform* badge = Element("Badge", canvas, {1, 1}, {40, 20});
    badge->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    Texture2D picture = camera->Render();
    // The badge covers x 120 to 159 and y 70 to 89. Pixels (158, 88) and (122, 72) lie just inside
    // opposite corners; 115 across and 65 up lie just outside.
    EXPECT_TRUE(Reddish(picture.GetPixel(kWidth - 2, kHeight - 2)));
    EXPECT_TRUE(Reddish(picture.GetPixel(kWidth - 38, kHeight - 18)));
    EXPECT_TRUE(Near(picture.GetPixel(kWidth - 45, kHeight - 2), background));
    EXPECT_TRUE(Near(picture.GetPixel(kWidth - 2, kHeight - 25), background));
    EXPECT_TRUE(Near(picture.GetPixel(0, 0), background));

    // Upscaled pictures scale the overlay with them.
    Texture2D twice = camera->Render(2);
    EXPECT_TRUE(Reddish(twice.GetPixel(2 * kWidth - 2, 2 * kHeight - 2)));
    // At double size the badge starts at x 240, so 230 is still background. An overlay left
    // unscaled would miss the corner or have the wrong extent.
    EXPECT_TRUE(Near(twice.GetPixel(2 * kWidth - 90, 2 * kHeight - 2), background));
}

TEST_F(DrawingTest, FilledImageShowsOnlyItsFillAmount) {
    GameObject* canvas = PixelCanvas();
    RectTransform* bar = Element("Bar", canvas, {0, 0}, {100, 10});
    auto* image = bar->gameObject()->AddComponent<Image>();
    image->SetColor(Color::green());
    image->type = ImageType::Filled;
    image->SetFillAmount(0.25f);
    Texture2D picture = camera->Render();
    // A quarter of 100 pixels is 25, filled from the left: x 20 is inside the fill, while x 40 is
    // inside the bar but beyond the fill.
    EXPECT_TRUE(Greenish(picture.GetPixel(20, 5)));
    EXPECT_TRUE(Near(picture.GetPixel(40, 5), background));
}

TEST_F(DrawingTest, TextDrawsOnlyInsideItsRectangle) {
    GameObject* canvas = PixelCanvas();
    RectTransform* label = Element("Label", canvas, {0.5f, 0.5f}, {80, 30});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("Hello world, this wraps");
    text->fontSize = 14;
    text->SetColor(Color::white());
    Texture2D picture = camera->Render();
    int inside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inRect = x >= 40 && x < 120 && y >= 30 && y < 60;
            // A wider tolerance than usual: a pixel counts as text only if some channel differs
            // from the background by more than 8.
            const bool drawn = !Near(picture.GetPixel(x, y), background, 8);
            // Does not end the test, so every stray pixel is reported and the shape of an overflow
            // can be read from the output.
            if (drawn && !inRect) ADD_FAILURE() << "text pixel outside its rectangle at " << x << "," << y;
            inside += drawn && inRect;
        }
    }
    // Without a minimum, a picture with no text at all would pass.
    EXPECT_GT(inside, 50);
}

TEST_F(DrawingTest, CanvasGroupAtAlphaZeroDrawsNothing) {
    GameObject* canvas = PixelCanvas();
    RectTransform* panel = Element("Panel", canvas, {0.5f, 0.5f}, {kWidth, kHeight});
    panel->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    // The label is a child of the panel, so the group's alpha has to reach descendants as well as
    // the panel's own image.
    RectTransform* label = Element("Label", panel->gameObject(), {0.5f, 0.5f}, {80, 30});
    label->gameObject()->AddComponent<Text>()->SetText("Hidden");
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    EXPECT_TRUE(AllBackground(camera->Render()));

    panel->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(1.0f);
    // The same objects show up once alpha is 1, so the empty picture was due to the group. Pixel
    // (5, 5) lies on the panel, away from the label.
    EXPECT_TRUE(Reddish(camera->Render().GetPixel(5, 5)));
}

TEST_F(DrawingTest, ScreenshotPngDecodesToTheScaledCameraSize) {
    Cube("Red", {0, 0, 5}, Color::red());
    // Takes precedence over the 160 by 90 screen: 40 by 30 at scale 3 gives a file of 120 by 90.
    camera->SetTargetSize(40, 30);
    const auto path = dataDir.path() / "shot.png";
    ASSERT_TRUE(camera->SaveScreenshot(path, 3));
    const std::optional<Texture2D> decoded = Texture2D::LoadPNG(path);
    // Ends the test on a failed decode, since the lines below dereference the optional.
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width(), 120);
    EXPECT_EQ(decoded->height(), 90);
    EXPECT_TRUE(Reddish(decoded->GetPixel(60, 45)));
    EXPECT_TRUE(Near(decoded->GetPixel(0, 89), background));
}

TEST_F(DrawingTest, UnreadablePicturesAreRefusedWithTheirPath) {
    const auto junk = dataDir.path() / "junk.png";
    { std::ofstream(junk) << "not a picture"; }
    // Has to exist before the loads, as it counts what is logged during its lifetime.
    LogCapture log;
    EXPECT_FALSE(Texture2D::LoadPNG(junk).has_value());
    EXPECT_FALSE(Texture2D::LoadPNG(dataDir.path() / "missing.png").has_value());
    // One error per file, found by its name in the message; a refusal that did not say which
    // picture failed would not count.
    EXPECT_EQ(log.Count(LogLevel::Error, "junk.png"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "missing.png"), 1);
}

TEST_F(DrawingTest, WithoutAContextRenderGivesTheBackgroundAndLogsOnce) {
    Cube("Red", {0, 0, 5}, Color::red());
    // A source reports failure by returning null and putting the reason in error, which is
    // expected to turn up in the log.
    SceneRenderer::SetContextSource([](std::string& error) -> GraphicsContext* {
        error = "no device in this test";
        return nullptr;
    });
    LogCapture log;
    const Texture2D first = camera->Render();
    // A different scale makes this a distinct request, yet it must neither log again nor lose the
    // requested size.
    const Texture2D second = camera->Render(2);
    EXPECT_EQ(first.width(), kWidth);
    EXPECT_EQ(second.width(), 2 * kWidth);
    EXPECT_TRUE(AllBackground(first));
    EXPECT_TRUE(AllBackground(second));
    // The two counts work together: one error in total, and that one carries the source's reason.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "no device in this test"), 1);
}

TEST_F(DrawingTest, MeshesAreUploadedOnceAndAgainOnlyWhenTheyChange) {
    std::string error;
    GraphicsContext* context = EglContext::Shared(error);
    ASSERT_NE(context, nullptr) << error;
    // OpenGL calls act on the context current on the calling thread, so this comes before the
    // device is created.
    ASSERT_TRUE(context->MakeCurrent());
    // A device of its own starts with no uploads, so the counts below come from this test's
    // pictures alone.
    std::unique_ptr<GlDevice> device = GlDevice::Create(error);
    ASSERT_NE(device, nullptr) << error;

    GameObject* a = Cube("A", {-1, 0, 5}, Color::red());
    // Both cubes now share one mesh object, so two cubes over two pictures should cost a single
    // upload.
    Cube("B", {1, 0, 5}, Color::green())
        ->GetComponent<MeshFilter>()
        ->SetSharedMesh(a->GetComponent<MeshFilter>()->sharedMesh());
    // The view can be reused because the camera stays put, but the plan is built again for each
    // picture to take in mesh changes.
    const RenderView view = camera->View();
    ASSERT_TRUE(device->RenderToImage(SceneRenderer::Plan(view)).has_value());
    ASSERT_TRUE(device->RenderToImage(SceneRenderer::Plan(view)).has_value());
    EXPECT_EQ(device->meshUploads(), 1u);

    // A dent: this filter's own copy is a new mesh; moving its vertices again updates it.
    MeshPtr own = a->GetComponent<MeshFilter>()->mesh();
    std::vector<Vector3> dented = own->vertices();
    dented[0] = dented[0] * 0.5f;
    own->SetVertices(dented);
    device->RenderToImage(SceneRenderer::Plan(view));
    EXPECT_EQ(device->meshUploads(), 2u);
    dented[1] = dented[1] * 0.5f;
    own->SetVertices(dented);
    device->RenderToImage(SceneRenderer::Plan(view));
    // Drawn twice after one change: the first picture uploads the new vertices, the second must
    // reuse them, so the count stops at 3.
    device->RenderToImage(SceneRenderer::Plan(view));
    EXPECT_EQ(device->meshUploads(), 3u);
}

} // namespace
