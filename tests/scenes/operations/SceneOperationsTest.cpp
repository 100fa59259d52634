// Only names here: this program must not reference the components' files, so
// that an operation registered anywhere but the start-up registration is
// missing from it.
#include "engine/events/ActionList.h"
#include "scenes/prefabs/Prefabs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Asks the registry for each component and operation by text alone. The check goes one way: an
// operation that is registered but not listed here goes unnoticed, so a new one used by a scene or
// map has to be added to the table.
TEST(SceneOperations, EveryOperationThatScenesAndMapsCallIsRegisteredAtStartUp) {
    game::RegisterPrefabs();
    // The strings are lookup keys and must match the registered spelling letter for letter, odd
    // spellings such as "TimeScaleModifile" or "SetRevice" included. The same operation name may
    // stand under several components, as "Play" does under FxPlay and ContactEffect, since the
    // pair is what is looked up.
    const std::vector<std::pair<std::string, std::vector<std::string>>> operations = {
        {"GameStateManager",
         {"SetMain", "SetLoad", "SetInit", "SetReady", "SetPlay", "SetRestart", "SetRevice", "SetGameOver",
          "SetComplete"}},
        {"DebugModeListenner", {"DebugModeOnChanged"}},
        {"DelayEvent", {"DoAction", "DoActionDelay"}},
        {"IEDelayComponent", {"DoActions"}},
        {"DelayDestroy", {"Destroy"}},
        {"FloatToIntEvent", {"Convert"}},
        {"SceneLoader", {"LoadScene"}},
        {"LoadScene", {"IdleLoadScene", "GameplayLoadScene", "RestartLoadScene"}},
        {"FxPlay", {"Play"}},
        {"CarContact", {"DoTeleport"}},
        {"CarDecoHelper", {"Switch"}},
        {"ParticleEmissionSwitch", {"Switch"}},
        {"FlagTrigger", {"SetPosition"}},
        {"CameraTriggerComponent",
         {"SetPlayerCameraTrigger", "Camera1st", "Camera3rd", "CameraFly", "CameraSlowMotion", "CameraClimp",
          "SetPlayerCameraTriggerNonPlayer", "SetMapCameraTrigger", "CameraWin", "CameraDie", "SetAllowSlowMotion"}},
        {"AddCurrency", {"DoAdd"}},
        {"BoostEnergy", {"AddEnergy"}},
        {"DamageDealer", {"DoHit"}},
        {"SetCarDownForce", {"DoContact"}},
        {"SpeedLimit", {"DolimitSpeed", "StoplimitSpeed"}},
        {"TimeScaleModifile", {"SlowMotion"}},
        {"CarEngineSetter", {"CarEngine", "StopCar", "SetCompleteLap"}},
        {"CarPhysicSetter", {"ApplyDrag", "LockRotation"}},
        {"CarStatsModifile", {"SetForwardVelocity", "AddBonusForce"}},
        {"ControlSetter",
         {"ControlSetting", "SetFreeFly", "FixFlyDirection", "SetStopResultCheck", "SetForwardVelocity"}},
        {"CarSpinTrigger", {"DoCallSpin"}},
        {"PointUpdate", {"UpdatePathPoint"}},
        {"ContactPlayerTriggerEvent", {"PlayerTriggerEvent"}},
        {"ContactEffect", {"Play"}},
        {"FlyDistanceCounter", {"StartCount"}},
        {"BreakManager", {"Break", "Reset"}},
        {"ObjectSpawner", {"KeepAliveObject", "SpawnLoop"}},
        {"GameplayController", {"RebornAtCheckPoint", "Camera3rd", "SetLastStateRun"}},
        {"UINOSBar", {"AddNosAmount"}},
        {"UIShieldBar", {"AddShieldAmount"}},
        {"UIDashboard", {"RepairCar", "SkipIntro", "ControlSettingStart", "Teleport", "GoToGara"}},
    };
    for (const auto& [component, names] : operations) {
        for (const std::string& operation : names) {
            // An EXPECT and not an ASSERT, so one run reports every missing pair, printed for
            // example as "FxPlay.Play", instead of stopping at the first.
            EXPECT_TRUE(engine::ActionRegistry::Has(component, operation)) << component << "." << operation;
        }
    }
}
