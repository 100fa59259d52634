/*
 * Checks the first-time vehicle choice, the unlock offer and the reward popup by pressing their
 * buttons and reading balances, ownership and popup status. Each fixture builds its popup on the
 * shared garage canvas, and a test then runs frames until the popup has finished showing. Restart
 * is used where a choice has to outlast the session. Video purchases go through the fake ads,
 * where a prefix on the button's name makes the video fail. The reward tests depend on timing: a
 * claim shakes, reveals and later closes the popup.
 */
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "scenes/prefabs/OfferPrefabs.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSelectFTUE.h"
#include "ui/popups/PopupSelectNewUnlock.h"
#include "ui/support/GarageFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GarageTest;

// The first argument is the state being entered and the second the one being left. Tests call this
// after setting the balance or the configuration, so the popup sees those values.
void EnterMain() {
    Base::GameStateManager::OnGameStateChanged.Invoke(Base::GameState::Main, Base::GameState::Load, std::any{});
}

// Builds the popup but does not enter Main, so each test can prepare its data first.
class FirstTimeChoiceTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        popup = game::prefabs::BuildFirstTimeChoice(canvas->transform());
        Step();
    }
    game::PopupSelectFTUE* popup = nullptr;
};

// The price is 900 whichever card is taken. With only 500 in hand the purchase still goes through
// and the balance stops at 0 instead of going to -400. The starting vehicle is given up, losing
// both its ownership and its unlock.
TEST_F(FirstTimeChoiceTest, TradesTheStartingVehicleForTheChosenOneAtTheFixedPriceOnce) {
    SetSoft(500);
    EnterMain();
    RunSeconds(0.5f);
    ASSERT_EQ(popup->anim->status(), Base::UIAnimStatus::IsShow);
    EXPECT_EQ(popup->newVehicleSelect_02->buySoftPrice->text(), "900");
    Press("Dune Runner/buySoft"); // the cards are named after their vehicles
    EXPECT_EQ(Soft(), 0) << "paid without a balance check, stopping at 0";
    EXPECT_EQ(softEvents, 1);
    EXPECT_EQ(CurrentVehicle()->id, "dune_runner");
    EXPECT_FALSE(Vehicle("rookie")->isOwner);
    EXPECT_FALSE(Vehicle("rookie")->isUnlocked);
    EXPECT_FALSE(engine::UiQuery::FindObject("PopupSelectFTUE")) << "gone half a second after its hide";

    Restart(1);
    EXPECT_EQ(CurrentVehicle()->id, "dune_runner") << "the chosen vehicle stays current";
    // The restart needs a newly built popup, and Main is entered again, to show that the choice
    // already made keeps it away.
    game::prefabs::BuildFirstTimeChoice(canvas->transform());
    Step();
    EnterMain();
    RunSeconds(0.5f);
    EXPECT_FALSE(engine::UiQuery::FindObject("PopupSelectFTUE")) << "never a second time: destroyed unseen";
}

// Choosing the vehicle already held costs the same 900, so 2000 becomes 1100, but the step that
// takes the starting vehicle away must not apply to it.
TEST_F(FirstTimeChoiceTest, PickingTheStartingVehicleKeepsItOwned) {
    SetSoft(2000);
    EnterMain();
    RunSeconds(0.5f);
    Press("Rookie/buySoft");
    EXPECT_EQ(Soft(), 1100);
    EXPECT_EQ(CurrentVehicle()->id, "rookie");
    EXPECT_TRUE(Vehicle("rookie")->isOwner);
}

TEST_F(FirstTimeChoiceTest, NeverShowsWhenTheConfigurationSwitchesItOff) {
    // Cleared after the popup has been built, so the switch has to be read later than that, not
    // while building.
    game::DataManager::GameConfig->FTUECharacterSelect = false;
    EnterMain();
    RunSeconds(0.5f);
    EXPECT_FALSE(engine::UiQuery::FindObject("PopupSelectFTUE"));
}

// The popup is built first and the suggestions chosen afterwards. A test that changes what is
// owned has to choose them again.
class UnlockOfferTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        popup = game::prefabs::BuildUnlockOffer(canvas->transform());
        Step();
        game::DataManager::VehicleDatas->SetSuggestionUnlock();
    }
    game::PopupSelectNewUnlock* popup = nullptr;
};

// The button on the current vehicle's card serves as the decline: it hides the popup and leaves
// the suggestions in place, so the same offer can be shown again. Buying a suggestion ends the
// offer.
TEST_F(UnlockOfferTest, BuysASuggestionWithCashOnceAndDeclineKeepsTheSuggestions) {
    ASSERT_TRUE(game::PopupSelectNewUnlock::IsTimeToShow());
    popup->Show();
    RunSeconds(0.5f);
    ASSERT_TRUE(popup->newVehicleSelect_00->data);
    Press(popup->uiCurrent->gameObject()->name() + "/buySoft");
    EXPECT_EQ(popup->anim->status(), Base::UIAnimStatus::IsHide);
    EXPECT_TRUE(game::PopupSelectNewUnlock::IsTimeToShow()) << "declining keeps the offer";

    popup->Show();
    RunSeconds(0.5f);
    // The record is kept in a local because the checks after the purchase are about this vehicle,
    // whatever the card holds by then.
    auto first = popup->newVehicleSelect_00->data;
    ASSERT_NE(first->currencyType, game::CurrencyType::Ad);
    // The balance is exactly the price, so a purchase must be possible with nothing to spare and
    // leave 0.
    SetSoft(first->price);
    Press(popup->newVehicleSelect_00->gameObject()->name() + "/buySoft");
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(softEvents, 1);
    EXPECT_TRUE(first->isOwner);
    EXPECT_EQ(CurrentVehicle(), first);
    EXPECT_FALSE(game::PopupSelectNewUnlock::IsTimeToShow());
    Restart(1);
    EXPECT_EQ(CurrentVehicle()->id, first->id);
}

TEST_F(UnlockOfferTest, AVideoSuggestionIsOwnedAfterItsVideosAndAFailedVideoCountsNothing) {
    // Owning and driving night_viper moves the suggestions up to solar_flare, and they are chosen
    // again because SetUp chose them for the starting vehicle.
    auto owned = Vehicle("night_viper");
    owned->isOwner = true;
    game::DataManager::VehicleDatas->SetCurrent(owned);
    game::DataManager::VehicleDatas->SetSuggestionUnlock();
    popup->Show();
    RunSeconds(0.5f);
    auto offered = popup->newVehicleSelect_00->data;
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->id, "solar_flare") << "the next vehicle up, sold for two videos";
    const std::string buy = popup->newVehicleSelect_00->gameObject()->name() + "/buyAds";

    Press(kVideoFails + buy);
    // isOwnerPay counts the videos watched so far. It goes from 0 to 1 and ownership follows the
    // second video; the failed one leaves it at 0.
    EXPECT_EQ(offered->isOwnerPay, 0);
    Press(buy);
    EXPECT_EQ(offered->isOwnerPay, 1);
    EXPECT_FALSE(offered->isOwner);
    EXPECT_EQ(popup->anim->status(), Base::UIAnimStatus::IsShow) << "one video of two keeps the offer open";
    Press(buy);
    EXPECT_TRUE(offered->isOwner);
    EXPECT_EQ(popup->anim->status(), Base::UIAnimStatus::IsHide);
    EXPECT_EQ(softEvents, 0);
    // One failed video and two full ones make 3 shows, although only two counted towards the
    // price.
    EXPECT_EQ(ads->RewardedShows(), 3);
    Restart(1);
    EXPECT_TRUE(Vehicle("solar_flare")->isOwner);
}

class RewardPopupTest : public GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        popup = game::prefabs::BuildRewardPopup(canvas->transform());
        Step();
        item = std::make_shared<game::ItemData>();
        item->id = "gift";
    }
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject()->activeSelf(); }
    game::PopupReward* popup = nullptr;
    std::shared_ptr<game::ItemData> item;
};

// An empty callback means that the claim is not offered, and its button is hidden. With no claim
// at all even the close button is missing; with both claims all three buttons appear.
TEST_F(RewardPopupTest, ButtonsFollowTheOfferedClaims) {
    game::PopupReward::Show(item, {}, {}, "", "", nullptr, nullptr, false, 1.0f);
    RunSeconds(0.5f);
    EXPECT_FALSE(Shown(popup->claimButton));
    EXPECT_FALSE(Shown(popup->claimByAdsButton));
    EXPECT_FALSE(Shown(popup->closeButton));
    EXPECT_FALSE(popup->titleReward->gameObject()->activeSelf()) << "an empty title hides the title";
    // The first show is hidden and given time to finish before the second one, so the buttons read
    // below belong to the second.
    game::PopupReward::Hide();
    RunSeconds(0.5f);

    int claims = 0;
    game::PopupReward::Show(
        item, [&] { ++claims; }, [] {}, "NEW WHEEL", "", nullptr, nullptr, false, 1.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(popup->claimButton));
    EXPECT_TRUE(Shown(popup->claimByAdsButton));
    EXPECT_TRUE(Shown(popup->closeButton));
    EXPECT_EQ(popup->titleReward->text(), "NEW WHEEL");
}

TEST_F(RewardPopupTest, AClaimShakesRevealsRunsOnceAndClosesAfterTwoAndAHalfSeconds) {
    engine::Time::SetTimeScale(0.0f); // the reveal and the close run on real time
    int claims = 0;
    game::PopupReward::Show(
        item, [&] { ++claims; }, {}, "T", "D", nullptr, nullptr, false, 2.0f);
    RunSeconds(0.5f);
    Press("claimButton"); // runs 1.2 s: the 0.75 s shake and the 0.25 s reveal
    popup->Claim(0.25f);  // a second claim of the same show
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(popup->giftCanvas->activeSelf());
    EXPECT_TRUE(popup->rewardCanvas->activeSelf());
    EXPECT_NEAR(popup->rewardTransform->localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(popup->rewardTransform->localPosition().y, 150.0f, 1e-3f);
    RunSeconds(1.9f); // 3.1 s after the press, 2.35 s after the reveal
    EXPECT_EQ(game::PopupReward::animStatus(), Base::UIAnimStatus::IsShow);
    // Now 3.3 s after the press. The reveal begins 0.75 s in and the close follows 2.5 s later, at
    // 3.25 s, between the two checks.
    RunSeconds(0.2f);
    EXPECT_NE(game::PopupReward::animStatus(), Base::UIAnimStatus::IsShow) << "2.5 s after the reveal";
}

TEST_F(RewardPopupTest, AClaimByVideoWaitsForTheWholeVideoAndRunsOnce) {
    engine::Time::SetTimeScale(0.0f); // the reveal runs on real time
    int claims = 0;
    // Both callbacks raise the same counter, so a final count of 1 also shows that the plain claim
    // did not run alongside the video claim.
    game::PopupReward::Show(
        item, [&] { ++claims; }, [&] { ++claims; }, "T", "D", nullptr, nullptr, false, 1.0f);
    RunSeconds(0.5f);
    Press(std::string(kVideoFails) + "claimByAdsButton");
    EXPECT_EQ(claims, 0);
    EXPECT_TRUE(popup->giftCanvas->activeSelf()) << "a video that did not play opens nothing";
    EXPECT_TRUE(Shown(popup->claimButton));

    Press("claimByAdsButton");
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(popup->rewardCanvas->activeSelf());
    EXPECT_FALSE(Shown(popup->claimButton)) << "nothing left to claim";
    EXPECT_EQ(ads->RewardedShows(), 2);
}

TEST_F(RewardPopupTest, ANewShowCancelsTheEarlierClaimsClose) {
    // The true asks for a claim without a press. The empty lambda still counts as an offered
    // claim, unlike the {} beside it.
    game::PopupReward::Show(
        item, [] {}, {}, "", "", nullptr, nullptr, true, 1.0f);
    RunSeconds(1.5f); // auto-claimed: its close is due 2.5 s after the reveal
    game::PopupReward::Hide();
    RunSeconds(0.5f);
    game::PopupReward::Show(
        item, [] {}, {}, "", "", nullptr, nullptr, false, 1.0f);
    // Ends 4.0 s after the first show. A reveal at up to 1.5 s would put the old close at 4.0 s or
    // earlier, so it would have hidden the second show by now.
    RunSeconds(2.0f);
    EXPECT_EQ(game::PopupReward::animStatus(), Base::UIAnimStatus::IsShow) << "the old close is cancelled";
    // The gift is still closed, so the earlier claim has not carried over into this show either.
    EXPECT_TRUE(popup->giftCanvas->activeSelf());
}

TEST_F(RewardPopupTest, WithoutAPopupTheStaticReadsGiveNothing) {
    engine::DestroyImmediate(popup->gameObject());
    EXPECT_EQ(game::PopupReward::GiftTransform(), nullptr);
    EXPECT_EQ(game::PopupReward::RewardTransform(), nullptr);
    EXPECT_EQ(game::PopupReward::animStatus(), Base::UIAnimStatus::IsHide);
    // Has no result to compare: the call only has to return without a popup to show on, even with
    // the automatic claim asked for.
    game::PopupReward::Show(item, {}, {}, "", "", nullptr, nullptr, true, 1.0f);
}

} // namespace
