/*
 * Each look finds the first listed panel that is fully shown, and a change of panel starts a fresh
 * visit with its own coin flip from the shared generator. Press then tries the free buttons, the
 * video and the decline in that order. It makes at most one aim per look, because the single
 * finger restarts its reaction time whenever its target changes.
 */
#include "app/EndScreensPilot.h"

#include "scenes/prefabs/PressableNames.h"

namespace racer {

using namespace game::names;

const std::vector<EndScreensPilot::Screen>& EndScreensPilot::Screens() {
    static const std::vector<Screen> screens = {
        {kRevivePanel, {}, {kReviveFree, kReviveByAds}, {kReviveNoThanks}},
        {kRewardPanel, {}, {kRewardClaimByAd, kRewardAddByAd}, {kRewardSelect, kRewardNoThanks}},
        {kResultPanel, {kResultScaleFTUE}, {kResultScaleByAds}, {kResultNoScale}},
    };
    return screens;
}

void EndScreensPilot::Look(float elapsed) {
    const Screen* shown = ShownScreen();
    // Screens are compared by address, which works because the table is a static built once. A
    // closed panel gives null, so its next showing gets a new draw.
    if (shown != visit_.screen) {
        finger_.LookAway();
        visit_ = {};
        visit_.screen = shown;
        if (shown) visit_.wantsVideo = std::bernoulli_distribution(0.5)(random_);
    }
    if (shown) Press(*shown, elapsed);
}

const EndScreensPilot::Screen* EndScreensPilot::ShownScreen() const {
    for (const Screen& screen : Screens()) {
        if (Finger::PanelShown(screen.panel)) return &screen;
    }
    return nullptr;
}

void EndScreensPilot::Press(const Screen& screen, float elapsed) {
    if (const char* name = FirstPressable(screen.free)) {
        finger_.PressWhenReady(name, elapsed);
        return;
    }
    if (visit_.wantsVideo && !visit_.videoTried) {
        if (const char* name = FirstPressable(screen.video)) {
            // Only a press that went through uses up the video try; while the reaction time runs,
            // the choice stands.
            if (finger_.PressWhenReady(name, elapsed)) {
                visit_.videoTried = true;
                ++videosAsked_;
            }
            return;
        }
    }
    if (const char* name = FirstPressable(screen.decline)) finger_.PressWhenReady(name, elapsed);
}

const char* EndScreensPilot::FirstPressable(const std::vector<const char*>& names) {
    for (const char* name : names) {
        if (Finger::Pressable(name)) return name;
    }
    return nullptr;
}

} // namespace racer
