#pragma once
// The garage: three tabs over the vehicle, wheel and paint lists. Tab 0 is the
// vehicles, 1 the wheels, 2 and above the paints.
#include "engine/widgets/Toggle.h"
#include "framework/uianim/UIAnim.h"
#include "ui/garage/PartListViews.h"
#include "ui/garage/UIVehicleListView.h"

#include <vector>

namespace game {

class PopupGarage final : public engine::Component {
    ENGINE_COMPONENT(PopupGarage)

public:
    engine::Ref<Base::UIAnim> anim;
    /// Tab toggles, in tab order.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<UIVehicleListView> vehicleListView;
    engine::Ref<UIWheelListView> wheelListView;
    engine::Ref<UIPaintListView> painListView;
    /// -1 until a tab is opened.
    int lastIndex = -1;

    static PopupGarage* instance() { return instance_.get(); }
    /// Nothing without a garage.
    static void SetTab(int index);
    void SetTabIndex(int index);
    void SwitchData(int index);
    /// Creates the cards of all three lists.
    void InitData();
    /// Makes the current vehicle's card, its wheel's and its paint's current.
    void ResetUnlocked();

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void ShowVehicles();
    void ShowWheels();
    void ShowPaints();

    std::vector<engine::Subscription> tabSubscriptions_;
    static inline engine::Ref<PopupGarage> instance_;
};

} // namespace game
