#pragma once
// A horizontal garage list: one card per item of a collection, the selected
// card, the one action button that fits the selected item (select, locked,
// buy with soft currency, or watch videos) and the edge effect near the
// list's ends. Generic over the card and the item record; the vehicle, wheel
// and paint lists add their purchases and what a new current card means.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "ui/common/ScrollListMotion.h"
#include "ui/garage/UISelectItemBase.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

template <typename Card, typename T>
class UIItemBaseListView : public engine::Component {
public:
    using Item = std::shared_ptr<T>;
    using Callback = std::function<void()>;
    using CardType = Card;

    /// Card template; kept inactive so its copies wake on their own.
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> contentTransform;
    engine::Ref<engine::Button> buttonSelect;
    engine::Ref<engine::Button> buttonLock;
    engine::Ref<engine::Button> buttonBuySoft;
    engine::Ref<engine::Text> buttonBuySoftPrice;
    engine::Ref<engine::Button> buttonBuyAds;
    engine::Ref<engine::Text> buttonBuyAdsPrice;
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> contentView;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    /// Width of one card step, canvas units.
    float gridItemWidth = 200.0f;
    float minScale = 0.8f;
    std::vector<Item> list;
    std::vector<engine::Ref<Card>> uiList;
    engine::Ref<Card> _current;
    /// Raised with the new selected card's item.
    engine::Event<const Item&> OnCurrentChanged;

    Card* current() const { return _current.get(); }

    void SetCurrent(Card* card) {
        if (card != _current.get()) {
            if (Card* old = _current.get()) old->SetIsSelected(false);
            _current = engine::Ref<Card>(card);
            if (card) {
                OnCurrentChanged.Invoke(card->data);
                OnCurrentCardChanged(*card);
            }
        }
        if (Card* now = _current.get()) {
            now->SetIsSelected(true);
            FillButton();
        }
    }

    void SetActive(bool active) {
        gameObject()->SetActive(active);
        if (active) FillData();
    }

    /// Creates one card per item; a list already shown does nothing, a new one
    /// replaces the cards.
    void InitData(const std::vector<Item>* items) {
        if (!uiList.empty() && (!items || items == listSource_)) return;
        ClearCards();
        if (!items) return;
        listSource_ = items;
        list = *items;
        for (const Item& item : list) {
            Card* card = CreateCard();
            if (!card) continue;
            cardSubscriptions_.push_back(
                card->OnSelected.Subscribe([this](UISelectItemBase<T>* sender) { OnItemSelected(sender); }));
            uiList.emplace_back(card);
            card->Init(item);
            OnCardCreated(*card);
        }
    }

    /// Refills every card; the current card stays selected.
    virtual void FillData() {
        for (auto& card : uiList) {
            if (Card* live = card.get()) live->Fill();
        }
        if (Card* now = _current.get()) now->SetIsSelected(true);
    }

    void FillButton() {
        const Card* card = _current.get();
        if (!card || !card->data) return;
        const T& item = *card->data;
        for (engine::Button* b : {FirstButton(), buttonLock.get(), buttonBuySoft.get(), buttonBuyAds.get()}) {
            if (b) b->gameObject()->SetActive(false);
        }
        engine::Button* shown = nullptr;
        if (item.isOwner) {
            shown = FirstButton();
        } else if (item.currencyType == CurrencyType::Ad) {
            shown = buttonBuyAds.get();
            if (buttonBuyAdsPrice) buttonBuyAdsPrice->SetText(VideoProgressText(item));
        } else if (item.currencyType == CurrencyType::Soft) {
            shown = buttonBuySoft.get();
            if (buttonBuySoftPrice) buttonBuySoftPrice->SetText(std::to_string(item.price));
        } else {
            shown = buttonLock.get();
        }
        if (shown) shown->gameObject()->SetActive(true);
    }

    virtual void OnItemSelected(UISelectItemBase<T>* sender) {
        if (auto* card = dynamic_cast<Card*>(sender)) SetCurrent(card);
    }

    /// Slides the list to the card at `index`.
    void ScrollToIndex(int index, Callback onDone = {}) {
        if (gridLayout) gridItemWidth = gridLayout->cellSize.x + gridLayout->spacing.x;
        engine::Transform* content = contentView.get();
        if (!content) return;
        const float distance = gridItemWidth * static_cast<float>(index);
        const float duration = std::clamp(0.001f * distance, 0.25f, 1.0f);
        engine::Ref<UIItemBaseListView> self(this);
        SlideContent(scrollRect.get(), *content, -distance, duration, [self, index, onDone = std::move(onDone)] {
            if (UIItemBaseListView* live = self.get()) live->OnScrolled(index);
            if (onDone) onDone();
        });
    }

    void LateUpdate() override {
        if (!startTransform || !endTransform) return;
        const float s = startTransform->position().x;
        const float e = endTransform->position().x;
        for (auto& ref : uiList) {
            Card* card = ref.get();
            if (!card) continue;
            ApplyEdgeEffect({card->transform(), card->canvasGroup.get(),
                             card->contentTransform ? card->contentTransform->transform() : nullptr},
                            s, e, minScale);
        }
    }

    void RemapReferences(const engine::ObjectRemap& map) override {
        for (auto* ref : {&itemTemplate}) map.Remap(*ref);
        for (auto* ref : {&contentTransform, &startTransform, &endTransform, &contentView}) map.Remap(*ref);
        for (auto* ref : {&buttonSelect, &buttonLock, &buttonBuySoft, &buttonBuyAds}) map.Remap(*ref);
        map.Remap(buttonBuySoftPrice);
        map.Remap(buttonBuyAdsPrice);
        map.Remap(scrollRect);
        map.Remap(gridLayout);
    }

    /// "FREE" for a price below 2, else "WATCH <watched>/<price>".
    static std::string VideoProgressText(const T& item) {
        if (item.price < 2) return "FREE";
        return "WATCH " + std::to_string(item.isOwnerPay) + "/" + std::to_string(item.price);
    }

protected:
    /// The button shown for an owned item.
    virtual engine::Button* FirstButton() const { return buttonSelect.get(); }
    /// A card became current (after OnCurrentChanged).
    virtual void OnCurrentCardChanged(Card&) {}
    virtual void OnCardCreated(Card&) {}
    /// A scroll to `index` arrived.
    virtual void OnScrolled(int) {}

    /// Replaces the button's listeners with `action`.
    static void Bind(engine::Button* button, Callback action) {
        if (!button) return;
        // The button holds its action until the next Bind clears it.
        button->onClick.Clear();
        button->onClick.Subscribe(std::move(action)).Release();
    }

    /// Refills one card and its buttons; the current card stays selected.
    void RefillCard(Card* card) {
        if (card) {
            card->Fill();
            if (card == _current.get()) card->SetIsSelected(true);
        }
        FillButton();
    }

    Card* CardAt(std::size_t position) const { return position < uiList.size() ? uiList[position].get() : nullptr; }

private:
    Card* CreateCard() {
        engine::GameObject* source = itemTemplate.get();
        if (!source || !contentTransform) return nullptr;
        engine::GameObject* copy = engine::Instantiate(source, contentTransform.get());
        copy->SetActive(true);
        Card* card = copy->GetComponent<Card>();
        if (!card) engine::Destroy(copy);
        return card;
    }

    void ClearCards() {
        for (auto& card : uiList) {
            if (Card* live = card.get()) engine::Destroy(live->gameObject());
        }
        uiList.clear();
        cardSubscriptions_.clear();
        list.clear();
        _current = {};
        listSource_ = nullptr;
    }

    const std::vector<Item>* listSource_ = nullptr;
    std::vector<engine::Subscription> cardSubscriptions_;
};

} // namespace game
