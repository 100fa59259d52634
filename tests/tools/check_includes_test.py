#!/usr/bin/env python3
"""Tests of tools/check_includes.py on small trees made for each case."""

import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check_includes.py")
spec = importlib.util.spec_from_file_location("check_includes", SCRIPT)
check_includes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_includes)


def run_on(files):
    """Writes `files` (path -> list of included paths) under a fresh root and
    returns the problems the check reports."""
    with tempfile.TemporaryDirectory() as root:
        for path, includes in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                for included in includes:
                    f.write('#include "%s"\n' % included)
        return check_includes.check(root)


class AllowedIncludes(unittest.TestCase):
    CASES = [
        ("own folder", "data/stages/StageDatas.cpp", "data/stages/StageDatas.h"),
        ("layer below", "data/stages/StageDatas.cpp", "framework/core/GameState.h"),
        ("engine from the game", "ui/race/Hud.cpp", "engine/widgets/Canvas.h"),
        ("peer game folders", "ui/results/ResultScreen.cpp", "services/ads/AdsManager.h"),
        ("gameplay to ui", "gameplay/race/LevelFlow.cpp", "ui/race/Hud.h"),
        ("app on scenes", "app/main.cpp", "scenes/Scenes.h"),
        ("module on core", "engine/physics/Rigidbody.h", "engine/core/Component.h"),
        ("core on base", "engine/core/GameObject.h", "engine/base/Object.h"),
        ("module on module", "engine/vehicle/VehicleController.h", "engine/physics/Rigidbody.h"),
        ("runtime on a module", "engine/runtime/Engine.cpp", "engine/scene/SceneManager.h"),
        ("own detail header", "engine/physics/Rigidbody.cpp", "engine/physics/detail/BodyState.h"),
        ("detail header within its folder", "engine/physics/detail/BodyState.h", "engine/physics/detail/BuiltShape.h"),
        ("tests on a detail header", "tests/engine/physics/ContactTest.cpp", "engine/physics/detail/BodyState.h"),
        ("testing on modules", "engine/testing/FakeAnalytics.h", "engine/sdk/Analytics.h"),
        ("tests include anything", "tests/engine/core/CoreTest.cpp", "engine/testing/CarFactory.h"),
        ("bench includes tests", "bench/SerialBench.cpp", "tests/engine/serial/InteropSchema.h"),
        ("library header in quotes", "engine/physics/Rigidbody.cpp", "btBulletDynamicsCommon.h"),
    ]

    def test_allowed(self):
        for name, source, included in self.CASES:
            with self.subTest(name):
                self.assertEqual(run_on({source: [included]}), [])


class RefusedIncludes(unittest.TestCase):
    CASES = [
        ("engine on the game", "engine/core/GameObject.cpp", "framework/core/GameState.h", "framework/ is above engine/"),
        ("framework on data", "framework/save/FileData.cpp", "data/profile/UserData.h", "data/ is above framework/"),
        ("data on services", "data/managers/DataManager.cpp", "services/analytics/FirebaseManager.h",
         "services/ is above data/"),
        ("services on scenes", "services/ads/AdsManager.cpp", "scenes/Scenes.h", "scenes/ is above services/"),
        ("scenes on app", "scenes/Scenes.cpp", "app/Runner.h", "app/ is above scenes/"),
        ("shipped code on tests", "ui/race/Hud.cpp", "tests/support/TempDir.h", "shipped code includes tests/"),
        ("core on a module", "engine/core/Component.cpp", "engine/routine/Routine.h",
         "engine/routine is above engine/core"),
        ("base on core", "engine/base/Object.cpp", "engine/core/GameObject.h", "engine/core is above engine/base"),
        ("module on runtime", "engine/physics/PhysicsSystem.h", "engine/runtime/Engine.h",
         "engine/runtime is above engine/physics"),
        ("other module's detail", "engine/vehicle/VehicleController.cpp", "engine/physics/detail/BulletMath.h",
         "engine/physics/detail is internal to engine/physics"),
        ("game on an engine detail", "gameplay/track/TrackMesh.cpp", "engine/physics/detail/BuiltShape.h",
         "engine/physics/detail is internal to engine/physics"),
        ("another folder's detail", "ui/race/Hud.cpp", "gameplay/race/detail/Timing.h",
         "gameplay/race/detail is internal to gameplay/race"),
        ("engine on testing", "engine/sdk/Services.cpp", "engine/testing/FakeAnalytics.h",
         "engine/testing is for tests and benchmarks only"),
        ("game on testing", "gameplay/race/LevelFlow.cpp", "engine/testing/CarFactory.h",
         "engine/testing is for tests and benchmarks only"),
    ]

    def test_refused(self):
        for name, source, included, why in self.CASES:
            with self.subTest(name):
                problems = run_on({source: [included]})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(source + ":1:", problems[0])
                self.assertIn('"%s"' % included, problems[0])
                self.assertIn(why, problems[0])

    def test_line_of_the_include_is_named(self):
        problems = run_on({"data/profile/UserData.cpp": ["data/profile/UserData.h", "ui/common/Toast.h"]})
        self.assertEqual(len(problems), 1)
        self.assertTrue(problems[0].startswith("data/profile/UserData.cpp:2:"), problems[0])

    def test_relative_include_is_checked_where_it_lands(self):
        problems = run_on({"engine/core/GameObject.cpp": ["../scene/SceneManager.h"],
                           "engine/scene/SceneManager.h": []})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("engine/scene is above engine/core", problems[0])

    def test_module_cycle_is_named(self):
        problems = run_on({"engine/physics/Rigidbody.cpp": ["engine/nav/NavMesh.h"],
                           "engine/nav/NavMesh.cpp": ["engine/physics/Collider.h"]})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("cycle", problems[0])
        self.assertIn("engine/nav -> engine/physics", problems[0])
        self.assertIn("engine/physics -> engine/nav", problems[0])


class DeclaredLibraries(unittest.TestCase):
    CMAKE = {
        "engine/CMakeLists.txt": """
racer_add_module(engine_base    engine/base)
racer_add_module(engine_core    engine/core    DEPENDS engine_base)
racer_add_module(engine_events  engine/events  DEPENDS engine_core)
racer_add_module(engine_physics engine/physics DEPENDS engine_core
  LIBS racer_bullet)
racer_add_module(engine_vehicle engine/vehicle DEPENDS engine_physics)
# racer_add_module(engine_vehicle engine/vehicle DEPENDS engine_events)  a comment counts for nothing
racer_add_module(engine_testing engine/testing TESTING DEPENDS engine_vehicle)
racer_add_layer(engine)
""",
        "gameplay/CMakeLists.txt": """
racer_add_module(gameplay_shared gameplay FLAT DEPENDS engine)
racer_add_module(gameplay_race   gameplay/race DEPENDS engine gameplay_shared)
racer_add_module(gameplay_ai     gameplay/ai   DEPENDS engine)
racer_add_layer(gameplay)
""",
    }

    def run_with_cmake(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in self.CMAKE.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            for path, includes in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as f:
                    f.writelines('#include "%s"\n' % i for i in includes)
            return check_includes.check(root)

    def test_named_directly_or_through_what_is_named(self):
        self.assertEqual(self.run_with_cmake({
            "engine/vehicle/Car.cpp": ["engine/physics/Body.h", "engine/core/GameObject.h", "engine/base/Log.h"],
            "gameplay/race/Level.cpp": ["gameplay/Hooks.h", "engine/vehicle/Car.h", "engine/events/Event.h"],
            "gameplay/Hooks.cpp": ["gameplay/Hooks.h"],
        }), [])

    def test_unnamed_library_is_reported_with_its_cmake_file(self):
        cases = [
            ("engine/vehicle/Car.cpp", "engine/events/Event.h", "engine_vehicle does not name engine_events",
             "engine/CMakeLists.txt"),
            ("gameplay/ai/Driver.cpp", "gameplay/race/Level.h", "gameplay_ai does not name gameplay_race",
             "gameplay/CMakeLists.txt"),
            ("gameplay/ai/Driver.cpp", "gameplay/Hooks.h", "gameplay_ai does not name gameplay_shared",
             "gameplay/CMakeLists.txt"),
        ]
        for source, included, why, listed_in in cases:
            with self.subTest(source=source, included=included):
                problems = self.run_with_cmake({source: [included]})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(why, problems[0])
                self.assertIn(listed_in, problems[0])


if __name__ == "__main__":
    unittest.main(verbosity=1)
