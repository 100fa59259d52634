/*
 * Checks the rules of a contact object by calling Contact and ContactExit directly with a player
 * and a bot. A subclass that counts its reactions shows whether an accepted touch reached
 * DoContact, and the remaining hitTime shows what it cost. Each object is stepped one frame before
 * a test changes its fields.
 */
#include "gameplay/track/ContactObject.h"

#include "engine/physics/Collider.h"
#include "gameplay/RaceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CountingContact final : public game::ContactObject {
    ENGINE_COMPONENT(CountingContact)

public:
    int reactions = 0;

protected:
    // Reached only for accepted contacts, so the count also proves that refused cars cause no
    // reaction.
    void DoContact(game::PlayerControllerBase&) override { ++reactions; }
};

class ContactObjectTest : public testing_support::RaceTest {
protected:
    CountingContact* MakeObject() {
        auto* object = engine::GameObject::Create("Coin");
        object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        auto* contact = object->AddComponent<CountingContact>();
        engine->Step(0.02f);
        return contact;
    }
};

TEST_F(ContactObjectTest, WhoMayTouchIt) {
    struct Case {
        std::string name;
        bool playerOnly, botOnly;
        bool player, bot;
    };
    const std::vector<Case> cases = {
        {"the defaults: the player only", true, false, true, false},
        {"bots only", false, true, false, true},
        {"both sides barred: nobody", true, true, false, false},
        {"neither: everybody", false, false, true, true},
    };
    testing_support::TestCar player = MakeCar("Player", false);
    testing_support::TestCar bot = MakeCar("Bot", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = MakeObject();
        object->playerOnly = c.playerOnly;
        object->botOnly = c.botOnly;
        EXPECT_EQ(object->Contact(*player.controller), c.player);
        EXPECT_EQ(object->Contact(*bot.controller), c.bot);
        EXPECT_EQ(object->reactions, (c.player ? 1 : 0) + (c.bot ? 1 : 0));
        // The allowance starts at 99999 and drops by one per accepted touch: when both cars may
        // touch it, two reactions leave 99997.
        EXPECT_EQ(object->hitTime, 99999 - object->reactions);
    }
}

TEST_F(ContactObjectTest, AllowanceCollectorAndExit) {
    testing_support::TestCar player = MakeCar("Player", false);
    auto* coin = MakeObject();
    coin->hitTime = 1;
    coin->disableWhenContact = true;
    std::vector<std::string> heard;
    coin->onContact.AddListener([&](const engine::ActionArgument& a) {
        // std::get throws if the argument holds another type, so this also requires the event to
        // carry the GameObject of the car that touched it.
        heard.push_back("contact " + std::get<engine::Ref<engine::GameObject>>(a)->name());
    });
    coin->onExit.AddListener([&] { heard.push_back("exit"); });
    EXPECT_TRUE(coin->Contact(*player.controller));
    EXPECT_FALSE(coin->collider->enabled()) << "collected once, then it stops colliding";
    EXPECT_EQ(coin->owner.get(), player.controller);
    EXPECT_FALSE(coin->Contact(*player.controller));
    // The allowance is already 0 here, yet leaving is accepted: without useContactExit it neither
    // needs nor uses a contact.
    EXPECT_TRUE(coin->ContactExit(*player.controller)) << "leaving without the exit rule only raises the exit";
    EXPECT_EQ(heard, (std::vector<std::string>{"contact Player", "exit"}));

    auto* gate = MakeObject();
    gate->useContactExit = true;
    // Entering takes the allowance from 2 to 1 and leaving takes it to 0, so the next leave is
    // refused.
    gate->hitTime = 2;
    EXPECT_TRUE(gate->Contact(*player.controller));
    EXPECT_TRUE(gate->ContactExit(*player.controller));
    EXPECT_EQ(gate->reactions, 2) << "entering and leaving each use one contact";
    EXPECT_FALSE(gate->ContactExit(*player.controller)) << "used up: leaving raises nothing";
}

} // namespace
