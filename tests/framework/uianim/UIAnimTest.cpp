/*
 * Drives UIAnim elements through showing and hiding under a canvas root with a UIAnimManager, one
 * simulated frame at a time. Show and Hide start an animation, engine steps carry it to its end,
 * and statuses, actions and scene events are written to a shared journal whose order the tests
 * compare. The manager's static popup and screen lists decide whether a Show is refused and record
 * what was shown. Most tests step one frame first, so that elements have deactivated themselves
 * before the first Show.
 */
#include "framework/uianim/UIAnim.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnimManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Base;
using engine::GameObject;
using engine::Vector2;

namespace {

class UIAnimTest : public testing_support::EngineTest {
public:
    // The interruption cases run as lambdas over the fixture.
    using EngineTest::engine;
    using EngineTest::Step;

    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("UIRoot");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        root->AddComponent<UIAnimManager>();
        // With a scale of 0 the scaled clock stands still, so an animation that used it would
        // never leave its start and the position checks would fail.
        engine::Time::SetTimeScale(0); // UI animations run on the unscaled clock
        journal.clear();
    }

    /// A 400 x 300 element under `parent` (the root when null), configured before it wakes.
    UIAnim* Element(const std::string& name, NavigationType navigation,
                    const std::function<void(UIAnim&)>& configure = {}, GameObject* parent = nullptr) {
        // Declared outside the scope because the element may be returned only after the scope has
        // closed and the element has woken with its settings in place.
        UIAnim* anim = nullptr;
        {
            engine::ActivationScope scope;
            GameObject* go = GameObject::Create(name, (parent ? parent : root)->transform());
            go->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
            anim = go->AddComponent<UIAnim>();
            anim->navigation = navigation;
            if (configure) configure(*anim);
        }
        return anim;
    }

    /// Records status changes and the element's scene events into `journal`.
    void Watch(UIAnim& anim) {
        // The handlers keep a copy of the name, so they needn't read the element when they run.
        // Calling Watch after the first frame keeps the startup out of the journal.
        subscriptions.push_back(anim.OnAnimStatusChanged.Subscribe([this, n = anim.name()](UIAnimStatus s) {
            journal.push_back(n + ":" + std::string(UIAnimStatusName(s)));
        }));
        anim.onShowStart.AddListener([this, n = anim.name()] { journal.push_back(n + ":onShowStart"); });
        anim.onShowCompleted.AddListener([this, n = anim.name()] { journal.push_back(n + ":onShowCompleted"); });
        anim.onHideCompleted.AddListener([this, n = anim.name()] { journal.push_back(n + ":onHideCompleted"); });
    }
    // The text is captured by value, as the action may run many frames after the caller's string
    // is gone.
    UIAnim::Action Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    GameObject* root = nullptr;
    std::vector<std::string> journal;
    std::vector<engine::Subscription> subscriptions;
};

using Journal = std::vector<std::string>;

} // namespace

TEST_F(UIAnimTest, DefaultElementSlidesUpAndBackOnUnscaledClock) {
    UIAnim* panel = Element("Panel", NavigationType::Screen);
    Step(); // first frame: not shown at start, so it deactivates itself
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    Watch(*panel);

    // The first two actions belong to this show. The third is stored and waits for the next Hide.
    panel->Show(Note("start action"), Note("completed action"), Note("hide action"));
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(panel->isAnimation());
    auto* rect = panel->GetComponent<engine::RectTransform>();
    // Half the root's height plus half the element's own: 960 + 150 = 1110 below the centre, which
    // puts the element just under the lower edge.
    const float below = -(1920.0f * 0.5f + 300.0f * 0.5f);
    // Show moves the element to its start at once, before a frame has passed, so it can't flash at
    // its resting place.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, below));

    // The show lasts 0.25 s. At half time OutCubic gives 1 - 0.5^3 = 0.875, which leaves 0.125 of
    // 1110, about 139 units, to go.
    engine->Step(0.125f); // half way: OutCubic gives 0.875 of the distance
    EXPECT_NEAR(rect->anchoredPosition().y, below * 0.125f, 0.01f);
    // The total of 0.325 s overshoots the end, and the exact comparison below shows that the
    // position lands on the target and not past it.
    engine->Step(0.2f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(panel->status(), UIAnimStatus::IsShow);
    // The status is set before the completion action runs.
    EXPECT_EQ(journal, (Journal{"Panel:IsShowing", "start action", "Panel:onShowStart", "Panel:IsShow",
                                "completed action", "Panel:onShowCompleted"}));
    journal.clear();

    panel->Hide(Note("hide callback"));
    // The hide is shorter, 0.175 s. InCubic gives 0.5^3 = 0.125 at half time, so the element is at
    // the same height as in the middle of the show.
    engine->Step(0.0875f); // half way: InCubic gives 0.125 of the distance
    EXPECT_NEAR(rect->anchoredPosition().y, below * 0.125f, 0.01f);
    engine->Step(0.1f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, below));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The action stored by Show runs before the scene event, and the callback given to Hide comes
    // last.
    EXPECT_EQ(journal,
              (Journal{"Panel:IsHiding", "Panel:IsHide", "hide action", "Panel:onHideCompleted", "hide callback"}));

    // The one-shot hide action was used up.
    journal.clear();
    // This Show passes no hide action, so an entry in the journal could only come from the one
    // stored earlier.
    panel->Show();
    engine->Step(0.3f);
    panel->Hide();
    engine->Step(0.3f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "hide action"), 0);
}

TEST_F(UIAnimTest, InterruptionsAndRefusals) {
    struct Case {
        const char* name;
        std::function<void(UIAnimTest&)> run;
    };
    const std::vector<Case> cases = {
        {"two popups in one frame: the second is refused until the first has shown",
         [](UIAnimTest& t) {
             UIAnim* a = t.Element("A", NavigationType::Popup);
             UIAnim* b = t.Element("B", NavigationType::Popup);
             t.Step();
             engine::LogCapture log;
             // A is still moving when B asks to show. B is turned down with a warning and keeps
             // both its status and its inactive object.
             a->Show();
             b->Show(t.Note("b started"));
             EXPECT_EQ(log.Count(engine::LogLevel::Warning, "B Show IsHide"), 1);
             EXPECT_EQ(b->status(), UIAnimStatus::IsHide);
             EXPECT_FALSE(b->gameObject()->activeSelf());
             // 0.3 s outlasts the 0.25 s show, so A has finished and no longer blocks B.
             t.engine->Step(0.3f);
             b->Show(t.Note("b started"));
             EXPECT_EQ(b->status(), UIAnimStatus::IsShowing);
             t.engine->Step(0.3f);
             EXPECT_EQ(t.journal, Journal{"b started"}); // the refused call's action was dropped
             // The list keeps the order of showing. The refused call left no second entry for B.
             EXPECT_EQ(UIAnimManager::PopupList(), (std::vector<UIAnim*>{a, b}));
         }},
        {"a None element is never blocked nor registered",
         [](UIAnimTest& t) {
             UIAnim* popup = t.Element("Popup", NavigationType::Popup);
             UIAnim* toast = t.Element("Toast", NavigationType::None);
             t.Step();
             // The popup is left in the middle of its show, the state that blocks another popup,
             // to prove that the toast passes regardless.
             popup->Show();
             toast->Show();
             EXPECT_EQ(toast->status(), UIAnimStatus::IsShowing);
             EXPECT_EQ(UIAnimManager::PopupList(), std::vector<UIAnim*>{popup});
             EXPECT_TRUE(UIAnimManager::ScreenList().empty());
         }},
        {"hide during a show completes the show first, then hides",
         [](UIAnimTest& t) {
             UIAnim* panel = t.Element("Panel", NavigationType::Screen);
             UIAnim* child = t.Element("Child", NavigationType::None, {}, panel->gameObject());
             t.Step();
             t.Watch(*panel);
             panel->Show({}, t.Note("completed action"));
             t.engine->Step(0.05f);
             // Hide sets IsHiding first and then completes the running show, and that completion
             // writes IsShow over it. The journal below lists the two in this order, so code that
             // tests for IsHiding can't rely on it after an interruption.
             panel->Hide(t.Note("hidden"));
             EXPECT_EQ(t.journal, (Journal{"Panel:IsShowing", "Panel:onShowStart", "Panel:IsHiding", "Panel:IsShow",
                                           "completed action", "Panel:onShowCompleted"}));
             EXPECT_EQ(child->status(), UIAnimStatus::IsShowing); // children show on completion
             // The interrupted show leaves the status at IsShow during the hide.
             EXPECT_EQ(panel->status(), UIAnimStatus::IsShow);
             t.engine->Step(0.3f);
             EXPECT_EQ(panel->status(), UIAnimStatus::IsHide);
             t.engine->Step(0.3f); // the child's hide, started by the parent's, runs from the next frame
             EXPECT_EQ(child->status(), UIAnimStatus::IsHide);
             // The child isn't watched, so its later hide adds nothing after the parent's
             // callback.
             EXPECT_EQ(t.journal.back(), "hidden");
         }},
        {"a forced hide of a hidden element runs the whole hide again",
         [](UIAnimTest& t) {
             UIAnim* panel = t.Element("Panel", NavigationType::Screen);
             t.Step();
             // The first round brings the panel to a normal hidden state, with its stored action
             // already used.
             panel->Show({}, {}, t.Note("stored action"));
             t.engine->Step(0.3f);
             panel->Hide();
             t.engine->Step(0.3f);
             t.Watch(*panel);
             t.journal.clear();
             panel->Hide(t.Note("ignored")); // not forced: nothing
             t.engine->Step(0.3f);
             EXPECT_TRUE(t.journal.empty());
             // A second full round stores and uses the action again, so the forced hide starts
             // from a hidden panel with nothing stored.
             panel->Show({}, {}, t.Note("stored action"));
             t.engine->Step(0.3f);
             panel->Hide();
             t.engine->Step(0.3f);
             t.journal.clear();
             // The force flag lets the hide run although the panel is already hidden. The
             // statuses, the event and the callback all come again, but not the stored action,
             // which the previous hide used up.
             panel->Hide(t.Note("forced"), true);
             t.engine->Step(0.3f);
             EXPECT_EQ(t.journal, (Journal{"Panel:IsHiding", "Panel:IsHide", "Panel:onHideCompleted", "forced"}));
             EXPECT_FALSE(panel->gameObject()->activeSelf());
         }},
        {"a refused second show keeps the first show's hide action",
         [](UIAnimTest& t) {
             UIAnim* panel = t.Element("Panel", NavigationType::Screen);
             t.Step();
             panel->Show({}, {}, t.Note("first"));
             engine::LogCapture log;
             // The refusal must come before the hide action is stored. Otherwise "second" would
             // replace "first" and run for a show that never took place.
             panel->Show({}, {}, t.Note("second"));
             EXPECT_TRUE(log.Contains("Panel Show IsShowing"));
             t.engine->Step(0.3f);
             panel->Hide();
             t.engine->Step(0.3f);
             EXPECT_EQ(t.journal, Journal{"first"});
         }},
        {"a fading element stays at its start edge while it fades",
         [](UIAnimTest& t) {
             // Only animationIn is set, yet the hide further down fades as well.
             UIAnim* fader = t.Element("Fader", NavigationType::None, [](UIAnim& a) {
                 a.animationIn = AnimType::FadeIn;
                 a.positionStart = MovePosition::RightScreenEdge;
             });
             t.Step();
             auto* group = fader->GetComponent<engine::CanvasGroup>();
             // The test adds no CanvasGroup itself, so the element has to provide one. A failed
             // ASSERT leaves this lambda before the null pointer is used.
             ASSERT_NE(group, nullptr);
             fader->Show();
             EXPECT_EQ(group->alpha(), 0.0f);
             t.engine->Step(0.3f);
             EXPECT_EQ(group->alpha(), 1.0f);
             // Half the root's width plus half the element's: 540 + 200 = 740. A fade changes the
             // alpha and leaves the position alone, so the element never moves to the centre.
             EXPECT_EQ(fader->GetComponent<engine::RectTransform>()->anchoredPosition(),
                       Vector2(540.0f + 200.0f, 0.0f));
             fader->Hide();
             t.engine->Step(0.3f);
             EXPECT_EQ(group->alpha(), 0.0f);
             EXPECT_FALSE(fader->gameObject()->activeSelf());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already run SetUp once, so each case first takes that scene down
        // and then builds its own. The last scene is left for the framework's closing TearDown,
        // which keeps the calls paired.
        TearDown();
        SetUp();
        c.run(*this);
    }
}

TEST_F(UIAnimTest, DestroyedPopupNeitherBlocksNorStaysRegistered) {
    UIAnim* first = Element("First", NavigationType::Popup);
    UIAnim* next = Element("Next", NavigationType::Popup);
    Step();
    first->Show();
    // The popup is destroyed in the middle of its show, when it would still block others. If its
    // entry stayed in the list, the next popup could be refused for good.
    engine::Destroy(first->gameObject());
    Step();
    EXPECT_TRUE(UIAnimManager::PopupList().empty());
    next->Show();
    EXPECT_EQ(next->status(), UIAnimStatus::IsShowing);
    EXPECT_EQ(UIAnimManager::PopupList(), std::vector<UIAnim*>{next});
}

TEST_F(UIAnimTest, EdgePositionsFollowRootAndPivot) {
    UIAnim* panel = Element("Panel", NavigationType::None);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    // An off-centre pivot shows how the size counts: the distance is half the root plus the size
    // times the pivot. That gives 960 + 300 * 1 vertically and 540 + 400 * 0 horizontally.
    rect->SetPivot({0, 1});
    // An edge position replaces one coordinate and takes the other from here. The unequal values 7
    // and 9 reveal a mix-up of the axes.
    UIAnimManager::startAnchoredPosition2D = {7, 9};
    struct Case {
        MovePosition position;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {MovePosition::TopScreenEdge, {7, 960 + 300}},
        {MovePosition::BottomScreenEdge, {7, -(960 + 300)}},
        {MovePosition::RightScreenEdge, {540, 9}},
        {MovePosition::LeftScreenEdge, {-540, 9}},
        {MovePosition::ParentPosition, root->GetComponent<engine::RectTransform>()->anchoredPosition()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIAnimManager::GetPosBy(rect, c.position), c.expected) << static_cast<int>(c.position);
    }
    // The start position is static, so it is put back before it can shift elements in later tests.
    UIAnimManager::startAnchoredPosition2D = {0, 0};

    engine::LogCapture log;
    // 9 matches no position used above, so this reaches the fallback, which logs and returns zero.
    EXPECT_EQ(UIAnimManager::GetPosBy(rect, static_cast<MovePosition>(9)), Vector2(0, 0));
    EXPECT_TRUE(log.Contains("[UIAnimaion] This should not happen!"));
    // Destruction takes effect during the next step, hence the Step before the query. Without a
    // rectangle the call logs one error and returns zero.
    engine::Destroy(root);
    Step();
    EXPECT_EQ(UIAnimManager::GetPosBy(nullptr, MovePosition::TopScreenEdge), Vector2(0, 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[UIAnimaion] GetPosition: "), 1);
}
