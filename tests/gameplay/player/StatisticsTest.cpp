/*
 * Writes figures into Statistics and checks two separate outcomes: what listeners hear and what
 * the value store keeps. A setter can change its figure, post to listeners and store the value,
 * and these do not always go together, so the main table lists posts and stored values side by
 * side. The remaining tests cover the store's own calls, the removal of listeners by equality, and
 * what a clone or a copy takes along.
 */
#include "gameplay/player/Statistics.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using game::Statistics;
using game::StatisticsId;
using game::StatisticsListener;

namespace {

// Records every post of every well-known id.
struct Recorder {
    // Kept in the order of arrival, so a comparison also catches posts that are swapped, doubled
    // or missing.
    std::vector<std::pair<int, float>> posts;
    void Listen(Statistics& s) {
        // A callback receives only the value, so each id gets a listener of its own that remembers
        // the id. The loop relies on the ids from SPEED to SHIELDSTATE being consecutive. The
        // listeners point to this recorder, which must stay in place while posts arrive.
        for (int id = StatisticsId::SPEED; id <= StatisticsId::SHIELDSTATE; ++id)
            s.RegisterListener(id, StatisticsListener([this, id](float v) { posts.emplace_back(id, v); }));
    }
};

// One row of the table: a write to fresh statistics, the exact posts it causes, and the full
// contents of the store afterwards.
struct WriteCase {
    std::string name;
    std::function<void(Statistics&)> write;
    std::vector<std::pair<int, float>> posts;
    /// Stored in the value store afterwards (id → value), or absent.
    std::vector<std::pair<int, float>> stored;
};

TEST(StatisticsTest, EachWritePostsItsIdAndStoresOnlyWhatIsRegistered) {
    const std::vector<WriteCase> cases = {
        {"speed auto-registers",
         [](Statistics& s) { s.SetSpeed(42); },
         {{StatisticsId::SPEED, 42}},
         {{StatisticsId::SPEED, 42}}},
        {"race time counts up", [](Statistics& s) { s.SetRaceTime(75); }, {{StatisticsId::RACETIME, 75}}, {}},
        {"race time counts down from the reverse start, never below 0",
         [](Statistics& s) {
             // With a start of 60, a race time of 75 gives -15, which is posted as 0, and a race
             // time of 20 gives 40.
             s.startReveseRaceTime = 60;
             s.SetRaceTime(75);
             s.SetRaceTime(20);
         },
         {{StatisticsId::RACETIME, 0}, {StatisticsId::RACETIME, 40}},
         {}},
        {"a repeated lap posts once",
         [](Statistics& s) {
             s.SetLap(1);
             s.SetLap(1);
         },
         {{StatisticsId::LAP, 1}},
         {}},
        {"order posts on change only",
         [](Statistics& s) {
             s.SetOrder(2);
             s.SetOrder(2);
             // Going back to 0 is a change like any other and is posted, so 0 is not treated as
             // "no order yet".
             s.SetOrder(0);
         },
         {{StatisticsId::ORDER, 2}, {StatisticsId::ORDER, 0}},
         {}},
        {"nitro posts the fill fraction",
         [](Statistics& s) {
             // The maximum must be set first, because the fraction 1/4 = 0.25 is worked out when
             // the time is written.
             s.nitroMaxTime = 4;
             s.SetNitroTime(1);
         },
         {{StatisticsId::NITROTIME, 0.25f}},
         {{StatisticsId::NITROTIME, 0.25f}}},
        {"an empty tank posts 0, not a division by zero",
         [](Statistics& s) {
             s.nitroMaxTime = 0;
             s.SetNitroTime(1);
         },
         {{StatisticsId::NITROTIME, 0}},
         {{StatisticsId::NITROTIME, 0}}},
        {"soft nitro posts nothing",
         [](Statistics& s) {
             s.nitroType = 1;
             s.SetNitroTime(1);
         },
         {},
         {}},
        {"nitro charges and state post on change only",
         [](Statistics& s) {
             s.SetNosAmount(2);
             s.SetNosAmount(2);
             s.SetNoState(1);
             s.SetNoState(1);
         },
         {{StatisticsId::NITROAMOUNT, 2}, {StatisticsId::NITROSTATE, 1}},
         {}},
        {"reading the teleport count posts it",
         [](Statistics& s) {
             // The getter has a side effect: one write and one read make two posts, so code that
             // only looks at the count still notifies its listeners.
             s.SetTeleportCount(2);
             (void)s.teleportCount();
         },
         {{StatisticsId::TELEPORTCOUNT, 2}, {StatisticsId::TELEPORTCOUNT, 2}},
         {}},
        {"a registered id stores what is posted",
         [](Statistics& s) {
             // A lap is not stored by itself, unlike the speed, so the id is registered first.
             // Registering posts nothing, as the expected list holds only the 3.
             s.RegisterValue(StatisticsId::LAP, 0);
             s.SetLap(3);
         },
         {{StatisticsId::LAP, 3}},
         {{StatisticsId::LAP, 3}}},
        {"hit points post nothing", [](Statistics& s) { s.SetHp(4); }, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Statistics s;
        Recorder recorder;
        // Listening starts before the write, since a post is not repeated for listeners that join
        // later.
        recorder.Listen(s);
        c.write(s);
        EXPECT_EQ(recorder.posts, c.posts);
        // Copies the whole store, so an entry that should not be there fails the case just as a
        // missing one does.
        std::vector<std::pair<int, float>> stored(s.values.begin(), s.values.end());
        EXPECT_EQ(stored, c.stored);
    }
}

TEST(StatisticsTest, LapChangeFlagFollowsTheLastWrite) {
    Statistics s;
    s.SetLap(1);
    EXPECT_TRUE(s.islapChanged);
    // An equal write clears the flag, so whoever needs it must read it before the next write of
    // the lap.
    s.SetLap(1);
    EXPECT_FALSE(s.islapChanged);
}

TEST(StatisticsTest, ValueStore) {
    engine::LogCapture log;
    Statistics s;
    EXPECT_EQ(s.RegisterValue(100, 5), 100);
    // The return value is the id, not the stored number, so it does not reveal that the second
    // registration was refused; only the log does.
    EXPECT_EQ(s.RegisterValue(100, 9), 100);
    EXPECT_EQ(s.GetValue(100, -1), 5) << "an existing id keeps its value";
    EXPECT_TRUE(log.Contains("100 had exists"));

    std::vector<float> heard;
    s.RegisterListener(200, StatisticsListener([&](float v) { heard.push_back(v); }));
    s.AddValue(200, 3);
    EXPECT_TRUE(heard.empty()) << "adding to an unregistered id notifies no one";
    EXPECT_EQ(s.GetValue(200, -1), -1);
    s.PostValue(200, 7);
    EXPECT_EQ(heard, std::vector<float>{7}) << "a listener hears posts before its value exists";
    EXPECT_FALSE(s.HasValue(200));
    // The third argument makes the post register the id and store 8. AddValue then works, and it
    // posts the new total of 10 rather than the 2 that was added.
    s.PostValue(200, 8, true);
    s.AddValue(200, 2);
    EXPECT_EQ(heard, (std::vector<float>{7, 8, 10}));
    s.UpdateValue(200, 1);
    EXPECT_EQ(s.GetValue(200, 0), 10) << "UpdateValue notifies without storing";

    const int named = s.RegisterValue("boxes", 1);
    EXPECT_EQ(named, Statistics::NameToId("boxes"));
    // Pins one known hash so that ids stay the same between runs. The value is above the largest
    // int, so the cast turns it into a negative id.
    EXPECT_EQ(Statistics::NameToId("a"), static_cast<int>(0xE40C292Cu)) << "FNV-1a, fixed across runs";
    EXPECT_NE(Statistics::NameToId("boxes"), Statistics::NameToId("boxez"));
}

// A bus that re-registers the same callbacks on every new car must be able to remove them again.
struct Bus {
    std::vector<float> heard;
    void OnSpeed(float v) { heard.push_back(v); }
};

TEST(StatisticsTest, ListenersAreRemovedByAnEqualCallback) {
    Statistics s;
    Bus bus;
    int copies = 0;
    // Kept in a variable so that a copy of it can be used for removal later. Copies of one
    // listener compare equal, while a new lambda with the same body does not.
    const StatisticsListener shared([&](float) { ++copies; });
    s.RegisterListener(StatisticsId::SPEED, StatisticsListener(&bus, &Bus::OnSpeed));
    s.RegisterListener(StatisticsId::SPEED, shared);
    s.RegisterListener(StatisticsId::SPEED, StatisticsListener([&](float) { ++copies; }));
    // Both lambdas raise the counter, so it stands at 2 after this write. Only the third listener
    // survives the removals, and the second write brings it to 3.
    s.SetSpeed(1);
    EXPECT_EQ(s.ListenerCount(StatisticsId::SPEED), 3);

    s.RemoveListener(StatisticsId::SPEED, StatisticsListener(&bus, &Bus::OnSpeed));
    const StatisticsListener copy = shared;
    s.RemoveListener(StatisticsId::SPEED, copy);
    // Matches nothing in the list, so the call changes nothing.
    s.RemoveListener(StatisticsId::SPEED, StatisticsListener([&](float) { ++copies; }));
    EXPECT_EQ(s.ListenerCount(StatisticsId::SPEED), 1) << "a new function object is a different listener";
    s.SetSpeed(2);
    EXPECT_EQ(bus.heard, std::vector<float>{1});
    EXPECT_EQ(copies, 3);

    s.ClearListener();
    EXPECT_EQ(s.ListenerCount(StatisticsId::SPEED), 0);
}

TEST(StatisticsTest, CloneAndCopyCarryFiguresButNoListeners) {
    Statistics s;
    // The figures differ from the defaults of a new object, so a field that is not carried over
    // shows up in the checks below.
    s.id = 1;
    s.name = "Rookie";
    s.countryID = "VN";
    s.SetHp(3);
    s.SetSpeed(80);
    s.SetRaceTime(12);
    s.SetLap(2);
    s.SetOrder(1);
    s.SetDistance(500);
    s.nitroMaxTime = 2;
    s.SetNitroTime(1);
    s.SetAirTime(0.5f);
    s.SetAirDistance(4);
    s.SetDriffTime(1.5f);
    s.SetDriffDistance(30);
    s.SetShield(0.5f);
    s.SetTeleportCount(1);
    s.RegisterValue(300, 9);
    int heard = 0;
    // Registered after the writes above, so the counter is still 0 and could only rise if a write
    // to the copy reached this listener.
    s.RegisterListener(StatisticsId::SPEED, StatisticsListener([&](float) { ++heard; }));

    const auto clone = s.Clone();
    EXPECT_EQ(clone->id, 1);
    EXPECT_EQ(clone->name, "Rookie");
    EXPECT_EQ(clone->speed(), 80);
    EXPECT_EQ(clone->raceTime(), 12);
    EXPECT_EQ(clone->lap(), 2);
    EXPECT_EQ(clone->order(), 1);
    EXPECT_EQ(clone->distance(), 500);
    EXPECT_EQ(clone->nitroTime(), 1);
    EXPECT_EQ(clone->airTime(), 0.5f);
    EXPECT_EQ(clone->airDistance(), 4);
    EXPECT_EQ(clone->driffTime(), 1.5f);
    EXPECT_EQ(clone->driffDistance(), 30);
    EXPECT_EQ(clone->GetValue(300, 0), 9);
    // From here on come the fields Clone leaves at their defaults, although the original has a
    // country, health and a shield.
    EXPECT_EQ(clone->countryID, "");
    EXPECT_EQ(clone->hp(), 0);
    EXPECT_EQ(clone->shield(), 0);
    EXPECT_EQ(clone->teleportCount(), 3) << "teleports are not carried";
    EXPECT_EQ(clone->ListenerCount(StatisticsId::SPEED), 0);

    // The copy constructor takes more along than Clone: health stays 3 here, while the clone has
    // 0. The two are not interchangeable.
    Statistics copy(s);
    EXPECT_EQ(copy.ListenerCount(StatisticsId::SPEED), 0) << "a copied car has no listeners";
    EXPECT_EQ(copy.hp(), 3);
    copy.SetSpeed(10);
    EXPECT_EQ(heard, 0) << "the copy's write reaches no listener of the original";
}

} // namespace
