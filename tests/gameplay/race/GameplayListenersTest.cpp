// Scene listeners of the gameplay messages, the mode and the player's
// statistic bus, and the HUD texts fed by the bus.
#include "gameplay/race/GameplayListeners.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "gameplay/player/Player.h"
#include "gameplay/race/GameplayController.h"
#include "gameplay/race/GameplayInputController.h"
#include "gameplay/race/PlayerStatisticListeners.h"
#include "gameplay/race/StatisticBringers.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

// Feeds scene listeners and HUD texts through the three static channels they hang on: gameplay
// messages, mode changes and the player's statistic bus. A test usually makes its component on an
// inactive object, fills in the fields, activates the object and then raises events, reading the
// result from a text or a recorded list. The channels live in statics of Player and
// GameplayController, which are reset before and after each test so that no registration is left
// for the next one.
class ListenersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Player::ResetStatics();
        GameplayController::ResetStatics();
    }
    void TearDown() override {
        // The engine goes down before the statics are reset, so whatever the components still do
        // to them on the way out is cleared as well.
        EngineTest::TearDown();
        Player::ResetStatics();
        GameplayController::ResetStatics();
    }
    // With active false the object is switched off before the component is added. The component is
    // then not enabled until the test calls SetActive(true), which leaves time to fill in the
    // fields it reads at that moment.
    template <typename T>
    T* Make(const char* name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object->AddComponent<T>();
    }
    engine::Text* MakeText() { return engine::GameObject::Create("Text")->AddComponent<engine::Text>(); }
    static void Post(const std::string& message) { GameplayController::GameplayMessage.Invoke(message); }
};

TEST_F(ListenersTest, MessagesFireTheirActionsInListOrderWhileListening) {
    std::vector<std::string> fired;
    auto* listener = Make<GameplayMessageListener>("Listener", false);
    for (const char* label : {"flag-a", "intro", "flag-b"}) {
        GameplayMessageListener::Action action;
        // rfind with position 0 can match only at the start, so this is a prefix test: flag-a and
        // flag-b wait for "Flag", intro for "Intro".
        action.message = std::string(label).rfind("flag", 0) == 0 ? "Flag" : "Intro";
        // label is captured by value. It points to a string literal, so it stays valid after the
        // loop, while fired is a reference and must outlive the listener's calls.
        action.action.AddListener([&fired, label] { fired.push_back(label); });
        listener->actions.push_back(std::move(action));
    }
    listener->gameObject()->SetActive(true);
    Post("Flag");
    // An empty message matches neither label and must add nothing to the list.
    Post("");
    EXPECT_EQ(fired, (std::vector<std::string>{"flag-a", "flag-b"}));
    listener->gameObject()->SetActive(false);
    Post("Intro");
    EXPECT_EQ(fired.size(), 2u) << "a disabled listener without registerAwake hears nothing";
}

TEST_F(ListenersTest, StatisticListenersKeptAliveDoNotRegisterTwice) {
    auto* listener = Make<PlayerStatisticListener>("Stats", false);
    listener->keepAlive = true;
    std::vector<float> values;
    PlayerStatisticListener::Listener entry;
    // The entry is keyed with StatisticId and the event below is raised with StatisticsId; the
    // test needs both to mean the same statistic.
    entry.id = StatisticId::LAP;
    entry.Actions.AddListener(
        [&values](const engine::ActionArgument& a) { values.push_back(engine::ActionArgFloat(a)); });
    listener->listeners.push_back(std::move(entry));
    listener->gameObject()->SetActive(true);
    // keepAlive holds the registration through this disable. If the next enable registered again,
    // the one event would be heard twice and values would be {2, 2}.
    listener->gameObject()->SetActive(false);
    listener->gameObject()->SetActive(true);
    Player::RaiseEvent(StatisticsId::LAP, 2);
    EXPECT_EQ(values, std::vector<float>({2})) << "one registration across the re-enable";
    EXPECT_EQ(Player::OnValueUpdateAction()[StatisticsId::LAP].size(), 1u);

    engine::DestroyImmediate(listener->gameObject());
    EXPECT_TRUE(Player::OnValueUpdateAction()[StatisticsId::LAP].empty()) << "destroyed, it leaves the bus";
}

TEST_F(ListenersTest, OrderTextsCountPlacesFromOne) {
    // Orders count from 0, so the text is for order + 1: order 2 reads "3rd". The -1 row stands
    // for no place and gives an empty text.
    const std::pair<int, const char*> cases[] = {{-1, ""},     {0, "1st"},   {1, "2nd"},   {2, "3rd"},  {3, "4th"},
                                                 {10, "11th"}, {11, "12th"}, {12, "13th"}, {21, "22th"}};
    for (const auto& [order, text] : cases) EXPECT_EQ(PlayerOrderBringer::PlaceText(order), text) << order;

    auto* bringer = Make<PlayerOrderBringer>("Order", false);
    engine::Text* text = MakeText();
    // Set before the object is activated, because the bringer writes its first text as soon as it
    // is enabled.
    bringer->textValue = text;
    bringer->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "1st") << "shows order 0 when enabled";
    Player::RaiseEvent(StatisticsId::ORDER, 2);
    EXPECT_EQ(text->text(), "3rd");
}

TEST_F(ListenersTest, ValueAndTimeBringersFormatTheirStatistic) {
    // valueId is left at its default here, and the SPEED event below has to match that default.
    // The clock names its statistic itself.
    auto* speed = Make<PlayerStatisticsBringer>("Speed", false);
    speed->textValue = MakeText();
    speed->format = "#0";
    auto* clock = Make<PlayerStatisticsBringer>("Clock", false);
    clock->textValue = MakeText();
    clock->valueId = StatisticId::RACETIME;
    clock->isTimeValue = true;
    // The three fields are minutes, seconds and milliseconds: 83.0456 s is 1 min 23 s and 45.6 ms,
    // which rounds to 046.
    clock->format = "{0:D2}:{1:D2}.{2:D3}";
    speed->gameObject()->SetActive(true);
    clock->gameObject()->SetActive(true);
    EXPECT_EQ(clock->textValue->text(), "00:00.000");
    Player::RaiseEvent(StatisticsId::SPEED, 87.5f);
    Player::RaiseEvent(StatisticsId::RACETIME, 83.0456f);
    EXPECT_EQ(speed->textValue->text(), "88");
    EXPECT_EQ(clock->textValue->text(), "01:23.046");
}

TEST_F(ListenersTest, TheDistanceBringerReadsOnlyAThresholdThatExists) {
    auto* controller = Make<GameplayController>("Controller", false);
    // The controller stays inactive, so the test makes it the instance by hand; the bringer finds
    // the mode through it.
    GameplayController::instance = controller;
    controller->mode = std::make_shared<ModeData>();
    auto* bringer = Make<PlayerDistanceBringer>("Distance", false);
    bringer->textValue = MakeText();
    bringer->gameObject()->SetActive(true);
    EXPECT_EQ(bringer->textValue->text(), "0/0") << "no main target";
    // Switched off and on around each change of the targets, because the text is rewritten on
    // enabling and no statistic event is raised in between.
    bringer->gameObject()->SetActive(false);

    // Two targets are needed, since the bringer takes its threshold from the one at index 1. Both
    // lists of values are still empty, which must not be read.
    for (int i = 0; i < 2; ++i) controller->mode->targets.push_back(std::make_shared<LevelTarget>());
    bringer->gameObject()->SetActive(true);
    EXPECT_EQ(bringer->textValue->text(), "0/0") << "a main target without thresholds";
    bringer->gameObject()->SetActive(false);

    // The first threshold, 500, is the one shown after the slash; the distance 123.6 is rounded to
    // 124.
    controller->mode->targets[1]->values = {500, 350, 200};
    bringer->gameObject()->SetActive(true);
    Player::RaiseEvent(StatisticsId::PATHDISTANCE, 123.6f);
    EXPECT_EQ(bringer->textValue->text(), "124/500");
}

TEST_F(ListenersTest, OnAOneLapLevelTheLastLapHasBegunAtEveryLap) {
    auto* controller = Make<GameplayController>("Controller", false);
    GameplayController::instance = controller;
    controller->mode = std::make_shared<ModeData>();
    // Laps count from 0, so the last lap starts at lap - 1. With one lap that is 0: the event -1
    // gives false, and 0, 1 and 2 give true.
    controller->mode->lap = 1;
    auto* byLap = Make<ObjectEnableByLap>("ByLap", false);
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    byLap->flipTransform = marker->transform();
    std::vector<bool> enabled;
    byLap->IsEnable.AddListener(
        [&enabled](const engine::ActionArgument& a) { enabled.push_back(engine::ActionArgBool(a)); });
    byLap->gameObject()->SetActive(true);
    for (float lap : {-1.0f, 0.0f, 1.0f, 2.0f}) Player::RaiseEvent(StatisticsId::LAP, lap);
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true}));
    EXPECT_NEAR(marker->transform()->eulerAngles().y, 180.0f, 1e-3f) << "turned round once";

    ModeData threeLaps;
    threeLaps.lap = 3;
    // The controller's own mode keeps its single lap. The new limit reaches the listener through
    // the event alone, and with three laps the last one starts at 2, so lap 1 gives false.
    GameplayController::OnModeDataChanged.Invoke(threeLaps);
    Player::RaiseEvent(StatisticsId::LAP, 1);
    EXPECT_FALSE(enabled.back()) << "the mode event moves the last lap";
}

TEST_F(ListenersTest, ModeListenersSwitchTheObjectsOfTheLevelsMode) {
    auto* listener = Make<GameplayModeChangeSetActiveListener>("ModeListener");
    engine::GameObject* raceOnly = engine::GameObject::Create("RaceOnly");
    engine::GameObject* hiddenInRace = engine::GameObject::Create("HiddenInRace");
    GameplayModeChangeSetActiveListener::Action action;
    action.mode = GameMode::Pvp;
    action.activeList = {raceOnly};
    action.deactiveList = {hiddenInRace};
    // Added while the listener is already active, so the actions have to be read when the event
    // arrives, not when the listener is enabled.
    listener->actions.push_back(action);
    // Off at the start, so that the Time event, which matches no action, can be seen to leave it
    // alone before the Pvp event turns it on.
    raceOnly->SetActive(false);
    ModeData time;
    time.mode = GameMode::Time;
    GameplayController::OnModeDataChanged.Invoke(time);
    EXPECT_FALSE(raceOnly->activeSelf());
    ModeData race;
    race.mode = GameMode::Pvp;
    GameplayController::OnModeDataChanged.Invoke(race);
    EXPECT_TRUE(raceOnly->activeSelf());
    EXPECT_FALSE(hiddenInRace->activeSelf());
}

// A control scheme cut down to what the test looks at. It keeps the direction event it is handed,
// to compare it with the input's own, ignores the other two events, and reports whatever
// acceleration flag the test has set.
class Scheme final : public engine::Component, public ICarUIController {
    ENGINE_COMPONENT(Scheme)
public:
    bool accelerates = false;
    DirectionEvent* direction = nullptr;
    void SetEvents(DirectionEvent* d, BoolEvent*, BoosterEvent*) override { direction = d; }
    bool isAcceleration() const override { return accelerates; }
};

TEST_F(ListenersTest, OneControlSchemeAtATimeAndUnknownStylesAreRefused) {
    auto* input = Make<GameplayInputController>("Input");
    std::vector<Scheme*> schemes;
    for (int i = 0; i < 2; ++i) {
        schemes.push_back(Make<Scheme>("Scheme"));
        // The position in this list decides the style: Type2 picks index 1. With two entries,
        // Type3 has no scheme behind it.
        input->carUIControllers.emplace_back(schemes.back());
    }
    schemes[1]->accelerates = true;
    std::vector<bool> acceleration;
    auto subscription = input->OnAccelerationEvent.Subscribe([&acceleration](bool a) { acceleration.push_back(a); });
    GameplayInputController::SwitchStyle(GameplayInputController::ControlStyle::Type2);
    EXPECT_FALSE(schemes[0]->gameObject()->activeSelf());
    EXPECT_TRUE(schemes[1]->gameObject()->activeSelf());
    EXPECT_EQ(input->currentController(), schemes[1]);
    // Compares addresses: the scheme must raise the input's own event, or listeners on the input
    // would not hear it.
    EXPECT_EQ(schemes[1]->direction, &input->OnDirectionUpdate);
    EXPECT_EQ(acceleration, std::vector<bool>({true}));

    input->ChangeControlStype(GameplayInputController::ControlStyle::Type3);
    // A value below the first style, which must be refused before it is used as an index into the
    // list.
    input->ChangeControlStype(static_cast<GameplayInputController::ControlStyle>(-1));
    EXPECT_EQ(input->currentController(), schemes[1]) << "a style without a scheme changes nothing";
    EXPECT_EQ(acceleration.size(), 1u);
}

} // namespace
