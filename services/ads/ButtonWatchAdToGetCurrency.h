#pragma once
// A button that pays a fixed amount of soft or hard currency for each watched
// rewarded video, a limited number of times while it exists, then hides.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "framework/items/CurrencyType.h"
#include "services/ads/AdTypes.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace Base::Ads {

class ButtonWatchAdToGetCurrency final : public engine::Component {
    ENGINE_COMPONENT(ButtonWatchAdToGetCurrency)

public:
    /// Its own button when not set.
    engine::Ref<engine::Button> button;
    /// Hard pays hard currency; every other value pays soft currency.
    game::CurrencyType currency = game::CurrencyType::Soft;
    /// Amount paid per watched video.
    std::int32_t reward = 200;
    /// Rewards the button gives before it hides.
    std::int32_t maxInSession = 5;
    /// Rewards given so far by this object (not saved).
    std::int32_t totalInSession = 0;
    std::string placement = "default";
    engine::Ref<engine::Text> rewardLabel;
    /// Where the currency fly-in starts; its own first child when not set.
    engine::Ref<engine::Transform> currencyFrom;

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    void GetByAd();
    void CheckTotalInSession();

private:
    void OnVideoResult(AdEvent event);

    engine::Subscription clickSubscription_;
};

} // namespace Base::Ads
