// Presses at screen positions, as a mouse or a finger in the window gives
// them, reach the topmost widget there through the pointer events.
#include "engine/widgets/ScreenPointer.h"

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Slider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

// Gives each test a 400 × 300 screen and a canvas of the same reference size, so one canvas unit
// is one pixel and widget positions can be used directly as press positions.
class ScreenPointerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Reset();
        Screen::SetResolution(400, 300);
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        // The screen size is global state; without this reset it would carry over into tests that
        // run later.
        Screen::Reset();
        EngineTest::TearDown();
    }

    static GameObject* MakeCanvas(const char* name, int order) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<RectTransform>();
        auto* c = root->AddComponent<Canvas>();
        c->referenceResolution = {400, 300};
        c->sortingOrder = order;
        // No test here steps the engine, so the canvas is refreshed by hand once its fields are
        // set.
        c->Refresh();
        return root;
    }

    /// An element of `size` centred at `centre` from its parent's lower-left corner.
    static GameObject* Area(const char* name, GameObject* parent, Vector2 centre, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent->transform());
        auto* rect = o->AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner, the size delta is the element's
        // full size and does not depend on the parent's.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return o;
    }

    /// A button of `size` centred at `centre`, counting its clicks.
    Button* MakeButton(const char* name, GameObject* parent, Vector2 centre, Vector2 size, int& clicks) {
        GameObject* o = Area(name, parent, centre, size);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        // The handler holds a reference to the caller's counter, so the counter must live as long
        // as clicks can arrive.
        auto token = button->onClick.Subscribe([&clicks] { ++clicks; });
        // Keeps the token alive until the fixture goes. A shared_ptr<void> can hold a token of any
        // type and still runs the right destructor.
        subscriptions.push_back(std::make_shared<decltype(token)>(std::move(token)));
        return button;
    }

    // Uses a new pointer for every tap, so nothing is carried over from an earlier press.
    void Tap(Vector2 at) {
        ScreenPointer pointer;
        pointer.Press(at);
        pointer.Release(at);
    }

    GameObject* canvas = nullptr;
    std::vector<std::shared_ptr<void>> subscriptions;
};

TEST_F(ScreenPointerTest, PressOnAButtonClicksItAndPressesElsewhereDoNothing) {
    int clicks = 0;
    MakeButton("Play", canvas, {100, 100}, {80, 40}, clicks);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // The button spans 60..140 by 80..120, so this point is near its corner; two of the misses
    // below lie just 5 pixels past its right and top edges.
    Tap({130, 115});
    EXPECT_EQ(clicks, 2);
    for (Vector2 miss : {Vector2{300, 200}, Vector2{145, 100}, Vector2{100, 125}}) {
        ScreenPointer pointer;
        EXPECT_EQ(pointer.Press(miss), nullptr);
        pointer.Release(miss);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenPointerTest, TopmostWidgetTakesThePress) {
    int below = 0, above = 0, otherCanvas = 0;
    MakeButton("Below", canvas, {100, 100}, {80, 40}, below);
    // Made later on the same canvas, so it is drawn over the first one and must win where they
    // overlap.
    MakeButton("Above", canvas, {100, 100}, {40, 20}, above);
    Tap({100, 100});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap({70, 100}); // outside the smaller one
    EXPECT_EQ(below, 1);

    // A canvas with a higher sorting order lies on top.
    GameObject* popup = MakeCanvas("Popup", 5);
    MakeButton("Close", popup, {100, 100}, {200, 200}, otherCanvas);
    Tap({100, 100});
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(above, 1);
    // One made later with a lower order lies below.
    int backdrop = 0;
    // Covers the tapped point too, so its sorting order, not the order of creation, is what keeps
    // it below.
    MakeButton("Backdrop", MakeCanvas("Backdrop", -1), {100, 100}, {400, 300}, backdrop);
    Tap({100, 100});
    EXPECT_EQ(otherCanvas, 2);
    EXPECT_EQ(backdrop, 0);
}

TEST_F(ScreenPointerTest, ButtonsUnderADisabledOrNonBlockingGroupTakeNoPress) {
    int clicks = 0;
    // The panel fills the whole canvas, so its lower-left corner is the screen's and the button's
    // position needs no conversion.
    GameObject* panel = Area("Panel", canvas, {200, 150}, {400, 300});
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton("Play", panel, {100, 100}, {80, 40}, clicks);

    group->interactable = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, 0);

    group->interactable = true;
    group->blocksRaycasts = false;
    ScreenPointer pointer;
    EXPECT_EQ(pointer.Press({100, 100}), nullptr);
    pointer.Release({100, 100});
    EXPECT_EQ(clicks, 0);

    // The same button works again at once, so the group's flags have to be read at the time of the
    // press.
    group->blocksRaycasts = true;
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenPointerTest, ScrollViewportClipsPressesOutsideIt) {
    int clicks = 0;
    GameObject* view = Area("Scroll", canvas, {100, 100}, {100, 100});
    view->AddComponent<ScrollRect>();
    // A list item partly scrolled out of the viewport (which spans 50..150).
    MakeButton("Item", view, {50, 100}, {80, 40}, clicks);
    // The viewport's corner is at (50, 50), which puts the item's centre at (100, 150) and its
    // height at 130..170. A press at 160 is on the item but outside the viewport, while 140 is
    // inside both.
    Tap({100, 160}); // the item's part above the viewport
    EXPECT_EQ(clicks, 0);
    Tap({100, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenPointerTest, DragMovesASliderAndAShortWobbleStillClicks) {
    GameObject* o = Area("Volume", canvas, {200, 50}, {200, 20});
    o->AddComponent<Image>();
    auto* slider = o->AddComponent<Slider>();
    ScreenPointer pointer;
    pointer.Press({150, 50});
    // The slider runs from x = 100 to 300, so 150 is 50 / 200 = 0.25 and 250 is 0.75.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    pointer.Move({250, 52});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    pointer.Release({250, 52});

    int clicks = 0;
    MakeButton("Play", canvas, {100, 200}, {80, 40}, clicks);
    pointer.Press({100, 200});
    // Moves less than 4 pixels and stays on the button, so it must not be taken for a drag that
    // cancels the click.
    pointer.Move({103, 202});
    pointer.Release({103, 202});
    EXPECT_EQ(clicks, 1);
}

} // namespace
