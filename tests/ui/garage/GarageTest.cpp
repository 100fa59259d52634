/*
 * Plays the garage popup as a player would, by pressing cards and buttons by name, and checks
 * money, ownership and selection. Purchases run from a table in which each row gives a tab, a
 * starting balance, the presses and the expected outcome. After the presses the game is restarted
 * on the same folder and the outcome is checked again, so a result that was never saved fails too.
 * The remaining tests cover opening the garage, upgrades at their limit, browsing without buying
 * and a damaged price.
 */
#include "ui/support/GarageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::GarageTest;

// The list must hold one card for each vehicle in the data and start on the one in use, not just
// on the first card that happens to be built.
TEST_F(GarageTest, OpeningTheGarageFillsTheVehicleListAndSelectsTheCurrentVehicle) {
    OpenGarage(0);
    auto* list = garage->vehicleListView.get();
    ASSERT_EQ(list->uiList.size(), game::DataManager::VehicleDatas->list.size());
    ASSERT_TRUE(list->current());
    EXPECT_EQ(list->current()->data->id, "rookie");
    EXPECT_TRUE(list->buttonPlay->gameObject()->activeInHierarchy()) << "the owned vehicle plays";
    EXPECT_TRUE(engine::UiQuery::FindObject("Dune Runner")) << "cards are named after their items";
}

// One row of the purchase table. The tab is 0 for vehicles and their upgrades, 1 for wheels and 2
// for paints.
struct Purchase {
    std::string name;
    int tab;
    int balance;
    // Pressed in order: a card by its item name, a button by object name or by path. The
    // kVideoFails prefix makes the video behind that press fail.
    std::vector<std::string> presses;
    int balanceAfter;
    // Expected number of soft currency changes: 1 for a paid purchase, 0 for a refusal or a
    // purchase by video. This catches a price taken twice or taken and given back, which the final
    // balance alone could miss.
    int softEvents;
    std::string toast;
    /// Checked right after the presses and again after a restart on the same folder.
    std::function<void()> check;
};

class GaragePurchaseTest : public GarageTest, public testing::WithParamInterface<Purchase> {};

// Sets the balance, opens the tab, presses, then compares the balance, the change count, the toast
// and the row's own check.
TEST_P(GaragePurchaseTest, PaysOnceOrNotAtAllAndTheSaveKeepsIt) {
    const Purchase& p = GetParam();
    SetSoft(p.balance);
    OpenGarage(p.tab);
    for (const auto& name : p.presses) Press(name);
    EXPECT_EQ(Soft(), p.balanceAfter);
    EXPECT_EQ(softEvents, p.softEvents);
    EXPECT_EQ(Toast(), p.toast);
    p.check();

    // The check runs a second time on data loaded again. It therefore has to look items up afresh,
    // as the rows do, and must not hold pointers from before the restart.
    Restart(1);
    EXPECT_EQ(Soft(), p.balanceAfter) << "from the save";
    p.check();
}

// Reads the current vehicle at the time of the call, so it also works after a restart.
std::string WheelOfCurrent() { return GarageTest::CurrentVehicle()->wheel()->modelName; }
std::string PaintOfCurrent() { return GarageTest::CurrentVehicle()->paint()->modelName; }

// Soft currency rows come in pairs, one with exactly the price and one a single unit short: 4000
// and 3999 for the vehicle, 1250 and 1249 for the wheel. Together they pin the comparison to "at
// least the price". The last argument uses the row name as test name, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, GaragePurchaseTest,
    testing::Values(Purchase{"VehicleSoftExact",
                             0,
                             4000,
                             {"Dune Runner", "buttonBuySoft"},
                             0,
                             1,
                             "",
                             [] {
                                 EXPECT_TRUE(GarageTest::Vehicle("dune_runner")->isOwner);
                                 // Buying also makes the vehicle the current one; no separate
                                 // press is needed.
                                 EXPECT_EQ(GarageTest::CurrentVehicle()->id, "dune_runner");
                                 EXPECT_EQ(game::DataManager::UserData->levelPoint(), 0.0f);
                             }},
                    Purchase{"VehicleSoftOneShort",
                             0,
                             3999,
                             {"Dune Runner", "buttonBuySoft"},
                             3999,
                             0,
                             "Not enought Cash",
                             [] {
                                 EXPECT_FALSE(GarageTest::Vehicle("dune_runner")->isOwner);
                                 // Pressing the card only shows the vehicle. After the refusal the
                                 // earlier one is still in use.
                                 EXPECT_EQ(GarageTest::CurrentVehicle()->id, "rookie");
                             }},
                    Purchase{"WheelExact",
                             1,
                             1250,
                             {"Mesh Racer", "buttonBuySoft"},
                             0,
                             1,
                             "",
                             [] { EXPECT_EQ(WheelOfCurrent(), "Mesh Racer"); }},
                    Purchase{"WheelShortIsSilent",
                             1,
                             1249,
                             {"Mesh Racer", "buttonBuySoft"},
                             1249,
                             0,
                             "",
                             [] { EXPECT_EQ(WheelOfCurrent(), "Street Classic"); }},
                    Purchase{"PaintShort",
                             2,
                             499,
                             {"Midnight Black", "buttonBuySoft"},
                             499,
                             0,
                             "Not enought Cash",
                             [] { EXPECT_EQ(PaintOfCurrent(), "Racing Red"); }},
                    Purchase{"PaintExact",
                             2,
                             500,
                             {"Midnight Black", "buttonBuySoft"},
                             0,
                             1,
                             "",
                             [] { EXPECT_EQ(PaintOfCurrent(), "Midnight Black"); }},
                    Purchase{"UpgradeEnough",
                             0,
                             100,
                             {"top_speed/upgradeButton"},
                             0,
                             1,
                             "",
                             [] { EXPECT_EQ(GarageTest::CurrentVehicle()->topSpeed()->currentLevel(), 1); }},
                    Purchase{"UpgradeShort",
                             0,
                             99,
                             {"top_speed/upgradeButton"},
                             99,
                             0,
                             "Not enought Cash",
                             [] { EXPECT_EQ(GarageTest::CurrentVehicle()->topSpeed()->currentLevel(), 0); }},
                    Purchase{"VehicleTwoVideosWithAFailedOneBetween",
                             0,
                             100,
                             {"Solar Flare", "buttonBuyAds", std::string(GarageTest::kVideoFails) + "buttonBuyAds",
                              "buttonBuyAds"},
                             100,
                             0,
                             "Thanks for watching video...!",
                             [] {
                                 EXPECT_TRUE(GarageTest::Vehicle("solar_flare")->isOwner);
                                 // Three presses, of which the second fails: the count goes 1, 1,
                                 // 2, and 2 is what this vehicle needs.
                                 EXPECT_EQ(GarageTest::Vehicle("solar_flare")->isOwnerPay, 2)
                                     << "the failed video counts nothing";
                                 EXPECT_EQ(GarageTest::CurrentVehicle()->id, "solar_flare");
                             }},
                    Purchase{"VehicleOneVideoOfTwoIsKept",
                             0,
                             100,
                             {"Solar Flare", "buttonBuyAds"},
                             100,
                             0,
                             "Thanks for watching video...!",
                             [] {
                                 EXPECT_FALSE(GarageTest::Vehicle("solar_flare")->isOwner);
                                 // The restart matters most here: progress of 1 out of 2 has to
                                 // survive although nothing was bought yet.
                                 EXPECT_EQ(GarageTest::Vehicle("solar_flare")->isOwnerPay, 1) << "saved at once";
                                 EXPECT_EQ(GarageTest::CurrentVehicle()->id, "rookie");
                             }},
                    Purchase{"PaintTwoVideos",
                             2,
                             100,
                             {"Royal Purple", "buttonBuyAds", "buttonBuyAds"},
                             100,
                             0,
                             "Thanks for watching video...!",
                             [] { EXPECT_EQ(PaintOfCurrent(), "Royal Purple"); }}),
    [](const testing::TestParamInfo<Purchase>& info) { return info.param.name; });

TEST_F(GarageTest, AnUpgradeAtItsMaximumIsNeverBought) {
    // Far more than the upgrades cost, so only the level limit can stop the last attempt.
    SetSoft(10000);
    OpenGarage(0);
    Press("top_speed/upgradeButton");
    Press("top_speed/upgradeButton");
    EXPECT_EQ(CurrentVehicle()->topSpeed()->currentLevel(), 2) << "the shipped maximum";
    EXPECT_FALSE(engine::UiQuery::FindObject("top_speed/upgradeButton")) << "hidden at the maximum";
    const int before = Soft();
    // The button is hidden by now, so the click handler is called directly. It must refuse by
    // itself and not rely on the button being out of reach.
    auto* row = upgrades->upgradesItems[0].get();
    row->UpgradeClick(game::CurrencyType::Soft);
    EXPECT_EQ(Soft(), before);
    EXPECT_EQ(CurrentVehicle()->topSpeed()->currentLevel(), 2);
    EXPECT_EQ(row->changeLabel->text(), "MAX");
}

TEST_F(GarageTest, SelectionMarksStayWithTheCollectionsWhileCardsAreChosen) {
    SetSoft(100000);
    OpenGarage(0);
    // Collects the selection flags of vehicles, wheels and paints into one list in a fixed order,
    // so two calls can be compared position by position.
    const auto marks = [] {
        std::vector<bool> all;
        for (const auto& v : game::DataManager::VehicleDatas->list) all.push_back(v->isSelected);
        for (const auto& w : game::DataManager::WheelDatas->list) all.push_back(w->isSelected);
        for (const auto& p : game::DataManager::PaintDatas->list) all.push_back(p->isSelected);
        return all;
    };
    const auto before = marks();
    // Cards are only looked at here, and each of the three rounds ends on the item in use. The
    // collections must keep their marks, because the choice of a card belongs to the list view.
    for (const char* card : {"Street Hawk", "Dune Runner", "Rookie"}) Press(card);
    game::PopupGarage::SetTab(1);
    // Lets the tab change finish before cards of the new tab are pressed.
    RunSeconds(1.2f);
    for (const char* card : {"Sport Five", "Mesh Racer", "Street Classic"}) Press(card);
    game::PopupGarage::SetTab(2);
    RunSeconds(1.2f);
    for (const char* card : {"Arctic White", "Midnight Black", "Racing Red"}) Press(card);
    EXPECT_EQ(marks(), before);

    game::PopupGarage::SetTab(0);
    RunSeconds(1.2f);
    // Now a real purchase, in contrast to the browsing above: the selection has to move to the
    // bought vehicle and still be there after the restart.
    Press("Iron Bull");
    Press("buttonBuySoft");
    auto* list = garage->vehicleListView.get();
    ASSERT_TRUE(list->current());
    EXPECT_EQ(list->current()->data->id, "iron_bull");
    EXPECT_TRUE(list->current()->isSelected()) << "the bought vehicle is drawn selected";
    Restart(1);
    EXPECT_EQ(CurrentVehicle()->id, "iron_bull");
}

TEST_F(GarageTest, ADamagedNegativePriceRefusesThePurchase) {
    // With a price of -500 a plain balance check would pass, and subtracting the price would raise
    // 1000 to 1500.
    Vehicle("dune_runner")->price = -500;
    SetSoft(1000);
    OpenGarage(0);
    // Capturing starts after the garage is open, so the line naming the vehicle must come from the
    // presses.
    engine::LogCapture log;
    Press("Dune Runner");
    Press("buttonBuySoft");
    EXPECT_EQ(Soft(), 1000);
    EXPECT_FALSE(Vehicle("dune_runner")->isOwner);
    EXPECT_TRUE(log.Contains("dune_runner"));
}

} // namespace
