#pragma once
// A stand-alone car picker: shows one car of the car list at a stand, steps
// through the list with its previous and next buttons, and its play button
// makes the shown car the current one and loads the race scene.
#include "data/vehicles/CarDatas.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Selectable.h"

namespace game {

class CarSelector final : public engine::Component {
    ENGINE_COMPONENT(CarSelector)
public:
    /// The scene Play loads.
    static constexpr const char* kRaceScene = "GamePlay";

    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> playButton;
    /// The stand the shown car is placed on.
    engine::Ref<engine::Transform> carPosition;
    /// The shown car.
    engine::Ref<engine::Transform> currentCar;
    int currentIndex = 0;

    /// Replaces the shown car with a copy of `car`'s template, named as the car.
    void ShowCar(const CarModel& car);
    void NextCar();
    void PreviousCar();
    void Play();

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void ShowIndex(int index);

    engine::Subscription previousSubscription_;
    engine::Subscription nextSubscription_;
    engine::Subscription playSubscription_;
};

} // namespace game
