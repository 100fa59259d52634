/*
 * Checks the game state machine and the two components that react to it. Tests create a manager,
 * send requests through its static functions and compare the notifications with complete expected
 * lists, so a missing, extra or misplaced one fails. A request changes the state and announces it
 * before it returns, unless an announcement is already running; then it waits until that one ends.
 * Repeating the current state announces nothing, so some tests move to another state first.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/events/ActionList.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/GameStateListener.h"
#include "framework/core/GameStateListeners.h"
#include "framework/core/GameStateManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

using Base::GameState;
using Base::GameStateManager;
using namespace engine;

namespace {

// The defaulted comparison covers the three fields, so a list check also catches a wrong previous
// state or wrong data.
struct Notification {
    GameState current;
    GameState last;
    int data; // -1 when empty
    friend bool operator==(const Notification&, const Notification&) = default;
};

// Accepts empty data or an int; another payload type makes the cast throw.
int DataOf(const std::any& data) { return data.has_value() ? std::any_cast<int>(data) : -1; }

/// Records every state notification while it lives.
class StateJournal {
public:
    // The handler holds this pointer, so a journal must stay where it was built; a copy or move
    // would leave the handler writing to the old object.
    StateJournal() {
        token_ = GameStateManager::OnGameStateChanged.Subscribe([this](GameState c, GameState l, const std::any& d) {
            entries.push_back({c, l, DataOf(d)});
        });
    }
    std::vector<Notification> entries;

private:
    // Declared after the entries and so destroyed first, which ends the subscription before the
    // vector it writes to is gone.
    engine::Subscription token_;
};

class GameStateTest : public testing_support::EngineTest {
protected:
    GameStateManager* MakeManager() { return GameObject::Create("GameStateManager")->AddComponent<GameStateManager>(); }
};

} // namespace

TEST_F(GameStateTest, RepeatedStateIsIgnoredButItsDataReplacesTheOld) {
    MakeManager();
    StateJournal journal;
    GameStateManager::Init(1);
    LogCapture capture;
    GameStateManager::Init(2);
    EXPECT_EQ(capture.Count("StateChanged"), 0);
    EXPECT_EQ(journal.entries, (std::vector<Notification>{{GameState::Init, GameState::None, 1}}));
    EXPECT_EQ(DataOf(GameStateManager::instance()->data), 2);
}

TEST_F(GameStateTest, ForcedMainNotifiesTwiceAndLogsEachChange) {
    MakeManager();
    GameStateManager::Main(false, 1);
    StateJournal journal;
    LogCapture capture;
    // Forcing Main while already in Main passes through None. That step still carries the old data
    // 1, and only the second one brings the new 2.
    GameStateManager::Main(true, 2);
    EXPECT_EQ(journal.entries, (std::vector<Notification>{{GameState::None, GameState::Main, 1},
                                                          {GameState::Main, GameState::None, 2}}));
    EXPECT_EQ(capture.Count("StateChanged: Main --> None"), 1);
    EXPECT_EQ(capture.Count("StateChanged: None --> Main"), 1);
    EXPECT_EQ(GameStateManager::Last(), GameState::None);
}

TEST_F(GameStateTest, RequestsWithoutAManager) {
    StateJournal journal;
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
    EXPECT_EQ(GameStateManager::Last(), GameState::None);
    // Without a manager these three requests are ignored silently, while Play, Main and Revice
    // throw.
    GameStateManager::Ready();
    GameStateManager::Pause();
    GameStateManager::SetCurrentState(GameState::Play);
    EXPECT_TRUE(journal.entries.empty());
    try {
        GameStateManager::Play();
        FAIL() << "a request without a manager must fail";
    } catch (const Base::GameStateManagerMissing& e) {
        // Searching backwards from position 0 can match only at the start, so this checks the
        // beginning of the message and leaves the rest free.
        EXPECT_EQ(std::string(e.what()).rfind("GameStateManager could not find the GameStateManager object.", 0), 0u);
    }
    EXPECT_THROW(GameStateManager::Main(true), Base::GameStateManagerMissing);
    EXPECT_THROW(GameStateManager::Revice(false), Base::GameStateManagerMissing);
}

TEST_F(GameStateTest, EveryRequestReachesItsState) {
    MakeManager();
    // The requests run in a row on one manager. Neighbouring rows need different states, because a
    // repeated state would be ignored and the check would pass without a change.
    const std::vector<std::pair<std::function<void()>, GameState>> cases = {
        {[] { GameStateManager::Load(); }, GameState::Load},
        {[] { GameStateManager::Init(); }, GameState::Init},
        {[] { GameStateManager::Ready(); }, GameState::Ready},
        {[] { GameStateManager::Play(); }, GameState::Play},
        {[] { GameStateManager::Pause(); }, GameState::Pause},
        {[] { GameStateManager::Revice(true); }, GameState::ReviceCheckPoint},
        {[] { GameStateManager::Revice(false); }, GameState::ReviceContinue},
        {[] { GameStateManager::WaitGameOver(); }, GameState::WaitGameOver},
        {[] { GameStateManager::GameOver(); }, GameState::GameOver},
        {[] { GameStateManager::WaitComplete(); }, GameState::WaitComplete},
        {[] { GameStateManager::Complete(); }, GameState::Complete},
        {[] { GameStateManager::Restart(); }, GameState::Restart},
        {[] { GameStateManager::Next(); }, GameState::Next},
        {[] { GameStateManager::Shop(); }, GameState::Shop},
        {[] { GameStateManager::Other(); }, GameState::Other},
        {[] { GameStateManager::Main(); }, GameState::Main},
    };
    for (const auto& [request, expected] : cases) {
        request();
        EXPECT_EQ(GameStateManager::CurrentState(), expected) << Base::GameStateName(expected);
    }
    EXPECT_EQ(Base::GameStateName(GameState::Other), "Other");
    // A value without a name is shown as its number.
    EXPECT_EQ(Base::GameStateName(static_cast<GameState>(17)), "17");
}

namespace {

/// A listener subscribed before the journal that makes further requests when
/// it hears a state, as a game component's state reaction would.
class Requester {
public:
    Requester() {
        token_ = GameStateManager::OnGameStateChanged.Subscribe([this](GameState current, GameState, const std::any&) {
            heard.push_back(current);
            const auto found = reactions.find(current);
            if (found == reactions.end()) return;
            // The reaction is moved out and erased before it runs, so it fires once and the map is
            // no longer in use by then. A reaction may therefore lead to further notifications, or
            // throw, without meeting a stale iterator or running again.
            const auto reaction = std::move(found->second);
            reactions.erase(found);
            reaction();
        });
    }
    std::map<GameState, std::function<void()>> reactions;
    std::vector<GameState> heard;

private:
    engine::Subscription token_;
};

} // namespace

TEST_F(GameStateTest, RequestsMadeDuringAnAnnouncementWaitForItsEndInTheOrderMade) {
    struct Case {
        const char* name;
        std::map<GameState, std::function<void()>> reactions;
        std::vector<Notification> expected;
    };
    // The requester subscribes before the journal and hears each state first. If a nested request
    // were announced at once, the journal would get Ready before the Init that caused it; the
    // expected lists demand the order of cause and effect.
    const std::vector<Case> cases = {
        {"a request heard by a later listener after its cause",
         {{GameState::Init, [] { GameStateManager::Ready(2); }}},
         {{GameState::Init, GameState::Main, 1}, {GameState::Ready, GameState::Init, 2}}},
        {"a chain of two nested requests",
         {{GameState::Init, [] { GameStateManager::Ready(2); }}, {GameState::Ready, [] { GameStateManager::Play(3); }}},
         {{GameState::Init, GameState::Main, 1},
          {GameState::Ready, GameState::Init, 2},
          {GameState::Play, GameState::Ready, 3}}},
        {"two requests of one announcement, first come first announced",
         {{GameState::Init,
           [] {
               // The second request brings no data, so the Play notification still carries the 2
               // that came with Ready.
               GameStateManager::Ready(2);
               GameStateManager::SetCurrentState(GameState::Play);
           }}},
         {{GameState::Init, GameState::Main, 1},
          {GameState::Ready, GameState::Init, 2},
          {GameState::Play, GameState::Ready, 2}}},
        {"a forced Main announced whole",
         {{GameState::Init, [] { GameStateManager::Main(true, 4); }},
          {GameState::None, [] { GameStateManager::Next(5); }}},
         {{GameState::Init, GameState::Main, 1},
          {GameState::None, GameState::Init, 1},
          {GameState::Main, GameState::None, 4},
          {GameState::Next, GameState::Main, 5}}},
    };
    // In the last case the reaction to None asks for Next between the two halves of a forced Main.
    // Next has to wait until Main is announced, so the order is Init, None, Main, Next, with None
    // still carrying the data 1 from Init.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStateManager* manager = MakeManager();
        // Each case starts from Main, which is why each expected list begins with Main as the
        // previous state. The requester and journal come later and do not hear this change.
        GameStateManager::Main();
        Requester requester;
        requester.reactions = c.reactions;
        StateJournal journal;
        GameStateManager::Init(1);
        EXPECT_EQ(journal.entries, c.expected);
        std::vector<GameState> heardByJournal;
        for (const Notification& n : journal.entries) heardByJournal.push_back(n.current);
        EXPECT_EQ(requester.heard, heardByJournal);
        EXPECT_EQ(GameStateManager::CurrentState(), c.expected.back().current);
        DestroyImmediate(manager->gameObject());
    }
}

TEST_F(GameStateTest, AHandlerThatThrowsDropsTheRequestsItsAnnouncementQueued) {
    MakeManager();
    Requester requester;
    // Ready is only queued here because Init is still being announced. The exception then reaches
    // the caller of Init: the state stays Init and the queued Ready is discarded.
    requester.reactions[GameState::Init] = [] {
        GameStateManager::Ready();
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(GameStateManager::Init(), std::runtime_error);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Init);
    // The next request outside an announcement runs at once again.
    GameStateManager::Play();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    EXPECT_EQ(requester.heard, (std::vector<GameState>{GameState::Init, GameState::Play}));
}

TEST_F(GameStateTest, HandlersMayUnsubscribeOrDestroyOtherListenersDuringANotification) {
    MakeManager();
    std::vector<std::string> calls;
    auto* first = GameObject::Create("first")->AddComponent<Base::GameStateListener>();
    auto* second = GameObject::Create("second")->AddComponent<Base::GameStateListener>();
    first->state = second->state = GameState::Play;
    // The first handler runs for both Play requests, but its victim exists only for the first. The
    // weak reference turns null after that and prevents a second destruction.
    Ref<GameObject> secondObject(second->gameObject());
    first->onStateChanged.AddListener([&] {
        calls.push_back("first");
        if (GameObject* doomed = secondObject.get()) DestroyImmediate(doomed);
    });
    second->onStateChanged.AddListener([&] { calls.push_back("second"); });
    // Declared before the handler that resets it and filled only afterwards, because the late
    // handler has to subscribe behind the one that removes it.
    Subscription lateToken;
    Subscription selfToken = GameStateManager::OnGameStateChanged.Subscribe([&](GameState, GameState, const std::any&) {
        calls.push_back("self");
        // The handler ends its own subscription while it runs and still uses its captures on the
        // next line, so the dispatch has to keep it alive until the call returns.
        selfToken.Reset();
        lateToken.Reset();
    });
    lateToken = GameStateManager::OnGameStateChanged.Subscribe(
        [&](GameState, GameState, const std::any&) { calls.push_back("late"); });
    GameStateManager::Play();
    GameStateManager::Pause();
    GameStateManager::Play();
    // The first Play runs "first", which destroys the second listener, then "self", which removes
    // itself and "late" before its turn. Pause matches no remaining listener, and the second Play
    // reaches only "first".
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first"}));
}

TEST_F(GameStateTest, ASecondManagerInALaterSceneDestroysItsOwnObject) {
    SceneManager::Register("Start", 0,
                           [](Scene&) { GameObject::Create("GameStateManager")->AddComponent<GameStateManager>(); });
    SceneManager::Register("Menu", 1,
                           [](Scene&) { GameObject::Create("Duplicate")->AddComponent<GameStateManager>(); });
    SceneManager::LoadScene("Start");
    GameStateManager* first = GameStateManager::instance();
    GameStateManager::Init();
    // The first manager survives the scene change, so the one built by this scene finds the place
    // taken. Its object is gone after the step, and the state Init is kept.
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_EQ(GameStateManager::instance(), first);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Init);
    EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
    EXPECT_NE(GameObject::Find("GameStateManager"), nullptr);
}

TEST_F(GameStateTest, DisabledListenerFollowsListeningOnDisable) {
    MakeManager();
    for (bool listening : {true, false}) {
        int hits = 0;
        auto* listener = GameObject::Create("listener")->AddComponent<Base::GameStateListener>();
        listener->state = GameState::Complete;
        listener->listeningOnDisable = listening;
        listener->onStateChanged.AddListener([&] { ++hits; });
        listener->SetEnabled(false);
        EXPECT_FALSE(listener->isActive);
        GameStateManager::Complete();
        // Leaves Complete again, since the second round's request for it would otherwise repeat
        // the current state and be ignored, giving 0 hits for the wrong reason.
        GameStateManager::Main();
        EXPECT_EQ(hits, listening ? 1 : 0) << "listeningOnDisable " << listening;
        DestroyImmediate(listener->gameObject());
    }
}

TEST_F(GameStateTest, ListenersRunOnlyTheFirstRecordOfAStateAndLogIt) {
    MakeManager();
    std::vector<std::string> calls;
    auto* object = GameObject::Create("Hud");
    // The object is inactive while its records are filled in, so the reaction to being enabled
    // happens only at SetActive below, with the state still None.
    object->SetActive(false);
    auto* listeners = object->AddComponent<Base::GameStateListeners>();
    listeners->actionOnEnable = true;
    listeners->events.resize(3);
    listeners->events[0].state = GameState::Play;
    listeners->events[0].action.AddBinding(object, "GameObject", "SetActive", true);
    listeners->events[0].action.AddListener([&] { calls.push_back("play first"); });
    listeners->events[1].state = GameState::Play;
    listeners->events[1].action.AddListener([&] { calls.push_back("play second"); });
    listeners->events[2].state = GameState::None;
    listeners->events[2].action.AddListener([&] { calls.push_back("on enable in None"); });
    object->SetActive(true);
    LogCapture capture;
    GameStateManager::Play();
    EXPECT_EQ(calls, (std::vector<std::string>{"on enable in None", "play first"}));
    // The log names the object, the state and the bound method; the lambda added to the same
    // action does not appear in it.
    EXPECT_EQ(capture.Count("Hud Play [Hud.GameObject.SetActive]"), 1);
    GameStateManager::Pause(); // no record: nothing
    EXPECT_EQ(calls.size(), 2u);
}
