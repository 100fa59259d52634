/*
 * Finds the race HUD's active objects by name and returns their texts as plain strings.
 */
#include "support/game/HudText.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiQuery.h"
#include "scenes/prefabs/PressableNames.h"

namespace testing_support {

std::string Shown(const char* name) {
    engine::Text* text = engine::UiQuery::Find<engine::Text>(name);
    return text ? text->text() : "";
}

std::string CountdownSign() {
    namespace names = game::names;
    // The first active sign in this order wins, so "3" hides a "2".
    for (const char* name : {names::kHudCountdown3, names::kHudCountdown2, names::kHudCountdown1, names::kHudGo}) {
        if (engine::UiQuery::FindObject(name)) return Shown(name);
    }
    return "";
}

} // namespace testing_support
