#pragma once
// The shipped game data in a per-test folder, with a menu canvas holding the
// toast, the loading screen and the garage as a player meets them, and the
// ads manager over the fake ad networks for the rewarded videos.
#include "data/DataFixture.h"
#include "data/profile/UserData.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/widgets/UiQuery.h"
#include "scenes/prefabs/GaragePrefabs.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "support/game/FakeAds.h"
#include "ui/common/UIToast.h"
#include "ui/garage/PopupGarage.h"
#include "ui/garage/UpgradeListener.h"

#include <cmath>
#include <memory>
#include <string>

namespace testing_support {

class GarageTest : public data_tests::DataTest {
public:
    /// Put before a name in a list of presses: the video that press asks for
    /// fails to play.
    static constexpr const char* kVideoFails = "video fails:";

    static std::shared_ptr<game::VehicleBase> CurrentVehicle() { return game::DataManager::VehicleDatas->current(); }
    static std::shared_ptr<game::VehicleBase> Vehicle(const std::string& id) {
        std::shared_ptr<game::VehicleBase> found;
        game::DataManager::VehicleDatas->TryGetById(id, found);
        return found;
    }

protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Screen::Reset();
        canvas = game::ui_parts::MenuCanvas();
        toast = game::prefabs::BuildToast(canvas->transform());
        garage = game::prefabs::BuildGarage(canvas->transform());
        upgrades = game::prefabs::BuildUpgradePanel(canvas->transform());
        StartManager(1);
        ads = std::make_unique<FakeAds>(*engine, fakes);
        softToken_ = game::UserData::OnSoftCurrencyChanged.Subscribe([this](int, int) { ++softEvents; });
    }
    void TearDown() override {
        softToken_.Reset();
        ads.reset();
        DataTest::TearDown();
    }

    void RunSeconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

    /// Opens the garage on `tab` and lets its lists settle.
    void OpenGarage(int tab = 0) {
        if (garage->anim->status() == Base::UIAnimStatus::IsHide) garage->anim->Show();
        RunSeconds(0.5f);
        game::PopupGarage::SetTab(tab);
        RunSeconds(1.2f);
    }

    /// Presses a widget by name (or path) and lets the press play out.
    void Press(const std::string& name) {
        const bool fails = name.starts_with(kVideoFails);
        if (fails) ads->FailNextRewarded();
        const std::string target = fails ? name.substr(std::string(kVideoFails).size()) : name;
        ASSERT_TRUE(engine::UiQuery::Press(target)) << target;
        RunSeconds(1.2f);
        if (fails) ads->WatchRewardedToTheEnd();
    }

    /// A balance set as the starting point of a case (its event not counted).
    void SetSoft(int balance) {
        game::DataManager::UserData->SetTotalSoftCurrency(balance);
        softEvents = 0;
    }

    static int Soft() { return game::DataManager::UserData->totalSoftCurrency(); }
    std::string Toast() const { return toast->message->text(); }
    engine::GameObject* canvas = nullptr;
    game::UIToast* toast = nullptr;
    game::PopupGarage* garage = nullptr;
    game::UpgradeListener* upgrades = nullptr;
    int softEvents = 0;
    engine::FakeServices fakes;
    std::unique_ptr<FakeAds> ads;

private:
    engine::Subscription softToken_;
};

} // namespace testing_support
