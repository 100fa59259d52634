/*
 * Each look handles the first thing that applies: an answerable popup, then the level list, then
 * the main menu's race button. The steps share one finger, and aiming at a second target in the
 * same look would restart its reaction time, so a step that applies ends the look even when it
 * presses nothing. The chosen popup button is remembered between looks, and picks are counted for
 * the progress report.
 */
#include "app/MenuPilot.h"

#include "data/managers/DataManager.h"
#include "data/stages/StageDatas.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiQuery.h"
#include "scenes/prefabs/PressableNames.h"
#include "ui/menus/PopupStageLevel.h"
#include "ui/menus/UISelectStageLevel.h"

#include <algorithm>
#include <array>

namespace racer {

using namespace game::names;

namespace {

/// The popups a person answers before anything else, in the order they are looked for.
constexpr std::array<MenuPilot::Answer, 5> kAnswers = {{
    {kFirstTimeChoice, "buySoft", true},
    // The first card of the offer is the vehicle the player has: keeping it declines.
    {kUnlockOffer, "buySoft", false},
    {kRewardPopup, "claimButton", false},
    {"PopupReview", "closeButton", false},
    // Put off, the review asks for feedback; sending it empty closes it.
    {"PopupFeedback", "submitFeedbackButton", false},
}};

bool Locked(const game::UISelectStageLevel& card) {
    // A card without a lock object counts as open.
    const engine::GameObject* lock = card.lockObject.get();
    return lock && lock->activeInHierarchy();
}

} // namespace

void MenuPilot::Look(float elapsed) {
    if (AnswerPopup(elapsed) || PickLevel(elapsed)) return;
    if (Finger::PanelShown(kMainMenu)) finger_.PressWhenReady(kMenuRaceButton, elapsed);
}

bool MenuPilot::AnswerPopup(float elapsed) {
    for (const Answer& answer : kAnswers) {
        if (!Finger::PanelShown(answer.popup)) continue;
        const std::vector<std::string> paths = Finger::PathsUnder(answer.popup, answer.button);
        // The popup is up but its button is not active yet: the look still ends here, so nothing
        // behind the popup is pressed.
        if (paths.empty()) return true;
        // A choice is kept while its path is still on offer. Drawing anew at each look could keep
        // changing the target, and the reaction time would keep restarting.
        if (pickedPath_.empty() || std::find(paths.begin(), paths.end(), pickedPath_) == paths.end()) {
            pickedPath_ = answer.seededPick
                              ? paths[std::uniform_int_distribution<std::size_t>(0, paths.size() - 1)(random_)]
                              : paths.front();
        }
        // Forgotten after a successful press, so the next answer is chosen afresh.
        if (finger_.PressWhenReady(pickedPath_, elapsed)) pickedPath_.clear();
        return true;
    }
    pickedPath_.clear();
    return false;
}

bool MenuPilot::PickLevel(float elapsed) {
    if (!Finger::PanelShown(kLevelPopup)) return false;
    auto* allModes = engine::UiQuery::Find<engine::Toggle>(kAllModesTab);
    // The list is read only once the all-modes toggle is on, in a later look; without such a
    // toggle the cards are taken as they stand.
    if (allModes && !allModes->isOn()) {
        finger_.PressWhenReady(kAllModesTab, elapsed);
        return true;
    }
    const std::string card = NextLevelCard();
    if (!card.empty() && finger_.PressWhenReady(card, elapsed)) ++picks_;
    return true;
}

std::string MenuPilot::NextLevelCard() {
    game::PopupStageLevel* popup = game::PopupStageLevel::instance();
    if (!popup) return {};
    std::vector<const game::UISelectStageLevel*> open;
    for (const auto& ref : popup->uiList) {
        const game::UISelectStageLevel* card = ref.get();
        if (!card || !card->data || !card->gameObject()->activeInHierarchy() || Locked(*card)) continue;
        // The first open card with rank 0, meaning not passed, wins at once, so the list of open
        // cards matters only when all of them have been passed.
        if (card->data->currentRank() == 0) return card->gameObject()->name();
        open.push_back(card);
    }
    if (open.empty()) return {};
    const auto currentLevel = game::DataManager::StageDatas ? game::DataManager::StageDatas->currentLevel() : nullptr;
    auto current = std::find_if(open.begin(), open.end(), [&](const auto* card) { return card->data == currentLevel; });
    // Wraps round: with open cards A, B and C, current B gives C, while current C, or a current
    // level not among them, gives A.
    const auto next = current == open.end() || current + 1 == open.end() ? open.begin() : current + 1;
    return (*next)->gameObject()->name();
}

} // namespace racer
