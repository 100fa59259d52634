/*
 * Builds a running game around the end-game panel so that derived tests can drive its screens
 * frame by frame. Set-up goes from the data and state managers, through the ads start, to the
 * canvas and panel, and then starts recording state changes into `states`. Tests shape the shared
 * current level and the static race result list by hand, press buttons by name and step time with
 * RunSeconds. The level, the user data and the result list belong to the game's managers, so
 * changes made here are seen directly by the screens.
 */
#pragma once
// The end-game panel from its prefab on a menu canvas, over the shipped game
// data, the game-state manager and the ads manager on fake networks
// (IronSource ready), with race results written by hand. Frames are 1/60 s.
#include "../../services/ads/AdsFixture.h"
#include "data/content/ContentLoader.h"
#include "data/stages/StageDatas.h"
#include "engine/widgets/UiQuery.h"
#include "framework/core/GameStateManager.h"
#include "gameplay/player/Statistics.h"
#include "gameplay/race/RacingManager.h"
#include "scenes/prefabs/EndGamePrefabs.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/results/UIEndGame.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace results_testing {

using Base::GameState;

/// The current level made `mode` with one mission per target, never played.
inline std::shared_ptr<game::StageLevel> CurrentLevelAs(game::GameMode mode, const std::vector<int>& targets) {
    // Changes the shared level object in place and returns that same object, so a test can later
    // read the record and rank that the screens wrote into it.
    auto level = game::DataManager::StageDatas->currentLevel();
    level->mode = mode;
    level->missions.clear();
    for (int target : targets) {
        auto mission = std::make_shared<game::Mission>();
        mission->target = target;
        level->missions.push_back(mission);
    }
    // Record and rank start at zero, so a nonzero value afterwards comes from the run under test.
    level->bestRecord = 0;
    level->SetCurrentRank(0);
    return level;
}

class ResultsTest : public ads_testing::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        engine::GameObject* start = engine::GameObject::Create("Start");
        start->AddComponent<Base::GameStateManager>();
        auto* data = start->AddComponent<game::DataManager>();
        game::ContentLoader::FillAuthoredData(*data);
        // A frame runs between filling the data and reading UserData.
        Step();
        profile = game::DataManager::UserData;
        profile->SetTotalPlay(5);
        profile->totalComplete = 10;
        MakeManager();
        StartIron();
        canvas = game::ui_parts::MenuCanvas();
        panel = game::prefabs::BuildEndGamePanel(canvas->transform());
        Step();
        // Subscribed last, so `states` holds only changes made after set-up and is empty until the
        // first one.
        stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
            [this](GameState current, GameState, const std::any&) { states.push_back(current); });
    }
    // The handlers capture `this` and write to its vectors, so they are dropped before the base
    // tears the engine down.
    void TearDown() override {
        stateSubscription_.Reset();
        showSubscriptions_.clear();
        AdsTest::TearDown();
    }

    // The small subtraction keeps rounding noise from adding a frame: 0.5 s gives 30 frames, and a
    // product of 18.0005 gives 18, not 19.
    void RunSeconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }
    bool Press(const std::string& name) { return engine::UiQuery::Press(name); }
    static bool Active(const char* name) { return engine::UiQuery::FindObject(name) != nullptr; }
    // A missing text yields a marker string, so a comparison fails readably instead of
    // dereferencing null.
    static std::string TextOf(const char* name) {
        auto* text = engine::UiQuery::Find<engine::Text>(name);
        return text ? text->text() : std::string("<missing>");
    }

    std::shared_ptr<game::StageLevel> Level(game::GameMode mode, const std::vector<int>& targets) {
        return CurrentLevelAs(mode, targets);
    }

    /// One car of the race's result list (the player's when `player`).
    std::shared_ptr<game::Statistics> Car(const std::string& name, int order, float raceTime, bool player = false) {
        auto car = std::make_shared<game::Statistics>();
        car->name = name;
        car->id = player ? 1 : 0;
        car->SetOrder(order);
        car->SetRaceTime(raceTime);
        // Appended in call order without sorting by `order`.
        game::RacingManager::vehicleStatisticsResult().push_back(car);
        return car;
    }

    /// Records which of the three screens finished showing, in order.
    void RecordShows() {
        const std::pair<const char*, Base::UIAnim*> screens[] = {
            {"revive", revive()->anim.get()}, {"reward", reward()->anim.get()}, {"result", result()->anim.get()}};
        for (const auto& [what, anim] : screens) {
            // `what` is copied into the handler because the loop variable is gone when the handler
            // runs. Calling RecordShows twice would record each show twice.
            showSubscriptions_.push_back(anim->OnAnimStatusChanged.Subscribe([this, what = what](Base::UIAnimStatus s) {
                if (s == Base::UIAnimStatus::IsShow) shown.emplace_back(what);
            }));
        }
    }

    // These hand out borrowed pointers from the panel, so they are usable only once SetUp has
    // built it.
    game::UIResult* result() const { return panel->uiResult.get(); }
    game::UIReward* reward() const { return panel->uiReward.get(); }
    game::UIRevice* revive() const { return panel->uiRevice.get(); }
    static Base::UIAnimStatus StatusOf(const engine::Ref<Base::UIAnim>& anim) { return anim->status(); }

    std::shared_ptr<game::UserData> profile;
    engine::GameObject* canvas = nullptr;
    game::UIEndGame* panel = nullptr;
    std::vector<GameState> states;
    std::vector<std::string> shown;

private:
    engine::Subscription stateSubscription_;
    std::vector<engine::Subscription> showSubscriptions_;
};

} // namespace results_testing
