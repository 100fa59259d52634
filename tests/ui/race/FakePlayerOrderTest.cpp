// The opponent ranking filled from profiles in race order: rows one after
// another 0.25 s apart, numbered from 1, rows without a profile hidden, the
// player's row pulsing larger in its own colour.
#include "data/opponents/FakePlayerData.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"
#include "ui/race/UIFakePlayerContent.h"
#include "ui/race/UIFakePlayerOrder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::FakePlayerBase;
using game::UIFakePlayerContent;

// The order is left as the profile starts out, at -1, until the ranking gives it a place.
std::shared_ptr<FakePlayerBase> Profile(const std::string& name, bool isPlayer) {
    auto profile = std::make_shared<FakePlayerBase>();
    profile->name = name;
    profile->isPlayer = isPlayer;
    return profile;
}

class FakePlayerOrderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ActivationScope scope;
        engine::GameObject* canvas = game::ui_parts::Rect("Canvas", nullptr, {1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        // Three rows for the two profiles used below, so that one row is left without a profile.
        ranking = game::prefabs::BuildFakePlayerOrder(canvas->transform(), 3);
    }
    UIFakePlayerContent* Row(int i) const { return ranking->rankList[static_cast<std::size_t>(i)].get(); }
    // Turns seconds into whole frames of 0.02 s. Adding 0.5 rounds to the nearest count, so 0.3 s
    // gives 15 frames even if the division comes out just under 15.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) engine->Step(0.02f);
    }

    game::UIFakePlayerOrder* ranking = nullptr;
};

// The first row is filled as soon as the coroutine starts, before any frame runs. The second comes
// after 0.25 s, so it is still hidden at first and present after 0.3 s. The profiles are shared
// with the ranking, which writes each order back into them.
TEST_F(FakePlayerOrderTest, FillsRowsInTurnAndHidesTheRest) {
    Step();
    const std::vector<std::shared_ptr<FakePlayerBase>> profiles = {Profile("Rex", false), Profile("me", true)};
    ranking->StartCoroutine(ranking->DOFillData(profiles));
    EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
    EXPECT_EQ(profiles[0]->order, 1);
    EXPECT_EQ(Row(0)->displayName->text(), "REX");
    EXPECT_EQ(Row(0)->rank->text(), "1");
    EXPECT_FALSE(Row(1)->gameObject()->activeSelf()) << "the next row waits its turn";
    EXPECT_EQ(profiles[1]->order, -1);

    Seconds(0.3f);
    EXPECT_TRUE(Row(1)->gameObject()->activeSelf());
    EXPECT_EQ(profiles[1]->order, 2);
    EXPECT_EQ(Row(1)->rank->text(), "2");
    // 0.6 s in all, past the 0.5 s at which a third row would have had its turn.
    Seconds(0.3f);
    EXPECT_FALSE(Row(2)->gameObject()->activeSelf()) << "no profile for the third row";

    // Lets the fades, slides and the pulse finish, so the checks below read resting values and not
    // a point along the way.
    Seconds(1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Row(i)->canvasGroup->alpha(), 1);
        EXPECT_EQ(Row(i)->transform()->localPosition(), Row(i)->originalPos) << "back where it was placed";
    }
    EXPECT_EQ(Row(0)->background->color(), Row(0)->colorOther);
    // Other opponents' names stay partly transparent, at about 0.73, while the player's name is
    // fully opaque.
    EXPECT_NEAR(Row(0)->displayName->alpha(), 186.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Row(0)->transform()->localScale().x, 1);
    EXPECT_EQ(Row(1)->background->color(), Row(1)->colorPlayer);
    EXPECT_FLOAT_EQ(Row(1)->displayName->alpha(), 1);
    EXPECT_FLOAT_EQ(Row(1)->transform()->localScale().x, 1.1f) << "the player's row ends its pulse at 1.1";
}

} // namespace
