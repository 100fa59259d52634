#pragma once
// The pieces of the upgrade panel: a step pip, one upgrade row with its buy
// button, the stat bar, and the tab marker of the garage.
#include "data/vehicles/VehicleData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/items/CurrencyType.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class UpgradeStep final : public engine::Component {
    ENGINE_COMPONENT(UpgradeStep)

public:
    /// The lit mark.
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::Image> image;
    engine::Color colorAvaiable{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color colorNotAvaiable{1.0f, 0.0f, 0.0f, 1.0f};

    void SetIsOn(bool on);
    void SetIsAvaiable(bool available);
    void RemapReferences(const engine::ObjectRemap& map) override;
};

/// Shows the first `shown` pips and lights the first `lit` of them.
void ShowSteps(const std::vector<engine::Ref<UpgradeStep>>& steps, int shown, int lit);

class UIUpgradeItem final : public engine::Component {
    ENGINE_COMPONENT(UIUpgradeItem)

public:
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> changeLabel;
    engine::Ref<engine::Text> currentLabel;
    engine::Ref<engine::Text> maxLabel;
    /// Number format of the value labels.
    std::string currentFormat = "#00.0";
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> updatePrice;
    /// Shown at the maximum.
    engine::Ref<engine::GameObject> maxObject;
    /// Shown when the vehicle is not owned.
    engine::Ref<engine::GameObject> lockObject;
    engine::AudioClipPtr soundFxOnUpgrade;
    std::vector<engine::Ref<UpgradeStep>> upgradeSteps;
    std::shared_ptr<UpgradeItem> data;
    std::shared_ptr<VehicleBase> current;

    void FillData(const std::shared_ptr<UpgradeItem>& upgrade, const std::shared_ptr<VehicleBase>& vehicle);
    /// Buys the next step; the price is read before the level rises.
    void UpgradeClick(CurrencyType currency);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    bool Pay(CurrencyType currency, int price);
    engine::Subscription clickToken_;
};

/// One upgrade's value drawn as a bar (its x scale).
class UIUpgradeInfo final : public engine::Component {
    ENGINE_COMPONENT(UIUpgradeInfo)

public:
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> changeLabel;
    engine::Ref<engine::Text> currentLabel;
    engine::Ref<engine::Text> maxLabel;
    std::string currentFormat = "#00.0";
    engine::Ref<engine::Transform> sliderUpdate;
    engine::Ref<engine::Transform> sliderCurrent;
    /// The value of a full bar.
    float max = 450.0f;
    std::shared_ptr<UpgradeItem> data;

    void FillData(const std::shared_ptr<UpgradeItem>& upgrade);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription upgradeToken_;
};

class TabButton final : public engine::Component {
    ENGINE_COMPONENT(TabButton)

public:
    /// Shown while the tab is on.
    engine::Ref<engine::GameObject> checkMask;
    bool _isOn = false;

    /// Also shows or hides the mask to match.
    bool isOn();
    void SetIsOn(bool on);
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(checkMask); }
};

} // namespace game
