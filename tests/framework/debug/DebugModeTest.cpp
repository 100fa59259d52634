#include "framework/debug/DebugMode.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/notices/Toast.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class DebugModeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousPresenter_ = Toast::SetPresenter([this](const std::string& m, float s, game::ToastKind) {
            toasts.push_back(m + " " + std::to_string(static_cast<int>(s)));
        });
        token_ = DebugMode::OnChanged.Subscribe([this](bool on) { changes.push_back(on); });
    }
    void TearDown() override {
        token_.Reset();
        Toast::SetPresenter(std::move(previousPresenter_));
        EngineTest::TearDown();
    }
    void Tap() { DebugMode::SetCount(DebugMode::Count() + 1); }

    std::vector<std::string> toasts;
    std::vector<bool> changes;

private:
    Toast::Presenter previousPresenter_;
    engine::Subscription token_;
};

} // namespace

TEST_F(DebugModeTest, TheTenthTapSwitchesOnWithAToastAndTheEleventhOff) {
    engine::GameObject::Create("Debug")->AddComponent<DebugMode>();
    for (int i = 0; i < 9; ++i) Tap();
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_TRUE(changes.empty());
    Tap();
    EXPECT_TRUE(DebugMode::IsOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DebugModeIsOn"), 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"Debug mode is ON 3"});
    Tap();
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("DebugModeIsOn"), 0);
    EXPECT_EQ(DebugMode::Count(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(DebugModeTest, TheStoredSwitchSurvivesARestartAndTheSetterComparesWithTheStore) {
    DebugMode::SetIsOn(true);
    engine::PlayerPrefs::Reload();
    DebugMode::isOn = false; // a new run's mirror
    EXPECT_TRUE(DebugMode::IsOn());
    DebugMode::SetIsOn(true); // already stored: nothing
    EXPECT_EQ(changes, std::vector<bool>{true});

    // Changed behind the mirror's back: the setter still sees the stored value.
    engine::PlayerPrefs::SetInt("DebugModeIsOn", 0);
    DebugMode::SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));

    std::vector<bool> admin;
    auto token = AdminMode::OnAdminModeChanged.Subscribe([&](bool on) { admin.push_back(on); });
    AdminMode::SetIsOn(true);
    AdminMode::SetIsOn(true);
    token.Reset();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("admin_mode"), 1);
    EXPECT_EQ(admin, std::vector<bool>{true});
}

TEST_F(DebugModeTest, TapsWithoutTheComponentOnlyWarnAndListenersFollowTheSwitch) {
    engine::LogCapture capture;
    Tap();
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "DebugMode NULL --> Add DebugMode into Scene"), 1);
    EXPECT_EQ(DebugMode::Count(), 0);

    DebugMode::SetIsOn(true);
    std::vector<std::string> shown;
    auto* object = engine::GameObject::Create("Diagnostics");
    object->SetActive(false);
    auto* listener = object->AddComponent<DebugModeListenner>();
    listener->debugIsOn.AddListener([&] { shown.push_back("on"); });
    listener->debugIsOff.AddListener([&] { shown.push_back("off"); });
    object->SetActive(true); // enabled while on: runs debugIsOn at once
    DebugMode::SetIsOn(false);
    EXPECT_EQ(shown, (std::vector<std::string>{"on", "off"}));
}
