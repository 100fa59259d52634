/*
 * Plays short physics scenes and checks which collision and trigger messages reach the objects, in
 * what order and with what data. Tests place boxes, attach a ContactJournal to the objects they
 * want to hear from, run fixed 0.02 s frames with Simulate, then compare the text lines gathered
 * in one shared journal. A line reads receiver:message:other, so both sides of a contact can be
 * told apart. Listeners record only from the moment they are attached, so where Listen stands in a
 * test decides what is seen.
 */
#include "PhysicsFixture.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using physics_test::ContactJournal;

namespace {

class ContactTest : public physics_test::PhysicsTest {
protected:
    // Listeners hold a raw pointer to this vector. As a fixture member it outlives the test body,
    // and it mixes the lines of all listeners in order of arrival.
    std::vector<std::string> journal;

    // Until the pointer is set, the component drops its notes silently. The returned listener also
    // gives access to lastEnter, the data of its latest collision enter.
    ContactJournal* Listen(GameObject* go) {
        auto* j = go->AddComponent<ContactJournal>();
        j->journal = &journal;
        return j;
    }
    // Messages without the repeated stays.
    std::vector<std::string> Edges() const {
        std::vector<std::string> out;
        for (const auto& e : journal) {
            // Matches CollisionStay and TriggerStay alike, but searches the whole line, so an
            // object with "Stay" in its name would lose its enters and exits too.
            if (e.find("Stay") == std::string::npos) out.push_back(e);
        }
        return out;
    }
    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

TEST_F(ContactTest, BoxDroppedOnGroundEntersStaysThenExitsWhenLifted) {
    // Centre at -0.5 and height 1 put the top face at y 0, so a 1 m box rests with its centre at
    // 0.5.
    auto* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = DynamicBox("Box", {0, 2, 0}, 10);
    Listen(ground);
    ContactJournal* boxJournal = Listen(box->gameObject());

    Simulate(1.5f);
    // Stops the test if nothing landed, before lastEnter is read. The equality below then rules
    // out a second enter, such as one from a bounce.
    ASSERT_GE(Count("Box:CollisionEnter:Ground"), 1);
    EXPECT_EQ(Count("Box:CollisionEnter:Ground"), 1);
    EXPECT_EQ(Count("Ground:CollisionEnter:Box"), 1);
    EXPECT_GT(Count("Box:CollisionStay:Ground"), 10);
    EXPECT_NEAR(box->position().y, 0.5f, 0.05f);

    const Collision& hit = boxJournal->lastEnter;
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f) << "normal points from the ground to the box";
    EXPECT_GT(hit.relativeVelocity.y, 4.0f) << "the ground rises towards the falling box";
    EXPECT_GT(hit.impulse.magnitude(), 10.0f);
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);

    // Five frames are too short to fall back 9.5 m, so no second enter can follow the exit.
    box->transform()->SetPosition({0, 10, 0});
    Simulate(0.1f);
    const auto edges = Edges();
    // Enter on both sides (sorted by collider order, ground first), then exit.
    const std::vector<std::string> expected = {"Ground:CollisionEnter:Box", "Box:CollisionEnter:Ground",
                                               "Ground:CollisionExit:Box", "Box:CollisionExit:Ground"};
    EXPECT_EQ(edges, expected);
}

TEST_F(ContactTest, ListenerJoiningARestingContactHearsStayThenExit) {
    // The pair touched while nobody listened: the newcomer hears it go on,
    // never a second start, with the contact's points and the other side.
    auto* ground = StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* box = DynamicBox("Box", {0, 0.5f, 0}, 10);
    // The box starts exactly on the surface, and 25 steps settle the contact before any listener
    // exists.
    Simulate(0.5f);
    ContactJournal* boxJournal = Listen(box->gameObject());
    // ContactJournal keeps the data of enters only, so this component copies the latest stay. The
    // copy is read after the contact has ended.
    struct LastStay final : Component {
        ENGINE_COMPONENT(LastStay)
    public:
        Collision stay;
        void OnCollisionStay(const Collision& c) override { stay = c; }
    };
    auto* last = box->gameObject()->AddComponent<LastStay>();
    Simulate(0.1f);
    box->transform()->SetPosition({0, 10, 0});
    Simulate(0.1f);

    EXPECT_EQ(Count("Box:CollisionEnter:Ground"), 0);
    // 0.1 s is five frames; one is left as slack for the step in which the listener joins.
    EXPECT_GE(Count("Box:CollisionStay:Ground"), 4);
    EXPECT_EQ(Edges(), std::vector<std::string>{"Box:CollisionExit:Ground"});
    EXPECT_EQ(boxJournal->lastEnter.collider, nullptr);
    ASSERT_GT(last->stay.contactCount(), 0);
    EXPECT_EQ(last->stay.collider, ground->GetComponent<Collider>());
    EXPECT_EQ(last->stay.thisRigidbody, box);
    EXPECT_GT(last->stay.GetContact(0).normal.y, 0.9f);
}

TEST_F(ContactTest, TriggerReportsEnterAndExitToBothSides) {
    auto* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Rigidbody* ball = DynamicBox("Ball", {-5, 0, 0});
    ball->SetUseGravity(false);
    Listen(zone);
    Listen(ball->gameObject());

    // The 1 m wide ball travels from x -5 to about 7. It touches the zone's face at -1 when its
    // centre is at -1.5, and leaves when the centre passes 1.5.
    ball->SetVelocity({10, 0, 0});
    Simulate(1.2f);
    const std::vector<std::string> expected = {"Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone",
                                               "Zone:TriggerExit:Ball", "Ball:TriggerExit:Zone"};
    EXPECT_EQ(Edges(), expected);
    EXPECT_NEAR(ball->velocity().x, 10.0f, 1e-3f) << "a trigger never pushes";
}

TEST_F(ContactTest, SwitchingAColliderOffDropsItsContactsWithoutExit) {
    struct Case {
        const char* name;
        bool disableTrigger; // else the visiting body's collider
    };
    for (const Case& c : {Case{"trigger off", true}, Case{"visitor off", false}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same object names, so lines left from the first would spoil the
        // counts of the second.
        journal.clear();
        auto* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        // Created inside the zone, so the enter comes from overlap alone, without movement.
        Rigidbody* ball = DynamicBox("Ball", {0, 0, 0});
        ball->SetUseGravity(false);
        Listen(zone);
        Listen(ball->gameObject());
        Simulate(0.1f);
        ASSERT_EQ(Count("Zone:TriggerEnter:Ball"), 1);

        if (c.disableTrigger) {
            zone->GetComponent<Collider>()->SetEnabled(false);
        } else {
            ball->GetComponent<Collider>()->SetEnabled(false);
        }
        Simulate(0.2f);
        EXPECT_EQ(Count("Zone:TriggerExit:Ball"), 0);
        EXPECT_EQ(Count("Ball:TriggerExit:Zone"), 0);

        // Back on: a fresh enter.
        zone->GetComponent<Collider>()->SetEnabled(true);
        ball->GetComponent<Collider>()->SetEnabled(true);
        Simulate(0.1f);
        // The journal was not cleared in between: one enter from the start plus one from switching
        // back on.
        EXPECT_EQ(Count("Zone:TriggerEnter:Ball"), 2);
        DestroyImmediate(zone);
        DestroyImmediate(ball->gameObject());
    }
}

TEST_F(ContactTest, LayerMatrixDecidesWhichBodiesTouch) {
    struct Case {
        const char* a;
        const char* b;
        bool touch;
    };
    const Case cases[] = {
        {"Car", "Car", true},    {"Car", "Ghost", false},    {"Ghost", "Ghost", false},
        {"Ghost", "Wall", true}, {"Default", "Ghost", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Checks the table by itself first, so a failure here can be told from one in the
        // simulated contact below.
        EXPECT_EQ(PhysicsLayers::Collides(PhysicsLayers::NameToLayer(c.a), PhysicsLayers::NameToLayer(c.b)), c.touch);
        journal.clear();
        Rigidbody* first = DynamicBox("A", {0, 0, 0});
        // Centres 0.5 m apart make the 1 m boxes overlap at once, so a permitted pair touches
        // without being moved.
        Rigidbody* second = DynamicBox("B", {0.5f, 0, 0});
        for (Rigidbody* body : {first, second}) body->SetUseGravity(false);
        first->gameObject()->SetLayer(PhysicsLayers::NameToLayer(c.a));
        second->gameObject()->SetLayer(PhysicsLayers::NameToLayer(c.b));
        Listen(first->gameObject());
        Simulate(0.1f);
        EXPECT_EQ(Count("A:CollisionEnter:B"), c.touch ? 1 : 0);
        DestroyImmediate(first->gameObject());
        DestroyImmediate(second->gameObject());
    }
}

TEST_F(ContactTest, LayerSwitchAtRunTimeLetsCarsPassThrough) {
    Rigidbody* car = DynamicBox("Car", {-4, 0, 0}, 1000);
    Rigidbody* other = DynamicBox("Other", {0, 0, 0}, 1000);
    for (Rigidbody* body : {car, other}) {
        body->SetUseGravity(false);
        body->gameObject()->SetLayer(kCar);
    }
    auto* child = GameObject::Create("Body", car->transform());
    // A second collider on a child object: if the layer change skipped children, this sphere would
    // still hit the other car.
    child->AddComponent<SphereCollider>()->SetRadius(0.1f);
    car->gameObject()->SetLayerRecursively(kGhost);
    car->SetVelocity({10, 0, 0});
    Simulate(1.0f);
    EXPECT_GT(car->position().x, 4.0f) << "the car passed through";
    EXPECT_NEAR(other->velocity().magnitude(), 0.0f, 1e-4f);

    // The car is near x 6 by now, well clear of the other at 0. Changing layers while they
    // overlapped would start the contact from inside.
    car->gameObject()->SetLayerRecursively(kCar);
    car->SetVelocity({-10, 0, 0});
    Simulate(1.0f);
    EXPECT_LT(other->velocity().x, -1.0f) << "back on the car layer it pushes";
}

TEST_F(ContactTest, NoStepsWhileTimeIsPaused) {
    Rigidbody* box = DynamicBox("Box", {0, 10, 0});
    Simulate(0.2f);
    const float y = box->position().y;
    Time::SetTimeScale(0);
    Simulate(1.0f);
    // Exact equality is intended: 50 frames pass, but with no fixed step the position must not
    // change at all.
    EXPECT_EQ(box->position().y, y);
    Time::SetTimeScale(1);
    Simulate(0.2f);
    EXPECT_LT(box->position().y, y);
}

} // namespace
