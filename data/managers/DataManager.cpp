/*
 * Builds the live game data in static members, merges the save into it and writes it back as one
 * graph. Load clones the authored tables, lets a readable save replace the starting graph, stamps
 * the build number and then announces the result. Save collects the statics into GameData again
 * and hands that to the base class. Race state changes update the profile's counters in between.
 * The statics outlive a single component, so the methods test for a missing manager, table or
 * profile, and Save refuses to run before a load has finished.
 */
#include "data/managers/DataManager.h"

#include "data/managers/DataManagerAccess.h"
#include "data/managers/SaveSchema.h"
#include "data/opponents/FakePlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/debug/VersionInfo.h"
#include "framework/notices/MessageNotice.h"
#include "framework/notices/Toast.h"

#include <fmt/format.h>

namespace game {

namespace {

// An unassigned table gives a null working copy, not an empty one, which is why later code tests
// each collection before using it.
template <class Collection>
std::shared_ptr<Collection> CloneOf(const std::shared_ptr<Collection>& authored) {
    return authored ? authored->Clone() : nullptr;
}

} // namespace

void DataManager::Awake() {
    engine::Time::SetTargetFrameRate(60);
    instance = engine::Ref<DataManager>(this);
    DataManagerBase::Awake();
    GameDataAccess::Install(std::make_shared<DataManagerAccess>());
    stateSubscription_ = Base::GameStateManager::OnGameStateChanged.Subscribe(
        [this](Base::GameState current, Base::GameState last, const std::any& data) {
            OnGameStateChanged(current, last, data);
        });
    upgradeSubscription_ = VehicleBase::OnUpgradeChanged.Subscribe(
        [this](const std::shared_ptr<UpgradeItem>& upgrade) { OnUpgradeChanged(upgrade); });
    // A scene opened after the load shows the version in its labels too.
    sceneSubscription_ = engine::SceneManager::sceneLoaded.Subscribe(
        [this](engine::Scene*, engine::LoadSceneMode) { UpdateVersionInfo(); });
}

void DataManager::Start() {
    // IsLoaded is shared by the whole process, so a manager that starts after a load does not
    // replace the live data.
    if (loadOnStart && !IsLoaded) Load();
}

void DataManager::OnDestroy() {
    // Only the registered manager clears the statics. An older one destroyed after its successor's
    // Awake must not remove the successor's data access.
    if (instance.get() == this) {
        instance = {};
        GameDataAccess::Install(nullptr);
    }
}

// A paused or quitting app may be killed at any moment: both wait until the
// last save is on the disk.
void DataManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    if (saveOnPause) Save();
    // Stands outside the saveOnPause test because an earlier Save may still be on its way to the
    // disk.
    game::FileData::Flush();
}

void DataManager::OnApplicationQuit() {
    if (saveOnQuit) Save();
    game::FileData::Flush();
}

void DataManager::RemapReferences(const engine::ObjectRemap& map) { map.Remap(playerInfo); }

void DataManager::Load() {
    UpdateVersionInfo();
    // A deep copy: play never changes the authored starting graph, so a new
    // install is seen as one however often Load runs.
    GameData = _gameData ? _gameData->DeepCopy() : std::make_shared<game::GameData>();
    // The configuration and profile statics share their objects with the graph, so they must be
    // set again whenever GameData is replaced, as happens below when a save is found.
    GameConfig = GameData->gameConfig;
    UserData = GameData->userData;
    StageDatas = CloneOf(stageDatas);
    VehicleDatas = CloneOf(vehicleDatas);
    WheelDatas = CloneOf(wheelDatas);
    PaintDatas = CloneOf(painDatas);

    // A graph without its records is unreadable: it is set aside, so the next
    // save cannot write the starting data over what it still holds.
    const auto complete = [](const game::GameData& graph) {
        // An empty string accepts the graph; any text is the reason for refusing it.
        return graph.gameConfig && graph.userData ? std::string() : std::string("has no configuration or no profile");
    };
    if (auto loaded = DataManagerBase::Load<game::GameData>(complete)) {
        GameData = loaded;
        GameConfig = loaded->gameConfig;
        UserData = loaded->userData;
        UserData->SetIsFirstTime(false);
        MergeSave(*loaded);
    }
    InstallCheck();
    // Set before the events fire, because a listener that calls Save would otherwise be refused.
    IsLoaded = true;
    OnLoaded.Invoke();
    onLoadCompleted.Invoke();
}

void DataManager::MergeSave(game::GameData& loaded) {
    if (StageDatas) StageDatas->UpdateFromSaveData(loaded.stageDatas);
    if (VehicleDatas) VehicleDatas->UpdateFromSaveData(loaded.vehicleDatas);
    if (WheelDatas) WheelDatas->UpdateFromSaveData(loaded.wheelDatas);
    if (PaintDatas) PaintDatas->UpdateFromSaveData(loaded.paintDatas);
}

// An install version of 0 marks a profile that has not been stamped yet. If build 12 stamps a new
// profile, both versions become 12; after an update to build 15 the install version stays 12 and
// only the current version moves to 15. Runs after the save is merged in, so its verdict overrides
// the first-time flag set by Load.
void DataManager::InstallCheck() {
    if (UserData->versionInstall() != 0) {
        UserData->SetIsFirstTime(false);
        UserData->SetIsNew(false);
    } else {
        UserData->SetIsFirstTime(true);
        UserData->SetIsNew(true);
        UserData->SetVersionInstall(bundleVersion);
    }
    UserData->SetVersionCurrent(bundleVersion);
}

void DataManager::Save() {
    DataManager* manager = instance.get();
    if (!manager) {
        engine::Log::Error("DataManager NULL");
        return;
    }
    if (!IsLoaded || !GameData) {
        // Writing the starting graph over a player's save would lose it.
        engine::Log::Error("DataManager Save refused: the data is not loaded");
        return;
    }
    // The statics are public and may point to other objects than at load time, so the graph takes
    // them over again before it is written.
    GameData->gameConfig = GameConfig;
    GameData->userData = UserData;
    // A collection without a working copy, or one that returns no list, leaves the graph's
    // previous list in place, so that part of the save is written back as it was.
    if (StageDatas) {
        if (auto saved = StageDatas->saveDataList()) GameData->stageDatas = *saved;
    }
    if (VehicleDatas) {
        if (auto saved = VehicleDatas->saveDataList()) GameData->vehicleDatas = *saved;
    }
    if (WheelDatas) GameData->wheelDatas = WheelDatas->saveList();
    if (PaintDatas) GameData->paintDatas = PaintDatas->saveList();
    manager->DataManagerBase::Save(*GameData, [](const std::string& failure) {
        engine::Log::Error("SAVE GAME ERROR: " + failure);
        MessageNotice::Show({"SAVE GAME ERROR", failure, "OKIE", "CANCEL"});
    });
}

// Load runs to its end within this call, so with a manager the loop finishes at once; without one
// it waits until some other load sets IsLoaded. Data loaded earlier is loaded again and the
// statics get new objects, so callers should read them after awaiting this.
engine::Routine DataManager::DOLoad() {
    if (DataManager* manager = instance.get()) manager->Load();
    while (!IsLoaded) co_await engine::NextFrame{};
}

engine::Routine DataManager::WaitDataLoaded() {
    while (!IsLoaded) co_await engine::NextFrame{};
}

// Replaces the live stage table with a fresh clone; a name other than "A", or a missing A table,
// selects the default one. Progress is merged from the graph's stage list, which dates from the
// last load or Save. Pointers to stages or levels of the former table do not belong to the new
// one.
void DataManager::ForceLevelVarial(const std::string& varial) {
    DataManager* manager = instance.get();
    if (!manager) return;
    const auto& table = varial == "A" && manager->stageDatas_A ? manager->stageDatas_A : manager->stageDatas;
    StageDatas = CloneOf(table);
    if (StageDatas && GameData) StageDatas->UpdateFromSaveData(GameData->stageDatas);
}

std::int32_t DataManager::BundleVersion() {
    DataManager* manager = instance.get();
    return manager ? manager->bundleVersion : 0;
}

// Built from the profile on first use and then cached, so a later change of the profile's name or
// country does not reach it by itself.
std::shared_ptr<FakePlayerBase> DataManager::FakeInfo() {
    if (!fakeInfo) {
        fakeInfo = std::make_shared<FakePlayerBase>();
        fakeInfo->isPlayer = true;
        if (UserData) {
            fakeInfo->name = UserData->name;
            fakeInfo->countryCode = UserData->countryCode;
        }
        fakeInfo->avatar = FakePlayerDataManager::GetFlagCountry(fakeInfo->countryCode);
    }
    return fakeInfo;
}

// Copies name and country back so that the profile agrees with the cached player. Passing null
// drops the cache, and the next FakeInfo builds it from the profile again.
void DataManager::SetFakeInfo(std::shared_ptr<FakePlayerBase> info) {
    fakeInfo = std::move(info);
    if (fakeInfo && UserData) {
        UserData->name = fakeInfo->name;
        UserData->countryCode = fakeInfo->countryCode;
    }
}

// A win falls through into the game-over case and so counts twice: after three wins and two losses
// totalWin is 3 and totalComplete is 5. OnLevelUp is raised after the increment and carries the
// new total.
void DataManager::OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any&) {
    if (!GameConfig || !UserData || !VehicleDatas) return;
    switch (current) {
    case Base::GameState::Complete: ++UserData->totalWin; [[fallthrough]];
    case Base::GameState::GameOver: {
        ++UserData->totalComplete;
        auto vehicle = VehicleDatas->current();
        auto level = StageDatas ? StageDatas->currentLevel() : nullptr;
        OnLevelUp.Invoke(UserData->totalComplete, vehicle ? vehicle->id : std::string(),
                         level ? GameModeName(level->mode) : "");
        break;
    }
    case Base::GameState::Play:
        // Entering Play from a state other than Ready is not a new race and leaves the count
        // alone.
        if (last == Base::GameState::Ready) UserData->SetTotalPlay(UserData->totalPlay() + 1);
        break;
    default: break;
    }
    UpdateInfo();
}

void DataManager::OnUpgradeChanged(const std::shared_ptr<UpgradeItem>&) { UpdateInfo(); }

void DataManager::UpdateInfo() {
    if (!UserData || !StageDatas || !playerInfo) return;
    auto stage = StageDatas->current();
    auto level = StageDatas->currentLevel();
    playerInfo->SetText(
        fmt::format("PLAYER INFO:\nWin - Compelete - Play: {} - {} - {}\nWin - Lose Streak: {} - {}\nPoint: {}\nStage "
                    "- Level: {} - {}",
                    UserData->totalWin, UserData->totalComplete, UserData->totalPlay(), UserData->winStreak(),
                    UserData->loseStreak(), UserData->levelPoint(), stage ? stage->name : std::string(),
                    level ? level->name : std::string()));
}

void DataManager::UpdateVersionInfo() {
    const std::string text = fmt::format("VERSION {} [{}]", engine::Application::version(), bundleVersion);
    for (VersionInfo* label : engine::GameObject::FindObjectsOfType<VersionInfo>(true)) label->SetText(text);
}

void DataManager::UnlockAll() {
    if (StageDatas) StageDatas->UnlockAll();
    if (VehicleDatas) VehicleDatas->UnlockAll();
    if (WheelDatas) WheelDatas->UnlockAll();
    if (PaintDatas) PaintDatas->UnlockAll();
    Toast::Show("Everything is unlocked!", 3.0f);
}

void DataManager::ResetData() {
    Reset();
    // The vehicle table's scheme also prices wheels and paints, so the catalogues agree; scheme 1
    // applies without a vehicle table.
    const int unlockType = vehicleDatas ? vehicleDatas->unlockType : 1;
    // The authored tables and the live working copies alike.
    for (const auto& stages : {stageDatas, StageDatas}) {
        if (stages) stages->ResetData();
    }
    // ForceData must follow ResetData, which would otherwise run over the freshly forced values.
    for (const auto& vehicles : {vehicleDatas, VehicleDatas}) {
        if (!vehicles) continue;
        vehicles->ResetData();
        vehicles->ForceData(unlockType);
    }
    for (const auto& wheels : {wheelDatas, WheelDatas}) {
        if (!wheels) continue;
        wheels->ResetData();
        wheels->ForceData(unlockType);
    }
    for (const auto& paints : {painDatas, PaintDatas}) {
        if (!paints) continue;
        paints->ResetData();
        paints->ForceData(unlockType);
    }
    UpdateVersionInfo();
    engine::Log::Info("ResetData DONE!");
}

std::string DataManager::ProfileLine() {
    if (!UserData) return "profile: not loaded";
    auto vehicle = VehicleDatas ? VehicleDatas->current() : nullptr;
    auto level = StageDatas ? StageDatas->currentLevel() : nullptr;
    return fmt::format(
        "profile: {}, Cash {}, Token {}, races {} (won {}, finished {}), level point {}, vehicle {}, "
        "level {}, build {} (installed {}){}",
        UserData->name, UserData->totalSoftCurrency(), UserData->totalHardCurrency(), UserData->totalPlay(),
        UserData->totalWin, UserData->totalComplete, UserData->levelPoint(), vehicle ? vehicle->id : "-",
        level ? level->id : "-", UserData->versionCurrent(), UserData->versionInstall(),
        UserData->isFirstTime() ? ", first run" : "");
}

// Listeners of both static events are dropped too, so none from an earlier run is called after the
// reset.
void DataManager::ResetForTests() {
    GameData.reset();
    GameConfig.reset();
    UserData.reset();
    StageDatas.reset();
    VehicleDatas.reset();
    WheelDatas.reset();
    PaintDatas.reset();
    fakeInfo.reset();
    OnLoaded.Clear();
    OnLevelUp.Clear();
    IsLoaded = false;
    instance = {};
}

namespace {
const engine::ProcessState::Registrar kDataManagerReset{"game::DataManager", &DataManager::ResetForTests};
} // namespace

} // namespace game
