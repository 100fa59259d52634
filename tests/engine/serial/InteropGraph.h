#pragma once
// The interop graph in C++ (the one cs/Interop.cs builds for "write") and the
// helpers that run the reference program.
#include "support/ReferenceProgram.h"
#include "tests/engine/serial/InteropSchema.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace interop {

inline Root BuildSmall() {
    Root r;
    const std::string shared = "shared-tag";
    for (int i = 0; i < 2; ++i) {
        auto v = std::make_shared<Vehicle>();
        v->id = 100 + i;
        v->name = "car" + std::to_string(i);
        v->isUnlocked = i == 0;
        for (int u = 0; u < 2 + i; ++u)
            v->upgrades.push_back(std::make_shared<Upgrade>(Upgrade{u, 5'000'000'000LL * (u + 1), 1.5 + u}));
        v->colors = {-1, 0, 255 + i};
        v->best = v->upgrades[0];
        v->bought = {638452308301234567, static_cast<std::uint8_t>(i == 0 ? 1 : 2)};
        v->played = {37'235'000'000LL + i * 10'000'000LL};
        v->grade = i == 0 ? u'A' : u'\u00e9';
        v->money = {i == 0 ? "12.345" : "-0.5"};
        v->tag = shared;
        v->b = 200;
        v->sb = -100;
        v->s = -30000;
        v->us = 60000;
        v->ui = 4'000'000'000u;
        v->ul = 18'000'000'000'000'000'000ull;
        v->Rank = 7 + i;
        r.vehicles.push_back(v);
    }
    r.vehicles.push_back(nullptr);
    r.scores = {3, 1, 4, 1, 5};
    r.names = {"alpha", std::nullopt, shared,
               "\xc3\xbc"
               "ber"};
    auto w = std::make_shared<Wheel>();
    w->id = 1;
    w->name = "slick";
    w->isUnlocked = true;
    w->grip = 0.75f;
    w->mode = Mode::Trial;
    r.wheels = {w, nullptr};
    r.current = r.vehicles[1];
    r.tags = {shared, "x", std::nullopt, std::nullopt, std::nullopt};
    r.jagged = {Array<std::int32_t>{1, 2}, std::nullopt, Array<std::int32_t>{3}};
    r.modes = {Mode::Jump, Mode::Time};
    return r;
}

inline engine::serial::SchemaSettings Settings() { return {kLibrary}; }

/// The reference program, or a skip (a failure in CI) when mono is missing.
#define REQUIRE_MONO(exe) REQUIRE_REFERENCE_PROGRAM(exe, RACER_INTEROP_EXE)

/// Runs the reference program and gives its standard output; exit status in `status`.
inline std::string RunInterop(const std::string& exe, const std::string& args, int& status) {
    return testing_support::RunReferenceProgram(RACER_MONO, exe, args, status);
}

} // namespace interop
