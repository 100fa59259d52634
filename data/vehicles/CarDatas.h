#pragma once
// The simple list of car models used by the car selector scene, with the
// current car kept in the stored preference "cardatas".
#include "engine/events/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct CarModel {
    std::string name;
    /// Resource name of the car's scene-object template.
    std::string model;
};

class CarDatas {
public:
    static constexpr const char* kResourcePath = "Datas/CarDatas";
    static constexpr const char* KEY = "cardatas";

    std::vector<CarModel> cars;

    static inline std::shared_ptr<CarDatas> instance;
    /// Index of the current car in `cars`, or -1.
    static inline int currentIndex = -1;
    /// Handlers take the current car and the list.
    static inline engine::Event<const CarModel&, const std::vector<CarModel>&> OnCarChanged;

    /// The asset, loaded on first use (an empty list when the resource is missing).
    static CarDatas& GetInstance();
    static const std::vector<CarModel>& datas() { return GetInstance().cars; }
    /// The current car, or nothing for an empty list.
    static const CarModel* current();
    /// Selects the stored car, or the first car when none is stored.
    static void Load();
    /// Stores `id`; the current car becomes the first one named `id`, or the
    /// first car when none is.
    static void SetCurrentCar(const std::string& id);
    static const CarModel* GetCarByID(const std::string& id);
    /// A car picked uniformly at random; nothing for an empty list.
    static const CarModel* GetRandomCar();

    static void ResetForTests();
};

} // namespace game
