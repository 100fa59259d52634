/*
 * Pairs plain structs with Describe overloads that tie each member to its name in the stream by
 * member pointer. The overloads sit in the records' own namespace, where argument-dependent lookup
 * can find them from the definition type. Pointers carry object identity, so two members can share
 * one record. A function at the end fills these types with a large graph.
 */
#pragma once
// The records of the interop graph, declared the way the game declares its
// saved classes. They match the classes of cs/Interop.cs one for one; the
// reference program writes and reads the same graph with the runtime's
// serializer. Shared by the tests, the fuzz target and the benchmark.
#include "engine/serial/Schema.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace interop {

using engine::serial::Array;
using engine::serial::ClassDef;
using engine::serial::EnumDef;

/// The library name of the reference program's classes.
inline const char* const kLibrary = "interop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The values have to stay 0 to 3 without gaps, because BuildLarge casts l % 4 straight to a Mode.
enum class Mode : std::int32_t { Time = 0, Destroy = 1, Trial = 2, Jump = 3 };
inline void Describe(EnumDef<Mode>& e) { e.Name("Mode"); }

struct ItemBase {
    std::int32_t id = 0;
    std::string name;
    bool isUnlocked = false;
};
inline void Describe(ClassDef<ItemBase>& c) {
    c.Name("ItemBase")
        .Field("id", &ItemBase::id)
        .Field("name", &ItemBase::name)
        .Field("isUnlocked", &ItemBase::isUnlocked);
}

// Filled by position in brace initializers, so reordering the members would silently change or
// break those callers.
struct Upgrade {
    std::int32_t level = 0;
    std::int64_t price = 0;
    double factor = 0;
};
inline void Describe(ClassDef<Upgrade>& c) {
    c.Name("Upgrade").Field("level", &Upgrade::level).Field("price", &Upgrade::price).Field("factor", &Upgrade::factor);
}

struct Wheel : ItemBase {
    float grip = 0;
    Mode mode = Mode::Time;
};
// The inherited members are not repeated here: Base pulls in the description of ItemBase.
inline void Describe(ClassDef<Wheel>& c) {
    c.Name("Wheel").Field("grip", &Wheel::grip).Field("mode", &Wheel::mode).Base<ItemBase>();
}

// Has an integer of each width and sign next to the date, decimal, character and text members.
// `best` is meant to point at an entry of `upgrades`, not at a copy.
struct Vehicle : ItemBase {
    std::vector<std::shared_ptr<Upgrade>> upgrades;
    Array<std::int32_t> colors;
    std::shared_ptr<Upgrade> best;
    engine::serial::DateTimeValue bought;
    engine::serial::TimeSpanValue played;
    char16_t grade = u'C';
    engine::serial::Decimal money{"0"};
    std::string tag;
    std::uint8_t b = 0;
    std::int8_t sb = 0;
    std::int16_t s = 0;
    std::uint16_t us = 0;
    std::uint32_t ui = 0;
    std::uint64_t ul = 0;
    std::int32_t Rank = 0;
};
// Rank goes in as a property because an auto-property's value is stored in the stream under its
// backing field's name, not under "Rank".
inline void Describe(ClassDef<Vehicle>& c) {
    c.Name("Vehicle")
        .Field("upgrades", &Vehicle::upgrades)
        .Field("colors", &Vehicle::colors)
        .Field("best", &Vehicle::best)
        .Field("bought", &Vehicle::bought)
        .Field("played", &Vehicle::played)
        .Field("grade", &Vehicle::grade)
        .Field("money", &Vehicle::money)
        .Field("tag", &Vehicle::tag)
        .Field("b", &Vehicle::b)
        .Field("sb", &Vehicle::sb)
        .Field("s", &Vehicle::s)
        .Field("us", &Vehicle::us)
        .Field("ui", &Vehicle::ui)
        .Field("ul", &Vehicle::ul)
        .Property("Rank", &Vehicle::Rank)
        .Base<ItemBase>();
}

// A vector stands for a List and an Array for a plain array, which are different objects in the
// stream. The optional and pointer elements are what let an entry be null.
struct Root {
    Array<std::shared_ptr<Vehicle>> vehicles;
    std::vector<std::int32_t> scores;
    std::vector<std::optional<std::string>> names;
    std::vector<std::shared_ptr<Wheel>> wheels;
    std::shared_ptr<Vehicle> current;
    Array<std::optional<std::string>> tags;
    Array<std::optional<Array<std::int32_t>>> jagged;
    Array<Mode> modes;
};
// A stream may hold members that are not named here: the reference program's root also has
// "nothing" and "grid", and it still reads as a Root.
inline void Describe(ClassDef<Root>& c) {
    c.Name("Root")
        .Field("vehicles", &Root::vehicles)
        .Field("scores", &Root::scores)
        .Field("names", &Root::names)
        .Field("wheels", &Root::wheels)
        .Field("current", &Root::current)
        .Field("tags", &Root::tags)
        .Field("jagged", &Root::jagged)
        .Field("modes", &Root::modes);
}

/// The save-sized graph of the benchmark: 50 vehicles with 10 upgrades each and
/// 10 stages of 30 levels (as wheels), as cs/Interop.cs builds it for "bench".
inline Root BuildLarge() {
    Root r;
    for (int i = 0; i < 50; ++i) {
        auto v = std::make_shared<Vehicle>();
        v->id = i;
        v->name = "vehicle" + std::to_string(i);
        v->isUnlocked = i % 2 == 0;
        v->tag = "tag";
        for (int u = 0; u < 10; ++u) v->upgrades.push_back(std::make_shared<Upgrade>(Upgrade{u, 100 * u, u * 0.25}));
        v->colors = {i, i + 1, i + 2};
        // Shares the last of the ten upgrades, {9, 900, 2.25}; the index depends on the loop count
        // above.
        v->best = v->upgrades[9];
        r.vehicles.push_back(v);
    }
    for (int s = 0; s < 10; ++s) {
        for (int l = 0; l < 30; ++l) {
            auto w = std::make_shared<Wheel>();
            // Stage 3, level 7 gets id 307. Ids stay unique as long as a stage has at most 100
            // levels.
            w->id = s * 100 + l;
            w->name = "level" + std::to_string(l);
            w->isUnlocked = l < 5;
            w->grip = static_cast<float>(l);
            w->mode = static_cast<Mode>(l % 4);
            r.wheels.push_back(w);
        }
    }
    // The members not set above keep their defaults, so `current` is null and the names, scores
    // and tags are empty.
    return r;
}

} // namespace interop
