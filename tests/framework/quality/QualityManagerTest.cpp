/*
 * Checks how the quality level is chosen, stored, shown and passed on. The manager takes its level
 * from PlayerPrefs, or from device memory on a first start, as it wakes, so each test sets those
 * up before calling Panel(). Later changes come through Next() or the two buttons, and they reach
 * the label, the stored value, the OnQualityChanged subscribers and the listener components.
 */
#include "framework/quality/QualityManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/device/QualitySettings.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/quality/QualityListener.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;

namespace {

class QualityManagerTest : public testing_support::EngineTest {
protected:
    /// A settings panel with its label and buttons; the manager wakes with them wired.
    QualityManager* Panel() {
        QualityManager* manager = nullptr;
        // Holds back waking until the function returns. Without it the manager would wake inside
        // AddComponent, before its label and buttons are assigned.
        engine::ActivationScope scope;
        GameObject* panel = GameObject::Create("Graphics");
        label = GameObject::Create("Status", panel->transform())->AddComponent<engine::Text>();
        next = GameObject::Create("Next", panel->transform())->AddComponent<engine::Button>();
        prev = GameObject::Create("Prev", panel->transform())->AddComponent<engine::Button>();
        manager = panel->AddComponent<QualityManager>();
        manager->status = label;
        manager->next = next;
        manager->prev = prev;
        return manager;
    }

    // Filled in by Panel() and null before it; the scene objects own these components.
    engine::Text* label = nullptr;
    engine::Button* next = nullptr;
    engine::Button* prev = nullptr;
};

} // namespace

TEST_F(QualityManagerTest, FirstStartChoosesFromMemoryAndStoresIt) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Must come before Panel(), because the level is picked while the manager wakes. With these
    // sizes the pick is High.
    engine::SystemInfo::SetMemorySizes(6144, 2048);
    engine::LogCapture log;
    Panel();
    EXPECT_EQ(QualityManager::quality(), Quality::High);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // The default of -1 lies outside the levels, so a missing key cannot be mistaken for a stored
    // Low, which is 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GraphicManager", -1), 2);
    EXPECT_TRUE(log.Contains("AutoCheckQuality --> DPIFactor: "));
    EXPECT_TRUE(log.Contains("OnQualityChanged --> DPIFactor: 1 antiAliasing 2 getQualityLevel: 2"));
    EXPECT_EQ(label->text(), "HIGH");
    // High has a level on either side, so both buttons can be pressed.
    EXPECT_TRUE(next->interactable());
    EXPECT_TRUE(prev->interactable());
}

TEST_F(QualityManagerTest, StoredLevelIsClampedAndButtonsStepWithinRange) {
    // Beyond the highest level, so it is clamped to Ultra instead of being rejected or replaced by
    // the memory-based choice.
    engine::PlayerPrefs::SetInt("GraphicManager", 7);
    Panel();
    Step();
    EXPECT_EQ(QualityManager::quality(), Quality::Ultra);
    EXPECT_EQ(label->text(), "ULTRA");
    EXPECT_FALSE(next->interactable());

    int changes = 0;
    // Subscribed after start-up, so the count covers only the changes made below.
    auto qualityChanges = QualityManager::OnQualityChanged.Subscribe([&](Quality) { ++changes; });
    QualityManager::instance()->Next(); // already at Ultra
    EXPECT_EQ(QualityManager::quality(), Quality::Ultra);
    EXPECT_EQ(changes, 0);

    // Three presses reach Low, where the button stops being interactable; the last two have no
    // effect and raise no event.
    for (int i = 0; i < 5; ++i) prev->Press();
    EXPECT_EQ(QualityManager::quality(), Quality::Low);
    EXPECT_EQ(changes, 3); // Ultra -> High -> Normal -> Low, then no change
    EXPECT_EQ(label->text(), "LOW");
    EXPECT_FALSE(prev->interactable());
    EXPECT_TRUE(next->interactable());
    EXPECT_TRUE(next->Press());
    EXPECT_EQ(QualityManager::quality(), Quality::Normal);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GraphicManager", -1), 1);
}

TEST_F(QualityManagerTest, ListenersSwitchObjectsAndLightsByLevel) {
    // Starting from Low lets the loop below visit all levels by going up only.
    engine::PlayerPrefs::SetInt("GraphicManager", 0);
    QualityManager* manager = Panel();
    GameObject* scene = GameObject::Create("Scene");
    GameObject* detail = GameObject::Create("Detail", scene->transform());
    GameObject* soft = GameObject::Create("Soft", scene->transform());
    GameObject* hard = GameObject::Create("Hard", scene->transform());
    GameObject* none = GameObject::Create("None", scene->transform());
    int actions = 0;
    {
        // The listeners' fields are filled before they wake, so they apply the current level with
        // everything wired. The Low case relies on this, as no change event precedes it.
        engine::ActivationScope scope;
        auto* listener = scene->AddComponent<QualityListener>();
        // The bound is exclusive: detail stays off at Normal and comes on at High.
        listener->onlyActiveThan = Quality::Normal;
        listener->activeObjects = {detail};
        listener->action.AddListener([&] { ++actions; });
        auto* lights = scene->AddComponent<QualityListenerForLight>();
        lights->directionalLightSoft = soft;
        lights->directionalLightHard = hard;
        lights->directionalLightNone = none;
    }
    struct Case {
        Quality level;
        bool detail, soft, hard, none;
    };
    // Exactly one of the three light objects is on at each level: none for Low and Normal, hard
    // for High, soft for Ultra.
    const std::vector<Case> cases = {
        {Quality::Low, false, false, false, true},
        {Quality::Normal, false, false, false, true},
        {Quality::High, true, false, true, false},
        {Quality::Ultra, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(QualityName(c.level)));
        // The cases rise by one level, so a single Next() is enough, and Low needs none.
        if (QualityManager::quality() != c.level) manager->Next();
        EXPECT_EQ(detail->activeSelf(), c.detail);
        EXPECT_EQ(soft->activeSelf(), c.soft);
        EXPECT_EQ(hard->activeSelf(), c.hard);
        EXPECT_EQ(none->activeSelf(), c.none);
    }
    // Four levels give two runs, as many as there are levels above Normal.
    EXPECT_EQ(actions, 2);
}

TEST_F(QualityManagerTest, AManagerThatGoesTakesItsButtonHandlersWithIt) {
    QualityManager* manager = Panel();
    Step();
    // One handler, added by the manager. Left on a button after the manager is destroyed, it would
    // call into a dead component.
    EXPECT_EQ(next->onClick.count(), 1);
    // The buttons outlive the manager, as on a panel that keeps its controls.
    engine::DestroyImmediate(manager);
    EXPECT_TRUE(next->onClick.empty());
    EXPECT_TRUE(prev->onClick.empty());
}
