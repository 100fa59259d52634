#pragma once
// What applies the garage's choices to the 3D cars: the showroom's vehicle
// listener swaps the displayed car when the current vehicle changes; on each
// car model the wheel listener puts copies of the chosen wheel model at the
// wheel positions, the paint listener colours the body (and flashes white on
// an upgrade) and the glass listener gives the windows the chosen glass.
// Each part listener ignores a repeat of the part it shows.
#include "data/vehicles/PartListeners.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace game {

/// The switch of the part listeners: following a part type's changed event.
template <typename Item>
class PartFollower : public PartListenerBase<Item> {
public:
    bool _isListener = false;

    bool isListener() const { return _isListener; }
    void SetIsListener(bool on) override {
        if (_isListener && !on) subscription_.Reset();
        _isListener = on;
        if (on) {
            subscription_ = ItemDatas<Item>::OnChanged.Subscribe(
                [this](const std::shared_ptr<Item>& item) { this->OnDataChanged(item); });
        }
    }

private:
    engine::Subscription subscription_;
};

class WheelDatasListener final : public PartFollower<WheelBase> {
    ENGINE_COMPONENT(WheelDatasListener)

public:
    std::vector<engine::Ref<engine::Transform>> wheelPosList;
    std::vector<engine::Ref<engine::GameObject>> objectList;
    std::shared_ptr<WheelBase> wheelBase;

    void OnDataChanged(const std::shared_ptr<WheelBase>& wheel) override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

class PaintDatasListener final : public PartFollower<PaintBase> {
    ENGINE_COMPONENT(PaintDatasListener)

public:
    /// The material colour that receives the paint; empty is the main colour.
    std::string colorName;
    engine::Color colorDefault = engine::Color::white();
    std::string textureName = "_MainTex";
    /// The body renderers; each gets a material of its own when the car wakes.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<engine::MaterialPtr> materials;
    std::shared_ptr<PaintBase> painBase;
    engine::Color currentColor = engine::Color::white();

    void OnDataChanged(const std::shared_ptr<PaintBase>& paint) override;
    /// Every material to white over 0.5 s and back to the paint over 0.5 s.
    void FlashColor();
    void OnUpgradeChanged(const std::shared_ptr<UpgradeItem>& upgrade);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Color ColorOf(const engine::Material& material) const;
    void SetColorOf(engine::Material& material, engine::Color color) const;
    engine::Subscription upgradeSubscription_;
};

class GlassDatasListener final : public PartFollower<GlassBase> {
    ENGINE_COMPONENT(GlassDatasListener)

public:
    std::string colorName;
    engine::Color colorDefault = engine::Color::white();
    std::string textureName = "_MainTex";
    /// The window renderers.
    std::vector<engine::Ref<engine::Renderer>> renderList;
    std::vector<engine::MaterialPtr> materials;
    std::shared_ptr<GlassBase> glassBase;

    void OnDataChanged(const std::shared_ptr<GlassBase>& glass) override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

/// The showroom: shows the current vehicle's car under its own transform.
class VehicleDatasListener final : public engine::Component {
    ENGINE_COMPONENT(VehicleDatasListener)

public:
    engine::Ref<engine::GameObject> currentGO;
    std::shared_ptr<VehicleBase> currentData;
    /// Fit the player's parts even to a vehicle the player does not own.
    bool isOwner = false;

    void OnDataChanged(const std::shared_ptr<VehicleBase>& vehicle);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(currentGO); }

private:
    /// Switches the car's listeners on and applies the vehicle's parts once it may wear them.
    void DressWhenAllowed();

    bool dressed_ = false;
    engine::Subscription datasSubscription_;
};

} // namespace game
