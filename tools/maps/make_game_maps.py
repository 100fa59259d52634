#!/usr/bin/env python3
"""Generates the game's own maps (one or more per game mode), the level table
that plays them (three stages of eight levels) and the showroom map lists.
Run from the repository root; it rewrites

    assets/Resources/Maps/<Name>.json         for every map below
    assets/Resources/Datas/StageDatas.json
    assets/Resources/Datas/Maps/CareerMaps.json, FreeMaps.json

Every map is a closed loop laid out with a turtle (straights and arcs), with
hills as smooth bumps of the road height. The start straight is flat: the
grid stands at its start, where a lap begins and ends, so timed levels stop
there on their finish ground. Runs of the scored modes (jump, destroy) go
along the start straight from the grid to a zone that arms the result check
and stops the car. Distances in metres, angles in degrees.

    tools/maps/make_game_maps.py
"""
import json
import math
import os

ROOT = "assets/Resources"
# Distance between points of the centre line (metres).
POINT_SPACING = 10.0
# Where the front row of the grid stands, along the centre line (metres).
GRID_FRONT = 40.0
GRID_ROWS = 4
GRID_ROW_GAP = 7.0


class Loop:
    """A closed centre line from turtle legs, with a height profile."""

    def __init__(self, legs, hills=(), ramps=(), check=True):
        self.hills = list(hills)
        self.ramps = list(ramps)
        self.samples = []  # (s, x, z, heading)
        x = z = heading = s = 0.0
        for leg in legs:
            if leg[0] == "straight":
                steps = max(1, round(leg[1] / POINT_SPACING))
                for i in range(steps):
                    self.samples.append((s, x, z, heading))
                    d = leg[1] / steps
                    x += math.sin(math.radians(heading)) * d
                    z += math.cos(math.radians(heading)) * d
                    s += d
            else:
                _, radius, turn = leg
                arc = radius * math.radians(abs(turn))
                steps = max(2, round(arc / POINT_SPACING))
                for i in range(steps):
                    self.samples.append((s, x, z, heading))
                    dh = turn / steps
                    chord = 2 * radius * math.sin(math.radians(abs(dh)) / 2)
                    mid = heading + dh / 2
                    x += math.sin(math.radians(mid)) * chord
                    z += math.cos(math.radians(mid)) * chord
                    heading += dh
                    s += chord
        self.length = s
        self.end = (x, z)
        if check and math.hypot(x, z) > 0.05:
            raise SystemExit(f"the legs do not close the loop (end at {x:.2f}, {z:.2f})")

    def height(self, s):
        """Road height at s without ramps."""
        s %= self.length
        h = 0.0
        for centre, half, top in self.hills:
            d = abs(s - centre)
            if d < half:
                h += top * 0.5 * (1 + math.cos(math.pi * d / half))
        return h

    def surface(self, s):
        """Road surface height at s, ramps included."""
        s %= self.length
        h = self.height(s)
        for r in self.ramps:
            d = s - r["distance"]
            if 0 <= d <= r["length"]:
                h += r["height"] * d / r["length"]
            elif r["length"] < d <= r["length"] + r["drop"]:
                h += r["height"] * (1 - (d - r["length"]) / r["drop"])
        return h

    def at(self, s):
        """(x, z, heading) at s, interpolated on the samples."""
        s %= self.length
        for i, (s0, x0, z0, h0) in enumerate(self.samples):
            s1, x1, z1, h1 = self.samples[(i + 1) % len(self.samples)]
            if i + 1 == len(self.samples):
                s1 = self.length
            if s0 <= s <= s1:
                t = (s - s0) / (s1 - s0) if s1 > s0 else 0
                dh = (h1 - h0 + 180) % 360 - 180
                return x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, h0 + dh * t
        return self.samples[0][1], self.samples[0][2], self.samples[0][3]

    def point(self, s, side=0.0, up=0.0, on_surface=True):
        """[x, y, z] `side` metres right of the line at s, `up` above the road."""
        x, z, heading = self.at(s)
        rx, rz = math.cos(math.radians(heading)), -math.sin(math.radians(heading))
        y = (self.surface(s) if on_surface else self.height(s)) + up
        return [round(x + rx * side, 3), round(y, 3), round(z + rz * side, 3)]

    def yaw(self, s):
        return round(self.at(s)[2] % 360, 2)

    def centre_line(self):
        return [[round(x, 3), round(self.height(s), 3), round(z, 3)] for s, x, z, _ in self.samples]


def pose(loop, s, side=0.0, up=0.0):
    return {"position": loop.point(s, side, up), "rotation": [0, loop.yaw(s), 0]}


def start_slots(loop):
    """Grid in two columns, front row first: slot 0 front left, slot 1 front right."""
    slots = []
    for row in range(GRID_ROWS):
        for side in (-3.0, 3.0):
            slots.append(pose(loop, GRID_FRONT - row * GRID_ROW_GAP, side, 0.5))
    return slots


def checkpoints(loop, every):
    """One at the grid, then one every `every` metres (the grid's stays first)."""
    places = [GRID_FRONT - GRID_ROWS * GRID_ROW_GAP]
    s = places[0] + every
    while s < loop.length - every / 2:
        places.append(s)
        s += every
    return [pose(loop, s) for s in places]


def traffic(loop, lane, every=20.0):
    """One lane of city traffic `lane` metres right of the centre, round the loop."""
    count = int(loop.length // every)
    return [{"id": i, "position": loop.point(i * every, lane), "next": [(i + 1) % count]} for i in range(count)]


def obj(template, name, loop, s, side=0.0, up=0.0, **extra):
    item = {"template": template, "name": name, "position": loop.point(s, side, up), "rotation": [0, loop.yaw(s), 0]}
    item.update(extra)
    return item


def coin_row(loop, name, start, count=6, gap=4.0, side=0.0, template="Coin"):
    return [obj(template, f"{name}_{k}", loop, start + k * gap, side) for k in range(count)]


def finish_ground(loop, width):
    """The start straight's finish ground: a timed level stops on it after its lap."""
    centre = 35.0
    return obj("FinishGround", "finish_ground", loop, centre, collider={
        "shape": "box", "size": [width, 2, 100], "center": [0, 0, 0], "trigger": True})


def base_map(loop, width, objects, levelMap, traffic_lane=None, city=False, checkpoint_every=80.0):
    data = {
        "closed": True,
        "width": width,
        "sampleSpacing": 2,
        "centreLine": loop.centre_line(),
        "ramps": loop.ramps,
        "startSlots": start_slots(loop),
        "checkpoints": checkpoints(loop, checkpoint_every),
        "racingLine": loop.centre_line(),
        "traffic": traffic(loop, traffic_lane if traffic_lane is not None else width / 4),
        "objects": objects,
        "levelMap": levelMap,
    }
    if city:
        data["cityTraffic"] = {"cars": ["CityCarSedan", "CityCarVan"]}
    return data


def closed_legs(legs, first, second):
    """The legs with straights `first` and `second` (indexes) stretched so that the loop closes."""
    def end(ls):
        return Loop(ls, check=False).end
    trial = [list(l) for l in legs]
    trial[first][1] = trial[second][1] = 0.0
    x, z = end([tuple(l) for l in trial])
    headings, h = [], 0.0
    for leg in legs:
        headings.append(h)
        if leg[0] == "arc":
            h += leg[2]
    a = (math.sin(math.radians(headings[first])), math.cos(math.radians(headings[first])))
    b = (math.sin(math.radians(headings[second])), math.cos(math.radians(headings[second])))
    det = a[0] * b[1] - a[1] * b[0]
    la = (-x * b[1] + z * b[0]) / det
    lb = (-z * a[0] + x * a[1]) / det
    if la <= 0 or lb <= 0:
        raise SystemExit("the legs cannot be closed with positive straights")
    trial[first][1], trial[second][1] = round(la, 3), round(lb, 3)
    return [tuple(l) for l in trial]


def rounded_rectangle(a, b, radius):
    return [("straight", a), ("arc", radius, 90), ("straight", b), ("arc", radius, 90),
            ("straight", a), ("arc", radius, 90), ("straight", b), ("arc", radius, 90)]


# ---- the maps --------------------------------------------------------------------------------


def race_harbor():
    """Race: a wide loop over two hills with a kicker, nitro and coins."""
    ramps = [{"distance": 330.0, "length": 10.0, "height": 1.0, "drop": 3.0}]
    loop = Loop(rounded_rectangle(200, 90, 45), hills=[(250, 40, 4.0), (460, 50, 6.0)], ramps=ramps)
    objects = []
    objects += coin_row(loop, "coins_a", 90, side=-2)
    objects += coin_row(loop, "coins_b", 380, side=2)
    objects += coin_row(loop, "coins_c", 560)
    objects += [obj("NitroPickup", f"nitro_{i}", loop, s, side) for i, (s, side) in
                enumerate([(150, 0), (420, -2), (620, 2)])]
    objects.append(obj("Token", "token_0", loop, 500, 0))
    objects.append(obj("SpeedGate", "speed_gate", loop, 300))
    objects.append(obj("CameraFlyZone", "camera_fly", loop, ramps[0]["distance"] + ramps[0]["length"]))
    return base_map(loop, 14, objects, {"teleportCheckPoint": True, "startCarControl": -1})


def race_ridge():
    """Race: a long loop climbing a ridge, with a jump on the back straight."""
    ramps = [{"distance": 520.0, "length": 12.0, "height": 1.5, "drop": 4.0}]
    legs = [("straight", 180), ("arc", 50, 90), ("straight", 60), ("arc", 40, -90), ("straight", 60),
            ("arc", 50, 180), ("straight", 0), ("arc", 45, 90), ("straight", 0), ("arc", 45, 90)]
    loop = Loop(closed_legs(legs, 6, 8),
                hills=[(300, 60, 8.0), (640, 45, 3.0)], ramps=ramps)
    objects = []
    objects += coin_row(loop, "coins_a", 120, side=2)
    objects += coin_row(loop, "coins_b", 560)
    objects += [obj("NitroPickup", f"nitro_{i}", loop, s) for i, s in enumerate([200, 450, 700])]
    objects.append(obj("CameraFlyZone", "camera_fly", loop, ramps[0]["distance"] + ramps[0]["length"]))
    return base_map(loop, 14, objects, {"teleportCheckPoint": True, "startCarControl": -1})


def time_canyon():
    """Time: one lap against the clock through a valley, stopping on the finish ground."""
    loop = Loop(rounded_rectangle(160, 70, 40), hills=[(230, 35, 5.0), (400, 40, -3.0)],
                ramps=[{"distance": 300.0, "length": 10.0, "height": 0.8, "drop": 3.0}])
    objects = [finish_ground(loop, 14)]
    objects += coin_row(loop, "coins_a", 120)
    objects += [obj("NitroPickup", f"nitro_{i}", loop, s) for i, s in enumerate([180, 360])]
    objects.append(obj("Token", "token_0", loop, 450, 2))
    return base_map(loop, 14, objects, {"teleportCheckPoint": True, "startCarControl": -1}, checkpoint_every=60.0)


def stunt_park():
    """Trial: one timed lap over kickers, a spin pad and a slow-motion jump."""
    ramps = [{"distance": 150.0, "length": 10.0, "height": 1.0, "drop": 2.0},
             {"distance": 260.0, "length": 14.0, "height": 2.0, "drop": 4.0},
             {"distance": 420.0, "length": 10.0, "height": 1.2, "drop": 3.0}]
    loop = Loop(rounded_rectangle(150, 80, 40), hills=[(340, 30, 3.0)], ramps=ramps)
    spin, fly = ramps[0], ramps[1]
    objects = [finish_ground(loop, 14)]
    objects.append(obj("SpinPad", "spin_pad", loop, spin["distance"] + spin["length"] - 3, up=0))
    objects.append(obj("SlowMotionGate", "slow_gate", loop, fly["distance"] + fly["length"] + 2))
    objects.append(obj("CameraFlyZone", "camera_fly", loop, fly["distance"] + fly["length"]))
    objects += coin_row(loop, "coins_a", 190)
    objects += coin_row(loop, "coins_b", 460, side=-2)
    objects.append(obj("NitroPickup", "nitro_0", loop, 380))
    return base_map(loop, 14, objects, {"teleportCheckPoint": True, "startCarControl": -1}, checkpoint_every=60.0)


def jump_valley():
    """Jump: a run up the start straight to a big ramp; the run ends 170 m past the ramp's lip."""
    ramp = {"distance": 90.0, "length": 24.0, "height": 4.0, "drop": 6.0}
    loop = Loop(rounded_rectangle(330, 60, 40), hills=[(520, 60, 6.0)], ramps=[ramp])
    lip = ramp["distance"] + ramp["length"]
    objects = [
        obj("FlyCounter", "fly_counter", loop, lip - 1),
        obj("CameraFlyZone", "camera_fly", loop, lip - 4),
        obj("ControlZone", "air_control", loop, lip + 12, up=1),
        obj("RunEndZone", "run_end", loop, lip + 170),
        obj("CameraWinZone", "camera_win", loop, lip + 170),
    ]
    objects += coin_row(loop, "coins_air", lip + 20, count=5, gap=5, template="Coin")
    objects.append(obj("NitroPickup", "nitro_0", loop, 60))
    # Only the grid's checkpoint: a failed run starts again from the grid.
    data = base_map(loop, 16, objects, {"teleportCheckPoint": True, "startCarControl": -1},
                    checkpoint_every=loop.length)
    return data


def crate_yard():
    """Destroy: crate stacks along the start straight, city traffic, the run ends past the last stack."""
    loop = Loop(rounded_rectangle(300, 70, 40), hills=[(470, 50, 4.0)],
                ramps=[{"distance": 580.0, "length": 10.0, "height": 1.0, "drop": 3.0}])
    objects = []
    for c, s in enumerate(range(70, 190, 12)):
        for row in range(2):
            for col in (-1, 0, 1):
                objects.append(obj("Crate", f"crates_{c}_{row * 3 + col + 1}", loop, s + row * 1.2, col * 1.2,
                                   up=0.5, id="Box"))
    objects.append(obj("RunEndZone", "run_end", loop, 215))
    objects += coin_row(loop, "coins_a", 400)
    objects.append(obj("NitroPickup", "nitro_0", loop, 50, 0))
    data = base_map(loop, 16, objects, {"teleportCheckPoint": True, "startCarControl": -1}, traffic_lane=5.0,
                    city=True, checkpoint_every=loop.length)
    return data


def free_town():
    """Free roam: a town loop with traffic, coins, tokens and a kicker."""
    legs = [("straight", 160), ("arc", 40, 90), ("straight", 80), ("arc", 40, 90), ("straight", 60),
            ("arc", 30, -90), ("straight", 40), ("arc", 30, 90), ("straight", 0), ("arc", 40, 90),
            ("straight", 0), ("arc", 40, 90)]
    loop = Loop(closed_legs(legs, 8, 10),
                hills=[(330, 40, 3.0)], ramps=[{"distance": 250.0, "length": 10.0, "height": 1.0, "drop": 3.0}])
    objects = []
    objects += coin_row(loop, "coins_a", 100, count=8)
    objects += coin_row(loop, "coins_b", 300, count=8, side=-2)
    objects += coin_row(loop, "tokens", 420, count=3, gap=8, template="Token")
    objects += [obj("NitroPickup", f"nitro_{i}", loop, s) for i, s in enumerate([200, 500])]
    return base_map(loop, 16, objects, {"teleportCheckPoint": True, "startCarControl": -1}, traffic_lane=5.0,
                    city=True)


MAPS = {
    "RaceHarbor": race_harbor,
    "RaceRidge": race_ridge,
    "TimeCanyon": time_canyon,
    "StuntPark": stunt_park,
    "JumpValley": jump_valley,
    "CrateYard": crate_yard,
    "FreeTown": free_town,
}

# ---- the levels ------------------------------------------------------------------------------

MODE_WORD = {"Time": "TIME", "Destroy": "BOOMB", "Trial": "STUNT", "Jump": "FLY", "Pvp": "RACE", "Free": "FREE"}
# Rank thresholds per mode and stage (best first): places from 0, seconds, boxes, metres.
RANKS = {
    "Pvp": [[0, 1, 2]] * 3,
    "Time": [[45, 55, 70], [43, 52, 65], [41, 50, 60]],
    "Trial": [[46, 56, 72], [44, 54, 68], [42, 52, 64]],
    "Jump": [[150, 100, 50], [160, 110, 60], [170, 120, 70]],
    "Destroy": [[40, 25, 12], [45, 30, 15], [50, 35, 20]],
    # A free level counts the distance along the loop, so its targets stay below FreeTown's 905 m loop.
    "Free": [[500, 350, 200], [800, 550, 300], [850, 600, 400]],
}
# Each stage's levels: mode and map. Stage 1 opens with a race and covers every mode in its first six.
STAGES = [
    [("Pvp", "RaceHarbor"), ("Time", "TimeCanyon"), ("Jump", "JumpValley"), ("Trial", "StuntPark"),
     ("Destroy", "CrateYard"), ("Free", "FreeTown"), ("Pvp", "RaceRidge"), ("Time", "TimeCanyon")],
    [("Pvp", "RaceRidge"), ("Trial", "StuntPark"), ("Pvp", "RaceHarbor"), ("Destroy", "CrateYard"),
     ("Time", "TimeCanyon"), ("Jump", "JumpValley"), ("Free", "FreeTown"), ("Pvp", "RaceHarbor")],
    [("Pvp", "RaceHarbor"), ("Jump", "JumpValley"), ("Time", "TimeCanyon"), ("Destroy", "CrateYard"),
     ("Pvp", "RaceRidge"), ("Trial", "StuntPark"), ("Free", "FreeTown"), ("Pvp", "RaceRidge")],
]
THUMBS = 6


def reward(cash, level):
    return [{"name": "Cash", "type": "Soft", "value": cash}, {"name": "Level", "type": "Level", "value": level}]


def missions(mode, stage, index):
    top = 1000.0 + 100.0 * index
    out = [{"name": "Complete", "id": "complete", "index": 0, "target": 1, "rewards": reward(200, 50)}]
    for rank, target in enumerate(RANKS[mode][stage]):
        stars = 3 - rank
        out.append({"name": f"Rank {rank + 1}", "id": f"rank_{rank + 1}", "index": rank + 1, "target": target,
                    "thumbnail": f"UI/star_{stars}", "rewards": reward(round(top * stars / 3, 2), 100 * stars)})
    return out


def stage_datas():
    stages = []
    index = 0
    for st, levels in enumerate(STAGES):
        first = st == 0
        stage = {"name": f"STAGE {st + 1}", "id": f"stage_{st + 1}", "index": st, "isUnlocked": first,
                 "isOwner": first, "isSelected": first, "unlock": "Level", "thumbnail": f"Stages/stage_{st + 1}",
                 "icon": f"Stages/icon_{st + 1}", "levels": []}
        for p, (mode, map_name) in enumerate(levels):
            stage["levels"].append({
                "name": f"Track {st + 1}-{p + 1}", "id": f"track_{st + 1}_{p + 1}", "index": index,
                "description": f"{MODE_WORD[mode]} {p + 1:03d}", "isUnlocked": index == 0, "mode": mode,
                "thumbnail": f"Levels/level_{index % THUMBS}", "model": f"Maps/{map_name}",
                "missions": missions(mode, st, index)})
            index += 1
        stages.append(stage)
    return {"thumbSprites": [f"Levels/level_{i}" for i in range(THUMBS)], "list": stages}


def map_list(mode, names):
    return {"mode": mode, "mapList": [
        {"name": " ".join(part for part in split_words(n)), "id": "_".join(split_words(n)).lower(),
         "thumb": "Maps/" + "_".join(split_words(n)).lower(), "model": f"Maps/{n}"} for n in names]}


def split_words(name):
    words, current = [], ""
    for ch in name:
        if ch.isupper() and current:
            words.append(current)
            current = ""
        current += ch
    return words + [current]


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for name, build in MAPS.items():
        data = build()
        write(os.path.join(ROOT, "Maps", name + ".json"), data)
        print(f"Maps/{name}: {len(data['centreLine'])} points, {len(data['objects'])} objects, "
              f"{len(data['ramps'])} ramps")
    write(os.path.join(ROOT, "Datas", "StageDatas.json"), stage_datas())
    write(os.path.join(ROOT, "Datas", "Maps", "CareerMaps.json"),
          map_list("Career", ["RaceHarbor", "RaceRidge", "TimeCanyon", "StuntPark", "JumpValley", "CrateYard"]))
    write(os.path.join(ROOT, "Datas", "Maps", "FreeMaps.json"), map_list("Free", ["FreeTown", "RaceHarbor"]))


if __name__ == "__main__":
    main()
