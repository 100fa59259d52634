/*
 * Offers the two suggested vehicles beside the current one and carries out the purchase with Cash
 * or videos. CheckToShow and the upgrade event lead to Show, which binds the vehicles to the
 * cards, fills them and starts the animation. Start sends both buttons of an offer card to
 * Purchase, which chooses the way of payment by the vehicle's currency type. A completed purchase
 * resets the suggestions and hides the popup; declining just hides it.
 */
#include "ui/popups/PopupSelectNewUnlock.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/UIToast.h"
#include "ui/common/VideoReward.h"
#include "ui/garage/VehiclePurchase.h"

namespace game {

namespace {

void LogWithId(const char* eventName, const std::shared_ptr<VehicleBase>& vehicle) {
    Base::FirebaseManager::LogEvent(eventName, {{"id", Base::EventValue(vehicle ? vehicle->id : std::string())}});
}

/// Shows the card's one way to get its vehicle: videos or Cash.
void ShowOffer(UISelectVehicle& card, bool videoWord) {
    card.Fill();
    // Both buttons are switched off first, so a card without data offers nothing and a card that
    // is filled again does not keep the button of an earlier offer.
    if (card.buyAds) card.buyAds->gameObject()->SetActive(false);
    if (card.buySoft) card.buySoft->gameObject()->SetActive(false);
    if (!card.data) return;
    const VehicleBase& vehicle = *card.data;
    if (vehicle.currencyType == CurrencyType::Ad) {
        const std::string progress = std::to_string(vehicle.isOwnerPay) + "/" + std::to_string(vehicle.price);
        if (card.buyAdsPrice) {
            // With one of three videos watched, the label is "WATCH 1/3" with the word and "1/3"
            // without it. A price of a single video reads "FREE" with the word, but "0/1" without
            // it.
            card.buyAdsPrice->SetText(!videoWord ? progress : vehicle.price > 1 ? "WATCH " + progress : "FREE");
        }
        if (card.buyAds) card.buyAds->gameObject()->SetActive(true);
    } else {
        if (card.buySoftPrice) card.buySoftPrice->SetText(std::to_string(vehicle.price));
        if (card.buySoft) card.buySoft->gameObject()->SetActive(true);
    }
}

} // namespace

void PopupSelectNewUnlock::Awake() {
    instance_ = engine::Ref<PopupSelectNewUnlock>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    // The event's argument is ignored; the handler looks up the current vehicle itself.
    upgradeSubscription_ = VehicleBase::OnUpgradeChanged.Subscribe([this](const auto&) { OnUpgradeChanged(); });
}

void PopupSelectNewUnlock::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(uiCurrent);
    map.Remap(newVehicleSelect_00);
    map.Remap(newVehicleSelect_01);
}

void PopupSelectNewUnlock::Start() {
    buttonSubscriptions_.clear();
    for (UISelectVehicle* card : {newVehicleSelect_00.get(), newVehicleSelect_01.get()}) {
        if (!card) continue;
        engine::Ref<UISelectVehicle> cardRef(card);
        // The Cash and the video button share one handler, because Purchase decides by the vehicle
        // and not by the button that was pressed.
        for (engine::Button* button : {card->buySoft.get(), card->buyAds.get()}) {
            if (!button) continue;
            button->onClick.Clear();
            buttonSubscriptions_.push_back(button->onClick.Subscribe([this, cardRef] {
                UISelectVehicle* live = cardRef.get();
                if (!live) return;
                LogWithId("PurchaseVehicleClick", live->data);
                Purchase(live->data);
            }));
        }
    }
    // Declining logs the vehicle that is current at the click and leaves the suggestions as they
    // are.
    if (UISelectVehicle* decline = uiCurrent.get(); decline && decline->buySoft) {
        decline->buySoft->onClick.Clear();
        buttonSubscriptions_.push_back(decline->buySoft->onClick.Subscribe([this] {
            LogWithId("PurchaseVehicleNoThank", current());
            if (anim) anim->Hide();
        }));
    }
}

std::shared_ptr<VehicleDatas> PopupSelectNewUnlock::vehicleDatas() const { return DataManager::VehicleDatas; }

std::shared_ptr<VehicleBase> PopupSelectNewUnlock::current() const {
    return DataManager::VehicleDatas ? DataManager::VehicleDatas->current() : nullptr;
}

bool PopupSelectNewUnlock::IsTimeToShow() {
    return DataManager::VehicleDatas && DataManager::VehicleDatas->IsShowSuggestion();
}

void PopupSelectNewUnlock::CheckToShow() {
    if (IsTimeToShow()) Show();
}

void PopupSelectNewUnlock::OnUpgradeChanged() {
    auto vehicle = current();
    // Kept as offered: a vehicle never goes above its maximum through the garage.
    if (isSuggestionOnMax && vehicle && vehicle->totalUpgradeLevel() > vehicle->totalMaxUpgradeLevel()) Show();
}

void PopupSelectNewUnlock::Show() {
    // Checked here as well as in CheckToShow, because the upgrade handler calls Show directly.
    if (!IsTimeToShow() || !anim) return;
    InitData();
    FillData();
    LogWithId("PurchaseVehicleOffers", current());
    anim->Show({}, {}, [] {
        if (auto& vehicles = DataManager::VehicleDatas) vehicles->SetChanged(vehicles->current());
    });
}

void PopupSelectNewUnlock::InitData() {
    auto vehicles = vehicleDatas();
    if (!vehicles) return;
    // The suggestions are set before the cards read them below; binding the cards first would give
    // them whatever was stored earlier.
    vehicles->SetSuggestionUnlock();
    if (uiCurrent) uiCurrent->Init(current());
    if (newVehicleSelect_00) newVehicleSelect_00->Init(vehicles->newVehicleUnlocked_00());
    if (newVehicleSelect_01) newVehicleSelect_01->Init(vehicles->newVehicleUnlocked_01());
}

// Also runs after each credited video, to bring the progress labels up to date.
void PopupSelectNewUnlock::FillData() {
    if (uiCurrent) uiCurrent->Fill();
    if (newVehicleSelect_00) ShowOffer(*newVehicleSelect_00, true);
    if (newVehicleSelect_01) ShowOffer(*newVehicleSelect_01, false);
}

void PopupSelectNewUnlock::Purchase(const std::shared_ptr<VehicleBase>& vehicle) {
    if (!vehicle || vehicle->isOwner) return;
    if (vehicle->currencyType == CurrencyType::Ad) {
        LogWithId("PurchaseVehicleConfirmAd_Click", vehicle);
        // The video's answer arrives later, when the popup may be gone. The vehicle is held by the
        // callback and is credited in any case, while the popup is touched only if it still
        // exists.
        engine::Ref<PopupSelectNewUnlock> self(this);
        VideoReward::Request(gameObject()->name(), vehicle->id, [self, vehicle] {
            LogWithId("PurchaseVehicleConfirmAd_Success", vehicle);
            // A true result ends the offer: the suggestions are reset and the popup hides.
            // Otherwise it stays open, and the refill below shows the new count.
            if (VehiclePurchase::CreditVideo(vehicle)) {
                if (auto& vehicles = DataManager::VehicleDatas) vehicles->ResetSuggestionUnlock();
                if (PopupSelectNewUnlock* live = self.get(); live && live->anim) live->anim->Hide();
            }
            if (PopupSelectNewUnlock* live = self.get()) live->FillData();
        });
        return;
    }
    // An invalid price ends the purchase before the balance is looked at, so there is neither a
    // charge nor a notice.
    if (!VehiclePurchase::PriceIsValid(*vehicle)) return;
    // A balance equal to the price is enough: 500 Cash buys a vehicle for 500 and leaves 0, while
    // 499 shows the notice and changes nothing.
    if (CurrencyManager::TotalSoft() < vehicle->price) {
        LogWithId("PurchaseVehicleNotEnoughtSoft", vehicle);
        UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName(), 3.0f);
        return;
    }
    LogWithId("PurchaseVehicleConfirmSoft", vehicle);
    CurrencyManager::AddSoft(-vehicle->price);
    SetOwner(vehicle);
    if (anim) anim->Hide();
}

// Serves the Cash branch of Purchase, which has already taken the price; nothing is charged here.
// The video branch does its own reset after CreditVideo.
void PopupSelectNewUnlock::SetOwner(const std::shared_ptr<VehicleBase>& vehicle) {
    if (auto& vehicles = DataManager::VehicleDatas) vehicles->ResetSuggestionUnlock();
    VehiclePurchase::Grant(vehicle);
}

} // namespace game
