/*
 * Pays currency for watched rewarded videos. A click runs GetByAd, which asks AdsManager for a
 * video; the outcome returns to OnVideoResult, which counts it, pays through CurrencyManager and
 * lets CheckTotalInSession decide whether the object stays active.
 */
#include "services/ads/ButtonWatchAdToGetCurrency.h"

#include "data/currency/CurrencyManager.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "services/ads/AdsManager.h"

namespace Base::Ads {

void ButtonWatchAdToGetCurrency::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* own = button.get()) clickSubscription_ = own->onClick.Subscribe(this, [this] { GetByAd(); });
    if (!currencyFrom && !gameObject()->children().empty())
        currencyFrom = gameObject()->children().front()->transform();
}

void ButtonWatchAdToGetCurrency::OnEnable() {
    if (engine::Text* label = rewardLabel.get()) label->SetText(std::to_string(reward));
}

void ButtonWatchAdToGetCurrency::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(button);
    map.Remap(rewardLabel);
    map.Remap(currencyFrom);
}

void ButtonWatchAdToGetCurrency::GetByAd() {
    // The callback may outlive this object, so it goes through a Ref and pays nothing once the
    // button is gone.
    const engine::Ref<ButtonWatchAdToGetCurrency> self(this);
    AdsManager::ShowVideoReward(
        [self](AdEvent event, AdType) {
            if (ButtonWatchAdToGetCurrency* button = self.get()) button->OnVideoResult(event);
        },
        placement, name());
}

void ButtonWatchAdToGetCurrency::OnVideoResult(AdEvent event) {
    // Every other outcome neither pays nor uses up a reward.
    if (event != AdEvent::ShowSuccess) return;
    ++totalInSession;
    const auto paid = currency == game::CurrencyType::Hard ? game::CurrencyType::Hard : game::CurrencyType::Soft;
    std::optional<engine::Vector3> start;
    if (const engine::Transform* from = currencyFrom.get()) start = from->position();
    game::CurrencyManager::Add(reward, paid, start);
    CheckTotalInSession();
}

// With maxInSession 5, the fourth reward gives 4 < 5 and the button stays; the fifth gives 5 < 5,
// false, and hides it.
void ButtonWatchAdToGetCurrency::CheckTotalInSession() { gameObject()->SetActive(totalInSession < maxInSession); }

} // namespace Base::Ads
