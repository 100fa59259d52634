#pragma once
// A menu canvas on a fresh engine, with helpers to run real (unscaled) time.
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "scenes/prefabs/UiParts.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace testing_support {

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = game::ui_parts::MenuCanvas();
    }

    /// Runs frames of 1/60 s until `seconds` of unscaled time have passed.
    void RunSeconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }

    engine::Transform* root() const { return canvas->transform(); }

    engine::GameObject* canvas = nullptr;
};

} // namespace testing_support
