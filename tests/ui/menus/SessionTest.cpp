// One person's session in the menus, by pressing what they see by name: the
// first-time choice, the garage with a vehicle bought, a wheel, a paint and
// an upgrade step, the level list, the unlock offer and a reward claim.
#include "engine/time/Time.h"
#include "framework/core/GameStateManager.h"
#include "scenes/prefabs/LevelPrefabs.h"
#include "scenes/prefabs/OfferPrefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/popups/PopupReward.h"
#include "ui/popups/PopupSelectNewUnlock.h"
#include "ui/support/GarageFixture.h"

#include <gtest/gtest.h>

namespace {

class SessionTest : public testing_support::GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        game::RegisterPrefabs();
        // The scope lasts until SetUp returns, so all the screens below are built inside it.
        engine::ActivationScope scope;
        engine::GameObject::Create("GameStateManager")->AddComponent<Base::GameStateManager>();
        game::prefabs::BuildLoading(canvas->transform());
        game::prefabs::BuildLevelPopup(canvas->transform());
        game::prefabs::BuildFirstTimeChoice(canvas->transform());
        offer = game::prefabs::BuildUnlockOffer(canvas->transform());
        game::prefabs::BuildRewardPopup(canvas->transform());
        game::prefabs::BuildCurrencyLabels(canvas->transform());
        game::prefabs::BuildVersionLabel(canvas->transform());
        game::prefabs::BuildShowroom();
        // The menu's own buttons, as the menu scene wires them.
        game::ui_parts::ButtonWithLabel("buttonGarage", canvas->transform(), "GARAGE")
            ->onClick
            .Subscribe([this] {
                // The garage is shown first and then put on tab 0, the vehicles, so each visit
                // begins there whichever tab was used last.
                garage->anim->Show();
                game::PopupGarage::SetTab(0);
            })
            .Release();
        // The level list opens from the callback handed to Hide, not beside the call. Release lets
        // go of the subscription token, so the handler stays connected after this statement ends.
        game::ui_parts::ButtonWithLabel("buttonRace", canvas->transform(), "RACE")
            ->onClick.Subscribe([this] { garage->anim->Hide([] { game::PopupStageLevel::Show(); }); })
            .Release();
    }
    game::PopupSelectNewUnlock* offer = nullptr;
};

// One long chain in which each step needs the one before: the balance carries through every
// purchase, and each press needs the screen opened by an earlier one.
TEST_F(SessionTest, APersonPlaysTheMenusByName) {
    SetSoft(20000);
    // Raises the change from Load to Main by hand, which is what brings up the first-time choice.
    Base::GameStateManager::OnGameStateChanged.Invoke(Base::GameState::Main, Base::GameState::Load, std::any{});
    RunSeconds(0.5f);
    Press("Rookie/buySoft"); // keeps the starting vehicle for 900
    EXPECT_EQ(Soft(), 19100);

    Press("buttonGarage");
    Press("Dune Runner");
    Press("buttonBuySoft");
    EXPECT_EQ(CurrentVehicle()->id, "dune_runner");
    Press("wheelToggle");
    Press("Mesh Racer");
    Press("buttonBuySoft");
    EXPECT_EQ(CurrentVehicle()->wheel()->modelName, "Mesh Racer");
    Press("paintToggle");
    Press("Midnight Black");
    Press("buttonBuySoft");
    EXPECT_EQ(CurrentVehicle()->paint()->modelName, "Midnight Black");
    Press("buttonSelect"); // back to the vehicles
    EXPECT_TRUE(garage->vehicleListView->gameObject()->activeSelf());
    Press("top_speed/upgradeButton");
    EXPECT_EQ(CurrentVehicle()->topSpeed()->currentLevel(), 1);
    // After the 900 for the first vehicle, the purchases cost 4000, 1250 and 500, leaving 13350.
    // The first upgrade step then costs the base price, which is read from the record and not
    // written out here.
    const int afterGarage = 19100 - 4000 - 1250 - 500 - CurrentVehicle()->topSpeed()->priceBase;
    EXPECT_EQ(Soft(), afterGarage);

    Press("buttonRace");
    Press("allToggle");
    Press("Track 1-1");
    EXPECT_EQ(game::DataManager::StageDatas->currentLevel()->id, "track_1_1");
    // Choosing a level does not enter Init at once, so the loading bar gets a second to finish.
    RunSeconds(1.0f);
    EXPECT_EQ(Base::GameStateManager::CurrentState(), Base::GameState::Init);

    // The suggestions are chosen before the offer is shown, because its cards take their vehicles
    // from them.
    game::DataManager::VehicleDatas->SetSuggestionUnlock();
    offer->Show();
    RunSeconds(0.5f);
    ASSERT_EQ(offer->anim->status(), Base::UIAnimStatus::IsShow);
    auto suggestion = offer->newVehicleSelect_00->data;
    ASSERT_TRUE(suggestion);
    // Which vehicle is suggested depends on what is owned by now. One sold for videos has no cash
    // purchase to press, so the purchase is skipped.
    if (suggestion->currencyType != game::CurrencyType::Ad) {
        Press(offer->newVehicleSelect_00->gameObject()->name() + "/buySoft");
        EXPECT_TRUE(suggestion->isOwner);
    }

    // Holds in both cases, since the label is compared with the current balance and not with a
    // fixed sum.
    EXPECT_EQ(engine::UiQuery::Find<engine::Text>("softLabel")->text(), std::to_string(Soft()));

    int claimed = 0;
    // No item and no video claim are given, so the plain claim button is the one to press.
    game::PopupReward::Show(
        nullptr, [&] { ++claimed; }, {}, "GIFT", "", nullptr, nullptr, false, 1.0f);
    RunSeconds(0.5f);
    Press("claimButton");
    EXPECT_EQ(claimed, 1);
}

} // namespace
