/*
 * Takes the app from launch to the menu or a race, and loads the scene that each game state needs.
 * DOInitSDK runs the startup steps in order and ends by requesting a state; the state manager's
 * event then comes back to OnGameStateChanged, which does the scene work. Buttons take the same
 * path, since RaceClick requests a state and does not load the race itself. The outside services
 * are optional callbacks in steps, tested before use, so startup also works without them.
 */
#include "data/managers/GameManager.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/managers/RaceStart.h"
#include "data/opponents/FakePlayerDataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/GameMode.h"
#include "data/stages/StageDatas.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/MainThread.h"
#include "engine/text/TextFormat.h"
#include "engine/time/WallClock.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/widgets/Dropdown.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/GameStateManager.h"
#include "framework/loading/SceneHelper.h"
#include "framework/uianim/UIAnim.h"
#include "framework/uianim/UIAnimManager.h"

namespace game {

namespace {

/// Seconds the country lookup may take.
constexpr int kLocationTimeOut = 3;

// The macOS player counts as mobile too, so it also gets the mobile vehicle controller.
bool RunsOnMobilePlayer() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer ||
           platform == engine::RuntimePlatform::OSXPlayer;
}

} // namespace

void GameManager::Awake() {
    instance = engine::Ref<GameManager>(this);
    // The manager itself triggers scene loads and runs startup and end-of-race coroutines, so it
    // has to survive a scene change.
    engine::DontDestroyOnLoad(gameObject());
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    RaceStart::SetHandler(&GameManager::StartRace);
}

void GameManager::Start() {
    if (engine::Dropdown* choice = dropdown.get()) {
        dropdownSubscription_ = choice->onValueChanged.Subscribe([](int index) {
            // The index is cast directly to the enum, so the dropdown's options must stand in the
            // order of GameFlowMode's values.
            if (DataManager::GameConfig) DataManager::GameConfig->SetGameFlowMode(static_cast<GameFlowMode>(index));
        });
    }
    StartCoroutine(DOInitSDK());
}

void GameManager::OnDestroy() {
    stateSubscription_.Reset();
    dropdownSubscription_.Reset();
    // A manager that has already been replaced must leave its successor's race handler installed.
    if (instance.get() == this) {
        instance = {};
        RaceStart::SetHandler({});
    }
}

// With FTUE play on, a first run starts in a race whatever the flow; a returning player does so
// only in the Quick flow and otherwise gets the menu.
bool GameManager::StartsWithRace(bool ftuePlay, bool firstTime, GameFlowMode flow) {
    return (ftuePlay && firstTime) || flow == GameFlowMode::Quick;
}

// The order matters: the data must be loaded before the remote steps, because their default table
// is built from the configuration, and the level variant is applied after the fetch step, so a
// remote value already copied in can choose the table. The country lookup is started without being
// awaited and does not delay the launch.
engine::Routine GameManager::DOInitSDK() {
    // Each step's routine is made before it is awaited: no temporary but the
    // routine itself lives in an awaited expression.
    const engine::DateTime start = engine::DateTime::Now();
    if (steps.checkConsent) {
        engine::Routine consent = steps.checkConsent();
        co_await std::move(consent);
    }
    engine::Routine load = DataManager::DOLoad();
    co_await std::move(load);
    // Taken only now because the load replaces the static objects.
    userData_ = DataManager::UserData;
    gameConfig_ = DataManager::GameConfig;
    if (!userData_ || !gameConfig_) {
        engine::Log::Error("[GameManager] no game data after the load");
        // Startup ends here without requesting a state, so neither the menu nor a race is loaded.
        co_return;
    }

    if (steps.checkRemoteStatus) {
        engine::Routine check = steps.checkRemoteStatus(RemoteDefaultTable(), kRemoteTimeOut);
        co_await std::move(check);
    }
    if (steps.initAds) {
        engine::Routine ads = steps.initAds();
        co_await std::move(ads);
    }
    StartLocationLookup();
    if (steps.fetchRemote) {
        engine::Routine fetch = steps.fetchRemote(FetchResultHandler(), kRemoteCacheHours, kRemoteTimeOut);
        co_await std::move(fetch);
    }
    co_await engine::WaitForEndOfFrame{};

    DataManager::ForceLevelVarial(gameConfig_->levelVarial);
    if (engine::Dropdown* choice = dropdown.get()) {
        choice->SetValue(static_cast<int>(gameConfig_->gameFlowMode()));
    }
    if (RunsOnMobilePlayer()) engine::VehicleSettings::Instance().mobileControllerEnabled = true;
    if (steps.showAppOpen) {
        engine::Routine appOpen = steps.showAppOpen();
        co_await std::move(appOpen);
    }

    // Time spent on consent, loading and ads counts towards the minimum splash time, so a slow
    // start adds no wait. The loop measures before it sleeps: once the minimum is passed, one last
    // poll interval still runs, and the logged time does not include it.
    double elapsed = engine::DateTime::Now().SecondsSince(start);
    while (elapsed < kMinimumSplashSeconds) {
        elapsed = engine::DateTime::Now().SecondsSince(start);
        co_await engine::WaitForSecondsRealtime{kSplashPollSeconds};
    }
    engine::Log::Info("Load game in " + engine::TextFormat::Format(elapsed, "0.0"));

    if (StartsWithRace(gameConfig_->FTUEPlay, userData_->isFirstTime(), gameConfig_->gameFlowMode())) {
        Base::GameStateManager::Init();
    } else {
        Base::GameStateManager::Main(false);
    }
}

GameManagerSteps::RemoteDefaultTable GameManager::RemoteDefaultTable() {
    // The guarded getters repair the values they guard before the table is built.
    gameConfig_->adShowFromLevel();
    gameConfig_->carCount();
    gameConfig_->teleportCount();
    gameConfig_->cityCarCount();
    gameConfig_->healthPlayer();
    gameConfig_->healthBot();
    return gameConfig_->RemoteDefaults();
}

// Needed only for simulated multiplayer with no country stored yet. The weak pointer lets a late
// answer be dropped if the profile has been replaced and freed meanwhile.
void GameManager::StartLocationLookup() {
    if (!gameConfig_->fakeMulti() || !userData_->countryCode.empty()) return;
    std::weak_ptr<game::UserData> profile = userData_;
    StartCoroutine(FakePlayerDataManager::DOGetPlayerLocation(
        [profile](const FakePlayerData& answer) {
            if (auto user = profile.lock()) user->countryCode = answer.countryCode;
        },
        kLocationTimeOut));
}

GameManagerSteps::FetchResult GameManager::FetchResultHandler() {
    // The callback may outlive the manager, so it holds a reference that is checked when the
    // posted call runs.
    engine::Ref<GameManager> self(this);
    // The answer may come from another thread: the copy runs on the main thread.
    return [self](bool succeeded) {
        engine::MainThread::Post([self, succeeded] {
            if (GameManager* manager = self.get()) manager->OnFetchResult(succeeded);
        });
    };
}

void GameManager::OnFetchResult(bool succeeded) {
    if (succeeded && gameConfig_) {
        // Copying stops at the first unreadable key and returns its name; an empty name means that
        // the copy went through. The status is logged below in either case, and also after a
        // failed fetch.
        const std::string failedKey = gameConfig_->CopyRemote(steps.remoteReader);
        if (!failedKey.empty()) {
            engine::Log::Exception("[GameManager] remote value \"" + failedKey +
                                   "\" could not be read; the keys after it keep their values");
        }
    }
    if (steps.logRemoteStatus) steps.logRemoteStatus();
}

void GameManager::OnGameStateChanged(Base::GameState current, Base::GameState, const std::any&) {
    switch (current) {
    case Base::GameState::Main: IdleMain(); break;
    case Base::GameState::Init: InitGame(); break;
    case Base::GameState::Ready: ShowChallenge(); break;
    case Base::GameState::Restart: RestartGame(); break;
    default: break;
    }
}

void GameManager::IdleMain() {
    SceneHelper::LoadScene(idleScene);
    Base::MusicManager::ScaleVolume(1.0f, kMusicFadeSeconds);
}

void GameManager::InitGame() {
    // Also protects the modulo below from a division by zero.
    if (playScenes.empty()) {
        engine::Log::Error("[GameManager] no race scene to load");
        IdleMain();
        return;
    }
    // Takes the race scenes in turn: with three scenes and an index of 4, 4 % 3 picks scene 1 and
    // the index becomes 5. The choice is remembered for RestartGame.
    currentPlayScene = playScenes[static_cast<std::size_t>(playSceneIndex) % playScenes.size()];
    ++playSceneIndex;
    engine::Ref<GameManager> self(this);
    SceneHelper::LoadScene(currentPlayScene, [self](bool loaded) {
        // A race scene that fails to load leads back to the idle scene, provided the manager still
        // exists.
        if (GameManager* manager = self.get(); manager && !loaded) manager->IdleMain();
    });
    Base::MusicManager::ScaleVolume(0.5f, kMusicFadeSeconds);
}

// Reloads the scene chosen by the last InitGame without advancing the index, so a restart does not
// use up a turn.
void GameManager::RestartGame() { SceneHelper::LoadScene(currentPlayScene); }

const char* GameManager::ChallengeText(GameMode mode) {
    switch (mode) {
    case GameMode::Time: return "TIME CHALLENGE";
    case GameMode::Trial: return "STUNT CHALLENGE";
    case GameMode::Jump: return "FLY CHALLENGE";
    case GameMode::Destroy: return "BOOMB CHALLENGE";
    case GameMode::Free: return "ADVENTURE CHALLENGE";
    default: return "RACE CHALLENGE";
    }
}

void GameManager::ShowChallenge() {
    const auto& stages = DataManager::StageDatas;
    const auto level = stages ? stages->currentLevel() : nullptr;
    if (!level || !steps.showBanner) return;
    steps.showBanner(ChallengeText(level->mode), kBannerSeconds);
}

// Open popups and screens are hidden first in both flows. In the StageList flow the popup takes
// over and no state is requested here; otherwise Init is requested, through the loading view if
// there is one. A missing configuration counts as not StageList.
void GameManager::RaceClick() {
    for (Base::UIAnim* popup : Base::UIAnimManager::PopupList()) popup->Hide();
    for (Base::UIAnim* screen : Base::UIAnimManager::ScreenList()) screen->Hide();
    const auto& config = DataManager::GameConfig;
    if (config && config->gameFlowMode() == GameFlowMode::StageList) {
        if (steps.openStageLevelPopup) steps.openStageLevelPopup();
        return;
    }
    auto requestInit = [] { Base::GameStateManager::Init(); };
    if (steps.showLoading) {
        steps.showLoading(requestInit, 0.1f);
    } else {
        requestInit();
    }
}

void GameManager::StartRace() {
    if (GameManager* manager = instance.get()) manager->RaceClick();
}

// Only the Quick flow moves on by itself. When there is no next level, the current one stays
// selected.
void GameManager::NextLevel() {
    const auto& config = DataManager::GameConfig;
    const auto& stages = DataManager::StageDatas;
    if (!config || !stages || config->gameFlowMode() != GameFlowMode::Quick) return;
    if (auto next = stages->GetNextLevel(stages->currentLevel(), GameMode::All)) stages->SetCurrentLevel(next);
}

// The end comes in two states: the waiting state at once, the final one after the delay.
// DataManager counts the race on the final state, so the totals are still the old ones during the
// wait.
void GameManager::GameComple() {
    Base::GameStateManager::WaitComplete();
    StartCoroutine(AfterEndDelay([] { Base::GameStateManager::Complete(); }));
}

void GameManager::GameOver() {
    Base::GameStateManager::WaitGameOver(std::any(true));
    StartCoroutine(AfterEndDelay([] { Base::GameStateManager::GameOver(std::any(true)); }));
}

// Waits in real time, so a slowed or stopped game clock does not hold back the end of the race.
// The callback is taken by value because the routine must own it across the wait.
engine::Routine GameManager::AfterEndDelay(std::function<void()> endState) {
    co_await engine::WaitForSecondsRealtime{kEndDelaySeconds};
    endState();
}

} // namespace game
