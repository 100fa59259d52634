/*
 * Builds small widget trees in code and checks what the engine computes for them: positions,
 * canvas scale, layouts, toggle groups, presses, drags, slider values and number tweens. Each test
 * makes a canvas root, puts elements under it, changes a property or sends input, and compares the
 * outcome with numbers worked out by hand. Only the world-space canvas and tween tests step frames
 * themselves; the others check right after the call.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Fitters.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiGeometry.h"
#include "engine/widgets/UiQuery.h"
#include "engine/widgets/UiTweens.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UiTest : public testing_support::EngineTest {
protected:
    // The size goes into sizeDelta, which equals the real size only while both anchors coincide;
    // with stretched anchors it is an offset to the parent's size.
    static RectTransform* Element(const char* name, Transform* parent, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    GameObject* CanvasRoot() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        return root;
    }
};

TEST_F(UiTest, RectPositionsFollowAnchorsPivotAndParents) {
    Screen::SetResolution(540, 960); // half the reference: scale 0.5
    GameObject* root = CanvasRoot();
    RectTransform* canvas = root->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->size().x, 1080.0f);

    // Anchored to the top-right corner, pivot at its own top-right.
    RectTransform* badge = Element("Badge", root->transform(), {200, 100});
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetAnchoredPosition({-20, -40});
    // The canvas is 540 / 0.5 = 1080 by 1920 units and local positions count from its middle, so
    // the corner is at (540, 960). The anchored offset (-20, -40) gives (520, 920).
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().x, 540.0f - 20.0f);
    EXPECT_FLOAT_EQ(badge->transform()->localPosition().y, 960.0f - 40.0f);
    // World positions are screen pixels.
    EXPECT_NEAR(badge->transform()->position().x, 540.0f - 10.0f, 1e-3f);
    // The 0.5 scale turns offsets of 20 and 40 units into 10 and 20 pixels, so the pivot lands at
    // (530, 940) on screen.
    EXPECT_NEAR(badge->transform()->position().y, 960.0f - 20.0f, 1e-3f);

    // A stretched child follows its parent's size and keeps its anchored position.
    RectTransform* bar = Element("Bar", badge->transform(), {-20, 0});
    bar->SetAnchors({0, 0}, {1, 1});
    bar->SetAnchoredPosition({5, 0});
    // Between opposite anchors the size delta is added to the parent's size: 200 - 20 = 180, and
    // 400 - 20 = 380 after the parent grows.
    EXPECT_FLOAT_EQ(bar->size().x, 180.0f);
    badge->SetSizeDelta({400, 100});
    EXPECT_FLOAT_EQ(bar->size().x, 380.0f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, 5.0f);
    // The badge's pivot is its right edge, so its 400 units span -400 to 0 locally with the middle
    // at -200. The bar's centred pivot sits 5 to the right of that, at -195.
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, -200.0f + 5.0f);

    // Moving the transform directly moves the anchored position too.
    badge->transform()->SetLocalPosition({0, 0, 0});
    // The anchor stays 540 to the right of the canvas middle, so local x 0 is an offset of -540.
    EXPECT_FLOAT_EQ(badge->anchoredPosition().x, -540.0f);
}

TEST_F(UiTest, WorldSpaceCanvasKeepsItsTransformAndIsNoOverlay) {
    Screen::SetResolution(540, 960);
    GameObject* screen = CanvasRoot();
    GameObject* world = GameObject::Create("WorldCanvas");
    world->transform()->SetPosition({3, 2, 1});
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    world->AddComponent<RectTransform>()->SetSizeDelta({300, 120});
    {
        ActivationScope scope;
        world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    }
    // Doubling the resolution would rescale an overlay canvas. The world canvas must not react,
    // even over a full frame, so its transform is compared exactly.
    Screen::SetResolution(1080, 1920);
    Step();
    EXPECT_EQ(world->transform()->position(), Vector3(3, 2, 1));
    EXPECT_EQ(world->transform()->localScale(), Vector3(0.01f, 0.01f, 0.01f));
    EXPECT_EQ(world->GetComponent<RectTransform>()->sizeDelta(), Vector2(300, 120));
    EXPECT_FLOAT_EQ(world->GetComponent<Canvas>()->scaleFactor(), 1.0f);
    EXPECT_EQ(UiGeometry::CanvasesInDrawOrder(), std::vector<Canvas*>{screen->GetComponent<Canvas>()});
}

TEST_F(UiTest, ToggleGroupKeepsOneOnAndNotifies) {
    GameObject* root = CanvasRoot();
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
    std::vector<Subscription> subscriptions;
    for (const char* name : {"A", "B", "C"}) {
        auto* t = GameObject::Create(name, root->transform())->AddComponent<Toggle>();
        t->SetGroup(group);
        subscriptions.push_back(t->onValueChanged.Subscribe(
            [&journal, name](bool on) { journal.push_back(std::string(name) + (on ? "+" : "-")); }));
        toggles.push_back(t);
    }
    struct Case {
        int press;
        bool allowSwitchOff;
        const char* states; // after the press
        std::vector<std::string> events;
    };
    // The rows form one sequence: each press starts from the states the row before it left, so
    // their order matters.
    const Case cases[] = {
        {0, false, "100", {"A+"}}, {1, false, "010", {"A-", "B+"}}, // the others go off before the new one reports
        {1, false, "010", {}},                                      // the last one on stays on
        {1, true, "000", {"B-"}},  {2, true, "001", {"C+"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        group->allowSwitchOff = c.allowSwitchOff;
        // Press reports that the toggle took the press, not that its state changed: it is true in
        // the third row too, where B stays on.
        EXPECT_TRUE(UiQuery::Press(toggles[static_cast<std::size_t>(c.press)]->name()));
        std::string states;
        for (Toggle* t : toggles) states += t->isOn() ? '1' : '0';
        EXPECT_EQ(states, c.states) << "press " << c.press;
        EXPECT_EQ(journal, c.events) << "press " << c.press;
    }
    // Quiet changes notify nobody.
    journal.clear();
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiTest, LayoutsPlaceActiveChildrenOnly) {
    struct Case {
        const char* kind;
        std::vector<Vector2> expected; // upper-left corners of the active children
    };
    // Padding is 10 at the left and 5 at the top, and y falls going down. Horizontal steps are 100
    // + 20 = 120 and run past the 240 wide panel without wrapping; vertical steps are 50 + 10 =
    // 60. The grid has 240 - 20 = 220 to fill, enough for two columns (100 + 10 + 100 = 210), so
    // the third child wraps to -5 - (70 + 10) = -85.
    const Case cases[] = {
        {"horizontal", {{10, -5}, {130, -5}, {250, -5}}},
        {"vertical", {{10, -5}, {10, -65}, {10, -125}}},
        {"grid", {{10, -5}, {120, -5}, {10, -85}}},
    };
    for (const Case& c : cases) {
        GameObject* root = CanvasRoot();
        RectTransform* panel = Element("Panel", root->transform(), {240, 400});
        LayoutGroup* layout = nullptr;
        if (std::string(c.kind) == "horizontal") {
            auto* h = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->spacing = 20;
            layout = h;
        } else if (std::string(c.kind) == "vertical") {
            auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
            v->spacing = 10;
            layout = v;
        } else {
            auto* g = panel->gameObject()->AddComponent<GridLayoutGroup>();
            g->cellSize = {100, 70};
            g->spacing = {10, 10};
            layout = g;
        }
        layout->padding = {10, 10, 5, 5};
        std::vector<RectTransform*> items;
        for (int i = 0; i < 4; ++i) items.push_back(Element("Item", panel->transform(), {100, 50}));
        // If the hidden second child kept its slot, the next one would land at x 250 instead of
        // 130 in the horizontal case.
        items[1]->gameObject()->SetActive(false);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
        const std::vector<RectTransform*> active{items[0], items[2], items[3]};
        for (std::size_t i = 0; i < active.size(); ++i) {
            // The rect is relative to the child's own pivot, so its edge has to be added to the
            // local position to reach the panel's space.
            const Rect r = active[i]->rect();
            const Vector3 local = active[i]->transform()->localPosition();
            // Corner in the panel's space, measured from its upper-left corner.
            const Vector2 corner{local.x + r.x - panel->rect().x, local.y + r.yMax() - panel->rect().yMax()};
            EXPECT_NEAR(corner.x, c.expected[i].x, 1e-3f) << c.kind << " " << i;
            EXPECT_NEAR(corner.y, c.expected[i].y, 1e-3f) << c.kind << " " << i;
        }
        DestroyImmediate(root);
    }
}

TEST_F(UiTest, ButtonPressedByNameAsAPlayerWould) {
    GameObject* root = CanvasRoot();
    GameObject* menu = GameObject::Create("Menu", root->transform());
    auto* button = GameObject::Create("ButtonPlay", menu->transform())->AddComponent<Button>();
    int clicks = 0;
    auto clickSubscription = button->onClick.Subscribe([&] { ++clicks; });

    EXPECT_TRUE(UiQuery::Press("ButtonPlay"));
    EXPECT_TRUE(UiQuery::Press("Canvas/Menu/ButtonPlay"));
    EXPECT_TRUE(UiQuery::Press("Menu/ButtonPlay"));
    EXPECT_EQ(clicks, 3);

    auto* group = menu->AddComponent<CanvasGroup>();
    // The group, the button's own flag and the inactive parent are tried in turn, each undone
    // before the next is set, so each refusal has a single cause.
    group->interactable = false;
    EXPECT_FALSE(UiQuery::Press("ButtonPlay"));
    group->interactable = true;
    button->SetInteractable(false);
    EXPECT_FALSE(UiQuery::Press("ButtonPlay"));
    button->SetInteractable(true);
    menu->SetActive(false);
    EXPECT_FALSE(UiQuery::Press("ButtonPlay"));
    EXPECT_FALSE(UiQuery::Press("Other/ButtonPlay"));
    EXPECT_EQ(clicks, 3);

    // A synthetic tap clicks it too.
    menu->SetActive(true);
    Pointer finger;
    finger.Tap(*button->gameObject());
    EXPECT_EQ(clicks, 4);
}

TEST_F(UiTest, DragMovesScrollContentOnAllowedAxesOnly) {
    GameObject* root = CanvasRoot();
    RectTransform* view = Element("View", root->transform(), {500, 200});
    RectTransform* content = Element("Content", view->transform(), {2000, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    Pointer finger;
    // The pointer ends 100 to the left of and 30 above its start. The content follows the 100 in
    // full, first step included, and drops the 30 because vertical scrolling is off.
    finger.Down(*content->gameObject(), {300, 300});
    finger.Drag({250, 320});
    finger.Drag({200, 330});
    finger.Up({200, 330});
    EXPECT_FLOAT_EQ(scroll->contentPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(scroll->contentPosition().y, 0.0f);
}

TEST_F(UiTest, SliderClampsAndRoundsAndCounterTweenFormats) {
    GameObject* root = CanvasRoot();
    auto* slider = GameObject::Create("Slider", root->transform())->AddComponent<Slider>();
    // The range becomes 0.1 to 30, so 50 is cut to 30 and the half-way value is 0.1 + 0.5 * 29.9 =
    // 15.05.
    slider->SetMaxValue(30.0f);
    slider->SetMinValue(0.1f);
    slider->SetValue(50.0f);
    EXPECT_FLOAT_EQ(slider->value(), 30.0f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 15.05f);
    slider->SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 15.0f);

    auto* text = GameObject::Create("Cash", root->transform())->AddComponent<Text>();
    int dirty = 0;
    auto dirtySubscription = text->layoutDirty.Subscribe([&] { ++dirty; });
    // Linear easing makes the middle predictable: 15 frames cover 0.25 s of the 0.5 s, so the text
    // reads 50.
    TweenNumber(*text, 0.0f, 100.0f, 0.5f).SetEase(Ease::Linear);
    for (int i = 0; i < 15; ++i) Step(); // a quarter second
    EXPECT_EQ(text->text(), "50");
    Tweens::Complete(text);
    EXPECT_EQ(text->text(), "100");
    EXPECT_GT(dirty, 1);
}

} // namespace
