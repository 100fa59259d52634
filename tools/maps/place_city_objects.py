#!/usr/bin/env python3
"""Places the track objects of a ring map (Maps/TestCity by default) along its
centre line: 200 crates in pyramids on the straights, coin rows, nitro
pickups, a speed gate, a slow-motion gate, and a fly ramp and a spin ramp with
their pads. Entries it made before (by name) and its ramps are replaced;
everything else in the map stays as it is. Run from the repository root:

    tools/maps/place_city_objects.py [assets/Resources/Maps/TestCity.json]

Crates are solid bodies: they stand only where the map's traffic never drives
(every link of its traffic network, lane changes included, passes at least
CRATE_CLEARANCE metres from each crate), so traffic cars meet them only when
racing cars scatter them. Pickups and gates are triggers and go anywhere on
the racing line.
"""
import json
import math
import re
import sys

GENERATED = re.compile(
    r"^(crates_\d+_\d+|coins_\d+_\d+|nitro_\d+|speed_gate|slow_gate|spin_pad|fly_counter)$")
# Ramps this script owns, by their distance along the centre line (metres).
FLY_RAMP = {"distance": 2.0, "length": 14.0, "height": 2.5, "drop": 4.0}
SPIN_RAMP = {"distance": 170.0, "length": 10.0, "height": 1.0, "drop": 2.0}
# Crate pyramids: 4, 3, 2 and 1 crates of 1 m in single file along the line.
PYRAMID_ROWS = (4, 3, 2, 1)
CRATE_PITCH = 1.05
# Metres from a crate's centre to the nearest traffic link: a traffic car's half
# width (1.05 m), a crate's half diagonal (0.71 m), and the metre and a half a
# traffic car strays from its lane when it makes way for another.
CRATE_CLEARANCE = 3.5
# Where the pyramids go (centre-line metres): the two straights, clear of the
# grid, the fly ramp's landing and the start of the west straight's curve.
CRATE_SPANS = [(75.0, 112.0, 7), (248.0, 362.0, 13)]
COIN_ROWS = [125.0, 195.0, 372.0, 420.0, 458.0]
COINS_PER_ROW = 8
NITRO_AT = [160.0, 235.0, 410.0, 452.0]
SPEED_GATE_AT = 240.0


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


def traffic_links(data):
    """The traffic network's links as pairs of (x, z) points."""
    points = {p["id"]: p["position"] for p in data.get("traffic", [])}
    links = []
    for p in data.get("traffic", []):
        for n in p.get("next", []):
            if n in points:
                a, b = points[p["id"]], points[n]
                links.append(((a[0], a[2]), (b[0], b[2])))
    return links


def distance_to_link(p, link):
    (ax, az), (bx, bz) = link
    dx, dz = bx - ax, bz - az
    span = dx * dx + dz * dz
    t = 0 if span == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[2] - az) * dz) / span))
    return math.hypot(p[0] - (ax + dx * t), p[2] - (az + dz * t))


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


def pyramid(line, index, base):
    """A pyramid of crates whose bottom row starts at `base`."""
    crates = []
    for level, count in enumerate(PYRAMID_ROWS):
        for k in range(count):
            along = base + (k + level * 0.5) * CRATE_PITCH
            crates.append(entry("Crate", f"crates_{index}_{len(crates)}", line, along, up=0.5 + level * 1.01))
    return crates


def crate_objects(line, links):
    out = []
    for first, last, count in CRATE_SPANS:
        length = PYRAMID_ROWS[0] * CRATE_PITCH
        step = (last - first - length) / max(count - 1, 1)
        for i in range(count):
            crates = pyramid(line, len(out) // 10, first + i * step)
            for crate in crates:
                gap = min(distance_to_link(crate["position"], link) for link in links)
                if gap < CRATE_CLEARANCE:
                    sys.exit(f"{crate['name']} at {crate['position']} is {gap:.2f} m from a traffic link")
            out += crates
    return out


def objects_for(line, links):
    out = crate_objects(line, links)
    for r, start in enumerate(COIN_ROWS):
        for k in range(COINS_PER_ROW):
            out.append(entry("Coin", f"coins_{r}_{k}", line, start + k * 4.0, settings={"value": k + 1}))
    for n, at in enumerate(NITRO_AT):
        out.append(entry("NitroPickup", f"nitro_{n}", line, at))
    out.append(entry("SpeedGate", "speed_gate", line, SPEED_GATE_AT))
    top = FLY_RAMP["distance"] + FLY_RAMP["length"]
    out.append(entry("FlyCounter", "fly_counter", line, top, up=FLY_RAMP["height"]))
    out.append(entry("SlowMotionGate", "slow_gate", line, top + 2.0))
    spin_top = SPIN_RAMP["distance"] + SPIN_RAMP["length"]
    out.append(entry("SpinPad", "spin_pad", line, spin_top - 3.0, up=SPIN_RAMP["height"]))
    return out


def dumps(value, indent=0):
    """JSON with one key or list item a line, and lists of numbers on one line."""
    pad = " " * (indent + 1)
    if isinstance(value, dict) and value:
        items = [f"{pad}{json.dumps(k)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    if isinstance(value, list) and value and not all(isinstance(v, (int, float)) for v in value):
        items = [pad + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    return json.dumps(value, separators=(", ", ": "))


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources/Maps/TestCity.json"
    with open(path) as f:
        data = json.load(f)
    line = Line(data["centreLine"])
    kept = [o for o in data.get("objects", []) if not GENERATED.match(o.get("name", ""))]
    data["objects"] = kept + objects_for(line, traffic_links(data))
    owned = {SPIN_RAMP["distance"], FLY_RAMP["distance"]}
    ramps = [r for r in data.get("ramps", []) if r.get("distance") not in owned]
    data["ramps"] = sorted(ramps + [SPIN_RAMP, FLY_RAMP], key=lambda r: r["distance"])
    with open(path, "w") as f:
        f.write(dumps(data) + "\n")
    crates = sum(1 for o in data["objects"] if o.get("template") == "Crate")
    print(f"{path}: {len(data['objects'])} objects ({crates} crates), {len(data['ramps'])} ramps")


if __name__ == "__main__":
    main()
