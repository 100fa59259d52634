/*
 * Builds the race HUD from code and wires its parts to each other. The dashboard is made before
 * the countdown because the countdown's last event calls it, and the nitro and shield bars are
 * made before the driving controls, which receive them. Button clicks and countdown events are
 * stored as bindings that name a component and an operation as text, so those names must match the
 * registered operations. BuildHudCanvas is the entry point, reached through the prefab path that
 * RegisterHudPrefabs sets up.
 */
#include "scenes/prefabs/HudPrefabs.h"

#include "engine/camera/Animator.h"
#include "engine/core/FrameLoop.h"
#include "engine/device/Screen.h"
#include "engine/scene/Prefabs.h"
#include "engine/widgets/ButtonActions.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "framework/delay/DelayComponents.h"
#include "scenes/prefabs/DrivingControls.h"
#include "scenes/prefabs/PressableNames.h"
#include "scenes/prefabs/UiParts.h"
#include "ui/race/BoostBars.h"
#include "ui/race/GameStatsFeed.h"
#include "ui/race/RaceCounters.h"
#include "ui/race/RaceInfoWidgets.h"
#include "ui/race/UICountdown.h"
#include "ui/race/UIDashboard.h"
#include "ui/race/UIInGame.h"
#include "ui/race/UIPerfectToast.h"

#include <vector>

namespace game {

namespace {

using namespace ui_parts;

/// Seconds each of 3, 2 and 1 shows, and the GO sign before it hides.
constexpr float kCountdownStep = 1;

// Component and operation are plain strings, so the compiler does not catch a misspelt name.
// "GameObject" as the component addresses the target object itself.
void Bind(engine::ActionList& list, engine::GameObject* target, const char* component, const char* operation,
          engine::ActionArgument argument = {}) {
    list.AddBinding(target, component, operation, std::move(argument));
}

void BuildInfo(engine::Transform* canvas, UIInGame& hud) {
    hud.levelName = Label(names::kHudLevelName, canvas);
    hud.levelDescription = Label(names::kHudLevelDescription, canvas);
    engine::GameObject* process = Rect(names::kHudProcess, canvas, {600, 30});
    process->AddComponent<engine::Slider>();
    hud.levelProcess = process->AddComponent<UILevelProcess>();

    // The rank component sits on the label's own object and also gets the label as its field;
    // "9th" is merely the starting text.
    engine::Text* rank = Label(names::kHudRank, canvas, "9th");
    hud.rankInfo = rank->gameObject()->AddComponent<UIRankInfo>();
    hud.rankInfo->rankValue = rank;

    engine::Image* fill = Picture(names::kHudSpeedFill, canvas, {200, 200});
    // The fill amount only has a visible effect on an image of the filled type, so the type is set
    // along with it. The gauge starts empty.
    fill->type = engine::ImageType::Filled;
    fill->SetFillAmount(0);
    engine::Text* speed = Label(names::kHudSpeed, fill->transform(), "0");
    hud.speedInfo = fill->gameObject()->AddComponent<UISpeedInfo>();
    hud.speedInfo->speedImage = fill;
    hud.speedInfo->speedValue = speed;

    engine::Toggle* hide = Toggle(names::kHudHideToggle, canvas);
    // Sets the starting state without telling listeners, so building the HUD does not count as a
    // press of the toggle.
    hide->SetIsOnWithoutNotify(false);
    hud.hideUiToggle = hide;
}

/// The countdown: its panel (the animator) holds one sign a step.
void BuildCountdown(engine::Transform* canvas, engine::GameObject& dashboard) {
    engine::GameObject* root = Rect("Countdown", canvas);
    auto* countdown = root->AddComponent<UICountdown>();
    countdown->gamePlayOnGo = false;
    engine::GameObject* panel = Rect("CountdownPanel", root->transform());
    auto* animator = panel->AddComponent<engine::Animator>();
    // The countdown's animator has two states by name and rests in "Idle"; "Go" is only made
    // available here.
    animator->AddState("Idle");
    animator->AddState("Go");
    animator->Play("Idle");
    countdown->animationCountDown = animator;
    // Hides the whole panel, and with it all four signs, one step after it is triggered. The
    // trigger is the DoAction binding in the last countdown event below. The "Countdown" root
    // above the panel stays active.
    auto* hideGo = panel->AddComponent<DelayEvent>();
    hideGo->delay = kCountdownStep;
    hideGo->action.AddBinding(panel, "GameObject", "SetActive", false);

    const char* signNames[] = {names::kHudCountdown3, names::kHudCountdown2, names::kHudCountdown1, names::kHudGo};
    const char* signTexts[] = {"3", "2", "1", "GO"};
    std::vector<engine::GameObject*> signs;
    // Names and texts are paired by index, and UIGo receives all four signs, not just GO.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* sign = Label(signNames[i], panel->transform(), signTexts[i])->gameObject();
        countdown->UIGo.emplace_back(sign);
        signs.push_back(sign);
    }
    // Each event sets the state of all four signs, so it does not depend on which sign was showing
    // before. At step 1, for example, "2" is switched on and "3", "1" and "GO" are switched off.
    for (std::size_t step = 0; step < signs.size(); ++step) {
        UICountdown::CountdownEvent event;
        for (std::size_t i = 0; i < signs.size(); ++i)
            Bind(event.doEvent, signs[i], "GameObject", "SetActive", i == step);
        const bool go = step + 1 == signs.size();
        // Only the last event, step 3, hands over the start controls and starts the timer that
        // hides the panel. Both bindings come after the ones that show the GO sign.
        if (go) {
            Bind(event.doEvent, &dashboard, "UIDashboard", "ControlSettingStart");
            Bind(event.doEvent, panel, "DelayEvent", "DoAction");
        }
        // The delays are 1, 1, 1 and 0, so GO comes three seconds after the "3" appears.
        event.delay = go ? 0 : kCountdownStep;
        countdown->events.push_back(std::move(event));
    }
}

// A click runs the named UIDashboard operation on the dashboard object, so that object must carry
// the UIDashboard component.
engine::Button* DashboardButton(const char* name, engine::Transform* parent, const char* text,
                                engine::GameObject& dashboard, const char* operation) {
    engine::Button* button = ButtonWithLabel(name, parent, text);
    auto* actions = button->gameObject()->AddComponent<engine::ButtonActions>();
    Bind(actions->onClick, &dashboard, "UIDashboard", operation);
    return button;
}

engine::GameObject* BuildDashboard(engine::Transform* canvas) {
    engine::GameObject* object = Rect(names::kHudDashboard, canvas, {400, 200});
    auto* dashboard = object->AddComponent<UIDashboard>();
    dashboard->speedValue = Label(names::kHudDashboardSpeed, object->transform(), "0");
    dashboard->speedLabel = Label(names::kHudDashboardUnit, object->transform(), "0");
    // The repair button is wired by the dashboard itself.
    dashboard->buttonRepairCar = ButtonWithLabel(names::kHudRepairButton, object->transform(), "REPAIR");
    DashboardButton(names::kHudSkipIntroButton, object->transform(), "SKIP", *object, "SkipIntro");
    DashboardButton(names::kHudGarageButton, object->transform(), "GARAGE", *object, "GoToGara");

    // The teleport button has an empty caption because a separate label under it shows the count.
    // The counter component sits on the button's object and holds both.
    engine::Button* teleport = DashboardButton(names::kHudTeleportButton, object->transform(), "", *object, "Teleport");
    auto* counter = teleport->gameObject()->AddComponent<UITeleportCount>();
    counter->button = teleport;
    counter->textValue = Label(names::kHudTeleportCount, teleport->transform(), "x0");
    return object;
}

BoostBarsToWire BuildCounters(engine::Transform* canvas) {
    engine::Text* laps = Label(names::kHudLapCount, canvas, "1/3");
    laps->gameObject()->AddComponent<UILapCount>()->textValue = laps;

    engine::Text* toast = Label(names::kHudToast, canvas);
    toast->gameObject()->AddComponent<UIPerfectToast>();

    // The braces fill the result by position, nitro bar first and shield bar second, so the order
    // must match the members of BoostBarsToWire.
    return {Picture(names::kHudNitroBar, canvas, {120, 20})->gameObject()->AddComponent<UINOSBar>(),
            Picture(names::kHudShieldBar, canvas, {120, 20})->gameObject()->AddComponent<UIShieldBar>()};
}

} // namespace

// The template name is ignored: the root is named kHudCanvas whatever path was asked for. Its size
// is the screen size at the moment of building.
engine::GameObject* BuildHudCanvas(const std::string& /*templateName*/) {
    engine::ActivationScope scope;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height())};
    engine::GameObject* canvas = Rect(names::kHudCanvas, nullptr, screen);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<GameStatsFeed>();
    auto* hud = canvas->AddComponent<UIInGame>();
    BuildInfo(canvas->transform(), *hud);
    engine::GameObject* dashboard = BuildDashboard(canvas->transform());
    BuildCountdown(canvas->transform(), *dashboard);
    // BuildCounters runs as an argument, so the lap counter, toast and bars exist before the
    // driving controls are built and come earlier among the canvas's children.
    BuildDrivingControls(canvas->transform(), false, BuildCounters(canvas->transform()));
    // The hide list holds only the dashboard, so the other HUD parts are not in it.
    hud->hideGOs = {engine::Ref<engine::GameObject>(dashboard)};
    return canvas;
}

// Call this before the HUD is requested by its path, since the path leads to BuildHudCanvas only
// from here on.
void RegisterHudPrefabs() {
    engine::Prefabs::Register(kHudCanvasPrefab, BuildHudCanvas);
    RegisterBoostBarOperations();
    RegisterDashboardOperations();
}

} // namespace game
