#pragma once
// The wheel and paint lists: choosing an owned part fits it to the current
// vehicle and saves, the list follows the current vehicle's part, and the
// action buttons buy with soft currency or collect videos. `Traits` names the
// collection, the vehicle's part entry, the analytics event and whether a
// short purchase shows a notice.
#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "services/analytics/FirebaseManager.h"
#include "ui/common/UIToast.h"
#include "ui/common/VideoReward.h"
#include "ui/garage/UIItemBaseListView.h"
#include "ui/garage/VehiclePurchase.h"

namespace game {

/// Switches the garage to a tab (defined with the garage).
void ShowGarageTab(int index);

template <typename Card, typename T, typename Traits>
class UIPartListView : public UIItemBaseListView<Card, T> {
    using List = UIItemBaseListView<Card, T>;

public:
    using typename List::Callback;
    using typename List::Item;

    /// Refills the cards and scrolls to the current vehicle's part.
    void FillData() override {
        List::FillData();
        ScrollToCurrrent();
    }

    void DatasOnChanged(const Item&) { List::FillData(); }

    /// Scrolls to and selects the card of the current vehicle's part; a part
    /// name that no item has leaves the list as it is.
    void ScrollToCurrrent(Callback onDone = {}) {
        const std::string chosen = ChosenName();
        const auto found = std::find_if(this->list.begin(), this->list.end(),
                                        [&](const Item& item) { return item && item->name == chosen; });
        if (chosen.empty() || found == this->list.end()) return;
        const auto position = static_cast<std::size_t>(found - this->list.begin());
        engine::Ref<UIPartListView> self(this);
        this->ScrollToIndex(static_cast<int>(position), [self, position, onDone = std::move(onDone)] {
            UIPartListView* live = self.get();
            if (!live) return;
            if (Card* card = live->CardAt(position)) {
                live->SetCurrent(card);
                card->SetAnimation(true);
            }
            if (onDone) onDone();
        });
    }

    /// The change handler: an owned part is fitted and saved; every change is
    /// announced (the showroom car and this list follow it) and logged.
    static void OnPartChanged(const Item& item) {
        if (!item) return;
        if (item->isOwner) {
            if (auto vehicle = CurrentVehicle()) {
                vehicle->SetSpecialItem(Traits::partId, item->name);
                DataManager::Save();
            }
        }
        if (auto& collection = Traits::Collection()) collection->SetChanged(item);
        Base::FirebaseManager::LogItemEvent(Traits::eventName, *item);
    }

    void Awake() override {
        changedToken_ = this->OnCurrentChanged.Subscribe(&UIPartListView::OnPartChanged);
        datasToken_ = ItemDatas<T>::OnChanged.Subscribe(this, [this](const Item& item) { DatasOnChanged(item); });
    }
    void OnDestroy() override {
        changedToken_.Reset();
        datasToken_.Reset();
    }
    void Start() override {
        List::Bind(this->buttonSelect.get(), [] { ShowGarageTab(0); });
        List::Bind(this->buttonLock.get(), [this] { ScrollToCurrrent(); });
        List::Bind(this->buttonBuySoft.get(), [this] { BuySoft(); });
        List::Bind(this->buttonBuyAds.get(), [this] { BuyWithVideo(); });
    }

private:
    static std::shared_ptr<VehicleBase> CurrentVehicle() {
        return DataManager::VehicleDatas ? DataManager::VehicleDatas->current() : nullptr;
    }

    static std::string ChosenName() {
        auto vehicle = CurrentVehicle();
        auto part = vehicle ? Traits::PartOf(*vehicle) : nullptr;
        return part ? part->modelName : std::string();
    }

    void BuySoft() {
        Card* card = this->current();
        if (!card || !card->data) return;
        const Item item = card->data;
        if (item->isOwner) return;
        if (!VehiclePurchase::PriceIsValid(*item)) return;
        if (CurrencyManager::TotalSoft() < item->price) {
            if (Traits::noticeWhenShort) UIToast::ShowNotice("Not enought " + CurrencyManager::SoftName(), 3.0f);
            return;
        }
        CurrencyManager::AddSoft(-item->price);
        item->isOwner = item->isUnlocked = true;
        OnPartChanged(item);
        this->RefillCard(card);
    }

    void BuyWithVideo() {
        Card* card = this->current();
        if (!card || !card->data || card->data->isOwner) return;
        const Item item = card->data;
        engine::Ref<UIPartListView> self(this);
        engine::Ref<Card> cardRef(card);
        VideoReward::Request(this->gameObject()->name(), item->id, [self, cardRef, item] {
            if (item->isOwner) return;
            ++item->isOwnerPay;
            if (item->isOwnerPay >= item->price) {
                item->isOwner = item->isUnlocked = true;
                OnPartChanged(item);
            } else {
                DataManager::Save();
            }
            if (UIPartListView* live = self.get()) live->RefillCard(cardRef.get());
        });
    }

    engine::Subscription changedToken_;
    engine::Subscription datasToken_;
};

} // namespace game
