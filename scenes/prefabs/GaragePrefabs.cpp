/*
 * Builds the garage's objects in code and hands each component the references it works with.
 * File-local templates make the parts that repeat: cards, scrolling lists, rows of pips and the
 * vehicle info panel. The public builders put these parts together, so the upgrade panel and the
 * vehicle popup share one info layout, and a stand-alone vehicle card has the same look as the
 * cards in the lists. Component fields are filled straight after the matching object is made,
 * which is why the order of creation matters wherever one part is looked up through another.
 */
#include "scenes/prefabs/GaragePrefabs.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/garage/CustomisationListeners.h"
#include "ui/garage/PopupGarage.h"
#include "ui/garage/PopupVehicle.h"
#include "ui/garage/UpgradeListener.h"

#include <string>

namespace game::prefabs {

using namespace ui_parts;

namespace {

/// Pips per upgrade row and for the vehicle's whole stage.
constexpr int kRowSteps = 10;
// Equals the four entries of kUpgradeRowIds times kRowSteps, 4 x 10 = 40. The number is written
// out by hand, so adding an upgrade id or changing the pips per row means changing it here as
// well.
constexpr int kStageSteps = 40;

// Relies on the caption being child 0 of the button, so the button must already have its label and
// nothing may be inserted in front of it.
engine::Text* LabelOf(engine::Button* button) { return button->transform()->GetChild(0)->GetComponent<engine::Text>(); }

/// The card's look: an inner content with picture, lock, tick, marker, name and price.
template <typename Card>
Card* CardTemplate(engine::Transform* parent, const std::string& name = "ItemTemplate", bool active = false) {
    engine::GameObject* root = Rect(name, parent, {180, 240});
    root->SetActive(active); // templates stay asleep: their copies wake on their own
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    auto* card = root->AddComponent<Card>();
    // The group was added to the root above and is only looked up here, so that line has to stay
    // ahead of this one.
    card->canvasGroup = root->GetComponent<engine::CanvasGroup>();
    // The visible parts hang under this inner object of the same size, while the button and the
    // canvas group stay on the root. The content can therefore be moved or scaled without touching
    // the clickable root.
    engine::Transform* content = Rect("content", root->transform(), {180, 240})->transform();
    card->thumbnail = Picture("thumbnail", content, {160, 120});
    card->lockObject = Rect("lockObject", content, {48, 48});
    card->checkmark = Picture("checkmark", content, {40, 40});
    card->suggestionObject = Rect("suggestionObject", content, {24, 24});
    card->nameLabel = Label("nameLabel", content);
    // Icon and price are children of one group, so switching this single object off hides both.
    card->priceGroup = Rect("priceGroup", content, {160, 40});
    card->priceIcon = Picture("priceIcon", card->priceGroup->transform(), {32, 32});
    card->priceLabel = Label("priceLabel", card->priceGroup->transform());
    // These four sprites are only stored on the card. No picture receives one here, so the card
    // has them ready to choose from when it is filled.
    card->level = engine::Sprite::Create("icon_level");
    card->soft = engine::Sprite::Create("icon_cash");
    card->hard = engine::Sprite::Create("icon_token");
    card->ad = engine::Sprite::Create("icon_video");
    return card;
}

/// A horizontal list with its scroll content, edge markers, card template and
/// action buttons; `firstButton` is the select (or play) button's name.
template <typename List>
List* ListView(const std::string& name, engine::Transform* parent, const std::string& firstButton) {
    // List has to name its card class as CardType and own the fields assigned below. The play or
    // select button is the one field that may differ between list types, and it is settled at the
    // end.
    engine::GameObject* root = Rect(name, parent, {1080, 400});
    auto* list = root->AddComponent<List>();
    engine::GameObject* viewport = Rect("scrollRect", root->transform(), {1080, 300});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    // With cells of 180 and gaps of 20, the width of 4000 holds 20 cards: 20 x 180 + 19 x 20 =
    // 3980. A 21st would need 4180.
    engine::GameObject* content = Rect("contentView", viewport->transform(), {4000, 260});
    scroll->content = content->GetComponent<engine::RectTransform>();
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    // The cell has the same size as the root made by CardTemplate; change both together, or the
    // cards' inner parts no longer match their cells.
    grid->cellSize = {180, 240};
    grid->spacing = {20, 0};
    // A fixed count of one row makes the grid grow sideways only, in line with the scroll view,
    // whose vertical movement is switched off.
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    list->scrollRect = scroll;
    // Both fields point at the same transform, so moving or clearing one affects the other.
    list->contentView = content->transform();
    list->contentTransform = content->transform();
    list->gridLayout = grid;
    // The edge markers are children of the list's root and not of the content, so they stay in
    // place while the cards scroll past. They stand 880 apart, inside the 1080 wide view.
    auto* start = Rect("startTransform", root->transform(), {1, 1});
    start->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-440, 0});
    auto* end = Rect("endTransform", root->transform(), {1, 1});
    end->GetComponent<engine::RectTransform>()->SetAnchoredPosition({440, 0});
    list->startTransform = start->transform();
    list->endTransform = end->transform();
    // The template hangs under the root, outside the grid's content, so it takes up no cell among
    // the real cards.
    list->itemTemplate = CardTemplate<typename List::CardType>(root->transform())->gameObject();
    engine::Button* first = ButtonWithLabel(firstButton, root->transform(), "SELECT");
    list->buttonLock = ButtonWithLabel(names::kListLock, root->transform(), "LOCKED");
    // The two buy buttons get no caption, because their labels serve as price fields and are
    // stored next to the buttons.
    list->buttonBuySoft = ButtonWithLabel(names::kListBuySoft, root->transform());
    list->buttonBuySoftPrice = LabelOf(list->buttonBuySoft.get());
    list->buttonBuyAds = ButtonWithLabel(names::kListBuyAds, root->transform());
    list->buttonBuyAdsPrice = LabelOf(list->buttonBuyAds.get());
    // Decided at compile time: a list type with a buttonPlay field gets the button there, any
    // other must have buttonSelect. The branch not taken is never instantiated, so a type needs
    // only one of the two fields.
    if constexpr (requires { list->buttonPlay; }) {
        list->buttonPlay = first;
    } else {
        list->buttonSelect = first;
    }
    return list;
}

// Pips are named with the prefix and an index from zero, so "step" with a count of 10 gives step0
// to step9. The vector keeps that order, so entry i is pip i; a count of zero gives an empty
// vector.
std::vector<engine::Ref<UpgradeStep>> Steps(const std::string& prefix, engine::Transform* parent, int count) {
    std::vector<engine::Ref<UpgradeStep>> steps;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* pip = Rect(prefix + std::to_string(i), parent, {12, 12});
        auto* step = pip->AddComponent<UpgradeStep>();
        step->image = pip->AddComponent<engine::Image>();
        step->check = Rect("check", pip->transform(), {10, 10});
        steps.emplace_back(step);
    }
    return steps;
}

// The id is kept here only as the name of the row's object, for example "nitro"; no field of the
// row receives it.
UIUpgradeItem* UpgradeRow(const std::string& id, engine::Transform* parent) {
    engine::GameObject* root = Rect(id, parent, {900, 80});
    auto* row = root->AddComponent<UIUpgradeItem>();
    engine::Transform* t = root->transform();
    row->nameLabel = Label("nameLabel", t);
    row->changeLabel = Label("changeLabel", t);
    row->currentLabel = Label("currentLabel", t);
    row->maxLabel = Label("maxLabel", t);
    row->upgradeButton = ButtonWithLabel("upgradeButton", t, "UPGRADE");
    row->updatePrice = LabelOf(row->upgradeButton.get());
    row->maxObject = Rect("maxObject", t, {80, 40});
    row->lockObject = Rect("lockObject", t, {40, 40});
    row->soundFxOnUpgrade = engine::AudioClips::Load("Sounds/sfx_upgrade");
    row->upgradeSteps = Steps("step", t, kRowSteps);
    return row;
}

/// The vehicle's picture, name, rank, stars, rows and stage pips.
void FillInfoPanel(VehicleInfoPanel& panel, engine::Transform* t) {
    // Works for any component that derives from VehicleInfoPanel. Stars and rows are appended to
    // what the panel holds, so call this once per panel; a second call would double them.
    panel.currentThumnail = Picture("currentThumnail", t, {400, 240});
    panel.currentRankLabel = Label("currentRankLabel", t);
    panel.currentNameLabel = Label("currentNameLabel", t);
    panel.currentDescriptionLabel = Label("currentDescriptionLabel", t);
    panel.currentStar = Picture("currentStar", t, {120, 24});
    // The upper bound is included, giving six sprites, so the index equals the star count:
    // stars[0] is "stars_0" and stars[5] is "stars_5".
    for (int star = 0; star <= 5; ++star)
        panel.stars.push_back(engine::Sprite::Create("stars_" + std::to_string(star)));
    panel.currentUpgradeStep = Label("currentUpgradeStep", t);
    panel.maxUpgradeStep = Label("maxUpgradeStep", t);
    engine::Transform* rows = Rect("upgradesItems", t, {900, 360})->transform();
    // Rows follow the order of kUpgradeRowIds, so upgradesItems[2] is the "handling" row.
    // Reordering the ids shifts the indices.
    for (const char* id : kUpgradeRowIds) panel.upgradesItems.emplace_back(UpgradeRow(id, rows));
    panel.upgradeSteps = Steps("stage", Rect("upgradeSteps", t, {600, 20})->transform(), kStageSteps);
}

} // namespace

// Unlike the list templates, this card is active from the start and carries the caller's name. The
// buy buttons sit on the card's root beside its content, and their labels double as price fields.
UISelectVehicle* BuildVehicleCard(const std::string& name, engine::Transform* parent) {
    auto* card = CardTemplate<UISelectVehicle>(parent, name, true);
    engine::Transform* t = card->transform();
    card->buySoft = ButtonWithLabel("buySoft", t);
    card->buySoftPrice = LabelOf(card->buySoft.get());
    card->buyAds = ButtonWithLabel("buyAds", t);
    card->buyAdsPrice = LabelOf(card->buyAds.get());
    return card;
}

// The scope is opened before the first object exists and closes on return, so it spans the whole
// build. The popup component shares its object with the panel's animation.
PopupGarage* BuildGarage(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kGaragePopup, parent, Base::NavigationType::Screen);
    engine::Transform* panel = anim->transform();
    auto* garage = anim->gameObject()->AddComponent<PopupGarage>();
    garage->anim = anim;
    engine::GameObject* tabs = Rect("toggles", panel, {600, 80});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    // The toggles are stored as vehicle, wheel, paint, the same order as the lists below, and
    // share one group.
    for (const char* name : {names::kVehicleTab, names::kWheelTab, names::kPaintTab}) {
        garage->toggles.emplace_back(Toggle(name, tabs->transform(), group));
    }
    garage->vehicleListView = ListView<UIVehicleListView>(names::kVehicleList, panel, names::kListPlay);
    garage->wheelListView = ListView<UIWheelListView>(names::kWheelList, panel, names::kListSelect);
    garage->painListView = ListView<UIPaintListView>(names::kPaintList, panel, names::kListSelect);
    // Only the vehicle list, which belongs to the first tab, starts visible. The other two are
    // switched off once they are fully built and assigned.
    garage->wheelListView->gameObject()->SetActive(false);
    garage->painListView->gameObject()->SetActive(false);
    return garage;
}

// The info panel on a plain object, without the animated popup that BuildVehiclePopup puts around
// it.
UpgradeListener* BuildUpgradePanel(engine::Transform* parent) {
    engine::ActivationScope scope;
    engine::GameObject* root = Rect("UpgradeListener", parent, {1000, 800});
    auto* panel = root->AddComponent<UpgradeListener>();
    FillInfoPanel(*panel, root->transform());
    return panel;
}

// Lays the shared info panel on an animated popup and adds the play button and the mode dropdown.
// The dropdown gets no entries here.
PopupVehicle* BuildVehiclePopup(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kVehiclePopup, parent);
    auto* popup = anim->gameObject()->AddComponent<PopupVehicle>();
    popup->anim = anim;
    FillInfoPanel(*popup, anim->transform());
    popup->buttonPlay = ButtonWithLabel(names::kListPlay, anim->transform(), "PLAY");
    engine::GameObject* modes = Rect("dropdown", anim->transform(), {300, 80});
    popup->dropdown = modes->AddComponent<engine::Dropdown>();
    return popup;
}

// Adds only the component to the animated panel and gives it no children of its own.
PopupVehicleCustomization* BuildVehicleCustomization(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kCustomizationPopup, parent);
    return anim->gameObject()->AddComponent<PopupVehicleCustomization>();
}

// A plain object and not a Rect, since it holds a car and not a widget. The parent may be null,
// which is the header's default.
VehicleDatasListener* BuildShowroom(engine::Transform* parent) {
    engine::ActivationScope scope;
    return engine::GameObject::Create("vehiclePos", parent)->AddComponent<VehicleDatasListener>();
}

} // namespace game::prefabs
