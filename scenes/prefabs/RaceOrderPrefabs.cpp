/*
 * Builds the three displays of race standing: the order list with its row template, the name card
 * and place sign floating over a car, and the ranking whose rows are all created up front. The
 * list and the ranking are canvas rectangles laid out from the top edge downwards. The card and
 * the sign are world-space canvases parented to the car, so they travel with it, and the card is
 * also linked to the car's controller and to the intro message.
 */
#include "scenes/prefabs/RaceOrderPrefabs.h"

#include "engine/camera/RotationConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "gameplay/player/PlayerControllerBase.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/GameplayListeners.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/race/UICarOrder.h"
#include "ui/race/UIFakePlayer.h"
#include "ui/race/UIFakePlayerContent.h"
#include "ui/race/UIFakePlayerOrder.h"
#include "ui/race/UIRaceOrderController.h"
#include "ui/race/UIRaceOrderItem.h"

#include <string>

namespace game::prefabs {

using namespace ui_parts;

namespace {

/// Canvas units of a row of the order list and of the ranking.
constexpr engine::Vector2 kRowSize{320, 80};
// The height doubles as the step between ranking rows, so changing it resizes and respaces them at
// once.
constexpr engine::Vector2 kRankingRowSize{600, 90};
/// Metres above the car's root where its name card floats.
constexpr float kCardHeight = 2.4f;
/// Metres a canvas unit of the name card is (a 3 m wide card).
constexpr float kCardScale = 0.01f;

/// Pins a rectangle to the top centre of its parent, pivot on its top edge.
void PinTop(engine::GameObject& object) {
    // The object must already have a RectTransform, as the result is used unchecked. With anchor
    // and pivot both on the top edge, an anchored y of 0 touches the parent's top and negative
    // values go down.
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
}

} // namespace

UIRaceOrderController* BuildRaceOrder(engine::Transform* parent) {
    // The root has room for eight rows: 320 x 640 units. Only the template row is created here.
    engine::GameObject* root = Rect(names::kRaceOrder, parent, {kRowSize.x, kRowSize.y * 8});
    auto* list = root->AddComponent<UIRaceOrderController>();
    engine::GameObject* row = Rect(names::kRaceOrderRow, root->transform(), kRowSize);
    PinTop(*row);
    row->AddComponent<engine::Image>();
    auto* item = row->AddComponent<UIRaceOrderItem>();
    item->rectTransform = row->GetComponent<engine::RectTransform>();
    item->textOrder = Label(names::kRaceOrderPlace, row->transform());
    item->textName = Label(names::kRaceOrderName, row->transform());
    list->itemPrefab = item;
    return list;
}

UIFakePlayer* BuildNameCard(engine::GameObject& car) {
    engine::GameObject* root = Rect(names::kNameCard, car.transform(), {300, 120});
    root->transform()->SetLocalPosition({0, kCardHeight, 0});
    // Canvas units become metres through this scale: 300 x 120 units make a card 3 m by 1.2 m.
    root->transform()->SetLocalScale({kCardScale, kCardScale, kCardScale});
    auto* card = root->AddComponent<UIFakePlayer>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    card->canvas = canvas;
    auto* facing = root->AddComponent<engine::RotationConstraint>();
    // The constraint starts switched off and gets no source to turn towards here; the card keeps a
    // reference to it for later use.
    facing->constraintActive = false;
    card->rotationConstraint = facing;
    card->avatar = Picture("avatar", root->transform(), {60, 40});
    card->displayName = Label(names::kNameCardName, root->transform());
    engine::GameObject* order = Rect("contentOrder", root->transform(), {80, 60});
    card->contentOrder = order;
    card->rankLabelOrder = Label(names::kNameCardRank, order->transform());
    engine::GameObject* multi = Rect("contentMulti", root->transform(), {80, 60});
    // The card has two rank layouts, and this one starts hidden while contentOrder stays active.
    multi->SetActive(false);
    card->contentMulti = multi;
    engine::GameObject* group = Rect("rankGroup", multi->transform(), {80, 60});
    card->rankGroup = group;
    card->rankLabel = Label(names::kNameCardMultiRank, group->transform());

    engine::GameObject* place = Rect(names::kCarOrder, car.transform(), {120, 120});
    // The place sign is a child of the car, not of the card, so hiding the card leaves it visible.
    // It floats 1 m above the card's position, at 3.4 m, and is 1.2 m square.
    place->transform()->SetLocalPosition({0, kCardHeight + 1, 0});
    place->transform()->SetLocalScale({kCardScale, kCardScale, kCardScale});
    place->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    auto* carOrder = place->AddComponent<UICarOrder>();
    // Looked up once, at build time, so a controller has to be on the car before this builder is
    // called for the sign to refer to it.
    carOrder->controller = car.GetComponent<PlayerControllerBase>();
    carOrder->textValue = Label(names::kCarOrderText, place->transform());

    // The card hides itself when the car wakes; the intro shows every car's card.
    auto* show = car.AddComponent<GameplayMessageListener>();
    show->registerAwake = true;
    GameplayMessageListener::Action action;
    action.message = GameplayController::intro;
    // Bound to the card's root but held by a listener on the car, since the card is inactive when
    // the intro message arrives and has to be switched on from outside.
    action.action.AddBinding(root, "GameObject", "SetActive", true);
    show->actions.push_back(std::move(action));
    // A car without a controller still gets its card; only the link back from the controller is
    // left out.
    if (PlayerControllerBase* controller = car.GetComponent<PlayerControllerBase>()) controller->fakePlayer = card;
    return card;
}

// Creates exactly the given number of rows; with 0 the ranking comes back with an empty rankList.
UIFakePlayerOrder* BuildFakePlayerOrder(engine::Transform* parent, int rows) {
    engine::GameObject* root = Rect(names::kFakePlayerOrder, parent, {kRankingRowSize.x, kRankingRowSize.y * rows});
    auto* ranking = root->AddComponent<UIFakePlayerOrder>();
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* row = Rect("rank" + std::to_string(i), root->transform(), kRankingRowSize);
        PinTop(*row);
        // PinTop has put the origin on the parent's top edge, so row i lies 90 * i units below it:
        // row 0 at 0, row 2 at -180. Five rows fill the root's 450 units exactly.
        row->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {0, -kRankingRowSize.y * static_cast<float>(i)});
        row->AddComponent<engine::CanvasGroup>();
        auto* content = row->AddComponent<UIFakePlayerContent>();
        content->background = row->AddComponent<engine::Image>();
        content->avatar = Picture("avatar", row->transform(), {60, 40});
        content->displayName = Label("displayName", row->transform());
        engine::GameObject* group = Rect("rankGroup", row->transform(), {80, 80});
        content->rankGroup = group;
        content->rank = Label("rank", group->transform());
        // The offset is one full row width to the left, -600 units.
        content->startPosOffset = {-kRankingRowSize.x, 0, 0};
        // Rows start hidden, so the ranking shows nothing until they are switched on.
        row->SetActive(false);
        // Appended in creation order, so index i in rankList is the object "rank" + i and the i-th
        // row from the top, counted from 0.
        ranking->rankList.emplace_back(content);
    }
    return ranking;
}

} // namespace game::prefabs
