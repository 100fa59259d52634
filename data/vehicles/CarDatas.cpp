/*
 * Loads the car list from its resource on first use and keeps one current car by index, held in
 * static members that callers share. Lookups go through datas(), so whichever comes first triggers
 * the load. The chosen name lives in the player preferences: Load reads it back and passes it to
 * SetCurrentCar, which finds the index and tells the handlers.
 */
#include "data/vehicles/CarDatas.h"

#include "data/content/AssetReader.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"

namespace game {

CarDatas& CarDatas::GetInstance() {
    // The instance is set before the resource is read, so a missing resource leaves an empty list
    // that later calls get back without another load.
    if (instance) return *instance;
    instance = std::make_shared<CarDatas>();
    if (auto json = engine::Resources::Load(kResourcePath)) {
        const AssetReader reader(kResourcePath);
        for (const auto& car : reader.Array(*json, "cars")) {
            if (!car.is_object()) continue;
            CarModel model;
            reader.Read(car, "name", model.name);
            reader.Read(car, "model", model.model);
            instance->cars.push_back(std::move(model));
        }
    }
    return *instance;
}

const CarModel* CarDatas::current() {
    const auto& cars = datas();
    if (currentIndex < 0 || currentIndex >= static_cast<int>(cars.size())) return nullptr;
    return &cars[static_cast<std::size_t>(currentIndex)];
}

void CarDatas::Load() {
    const std::string stored = engine::PlayerPrefs::GetString(KEY, "");
    if (!stored.empty()) {
        SetCurrentCar(stored);
    } else if (!datas().empty()) {
        SetCurrentCar(datas().front().name);
    }
}

void CarDatas::SetCurrentCar(const std::string& id) {
    engine::PlayerPrefs::SetString(KEY, id);
    const auto& cars = datas();
    if (cars.empty()) {
        currentIndex = -1;
        return;
    }
    currentIndex = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i].name == id) {
            currentIndex = static_cast<int>(i);
            break;
        }
    }
    // current() cannot be null here: the list is not empty and the index is either 0 or that of a
    // match.
    OnCarChanged.Invoke(*current(), cars);
}

// The pointer leads into the list itself, so it holds only while the list is unchanged.
const CarModel* CarDatas::GetCarByID(const std::string& id) {
    for (const CarModel& car : datas()) {
        if (car.name == id) return &car;
    }
    return nullptr;
}

const CarModel* CarDatas::GetRandomCar() {
    const auto& cars = datas();
    if (cars.empty()) return nullptr;
    return &cars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cars.size())))];
}

void CarDatas::ResetForTests() {
    instance.reset();
    currentIndex = -1;
    OnCarChanged.Clear();
}

namespace {
const engine::ProcessState::Registrar kCarDatasReset{"game::CarDatas", &CarDatas::ResetForTests};
} // namespace

} // namespace game
