/*
 * Keeps the displayed car in step with the chosen vehicle, wheels, paint and glass. The listeners
 * remember the item they last applied and compare pointers, so a repeated notice does not rebuild
 * or repaint anything. `VehicleDatasListener` creates the car and, once ownership allows, dresses
 * it with its options; the others change parts of a car. An upgrade notice makes the paint flash
 * white and return to its colour.
 */
#include "ui/garage/CustomisationListeners.h"

#include "data/managers/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/NamedMaterials.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/TweenRunner.h"

#include <cstdint>

namespace game {

namespace {

constexpr float kFlashHalfSeconds = 0.5f;

// The material's address serves as the tween id, so a flash can be found again by its material and
// does not disturb those of other materials.
engine::TweenId FlashId(const engine::Material& material) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&material));
}

} // namespace

void WheelDatasListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& position : wheelPosList) map.Remap(position);
    for (auto& object : objectList) map.Remap(object);
}

void WheelDatasListener::OnDataChanged(const std::shared_ptr<WheelBase>& wheel) {
    if (!wheel || wheel == wheelBase) return;
    // The old copies go before the new ones are made, or both sets would sit on the same wheel
    // positions. Entries whose object is already gone are skipped.
    for (auto& object : objectList) {
        if (engine::GameObject* live = object.get()) engine::Destroy(live);
    }
    objectList.clear();
    wheelBase = wheel;
    for (auto& position : wheelPosList) {
        if (!position) continue;
        if (engine::GameObject* copy = engine::Prefabs::Instantiate(wheel->model, position.get())) {
            objectList.emplace_back(copy);
        }
    }
    engine::Log::Info("Wheel OnDataChanged: " + wheel->name);
}

void PaintDatasListener::Awake() {
    // Each car paints its own materials, not the template's shared ones.
    if (materials.empty()) {
        for (auto& renderer : renderers) {
            if (renderer) materials.push_back(renderer->material());
        }
    }
}

void PaintDatasListener::OnEnable() {
    // The subscription's lambda captures `this`, so `OnDisable` resets it; a disabled car does not
    // flash.
    upgradeSubscription_ = VehicleBase::OnUpgradeChanged.Subscribe(
        [this](const std::shared_ptr<UpgradeItem>& upgrade) { OnUpgradeChanged(upgrade); });
}

void PaintDatasListener::OnDisable() { upgradeSubscription_.Reset(); }

void PaintDatasListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& renderer : renderers) map.Remap(renderer);
}

// `SetColorOf` makes the same choice between the plain colour and the named one, and the two must
// agree, or a flash would read one colour and write another.
engine::Color PaintDatasListener::ColorOf(const engine::Material& material) const {
    return colorName.empty() ? material.color : material.GetColor(colorName);
}

void PaintDatasListener::SetColorOf(engine::Material& material, engine::Color color) const {
    // The cast to void gives both branches of the conditional the same type.
    colorName.empty() ? void(material.color = color) : material.SetColor(colorName, color);
}

void PaintDatasListener::OnDataChanged(const std::shared_ptr<PaintBase>& paint) {
    if (!paint || paint == painBase) return;
    painBase = paint;
    // Kept apart from the materials because `FlashColor` needs the paint's true colour while a
    // material is part way to white.
    currentColor = paint->color;
    for (auto& material : materials) {
        if (material) SetColorOf(*material, currentColor);
    }
    engine::Log::Info("Paint OnDataChanged: " + paint->name);
}

void PaintDatasListener::OnUpgradeChanged(const std::shared_ptr<UpgradeItem>&) { FlashColor(); }

void PaintDatasListener::FlashColor() {
    for (auto& material : materials) {
        if (!material) continue;
        engine::Material* m = material.get();
        const engine::TweenId id = FlashId(*m);
        // Finishes a tween still running under this id, so that a second upgrade does not leave
        // two tweens pulling at one colour.
        engine::Tweens::Complete(id);
        auto set = [this, m](engine::Color c) { SetColorOf(*m, c); };
        auto get = [this, m] { return ColorOf(*m); };
        // Taken from `currentColor`, not from the material, which may hold a mixed colour in the
        // middle of a flash. The way to white and the way back take 0.5 seconds each, 1 second in
        // all.
        const engine::Color back = currentColor;
        engine::Tweens::To<engine::Color>(get, set, engine::Color::white(), kFlashHalfSeconds)
            .SetId(id)
            .SetLink(this)
            .OnComplete([get, set, back, id, this] {
                engine::Tweens::To<engine::Color>(get, set, back, kFlashHalfSeconds).SetId(id).SetLink(this);
            });
    }
}

void GlassDatasListener::RemapReferences(const engine::ObjectRemap& map) {
    for (auto& renderer : renderList) map.Remap(renderer);
}

void GlassDatasListener::OnDataChanged(const std::shared_ptr<GlassBase>& glass) {
    if (!glass || glass == glassBase) return;
    glassBase = glass;
    // When no material of that name is found, the renderers keep the one they have.
    if (engine::MaterialPtr material = engine::NamedMaterials::Get(glass->material)) {
        for (auto& renderer : renderList) {
            if (renderer) renderer->sharedMaterial = material;
        }
    }
    engine::Log::Info("Glass OnDataChanged: " + glass->name);
}

void VehicleDatasListener::Awake() {
    datasSubscription_ = ItemDatas<VehicleBase>::OnChanged.Subscribe(
        [this](const std::shared_ptr<VehicleBase>& vehicle) { OnDataChanged(vehicle); });
    // The subscription brings later changes, so the vehicle already chosen is fetched here. A car
    // that is already in place is left alone.
    if (!currentGO && DataManager::VehicleDatas) OnDataChanged(DataManager::VehicleDatas->current());
}

void VehicleDatasListener::OnDataChanged(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle) return;
    if (vehicle == currentData && currentGO) {
        DressWhenAllowed(); // it may have become the player's since it was shown
        return;
    }
    if (engine::GameObject* shown = currentGO.get()) engine::Destroy(shown);
    currentGO = {};
    // The new copy has not been dressed, whatever was done to the one before it.
    dressed_ = false;
    // Set before `DressWhenAllowed`, which reads the owner flag and the options from it.
    currentData = vehicle;
    currentGO = engine::Prefabs::Instantiate(vehicle->model, transform());
    DressWhenAllowed();
}

// Dresses a car copy at most once, when either the vehicle's data or this listener is marked as
// owner. While neither is, `dressed_` stays false, so a later notice for the same vehicle tries
// again and can dress the car without rebuilding it.
void VehicleDatasListener::DressWhenAllowed() {
    engine::GameObject* car = currentGO.get();
    if (!car || dressed_ || !(currentData->isOwner || isOwner)) return;
    dressed_ = true;
    VehicleBase::SetListener(car, true);
    currentData->SetOptionsChanged(car);
}

} // namespace game
