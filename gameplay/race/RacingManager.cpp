/*
 * Keeps the list of racing cars and their ranking, spawns the bots and tunes their strength. Cars
 * enter through Register and leave through Remove, while the ranking is refreshed each frame as
 * long as isRun is set. The lists live in one static registry outside the component, so they can
 * be read without a manager and outlast it until ResetStatics. Spawning is a coroutine that picks
 * vehicles, places the bots one by one and leaves the orders unset for the first ranking.
 */
#include "gameplay/race/RacingManager.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/opponents/FakePlayerData.h"
#include "data/opponents/FakePlayerDataManager.h"
#include "data/profile/UserData.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/CarUpgrateDatas.h"
#include "data/vehicles/VehicleData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/vehicle/VehicleController.h"
#include "gameplay/cameras/MiniMapController.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/CarNames.h"
#include "gameplay/race/ModeData.h"
#include "gameplay/track/AIGameLevel.h"
#include "gameplay/track/LevelMap.h"
#include "services/stats/GameStats.h"
#include "ui/race/UIFakePlayer.h"

#include <algorithm>

namespace game {

namespace {

/// Seconds between two bot spawns.
constexpr float kSpawnWait = 0.25f;
/// Top speed (km/h) at which a bot's driver helper is full.
constexpr float kHelperTopSpeed = 300.0f;
// Applied on top of the bot's strength: strength 1.2 and a vehicle acceleration of 10 give 1.2 *
// 10 * 1.1 = 13.2.
constexpr float kBotAccelerationBoost = 1.1f;

// Race data shared by the static methods. Cars are held by references that turn null once the car
// is gone, while the records beside them are plain pointers into the cars and need that reference
// as their guard.
struct Registry {
    std::vector<engine::Ref<PlayerControllerBase>> cars;
    /// Records in race order, each with the car that owns it.
    std::vector<std::pair<engine::Ref<PlayerControllerBase>, Statistics*>> records;
    // Scratch list refilled by each vehicleStatistics call, so a reference to it shows the newest
    // ranking and not the one at the time it was taken.
    std::vector<Statistics*> view;
    // Clones with their own lifetime, usable after the cars are gone.
    std::vector<std::shared_ptr<Statistics>> result;
    engine::Ref<PlayerControllerBase> player;
    /// The opponent card of each bot, by the car's instance id.
    std::unordered_map<std::uint64_t, std::shared_ptr<FakePlayerBase>> cards;
};

// Built on first use, which makes it independent of the order in which static objects are
// initialised.
Registry& State() {
    static Registry registry;
    return registry;
}

// Must run before any record pointer is followed: the statistics belong to the car, so a record
// whose car is gone points at nothing valid.
void DropGoneRecords() {
    auto& records = State().records;
    records.erase(std::remove_if(records.begin(), records.end(), [](const auto& entry) { return !entry.first; }),
                  records.end());
}

// The value itself is unimportant; initialising it registers the reset during static
// initialisation.
const bool kRegistered = [] {
    engine::ProcessState::Register("RacingManager", &RacingManager::ResetStatics);
    return true;
}();

} // namespace

// ---- the car lists ----------------------------------------------------------------------

std::vector<engine::Ref<PlayerControllerBase>>& RacingManager::vehicles() { return State().cars; }

const std::vector<Statistics*>& RacingManager::vehicleStatistics() {
    DropGoneRecords();
    auto& state = State();
    state.view.clear();
    for (const auto& entry : state.records) state.view.push_back(entry.second);
    return state.view;
}

int RacingManager::vehiclesCount() {
    DropGoneRecords();
    return static_cast<int>(State().records.size());
}

std::vector<std::shared_ptr<Statistics>>& RacingManager::vehicleStatisticsResult() { return State().result; }

Statistics* RacingManager::playerStatistics() {
    PlayerControllerBase* car = State().player.get();
    return car ? car->statistics.get() : nullptr;
}

// Clears the listeners and the instance along with the lists, so nothing from one run reaches the
// next.
void RacingManager::ResetStatics() {
    State() = Registry{};
    instance.reset();
    OnOrderChanged.Clear();
}

void RacingManager::Register(PlayerControllerBase* car) {
    // Without a live manager a car is not recorded at all, so the manager has to awake before the
    // cars register.
    if (!car || !instance) return;
    auto& state = State();
    if (std::find(state.cars.begin(), state.cars.end(), car) != state.cars.end()) return;
    state.cars.emplace_back(car);
    // The car list is cleared in Awake and SpawnBot but the records are not, so a car can register
    // again while its record still exists. A second record would rank it twice.
    const bool known = std::any_of(state.records.begin(), state.records.end(),
                                   [car](const auto& entry) { return entry.second == car->statistics.get(); });
    if (!known) state.records.emplace_back(car, car->statistics.get());
    // The latest car to register that is not a bot becomes the player.
    if (!car->isBot()) state.player = car;
}

void RacingManager::Remove(PlayerControllerBase* car) {
    if (!car) return;
    auto& state = State();
    // Done before the instance check, so the player reference is dropped even when the manager has
    // already gone.
    if (!car->isBot() && state.player == car) state.player.reset();
    if (!instance) return;
    state.cars.erase(std::remove(state.cars.begin(), state.cars.end(), car), state.cars.end());
    state.records.erase(std::remove_if(state.records.begin(), state.records.end(),
                                       [car](const auto& entry) { return entry.second == car->statistics.get(); }),
                        state.records.end());
    if (auto card = state.cards.find(car->instanceId()); card != state.cards.end()) {
        auto& cards = GameStats::playerList;
        cards.erase(std::remove(cards.begin(), cards.end(), card->second), cards.end());
        state.cards.erase(card);
    }
}

// ---- lifecycle -------------------------------------------------------------------------------

void RacingManager::Awake() {
    instance = this;
    State().cars.clear();
    if (!carUpgrate) carUpgrate = CarUpgrateDatas::GetInstance();
}

void RacingManager::Update() {
    if (isRun) UpdatePositonsOrder(false, true);
}

void RacingManager::OnDestroy() {
    // Iterates over a copy, because a destroyed car that calls Remove would otherwise change the
    // list under the loop.
    auto cars = State().cars;
    for (auto it = cars.rbegin(); it != cars.rend(); ++it) {
        if (PlayerControllerBase* car = it->get(); car && car->isBot()) engine::Destroy(car->gameObject());
    }
    // A newer manager may have taken over the instance; in that case it stays.
    if (instance.get() == this) instance.reset();
}

// ---- bots --------------------------------------------------------------------------------------

engine::Routine RacingManager::Init(LevelMap* map, const ModeData& mode, std::shared_ptr<VehicleBase> playerVehicle,
                                    int carCount) {
    // The bots are set up for Pvp whatever the given mode says; only the lap count is taken from
    // it.
    engine::Routine spawn = SpawnBot(map, GameMode::Pvp, std::move(playerVehicle), carCount, mode.lap);
    co_await std::move(spawn);
}

// Chooses vehicles by star level, without the player's own and without repeats. The result can be
// shorter than `slots`, even empty. Example: for a 3-star player and scales 1.2, 1 and 0.8 it
// takes one random 4-star and one random 3-star vehicle, then fills the third place with the
// lowest-starred one left between 2 and 4 stars.
std::vector<std::shared_ptr<VehicleBase>> RacingManager::PickBotVehicles(const std::vector<AILevelData>& slots,
                                                                         const VehicleBase& playerVehicle) {
    std::vector<std::shared_ptr<VehicleBase>> picked;
    if (!DataManager::VehicleDatas) return picked;
    std::vector<std::shared_ptr<VehicleBase>> candidates;
    for (const auto& vehicle : DataManager::VehicleDatas->list) {
        if (vehicle && vehicle->id != playerVehicle.id) candidates.push_back(vehicle);
    }
    // Adds up to `count` random matches that are not picked yet; a small pool simply yields fewer.
    const auto take = [&](int count, auto matches) {
        std::vector<std::shared_ptr<VehicleBase>> pool;
        for (const auto& vehicle : candidates) {
            if (matches(*vehicle) && std::find(picked.begin(), picked.end(), vehicle) == picked.end())
                pool.push_back(vehicle);
        }
        engine::Random::Shuffle(pool);
        for (int i = 0; i < count && i < static_cast<int>(pool.size()); ++i)
            picked.push_back(pool[static_cast<std::size_t>(i)]);
    };
    const int star = playerVehicle.star;
    const auto stronger =
        std::count_if(slots.begin(), slots.end(), [](const AILevelData& s) { return s.scaleValue > 1; });
    const auto weaker =
        std::count_if(slots.begin(), slots.end(), [](const AILevelData& s) { return s.scaleValue < 1; });
    take(static_cast<int>(stronger), [star](const VehicleBase& v) { return v.star == star + 1; });
    take(static_cast<int>(weaker), [star](const VehicleBase& v) { return v.star == star; });
    // Slots with a scale of exactly 1 were counted in neither group, so they are filled here
    // together with places the two draws could not serve.
    if (picked.size() < slots.size()) {
        std::vector<std::shared_ptr<VehicleBase>> near;
        for (const auto& vehicle : candidates) {
            const bool taken = std::find(picked.begin(), picked.end(), vehicle) != picked.end();
            if (!taken && std::abs(vehicle->star - star) <= 1) near.push_back(vehicle);
        }
        std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a->star < b->star; });
        for (const auto& vehicle : near) {
            if (picked.size() >= slots.size()) break;
            picked.push_back(vehicle);
        }
    }
    return picked;
}

engine::Routine RacingManager::SpawnBot(LevelMap* map, GameMode mode, std::shared_ptr<VehicleBase> playerVehicle,
                                        int carCount, int lap) {
    lapCount = lap;
    State().cars.clear();
    if (!map || !playerVehicle) co_return;
    // One car of carCount is the player: 4 cars and 8 start positions give 3 bots. The outer max
    // turns a carCount of 0 into no bots instead of -1.
    const int bots = std::max(0, std::min(carCount - 1, static_cast<int>(map->startPositions.size())));
    const auto& profile = DataManager::UserData;
    if (profile && profile->totalPlay() == 0) profile->SetLevelPoint(0.5f);
    const std::vector<AILevelData> slots = AIGameLevel::GetAIList(profile ? profile->levelPoint() : 0.0f, bots);
    std::vector<AILevelData> slotsForPick = slots;
    // Brings the copy to one slot per bot, padding with default slots if needed. The untouched
    // list still supplies the strengths below, where a missing slot counts as 1.
    slotsForPick.resize(static_cast<std::size_t>(bots));
    const std::vector<std::shared_ptr<VehicleBase>> botVehicles = PickBotVehicles(slotsForPick, *playerVehicle);
    if (botVehicles.empty()) {
        if (bots > 0) engine::Log::Warning("RacingManager: no vehicle for the bots");
    } else {
        const auto& profiles = FakePlayerDataManager::GetFakePlayerList(bots);
        for (int i = 0; i < bots; ++i) {
            // Vehicles are reused in turn when there are too few: two vehicles for three bots are
            // dealt as 0, 1, 0. The same applies to the profiles.
            const auto& vehicle = botVehicles[static_cast<std::size_t>(i) % botVehicles.size()];
            const float strength =
                i < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(i)].scaleValue : 1.0f;
            std::shared_ptr<FakePlayerBase> card = profiles.empty()
                                                       ? std::make_shared<FakePlayerBase>()
                                                       : profiles[static_cast<std::size_t>(i) % profiles.size()];
            if (SpawnOne(*map, mode, *vehicle, strength, carCount)) {
                // Assumes the new bot is the last car in the list, so it has to register during
                // SpawnOne and no other car may register in between.
                if (PlayerControllerBase* bot = State().cars.empty() ? nullptr : State().cars.back().get()) {
                    bot->gameObject()->SetName(BotCarName(i + 1));
                    if (UIFakePlayer* nameCard = bot->fakePlayer.get()) nameCard->FillData(card);
                    State().cards[bot->instanceId()] = card;
                    GameStats::playerList.push_back(card);
                }
            }
            // The coroutine is suspended here between spawns, so the map must stay alive until the
            // last bot is placed.
            co_await engine::WaitForSeconds{kSpawnWait};
        }
    }
    // No position has index -1, so the first ranking after spawning finds every record changed and
    // raises OnOrderChanged.
    for (Statistics* record : vehicleStatistics()) record->SetOrder(-1);
}

bool RacingManager::SpawnOne(LevelMap& map, GameMode mode, VehicleBase& vehicle, float strength, int carCount) {
    engine::Quaternion rotation;
    const engine::Vector3 position = map.GetStartPosition(rotation, carCount, false);
    engine::GameObject* object = engine::Prefabs::Instantiate(vehicle.model, position, rotation);
    PlayerControllerBase* bot = object ? object->GetComponent<PlayerControllerBase>() : nullptr;
    if (!bot) {
        engine::Log::Error("RacingManager: no car template " + vehicle.model);
        // An instance without a player controller is of no use as a bot and would otherwise stay
        // in the scene.
        if (object) engine::Destroy(object);
        return false;
    }
    engine::VehicleController* controller = bot->carController.get();
    if (controller) controller->CreateAudio(false);
    bot->statistics->name = vehicle.name;
    bot->Init();
    bot->SetIsBot(true);
    if (controller) controller->SetCanUseNitro(true);
    bot->SetPosition(position, rotation);
    bot->SetupToRun(mode);
    bot->SetControlSetting(map.startCarControl, false);
    bot->SetTeleportByCheckPoint(map.teleportCheckPoint);
    if (DataManager::GameConfig) bot->statistics->SetHp(DataManager::GameConfig->healthBot());
    // Strength 1.2 and top speed 200 give 240 / 300 = 0.8; from a scaled speed of 300 upwards the
    // helper stays at 1.
    bot->driverHelper = std::clamp(strength * vehicle.topSpeedValue() / kHelperTopSpeed, 0.0f, 1.0f);
    if (MiniMapController* miniMap = MiniMapController::instance.get())
        miniMap->RegisterTrack(bot->carTranform.get(), false);
    if (controller) {
        ApplyCarStats(*controller, strength * vehicle.topSpeedValue(),
                      strength * vehicle.accelerationValue() * kBotAccelerationBoost,
                      strength * vehicle.handlingValue(), strength * vehicle.nitroValue(), 0);
    }
    return true;
}

void RacingManager::ApplyCarStats(engine::VehicleController& controller, float topSpeed, float acceleration,
                                  float handling, float nitro, int nitroCharges) {
    if (!carUpgrate) carUpgrate = CarUpgrateDatas::GetInstance();
    if (!carUpgrate) return;
    // The tank grows by the vehicle's nitro on every tuning: start from the authored size.
    const auto [entry, first] = authoredTank_.try_emplace(controller.instanceId(), controller.maxNitro());
    // try_emplace stored the size seen at the first tuning, so only later ones need it put back.
    // With an authored size of 100, the second tuning starts from 100 again and not from the
    // enlarged tank.
    if (!first) controller.SetMaxNitro(entry->second);
    carUpgrate->ApplyCarStats(controller, topSpeed, acceleration, handling, nitro, nitroCharges);
}

// Draws from the whole list, so it can return the player's vehicle. Null when there is no list or
// it is empty.
std::shared_ptr<VehicleBase> RacingManager::GetRandomCar() const {
    if (!DataManager::VehicleDatas || DataManager::VehicleDatas->list.empty()) return nullptr;
    const auto& list = DataManager::VehicleDatas->list;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// ---- race --------------------------------------------------------------------------------------

void RacingManager::Run(int lap) {
    checkFailedDone = false;
    const PlayerControllerBase* playerCar = State().player.get();
    for (const auto& ref : State().cars) {
        PlayerControllerBase* car = ref.get();
        if (!car) continue;
        car->stoplap = lap;
        // Bots take over the player's lap stop setting; without a player they keep their own.
        if (playerCar) car->useLapStopCheck = playerCar->useLapStopCheck;
        car->SetLastConfig();
        car->Run();
    }
}

bool RacingManager::SortByDistance(const Statistics& a, const Statistics& b) { return a.distance() > b.distance(); }

// Finished cars come before those still driving and are ranked by race time, the rest by distance.
// With lapCount 3, two cars on lap 3 with times 90 and 95 come first in that order, followed by a
// car on lap 2 however far it has driven.
bool RacingManager::SortByTime(const Statistics& a, const Statistics& b) const {
    const bool aFinished = a.lap() >= lapCount;
    const bool bFinished = b.lap() >= lapCount;
    if (aFinished != bFinished) return aFinished;
    if (aFinished) return a.raceTime() < b.raceTime();
    return SortByDistance(a, b);
}

void RacingManager::UpdatePositonsOrder(bool /*isCheckFailed*/, bool sortByDst) {
    DropGoneRecords();
    auto& records = State().records;
    // A stable sort leaves tied cars in their previous order, so they do not swap places and raise
    // the event for nothing.
    std::stable_sort(records.begin(), records.end(), [this, sortByDst](const auto& a, const auto& b) {
        return sortByDst ? SortByDistance(*a.second, *b.second) : SortByTime(*a.second, *b.second);
    });
    isOrderChanged = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        Statistics& record = *records[i].second;
        // Orders count from 0, so the leader has order 0.
        if (record.order() != static_cast<int>(i)) isOrderChanged = true;
        record.SetOrder(static_cast<int>(i));
    }
    if (isOrderChanged) OnOrderChanged.Invoke(vehicleStatistics());
}

void RacingManager::UpdateTargetsGameover(bool isSortByDst) {
    // Zero distance moves the player behind cars that have covered ground. When sorting by time
    // this matters only while the player has not finished, since finishers are compared by race
    // time.
    if (Statistics* player = playerStatistics()) player->SetDistance(0);
    UpdatePositonsOrder(false, isSortByDst);
}

// Copies the ranking as it stands without sorting it, so the order has to be updated beforehand.
// Each call replaces the earlier result.
void RacingManager::GetResult() {
    auto& result = State().result;
    result.clear();
    for (Statistics* record : vehicleStatistics()) result.push_back(record->Clone());
}

} // namespace game
