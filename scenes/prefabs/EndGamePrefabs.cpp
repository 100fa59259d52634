/*
 * Builds the end-of-race panel and its three screens, revive, reward and result, and wires their
 * widgets into the UI components that run them. BuildEndGamePanel creates the animated parent, and
 * each screen builder adds a child through Screen, fills its component's fields and returns it for
 * the panel to keep. The result screen sizes its table from the game config. BuildEndGameCanvas
 * wraps the panel in a canvas of its own, and RegisterEndGameCanvas offers that canvas as a
 * prefab.
 */
#include "scenes/prefabs/EndGamePrefabs.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Prefabs.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/RaceOrderPrefabs.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/results/UIEndGame.h"

namespace game::prefabs {

using namespace ui_parts;

namespace {

/// A screen of the panel: it fades, opens only when the panel's flow asks, and
/// stays out of the registries so no other screen can refuse its show.
Base::UIAnim* Screen(const std::string& name, engine::Transform* parent) {
    Base::UIAnim* anim = AnimatedPanel(name, parent, Base::NavigationType::None);
    anim->gameObject()->AddComponent<engine::CanvasGroup>();
    anim->playWithParent = false;
    return anim;
}

// Relies on the label being the button's first child. A child placed ahead of it would make this
// read the wrong object, and a button without children is not handled.
engine::Text* ButtonLabel(engine::Button* button) {
    return button->transform()->GetChild(0)->GetComponent<engine::Text>();
}

// The three revive buttons carry the same caption, so only their object names and the fields they
// are stored in tell them apart.
UIRevice* BuildRevive(engine::Transform* parent) {
    Base::UIAnim* anim = Screen(names::kRevivePanel, parent);
    engine::Transform* panel = anim->transform();
    auto* revive = anim->gameObject()->AddComponent<UIRevice>();
    revive->anim = anim;
    revive->reviceCountDownNumber = Label(names::kReviveNumber, panel, "5");
    revive->reviceCountDownCircle = Picture(names::kReviveCircle, panel, {300, 300});
    // Filled lets the circle be drawn in part, which a countdown needs.
    revive->reviceCountDownCircle->type = engine::ImageType::Filled;
    revive->buttonReviceNoThanks = ButtonWithLabel(names::kReviveNoThanks, panel, "No, thanks");
    revive->buttonReiceFree = ButtonWithLabel(names::kReviveFree, panel, "Revive");
    revive->buttonReiceByAds = ButtonWithLabel(names::kReviveByAds, panel, "Revive");
    revive->buttonReiceByHardCurrency = ButtonWithLabel(names::kReviveByHardCurrency, panel, "Revive");
    return revive;
}

UIReward* BuildReward(engine::Transform* parent) {
    Base::UIAnim* anim = Screen(names::kRewardPanel, parent);
    engine::Transform* panel = anim->transform();
    auto* reward = anim->gameObject()->AddComponent<UIReward>();
    reward->anim = anim;
    reward->defaultThumbnail = engine::Sprite::Create("reward_default", {400, 400});
    reward->defaultThumbnailBackground = engine::Sprite::Create("reward_default_bg", {400, 400});
    reward->rewardThumbnail = Picture("rewardThumbnail", panel, {600, 600});
    // The progress pictures and the percent label are children of this object, so hiding
    // processReward hides them together while the thumbnail and the buttons stay.
    engine::GameObject* process = Rect("processReward", panel, {400, 400});
    reward->processReward = process;
    reward->processTransform = process->transform();
    reward->processImageBackround = Picture("processImageBackround", process->transform(), {400, 400});
    reward->processImageFill = Picture("processImageFill", process->transform(), {400, 400});
    reward->processImageFill->type = engine::ImageType::Filled;
    reward->processPercent = Label(names::kRewardPercent, process->transform(), "!?");
    reward->claimByAdButton = ButtonWithLabel(names::kRewardClaimByAd, panel, "Claim");
    reward->addProcessByAdButton = ButtonWithLabel(names::kRewardAddByAd, panel, "00");
    // Kept as a separate field so the caption can be rewritten without searching the button; the
    // button has to exist before its label is read.
    reward->addProcessByAdButtonContent = ButtonLabel(reward->addProcessByAdButton.get());
    reward->noThankButton = ButtonWithLabel(names::kRewardNoThanks, panel, "No, thanks");
    reward->selectButton = ButtonWithLabel(names::kRewardSelect, panel, "Select");
    return reward;
}

UIResult* BuildResult(engine::Transform* parent) {
    Base::UIAnim* anim = Screen(names::kResultPanel, parent);
    engine::Transform* panel = anim->transform();
    auto* result = anim->gameObject()->AddComponent<UIResult>();
    result->anim = anim;
    result->levelName = Label("levelName", panel);
    // These lists take game objects, not labels, so a whole title can be switched on or off
    // according to the outcome.
    result->winObjs.emplace_back(Label("WinTitle", panel, "COMPLETE")->gameObject());
    result->loseObjs.emplace_back(Label("LoseTitle", panel, "FAILED")->gameObject());
    const auto& config = DataManager::GameConfig;
    // The config may not be loaded, and then a default-constructed GameConfig supplies the count,
    // so the screen can still be built.
    const int cars = config ? config->carCount() : GameConfig{}.carCount();
    // One row more than carCount, and the same number for the table and the fake order below: a
    // count of 5 gives 6 to each. Change both together.
    result->uiStatistics = BuildStatisticsTable(panel, cars + 1);
    result->fakePlayerOrder = BuildFakePlayerOrder(panel, cars + 1);
    result->playerRankImage = Picture("playerRankImage", panel, {200, 200});
    // Pushed in rank order, so rank r sits at index r - 1: rank_1 at 0 and rank_4 at 3. There is
    // no sprite for a rank beyond 4.
    for (int rank = 1; rank <= 4; ++rank) {
        result->rankSprites.push_back(engine::Sprite::Create("rank_" + std::to_string(rank), {200, 200}));
    }
    result->levelReward = Label(names::kResultLevelReward, panel);
    result->bounusReward = Label(names::kResultBonus, panel);
    result->totalReward = Label(names::kResultTotal, panel);
    result->scaleReward = Label("scaleReward", panel);
    result->buttonScaleRewardByAds = ButtonWithLabel(names::kResultScaleByAds, panel);
    result->totalRewardScaledByAds = ButtonLabel(result->buttonScaleRewardByAds.get());
    result->buttonScaleRewardFTUE = ButtonWithLabel(names::kResultScaleFTUE, panel);
    result->totalRewardScaledFTUE = ButtonLabel(result->buttonScaleRewardFTUE.get());
    result->buttonNoScale = ButtonWithLabel(names::kResultNoScale, panel, "No, thanks");
    // The reward buttons show once the table is filled.
    for (engine::Button* button :
         {result->buttonScaleRewardByAds.get(), result->buttonScaleRewardFTUE.get(), result->buttonNoScale.get()}) {
        // The loop must follow the creation of these three buttons, since it reads them back from
        // the result's fields. Restart and Next are made after it and are not hidden here.
        button->gameObject()->SetActive(false);
    }
    result->buttonRestart = ButtonWithLabel(names::kResultRestart, panel, "Restart");
    result->buttonNext = ButtonWithLabel(names::kResultNext, panel, "Next");
    return result;
}

} // namespace

// Makes rows in top-to-bottom order, and statisticUIList keeps that order, so index 0 is the top
// row. With rows at zero or below, the table is built empty.
UIStatistics* BuildStatisticsTable(engine::Transform* parent, int rows) {
    engine::ActivationScope scope;
    engine::GameObject* table = Rect(names::kResultStatistics, parent, {900, 600});
    auto* statistics = table->AddComponent<UIStatistics>();
    for (int i = 0; i < rows; ++i) {
        engine::GameObject* row = Rect("Row" + std::to_string(i), table->transform(), {900, 100});
        // Each row is 100 high and is placed 100 below the one before, so they touch without
        // overlapping: row 0 at y 0, row 1 at -100, row 2 at -200.
        row->transform()->SetLocalPosition({0, -100.0f * static_cast<float>(i), 0});
        // Each row has its own group, so it can fade independently of the others.
        row->AddComponent<engine::CanvasGroup>();
        auto* content = row->AddComponent<UIStatisticsContent>();
        content->startPosOffset = {-200, 0, 0};
        content->background = Picture("background", row->transform(), {900, 100});
        content->icon = Picture("icon", row->transform(), {80, 80});
        content->title = Label("title", row->transform());
        content->target = Label("target", row->transform());
        statistics->statisticUIList.emplace_back(content);
    }
    return statistics;
}

// The three screens are children of the panel's animated object, so they move and hide with it.
// The scope opened here spans all the building, including the one BuildStatisticsTable opens
// inside it.
UIEndGame* BuildEndGamePanel(engine::Transform* parent) {
    engine::ActivationScope scope;
    Base::UIAnim* anim = AnimatedPanel(names::kEndGamePanel, parent, Base::NavigationType::None);
    anim->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* panel = anim->gameObject()->AddComponent<UIEndGame>();
    panel->anim = anim;
    panel->uiRevice = BuildRevive(anim->transform());
    panel->uiReward = BuildReward(anim->transform());
    panel->uiResult = BuildResult(anim->transform());
    return panel;
}

// Passing no parent makes the canvas a root object, in portrait size. The panel's pointer is
// dropped because the panel stays reachable as a child of the canvas.
engine::GameObject* BuildEndGameCanvas(const std::string& name) {
    engine::GameObject* canvas = Rect(name, nullptr, {1080, 1920});
    canvas->AddComponent<engine::Canvas>();
    BuildEndGamePanel(canvas->transform());
    return canvas;
}

// Hands over the builder function, not a finished canvas, so registering creates no objects by
// itself.
void RegisterEndGameCanvas() { engine::Prefabs::Register(kEndGameCanvasPrefab, BuildEndGameCanvas); }

} // namespace game::prefabs
