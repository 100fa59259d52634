#pragma once
// The game manager of the persistent start scene: brings the game up (data,
// outside services, remote configuration, app-open ad, a minimum splash time),
// enters the first game state, then switches between the menu scene and the
// race scenes as the game state changes. The steps that belong to the services
// and the screens are handed to it by the scene that places it (GameManagerSteps);
// a step left empty is skipped.
#include "data/config/GameConfig.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "framework/core/GameState.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Dropdown;
}

namespace game {

class UserData;
enum class GameMode : std::int32_t;

/// The start-up steps and screens that live above the game data, as the
/// application supplies them. Every member may be empty.
struct GameManagerSteps {
    using Step = std::function<engine::Routine()>;
    using RemoteDefaultTable = std::vector<std::pair<std::string, RemoteValue>>;
    /// Told whether the fetched values may be copied (the fetch succeeded).
    using FetchResult = std::function<void(bool succeeded)>;
    using Action = std::function<void()>;

    /// The app-tracking consent check.
    Step checkConsent;
    /// The remote-configuration status check with its default table and time-out (seconds).
    std::function<engine::Routine(RemoteDefaultTable defaults, float timeOut)> checkRemoteStatus;
    /// The ads manager's initialisation.
    Step initAds;
    /// The remote fetch: `result` once (from any thread), cache lifetime in hours, time-out in seconds.
    std::function<engine::Routine(FetchResult result, int cacheHours, float timeOut)> fetchRemote;
    /// Reads fetched values for the copy into the configuration.
    RemoteTryReader remoteReader;
    /// Logs the remote-configuration status after a fetch.
    Action logRemoteStatus;
    /// The app-open ad.
    Step showAppOpen;
    /// Shows the challenge banner: text, seconds.
    std::function<void(const std::string& text, float seconds)> showBanner;
    /// Shows the loading screen at `progress` (0 to 1) and runs `onShown` when it is up.
    std::function<void(Action onShown, float progress)> showLoading;
    /// Opens the stage-level popup.
    Action openStageLevelPopup;
};

class GameManager : public engine::Component {
    ENGINE_COMPONENT(GameManager)

public:
    /// Seconds the remote status check and the fetch may take each.
    static constexpr float kRemoteTimeOut = 2.5f;
    /// Hours a fetched remote configuration stays fresh.
    static constexpr int kRemoteCacheHours = 12;
    /// Least seconds from the start of the start-up to the first game state.
    static constexpr float kMinimumSplashSeconds = 3.0f;
    /// Seconds between two checks of the splash time.
    static constexpr float kSplashPollSeconds = 0.125f;
    /// Seconds the challenge banner stays up.
    static constexpr float kBannerSeconds = 3.0f;
    /// Unscaled seconds between a wait state and its end state.
    static constexpr float kEndDelaySeconds = 3.0f;
    /// Seconds the music volume scale takes to change.
    static constexpr float kMusicFadeSeconds = 1.5f;

    /// Name of the menu scene.
    std::string idleScene;
    /// Names of the race scenes, loaded in turn.
    std::vector<std::string> playScenes;
    /// Debug choice of the game-flow mode (may be empty).
    engine::Ref<engine::Dropdown> dropdown;
    GameManagerSteps steps;

    /// The race scene loaded last.
    std::string currentPlayScene;
    /// How many race scenes have been loaded.
    std::int32_t playSceneIndex = 0;

    static inline engine::Ref<GameManager> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The menu's play action: hides every screen and popup, then opens the
    /// level popup (StageList) or shows the loading screen and requests Init.
    void RaceClick();
    /// RaceClick on the instance, when there is one.
    static void StartRace();
    /// In the Quick flow only: the stage collection's current level becomes the
    /// level after it over all modes. Nothing without data or in StageList.
    static void NextLevel();
    /// WaitComplete now, Complete 3 unscaled seconds later.
    void GameComple();
    /// WaitGameOver now, GameOver 3 unscaled seconds later (both with true).
    void GameOver();
    void RestartGame();
    void InitGame();
    void IdleMain();
    void ReviceCheckPoint() {}
    void ReviceContinue() {}

    /// The start-up routine, started when the component starts.
    engine::Routine DOInitSDK();
    /// The challenge banner text of a game mode.
    static const char* ChallengeText(GameMode mode);
    /// Whether the start-up enters Init (a race at once) rather than Main.
    static bool StartsWithRace(bool ftuePlay, bool firstTime, GameFlowMode flow);

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    void ShowChallenge();
    void OnFetchResult(bool succeeded);
    /// The default table of the remote configuration, from the captured configuration.
    GameManagerSteps::RemoteDefaultTable RemoteDefaultTable();
    /// Looks up the player's country when opponents need it; not awaited.
    void StartLocationLookup();
    GameManagerSteps::FetchResult FetchResultHandler();
    engine::Routine AfterEndDelay(std::function<void()> endState);

    engine::Subscription stateSubscription_;
    engine::Subscription dropdownSubscription_;
    /// The live profile and configuration captured after the data load.
    std::shared_ptr<game::UserData> userData_;
    std::shared_ptr<game::GameConfig> gameConfig_;
};

} // namespace game
