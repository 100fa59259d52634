// Currencies: balances, totals, saves and the labels that count to them.
#include "../DataFixture.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/widgets/Graphic.h"
#include "framework/save/FileData.h"
#include "framework/particles/ParticleLockAt.h"

#include <gtest/gtest.h>

namespace {

using game::DataManager;

class CurrencyTest : public data_tests::DataTest {
protected:
    /// Saves on the disk so far (each write's report waits for the writer).
    int Saves() const {
        game::FileData::Flush();
        return log.Count("[FileData] Save Done");
    }
    // Created with the fixture, before the test body runs, so Saves() counts from the start of the
    // test.
    engine::LogCapture log;
};

TEST_F(CurrencyTest, AddAndSpendUpdateBalanceTotalsEventsAndSaveOnce) {
    StartManager(1);
    auto user = DataManager::UserData; // starts with 500
    std::vector<std::pair<int, int>> events;
    auto token = game::UserData::OnSoftCurrencyChanged.Subscribe([&](int c, int b) { events.emplace_back(c, b); });

    game::CurrencyManager::AddSoft(250);
    EXPECT_EQ(user->totalSoftCurrency(), 750);
    EXPECT_EQ(Saves(), 1) << "saved without a currency component";

    game::CurrencyManager::AddSoft(-1000); // more than the balance
    // The spend is cut to what is there: 750 - 1000 ends at 0, and the total and the event both
    // record 750 rather than 1000.
    EXPECT_EQ(user->totalSoftCurrency(), 0);
    EXPECT_EQ(user->totalSoftSpend(), 750);
    EXPECT_EQ(user->totalSoftEarn(), 250) << "nothing counted as earned";
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{250, 750}, {750, 0}}));

    game::CurrencyManager::AddSoft(-5); // already at 0: nothing changes
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(events.size(), 2u);
    game::CurrencyManager::AddHard(3);
    // The profile starts with 5 hard currency, so adding 3 gives 8.
    EXPECT_EQ(user->totalHardCurrency(), 8);
    // Ends the subscription, whose callback refers to the local events vector.
    token.Reset();

    EXPECT_EQ(game::CurrencyManager::SoftName(), "Cash");
    EXPECT_EQ(game::CurrencyManager::ConvertSortToHard(19), 1);
    EXPECT_EQ(game::CurrencyManager::ConvertSortToHard(-19), -1);
}

TEST_F(CurrencyTest, ManagerClearsRaceEarningsAndUnsubscribesWhenDestroyed) {
    StartManager(1);
    auto* object = engine::GameObject::Create("Currency");
    object->AddComponent<game::CurrencyManager>();
    // Taken after the component exists, so the count already includes its subscription and must
    // fall by exactly one when it is destroyed.
    const int before = Base::GameStateManager::OnGameStateChanged.count();
    game::CurrencyManager::SoftEarned = 40;
    // The new state comes first and the previous one second: this is a return to Main from
    // Complete.
    Base::GameStateManager::OnGameStateChanged.Invoke(Base::GameState::Main, Base::GameState::Complete, std::any{});
    EXPECT_EQ(game::CurrencyManager::SoftEarned, 0);
    engine::DestroyImmediate(object);
    EXPECT_EQ(Base::GameStateManager::OnGameStateChanged.count(), before - 1);
    EXPECT_FALSE(game::CurrencyManager::instance);
}

// Adds the visible side, a label and a coin effect, to check when the shown number follows the
// balance.
class CurrencyViewTest : public data_tests::DataTest {
protected:
    /// A manager with a soft label and a coin effect flying to `softFXPos`.
    game::CurrencyManager* Manager() {
        engine::ActivationScope scope;
        auto* object = engine::GameObject::Create("CurrencyManager");
        auto* manager = object->AddComponent<game::CurrencyManager>();
        manager->softLabel = engine::GameObject::Create("softLabel", object->transform())->AddComponent<engine::Text>();
        auto* fx = engine::GameObject::Create("softParticle", object->transform());
        auto* effect = fx->AddComponent<engine::ParticleSystem>();
        effect->maxParticles = 10;
        effect->bursts = {{0.0f, 1}};
        manager->softParticle = fx->AddComponent<Base::ParticleLockAt>();
        // The single coin lives for 2 seconds. The last test relies on this: after 0.5 seconds it
        // is still flying, and after 3.5 it has arrived.
        effect->startLifetime = 2.0f;
        manager->softFXPos = engine::GameObject::Create("softFXPos", object->transform())->transform();
        manager->softFXPos->SetPosition({3, 4, 0});
        return manager;
    }
    std::string soft() const { return game::CurrencyManager::instance->softLabel->text(); }
};

TEST_F(CurrencyViewTest, LabelsCountUpOnLoadDownOnSpendAndUpWhenTheCoinsArrive) {
    // The currency manager must exist before the data loads, so that its label can count up to the
    // starting 500.
    Manager();
    StartManager(1); // the profile starts with 500
    engine->RunSeconds(1.0f);
    EXPECT_EQ(soft(), "500");

    game::CurrencyManager::AddSoft(-300);
    engine->RunSeconds(1.0f);
    EXPECT_EQ(soft(), "200") << "a spend counts down without coins";

    game::CurrencyManager::AddSoft(250);
    // The balance is 200 + 250 = 450 at once, while SoftChanged holds the 250 the label has yet to
    // show and returns to 0 when it catches up.
    EXPECT_EQ(game::CurrencyManager::TotalSoft(), 450) << "the balance changes at once";
    EXPECT_EQ(game::CurrencyManager::SoftChanged, 250);
    engine->RunSeconds(0.5f);
    EXPECT_EQ(soft(), "200") << "the label waits for the coins";
    engine->RunSeconds(3.0f);
    EXPECT_EQ(soft(), "450");
    EXPECT_EQ(game::CurrencyManager::SoftChanged, 0);
}

} // namespace
