#pragma once
// The holder of every persistent object of the game: builds the working copies
// of the authored data, reads the save and merges it into them, exposes them
// to every subsystem and writes everything back as one graph.
#include "data/items/PartDatas.h"
#include "data/managers/GameData.h"
#include "data/opponents/FakePlayerData.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Object.h"
#include "engine/events/ActionList.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "framework/core/GameState.h"
#include "framework/core/GameStateManager.h"
#include "framework/save/DataManagerBase.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class DataManager : public Base::DataManagerBase {
    ENGINE_COMPONENT(DataManager)

public:
    /// Build number shown in version labels and stored in the profile.
    std::int32_t bundleVersion = 0;
    /// The authored starting graph used when there is no save.
    std::shared_ptr<game::GameData> _gameData = std::make_shared<game::GameData>();
    std::shared_ptr<game::StageDatas> stageDatas;
    /// The stage table of the level variant "A".
    std::shared_ptr<game::StageDatas> stageDatas_A;
    std::shared_ptr<game::VehicleDatas> vehicleDatas;
    std::shared_ptr<game::WheelDatas> wheelDatas;
    std::shared_ptr<game::PaintDatas> painDatas;
    std::shared_ptr<game::CharacterDatas> characterDatas;
    /// Invoked after every load.
    engine::ActionList onLoadCompleted;
    /// Shows the debug summary of the profile.
    engine::Ref<engine::Text> playerInfo;

    // The live data of the process.
    static inline std::shared_ptr<game::GameData> GameData;
    static inline std::shared_ptr<game::GameConfig> GameConfig;
    static inline std::shared_ptr<game::UserData> UserData;
    static inline std::shared_ptr<game::StageDatas> StageDatas;
    static inline std::shared_ptr<game::VehicleDatas> VehicleDatas;
    static inline std::shared_ptr<game::WheelDatas> WheelDatas;
    static inline std::shared_ptr<game::PaintDatas> PaintDatas;
    static inline std::shared_ptr<FakePlayerBase> fakeInfo;
    static inline engine::Event<> OnLoaded;
    /// Raised when a race ends (complete or game over), for analytics: the
    /// profile's count of completed races, the current car's id and the level's
    /// mode name (empty without a level).
    static inline engine::Event<int, std::string, std::string> OnLevelUp;
    static inline bool IsLoaded = false;
    static inline engine::Ref<DataManager> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    static void Save();
    static engine::Routine DOLoad();
    static engine::Routine WaitDataLoaded();
    static void ForceLevelVarial(const std::string& varial);
    static std::int32_t BundleVersion();
    static bool InReview() { return false; }
    static std::shared_ptr<FakePlayerBase> FakeInfo();
    static void SetFakeInfo(std::shared_ptr<FakePlayerBase> info);

    std::shared_ptr<game::GameData> gameData() const { return GameData; }
    void Load();
    /// Writes "VERSION <version> [<build>]" into every version label of the loaded scenes.
    void UpdateVersionInfo();
    void UpdateInfo();
    void UnlockAll();
    void ResetData();

    /// The player's profile in one line (the runner prints it).
    static std::string ProfileLine();

    /// Back to a process that never loaded (tests).
    static void ResetForTests();

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    void OnUpgradeChanged(const std::shared_ptr<UpgradeItem>&);
    static void MergeSave(game::GameData& loaded);
    void InstallCheck();

    engine::Subscription stateSubscription_;
    engine::Subscription upgradeSubscription_;
    engine::Subscription sceneSubscription_;
};

} // namespace game
