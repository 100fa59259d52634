// The showroom car and the part listeners on the shipped car models.
#include "engine/render/NamedMaterials.h"
#include "engine/scene/Prefabs.h"
#include "scenes/prefabs/Prefabs.h"
#include "ui/garage/CustomisationListeners.h"
#include "ui/support/GarageFixture.h"

#include <gtest/gtest.h>

namespace {

using game::PaintDatasListener;
using game::VehicleDatasListener;
using game::WheelDatasListener;

// Adds the car prefabs to the garage fixture, plus shortcuts from a showroom listener to the car
// it shows and to the wheel and paint listeners on that car.
class ShowroomTest : public testing_support::GarageTest {
protected:
    void SetUp() override {
        GarageTest::SetUp();
        game::RegisterPrefabs();
    }
    // The flag is set while the activation scope is still open, which ends when the function
    // returns. Keep any further set-up of the listener inside it as well.
    VehicleDatasListener* Showroom(bool fitAlways = false) {
        engine::ActivationScope scope;
        auto* listener = engine::GameObject::Create("vehiclePos")->AddComponent<VehicleDatasListener>();
        listener->isOwner = fitAlways;
        return listener;
    }
    // Null when no car is shown. Wheels and Paint dereference the result, so they may only be used
    // while a car is there.
    static engine::GameObject* Car(VehicleDatasListener* showroom) { return showroom->currentGO.get(); }
    static WheelDatasListener* Wheels(VehicleDatasListener* showroom) {
        return Car(showroom)->GetComponent<WheelDatasListener>();
    }
    static PaintDatasListener* Paint(VehicleDatasListener* showroom) {
        return Car(showroom)->GetComponent<PaintDatasListener>();
    }
    // An unknown id is not reported; the caller then gets a null pointer.
    static std::shared_ptr<game::WheelBase> Wheel(const std::string& id) {
        std::shared_ptr<game::WheelBase> found;
        game::DataManager::WheelDatas->TryGetById(id, found);
        return found;
    }
};

TEST_F(ShowroomTest, TheCurrentVehicleWearsItsWheelsAndPaintAndARepeatChangesNothing) {
    auto* showroom = Showroom();
    ASSERT_TRUE(Car(showroom));
    EXPECT_EQ(Car(showroom)->name(), "rookie");
    WheelDatasListener* wheels = Wheels(showroom);
    ASSERT_EQ(wheels->objectList.size(), 4u) << "one copy a wheel position";
    EXPECT_EQ(wheels->wheelBase->name, "Street Classic");
    EXPECT_EQ(Paint(showroom)->materials.front()->color, Paint(showroom)->painBase->color);

    // Capturing starts after the first car is fitted, so the count below covers only the two
    // changes that follow.
    engine::LogCapture log;
    auto sport = Wheel("sport_five");
    game::DataManager::WheelDatas->SetChanged(sport);
    // The same wheel a second time must not be fitted again, hence one log line for two calls.
    // Four objects instead of eight show that the earlier copies were removed.
    game::DataManager::WheelDatas->SetChanged(sport);
    Step();
    EXPECT_EQ(log.Count("Wheel OnDataChanged: Sport Five"), 1);
    ASSERT_EQ(wheels->objectList.size(), 4u) << "the old copies are gone";
    EXPECT_EQ(wheels->objectList.front()->name(), "sport_five");
}

TEST_F(ShowroomTest, AnUpgradeFlashesThePaintedPropertyWhiteAndBack) {
    auto* showroom = Showroom();
    PaintDatasListener* paint = Paint(showroom);
    // An empty name stands for the material's main colour, any other for a named colour property,
    // and the flash has to work on both.
    for (const std::string property : {"", "_TintColor"}) {
        SCOPED_TRACE(property);
        paint->colorName = property;
        // Leaves the listener without a current paint, so applying the same paint again is a real
        // change under the new property name.
        paint->painBase = nullptr;
        paint->OnDataChanged(CurrentVehicle()->paintItem());
        const engine::Color painted = paint->currentColor;
        const auto shown = [&] {
            const auto& m = *paint->materials.front();
            return property.empty() ? m.color : m.GetColor(property);
        };
        CurrentVehicle()->SetUpgradeChanged(CurrentVehicle()->topSpeed());
        // The flash is exactly white at 0.5 s. After 1.05 s in total it is back at the painted
        // colour, compared with a tolerance because blending leaves rounding errors.
        RunSeconds(0.5f);
        EXPECT_EQ(shown(), engine::Color::white());
        RunSeconds(0.55f);
        const engine::Color back = shown();
        EXPECT_NEAR(back.r, painted.r, 1e-5f);
        EXPECT_NEAR(back.g, painted.g, 1e-5f);
        EXPECT_NEAR(back.b, painted.b, 1e-5f);
    }
}

TEST_F(ShowroomTest, AVehicleNotOwnedShowsItsOwnPartsUntilItIsBought) {
    auto* showroom = Showroom();
    auto dune = Vehicle("dune_runner");
    game::DataManager::VehicleDatas->SetChanged(dune);
    ASSERT_EQ(Car(showroom)->name(), "dune_runner");
    EXPECT_TRUE(Wheels(showroom)->objectList.empty()) << "shown as its model was built";
    EXPECT_FALSE(Wheels(showroom)->isListener());

    // Sets the balance to the price and spends it all, standing in for a purchase without going
    // through the garage buttons.
    SetSoft(dune->price);
    game::CurrencyManager::AddSoft(-dune->price);
    game::DataManager::VehicleDatas->SetOwner(dune); // raises the change with the same vehicle
    EXPECT_EQ(Car(showroom)->name(), "dune_runner");
    // With ownership the car's wheel listener becomes active and fits four wheels, although the
    // vehicle itself did not change.
    EXPECT_TRUE(Wheels(showroom)->isListener());
    EXPECT_EQ(Wheels(showroom)->objectList.size(), 4u);
}

TEST_F(ShowroomTest, AMissingTemplateShowsNoCar) {
    auto* showroom = Showroom();
    auto rookie = CurrentVehicle();
    auto broken = Vehicle("street_hawk");
    // Changes the vehicle's own data, so the showroom looks for a template that does not exist.
    broken->model = "Cars/no_such_car";
    engine::LogCapture log;
    game::DataManager::VehicleDatas->SetChanged(broken);
    // The previous car must go as well, rather than stay on show in place of the broken one.
    // Choosing a good vehicle afterwards brings a car back.
    EXPECT_FALSE(Car(showroom));
    EXPECT_TRUE(log.Contains("no_such_car"));
    game::DataManager::VehicleDatas->SetChanged(rookie);
    EXPECT_TRUE(Car(showroom));
}

TEST_F(ShowroomTest, GlassUsesOneNamedMaterialAndAGlassWithoutOneIsStillRemembered) {
    auto* showroom = Showroom();
    auto* glass = Car(showroom)->GetComponent<game::GlassDatasListener>();
    ASSERT_EQ(glass->renderList.size(), 1u);
    auto smoke = std::make_shared<game::GlassBase>();
    smoke->name = "Smoke Tint";
    smoke->material = "Glasses/smoke_tint";
    glass->OnDataChanged(smoke);
    // Compares the shared material itself, so a look-alike copy on the renderer would fail.
    EXPECT_EQ(glass->renderList.front()->sharedMaterial, engine::NamedMaterials::Get("Glasses/smoke_tint"));

    auto bare = std::make_shared<game::GlassBase>();
    bare->name = "Bare";
    // This glass names no material: it becomes the current glass, while the renderer keeps the
    // smoke tint from before.
    glass->OnDataChanged(bare);
    EXPECT_EQ(glass->glassBase, bare);
    EXPECT_EQ(glass->renderList.front()->sharedMaterial, engine::NamedMaterials::Get("Glasses/smoke_tint"));
}

} // namespace
