#include "scenes/StartScene.h"

#include "data/config/GameConfig.h"
#include "data/content/ContentLoader.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/Prefabs.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/VibrationManager.h"
#include "framework/core/GameStateListener.h"
#include "framework/core/GameStateManager.h"
#include "framework/delay/DelayComponents.h"
#include "framework/loading/SceneHelper.h"
#include "framework/quality/QualityManager.h"
#include "gameplay/track/AIGameLevel.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/NoticePrefabs.h"
#include "scenes/prefabs/ReviewPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/ConsentAndReview.h"
#include "services/stats/GameStats.h"
#include "ui/common/UILoading.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/race/UIPerfectToast.h"

namespace game {

namespace {

/// Unscaled seconds from entering Next to the request of the state after it: one frame.
constexpr float kNextRaceDelaySeconds = 0.01f;

engine::GameObject* ManagerObject(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(object);
    return object;
}

Base::FirebaseManager::RemoteDefaults ToEventValues(const GameManagerSteps::RemoteDefaultTable& table) {
    Base::FirebaseManager::RemoteDefaults defaults;
    for (const auto& [key, value] : table) {
        defaults[key] = std::visit([](const auto& v) { return Base::EventValue(v); }, value);
    }
    return defaults;
}

/// The services and screens the game manager's start-up and race start run.
GameManagerSteps ServiceSteps() {
    using Base::FirebaseManager;
    GameManagerSteps steps;
    steps.checkConsent = [] { return ATTHelper::DOCheckATT(); };
    steps.checkRemoteStatus = [](GameManagerSteps::RemoteDefaultTable table, float timeOut) {
        return FirebaseManager::DoCheckStatus(ToEventValues(table), timeOut);
    };
    steps.initAds = [] { return Base::Ads::AdsManager::DOInit(); };
    steps.fetchRemote = [](GameManagerSteps::FetchResult result, int cacheHours, float timeOut) {
        return FirebaseManager::DoFetchRemoteData(
            [result](Base::FirebaseStatus status) { result(status == Base::FirebaseStatus::Success); }, cacheHours,
            timeOut);
    };
    steps.remoteReader.getInt = [](const std::string& key) { return FirebaseManager::RemoteReadInt(key); };
    steps.remoteReader.getBool = [](const std::string& key) { return FirebaseManager::RemoteReadBoolean(key); };
    steps.remoteReader.getString = [](const std::string& key) {
        return std::optional<std::string>(FirebaseManager::RemoteGetValueString(key));
    };
    steps.logRemoteStatus = [] { FirebaseManager::LogStatus(); };
    steps.showAppOpen = [] { return Base::Ads::AdsManager::ShowAdOpen(); };
    steps.showBanner = [](const std::string& text, float seconds) { UIPerfectToast::Set(text, seconds); };
    steps.showLoading = [](GameManagerSteps::Action onShown, float progress) {
        UILoading::Show(std::move(onShown), progress);
    };
    steps.openStageLevelPopup = [] { PopupStageLevel::Show(); };
    return steps;
}

/// Where the result screen's next button leads: in the quick flow straight to
/// the next race (the result screen has advanced the current level); in the
/// stage-list flow back to the menu, whose level list offers the next level.
void LeaveResultScreen() {
    const GameConfig* config = DataManager::GameConfig.get();
    if (config && config->gameFlowMode() == GameFlowMode::StageList) {
        Base::GameStateManager::Main();
    } else {
        Base::GameStateManager::Init();
    }
}

/// The game state and the result screen's next button: entering Next leaves
/// the result screen (nothing else reacts to it). The next state is requested
/// a frame later, once every listener has heard of Next: a request made while
/// Next is still being announced would reach the later listeners before Next
/// does.
void PlaceGameState() {
    engine::GameObject* object = ManagerObject("GameStateManager");
    object->AddComponent<Base::GameStateManager>();
    auto* nextRace = object->AddComponent<DelayEvent>();
    nextRace->delay = kNextRaceDelaySeconds;
    nextRace->action.AddListener(LeaveResultScreen);
    auto* next = object->AddComponent<Base::GameStateListener>();
    next->state = Base::GameState::Next;
    next->onStateChanged.AddBinding(object, std::string(DelayEvent::StaticTypeName()), "DoAction");
}

void PlaceData() {
    auto* data = ManagerObject("DataManager")->AddComponent<DataManager>();
    // The game manager's start-up loads the save.
    data->loadOnStart = false;
    data->bundleVersion = engine::Application::buildNumber();
    ContentLoader::FillAuthoredData(*data);
}

void PlaceGameManager() {
    auto* manager = ManagerObject("GameManager")->AddComponent<GameManager>();
    manager->idleScene = kMenuScene;
    manager->playScenes = {kGamePlayScene};
    manager->steps = ServiceSteps();
}

void PlaceAudioAndDevice() {
    ManagerObject("SceneHelper")->AddComponent<SceneHelper>();
    ManagerObject("SoundManager")->AddComponent<Base::SoundManager>();
    engine::GameObject* music = ManagerObject("MusicManager");
    music->AddComponent<engine::AudioSource>();
    music->AddComponent<Base::MusicManager>();
    ManagerObject("VibrationManager")->AddComponent<Base::VibrationManager>();
    ManagerObject("QualityManager")->AddComponent<Base::QualityManager>();
}

void PlaceServices() {
    // The game manager runs the start-up check with the remote defaults.
    auto* firebase = ManagerObject("FirebaseManager")->AddComponent<Base::FirebaseManager>();
    firebase->initAtStart = false;
    if (engine::GameObject* ads = engine::Prefabs::Instantiate(Base::Ads::AdsManager::ResourcePath)) {
        engine::DontDestroyOnLoad(ads);
    }
    ManagerObject("GameStats")->AddComponent<GameStats>();
    ManagerObject("AIGameLevel")->AddComponent<AIGameLevel>();
}

/// The screens shared by the menus and the races.
void PlaceUiRoot() {
    engine::GameObject* root = ui_parts::MenuCanvas(kUiRoot);
    engine::DontDestroyOnLoad(root);
    prefabs::BuildLoading(root->transform());
    prefabs::BuildMessagePopup(root->transform());
    prefabs::BuildReviewPopup(root->transform());
    prefabs::BuildFeedbackPopup(root->transform());
    prefabs::BuildToast(root->transform());
}

} // namespace

void BuildStartScene(engine::Scene&) {
    PlaceGameState();
    PlaceData();
    PlaceAudioAndDevice();
    PlaceServices();
    PlaceUiRoot();
    PlaceGameManager();
}

} // namespace game
