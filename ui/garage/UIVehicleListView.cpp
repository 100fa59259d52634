/*
 * Connects the garage buttons to racing, scrolling and buying, and keeps the cards in step with
 * the vehicle collection. Start binds the buttons, while the collection's change event is followed
 * only between OnEnable and OnDisable. Scrolling and clicking both lead to SetCurrent, and a
 * purchase ends in a refill of the card concerned.
 */
#include "ui/garage/UIVehicleListView.h"

#include "data/managers/DataManager.h"
#include "data/managers/RaceStart.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/VideoReward.h"
#include "ui/garage/VehiclePurchase.h"

namespace game {

void UIVehicleListView::Start() {
    Bind(buttonPlay.get(), [this] { ScrollToCurrrent([] { RaceStart::StartRace(); }); });
    Bind(buttonLock.get(), [this] { ScrollToCurrrent(); });
    Bind(buttonBuySoft.get(), [this] { BuySoft(); });
    Bind(buttonBuyAds.get(), [this] { BuyWithVideo(); });
}

void UIVehicleListView::OnEnable() {
    // Refills without scrolling, so a data change does not move the list under the player.
    datasToken_ = ItemDatas<VehicleBase>::OnChanged.Subscribe(
        this, [this](const std::shared_ptr<VehicleBase>&) { FillData(false); });
}

void UIVehicleListView::OnDisable() { datasToken_.Reset(); }

void UIVehicleListView::RemapReferences(const engine::ObjectRemap& map) {
    UIItemBaseListView::RemapReferences(map);
    map.Remap(buttonPlay);
}

void UIVehicleListView::FillData(bool scrollToCurrent) {
    UIItemBaseListView::FillData();
    if (scrollToCurrent) ScrollToCurrrent();
}

void UIVehicleListView::ScrollToCurrrent(Callback onDone) {
    auto vehicles = DataManager::VehicleDatas;
    auto vehicle = vehicles ? vehicles->current() : nullptr;
    // With no current vehicle nothing scrolls and onDone is dropped, so the play button starts no
    // race in that case.
    if (vehicle) ScrollToIndex(vehicle->index, std::move(onDone));
}

void UIVehicleListView::OnScrolled(int index) {
    for (auto& ref : uiList) {
        UISelectVehicle* card = ref.get();
        // Cards are matched by their record's index, not by their position in uiList.
        if (!card || !card->data || card->data->index != index) continue;
        SetCurrent(card);
        // Called directly instead of through SetIsSelected, so the card animates even if its
        // selected flag is already set.
        card->SetAnimation(true);
        break;
    }
    FillButton();
}

void UIVehicleListView::OnVehicleSelected(UISelectItemBase<VehicleBase>* sender) {
    auto* card = dynamic_cast<UISelectVehicle*>(sender);
    if (!card) return;
    SetCurrent(card);
    if (card->data) Base::FirebaseManager::LogItemEvent("OnVehicleSelected", *card->data);
}

void UIVehicleListView::OnCurrentCardChanged(UISelectVehicle& card) {
    auto vehicles = DataManager::VehicleDatas;
    if (!vehicles || !card.data) return;
    // Only an owned vehicle becomes the player's current one and is saved; an unowned one is still
    // reported through SetChanged.
    if (card.data->isOwner) {
        vehicles->SetCurrent(card.data);
        DataManager::Save();
    }
    vehicles->SetChanged(card.data);
}

void UIVehicleListView::BuySoft() {
    UISelectVehicle* card = current();
    if (card && VehiclePurchase::BuyWithSoft(card->data)) RefillCard(card);
}

void UIVehicleListView::BuyWithVideo() {
    UISelectVehicle* card = current();
    if (!card || !card->data || card->data->isOwner) return;
    auto vehicle = card->data;
    // The callback can outlive the list, so it looks the list up again before refilling. It shares
    // ownership of the vehicle, which lets the video be credited even if the list is gone.
    engine::Ref<UIVehicleListView> self(this);
    engine::Ref<UISelectVehicle> cardRef(card);
    VideoReward::Request(gameObject()->name(), vehicle->id, [self, cardRef, vehicle] {
        VehiclePurchase::CreditVideo(vehicle);
        if (UIVehicleListView* live = self.get()) live->RefillCard(cardRef.get());
    });
}

} // namespace game
