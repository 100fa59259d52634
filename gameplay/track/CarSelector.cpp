/*
 * Shows one car at a time on a stand and passes the choice to the race scene. The buttons are
 * wired in Awake; stepping goes through ShowIndex, which wraps the index, and ShowCar, which swaps
 * the model and updates currentIndex. The shown object's name carries the choice: ShowCar sets it
 * and Play reads it back.
 */
#include "gameplay/track/CarSelector.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"

namespace game {

void CarSelector::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(previousButton);
    map.Remap(nextButton);
    map.Remap(playButton);
    map.Remap(carPosition);
    map.Remap(currentCar);
}

void CarSelector::Awake() {
    if (engine::Button* button = previousButton.get()) {
        previousSubscription_ = button->onClick.Subscribe(this, &CarSelector::PreviousCar);
    }
    if (engine::Button* button = nextButton.get())
        nextSubscription_ = button->onClick.Subscribe(this, &CarSelector::NextCar);
    if (engine::Button* button = playButton.get())
        playSubscription_ = button->onClick.Subscribe(this, &CarSelector::Play);
}

void CarSelector::Start() {
    // A current car that was already chosen is kept, since the data is loaded only when there is
    // none.
    if (!CarDatas::current()) CarDatas::Load();
    if (const CarModel* car = CarDatas::current()) ShowCar(*car);
}

void CarSelector::ShowCar(const CarModel& car) {
    // The old car goes before the new one is made, so a missing template leaves the stand empty.
    if (engine::Transform* shown = currentCar.get()) engine::Destroy(shown->gameObject());
    currentCar.reset();
    engine::GameObject* copy = engine::Prefabs::Instantiate(car.model, carPosition.get());
    if (!copy) {
        engine::Log::Error("[CarSelector] no car template " + car.model);
        return;
    }
    // Play looks the car up by this name, so it must stay equal to the name in the car list.
    copy->SetName(car.name);
    copy->transform()->SetLocalPosition(engine::Vector3::zero());
    copy->transform()->SetRotation(engine::Quaternion::identity());
    currentCar = copy->transform();
    const auto& cars = CarDatas::datas();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Name and model must both match; a car outside the list leaves currentIndex unchanged.
        if (cars[i].name == car.name && cars[i].model == car.model) {
            currentIndex = static_cast<int>(i);
            break;
        }
    }
}

// An empty car list has no car to show: the buttons then do nothing.
void CarSelector::ShowIndex(int index) {
    const auto& cars = CarDatas::datas();
    if (cars.empty()) return;
    const int count = static_cast<int>(cars.size());
    // With 3 cars, index 3 wraps to 0 and -1 wraps to 2.
    ShowCar(cars[static_cast<std::size_t>(((index % count) + count) % count)]);
}

void CarSelector::NextCar() { ShowIndex(currentIndex + 1); }

void CarSelector::PreviousCar() { ShowIndex(currentIndex + static_cast<int>(CarDatas::datas().size()) - 1); }

void CarSelector::Play() {
    // With an empty stand the current car stays as it was and the scene still loads.
    if (const engine::Transform* shown = currentCar.get()) CarDatas::SetCurrentCar(shown->gameObject()->name());
    engine::SceneManager::LoadScene(kRaceScene);
}

} // namespace game
