#!/usr/bin/env python3
"""Places the track objects of a ring map (Maps/TestCity by default) along its
centre line: crates in clusters, coin rows, nitro pickups, a speed gate, a
slow-motion gate, and a spin ramp and a fly ramp with their pads. Entries it
made before (by name) and its ramps are replaced; everything else in the map
stays as it is. Run from the repository root:

    tools/maps/place_city_objects.py [assets/Resources/Maps/TestCity.json]
"""
import json
import math
import re
import sys

GENERATED = re.compile(r"^(crates_\d+_\d+|coins_\d+_\d+|nitro_\d+|speed_gate|slow_gate|spin_pad|fly_counter)$")
# Ramps this script owns, by their distance along the centre line (metres).
SPIN_RAMP = {"distance": 160.0, "length": 10.0, "height": 1.0, "drop": 2.0}
FLY_RAMP = {"distance": 330.0, "length": 14.0, "height": 2.5, "drop": 4.0}
CLUSTERS = 20
CRATES_PER_CLUSTER = 10


class Line:
    """Arc-length lookup on a closed polyline of [x, y, z] points."""

    def __init__(self, points):
        self.points = points
        self.cumulative = [0.0]
        for a, b in zip(points, points[1:] + points[:1]):
            self.cumulative.append(self.cumulative[-1] + math.dist(a, b))
        self.length = self.cumulative[-1]

    def at(self, s):
        """Point and unit heading (x, z) at distance s."""
        s %= self.length
        for i in range(len(self.points)):
            if self.cumulative[i + 1] >= s:
                a, b = self.points[i], self.points[(i + 1) % len(self.points)]
                span = self.cumulative[i + 1] - self.cumulative[i]
                t = (s - self.cumulative[i]) / span if span > 0 else 0
                p = [a[k] + (b[k] - a[k]) * t for k in range(3)]
                dx, dz = b[0] - a[0], b[2] - a[2]
                n = math.hypot(dx, dz) or 1
                return p, (dx / n, dz / n)
        return list(self.points[0]), (0.0, 1.0)


def place(line, s, side=0.0, up=0.0):
    """Position `side` metres to the right of the line at s, and the yaw along it."""
    p, (hx, hz) = line.at(s)
    right = (hz, -hx)
    position = [round(p[0] + right[0] * side, 3), round(p[1] + up, 3), round(p[2] + right[1] * side, 3)]
    return position, round(math.degrees(math.atan2(hx, hz)), 2)


def entry(template, name, line, s, side=0.0, up=0.0, **extra):
    position, yaw = place(line, s, side, up)
    item = {"template": template, "name": name, "position": position, "rotation": [0, yaw, 0]}
    item.update(extra)
    return item


# Where the grid stands and the ramps rise, no crates (metres along the centre line).
FIRST_OBJECT = 90.0
KEEP_CLEAR = [(SPIN_RAMP["distance"] - 10, SPIN_RAMP["distance"] + 25), (FLY_RAMP["distance"] - 10, FLY_RAMP["distance"] + 30)]


def cluster_places(line):
    free = [d for d in range(int(FIRST_OBJECT), int(line.length) - 15) if not any(a <= d <= b for a, b in KEEP_CLEAR)]
    step = len(free) / CLUSTERS
    return [float(free[int(i * step)]) for i in range(CLUSTERS)]


def objects_for(line, width):
    out = []
    for c, base in enumerate(cluster_places(line)):
        side = (width / 4) * (1 if c % 2 else -1)
        for k in range(CRATES_PER_CLUSTER):
            row, col = divmod(k, 5)
            out.append(entry("Crate", f"crates_{c}_{k}", line, base + row * 1.1, side + (col - 2) * 1.1, 0.5))
    for r, start in enumerate([120.0, 200.0, 280.0, 380.0, 430.0]):
        for k in range(8):
            out.append(entry("Coin", f"coins_{r}_{k}", line, start + k * 4.0, settings={"value": k + 1}))
    for n, at in enumerate([140.0, 260.0, 370.0, 460.0]):
        out.append(entry("NitroPickup", f"nitro_{n}", line, at, side=-2.0))
    out.append(entry("SpeedGate", "speed_gate", line, 240.0))
    out.append(entry("SlowMotionGate", "slow_gate", line, FLY_RAMP["distance"] + FLY_RAMP["length"] + 2.0))
    out.append(entry("SpinPad", "spin_pad", line, SPIN_RAMP["distance"] + SPIN_RAMP["length"] - 3.0, up=SPIN_RAMP["height"]))
    out.append(entry("FlyCounter", "fly_counter", line, FLY_RAMP["distance"] + FLY_RAMP["length"], up=FLY_RAMP["height"]))
    return out


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources/Maps/TestCity.json"
    with open(path) as f:
        data = json.load(f)
    line = Line(data["centreLine"])
    kept = [o for o in data.get("objects", []) if not GENERATED.match(o.get("name", ""))]
    data["objects"] = kept + objects_for(line, data.get("width", 12))
    owned = {SPIN_RAMP["distance"], FLY_RAMP["distance"]}
    ramps = [r for r in data.get("ramps", []) if r.get("distance") not in owned]
    data["ramps"] = sorted(ramps + [SPIN_RAMP, FLY_RAMP], key=lambda r: r["distance"])
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print(f"{path}: {len(data['objects'])} objects, {len(data['ramps'])} ramps")


if __name__ == "__main__":
    main()
