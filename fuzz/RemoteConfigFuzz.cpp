// Fuzzes the remote configuration's values: the offline service's file is
// fetched and activated, its values copied into the game configuration as the
// start-up does, and every guarded value read. A malformed file is refused
// with an error line.
#include "data/config/GameConfig.h"
#include "engine/io/MainThread.h"
#include "engine/sdk/OfflineRemoteConfig.h"
#include "engine/sdk/Services.h"
#include "fuzz/FuzzFiles.h"
#include "services/analytics/FirebaseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput(fuzz::Folder() / engine::RemoteConfigFileName, {data, size});
    auto remote = std::make_shared<engine::OfflineRemoteConfig>();
    engine::ServiceSet services;
    services.remoteConfig = remote;
    engine::Services::Install(services);

    engine::LogCapture log;
    bool fetched = false;
    remote->Fetch(
        0, [&fetched](const engine::TaskResult& task) { fetched = task.status == engine::TaskStatus::Completed; });
    engine::MainThread::Drain();
    if (!fetched) fuzz::RequireLogged(log, engine::LogLevel::Error);
    remote->Activate({});
    engine::MainThread::Drain();

    using Base::FirebaseManager;
    game::GameConfig config;
    config.ApplyRemote({[](const std::string& key) { return FirebaseManager::RemoteGetValueInt(key); },
                        [](const std::string& key) { return FirebaseManager::RemoteGetValueBoolean(key); },
                        [](const std::string& key) { return FirebaseManager::RemoteGetValueString(key); }});
    for (const auto& key : game::GameConfig::RemoteKeys()) (void)FirebaseManager::RemoteGetValueFloat(key);
    (void)config.adShowFromLevel();
    (void)config.reviceCountDown();
    (void)config.reviceCountMax();
    (void)config.reviceNoThankCountDown();
    (void)config.rewardLevel();
    (void)config.teleportCount();
    (void)config.carCount();
    (void)config.carTrialCount();
    (void)config.cityCarCount();
    (void)config.healthPlayer();
    (void)config.healthBot();
    (void)config.RemoteDefaults();
    engine::Services::Reset();
    return 0;
}
