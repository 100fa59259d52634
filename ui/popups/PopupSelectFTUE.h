#pragma once
// The first-time choice: once per installation, when the main menu first
// opens, the player may trade the starting vehicle for one of the first three
// of the catalogue at a fixed price in Cash. The shown flag is stored under
// the popup object's own name before it shows.
#include "data/config/GameConfig.h"
#include "data/profile/UserData.h"
#include "framework/core/GameState.h"
#include "framework/uianim/UIAnim.h"
#include "ui/garage/UISelectVehicle.h"

#include <any>

namespace game {

class VehicleDatas;

class PopupSelectFTUE final : public engine::Component {
    ENGINE_COMPONENT(PopupSelectFTUE)

public:
    engine::Ref<Base::UIAnim> anim;
    engine::Ref<UISelectVehicle> newVehicleSelect_00;
    engine::Ref<UISelectVehicle> newVehicleSelect_01;
    engine::Ref<UISelectVehicle> newVehicleSelect_02;

    static PopupSelectFTUE* instance() { return instance_.get(); }
    bool isShowed() const;
    void SetIsShowed(bool shown);
    void Show();
    void InitData();
    void FillData();
    /// 9 x the configuration's level reward (900 without a configuration).
    static int FTUEPrice();
    void Purchase(const std::shared_ptr<VehicleBase>& vehicle);
    std::shared_ptr<VehicleDatas> vehicleDatas() const;
    std::shared_ptr<UserData> useData() const;
    std::shared_ptr<GameConfig> gameConfig() const;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    std::vector<UISelectVehicle*> Cards() const;
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    engine::Subscription stateSubscription_;
    std::vector<engine::Subscription> buttonSubscriptions_;
    static inline engine::Ref<PopupSelectFTUE> instance_;
};

} // namespace game
