"""Parametric level templates: each turns a random stream into one candidate level (a dict in the
level format, docs/level-format.md). The ideas come from the hand-made levels (a drop past a wall, a
static ramp for a falling stroke, a stopper for a sliding box) and from the pins that make strokes
into tools (a seesaw, a pendulum, a paddle caught on a hook).

A template's candidate has a placeholder hint (a tap in its first draw area): the generator
replaces it with the best answer the search finds.
"""

FLOOR_TOP = -3.2


def r3(v):
    return round(v, 3)


def box_points(w, h):
    return [[r3(-w / 2), r3(-h / 2)], [r3(w / 2), r3(-h / 2)], [r3(w / 2), r3(h / 2)], [r3(-w / 2), r3(h / 2)]]


def ground(x, y, w, h, rotation=0):
    return {"kind": "Ground", "position": [r3(x), r3(y)], "rotation": r3(rotation), "points": box_points(w, h)}


def floor(left=-2.8, right=2.8):
    return ground((left + right) / 2, FLOOR_TOP - 0.4, right - left, 0.8)


def area(kind, left, right, bottom, top, colour="None"):
    return {"kind": "DrawArea", "typeArea": kind, "colorArea": colour,
            "bounds": {"left": r3(left), "right": r3(right), "top": r3(top), "bottom": r3(bottom)}}


def star(x, y, colour="None"):
    return {"kind": "Star", "type": colour, "position": [r3(x), r3(y)]}


def star_box(x, y, size=0.6, colour="None"):
    return {"kind": "StarBox", "type": colour, "position": [r3(x), r3(y)], "rotation": 0,
            "shape": {"kind": "Box", "size": [r3(size), r3(size)]}, "mat": "Plastic"}


def zone(x, y, w, h, colour="None"):
    return {"kind": "DeliverZone", "type": colour, "position": [r3(x), r3(y)], "rotation": 0, "size": [r3(w), r3(h)]}


def block(x, y, shape, density=1.0, colour="None", rotation=0):
    return {"kind": "Block", "type": colour, "position": [r3(x), r3(y)], "rotation": r3(rotation), "shape": shape,
            "bodyType": "Dynamic", "density": r3(density)}


def hook(x, y, radius=0.3):
    return {"kind": "Hook", "position": [r3(x), r3(y)], "radius": r3(radius)}


def line(a, b, step=0.2):
    """A straight hint line from a to b with a point every `step` units."""
    n = max(1, round(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 / step))
    return [[r3(a[0] + (b[0] - a[0]) * i / n), r3(a[1] + (b[1] - a[1]) * i / n)] for i in range(n + 1)]


def level(description, goal, areas, static, hint_area, lines=None, **holders):
    """A candidate; `lines` is the template's own answer when it knows one (the search refines it),
    else the hint is a tap in area `hint_area`."""
    a = areas[hint_area]["bounds"]
    tap = [r3((a["left"] + a["right"]) / 2), r3((a["bottom"] + a["top"]) / 2)]
    content = {"drawAreas": areas, "static": static}
    content.update({k: v for k, v in holders.items() if v})
    lines = lines or [[tap, [tap[0] + 0.01, tap[1]]]]
    content["hints"] = [{"kind": "Hint", "number": i + 1, "isTutorial": False, "points": points}
                        for i, points in enumerate(lines)]
    # The writer's key order (docs/level-format.md) keeps generated files diff-friendly.
    order = ["drawAreas", "static", "blocks", "stars", "starBoxes", "goals", "hints", "objects", "collector"]
    content = {k: content[k] for k in order if k in content}
    return {"schemaVersion": 1, "description": description, "goal": goal, "maxInk": 20, "isTutorial": False,
            "sliceLimit": False, "content": content}


def seesaw(rng):
    """A plank on a pin: a stroke dropped on one end throws the ball on the other end up to the star."""
    pin_x = rng.uniform(-0.6, 0.6)
    pin_y = rng.uniform(-2.4, -1.6)
    half = rng.uniform(1.0, 1.5)
    side = rng.choice([-1, 1])
    ball_x = pin_x - side * (half - 0.3)
    star_x = max(-2.4, min(2.4, ball_x + side * rng.uniform(-0.4, 0.6)))
    star_y = rng.uniform(0.0, 1.8)
    drop_x = pin_x + side * (half - 0.4)
    width = rng.uniform(0.8, 1.4)
    left, right = sorted([drop_x - width / 2, drop_x + width / 2])
    left, right = max(left, -2.7), min(right, 2.7)
    areas = [area("Down", left, right, 2.2, 3.5)]
    static = [floor(), ground(pin_x, (pin_y + FLOOR_TOP) / 2, 0.2, pin_y - FLOOR_TOP - 0.2)]
    # A roof over the star's side keeps the drop from reaching it.
    static.append(ground(ball_x, 2.1, 1.3, 0.2))
    return level("seesaw: drop a stroke on the plank's far end and the ball flies up to the star",
                 {"mode": 1, "totalStar": 1}, areas, static, 0,
                 blocks=[block(pin_x, pin_y, {"kind": "Box", "size": [r3(2 * half), 0.16]}, 1.0),
                         block(ball_x, pin_y + 0.35, {"kind": "Circle", "radius": 0.22}, 1.0)],
                 stars=[star(star_x, star_y)], objects=[hook(pin_x, pin_y, 0.25)])


def pendulum(rng):
    """A stroke drawn through a pin swings about it and knocks the star box off its shelf."""
    pin_x = rng.uniform(-1.6, -0.4)
    pin_y = rng.uniform(1.2, 2.4)
    shelf_y = pin_y - rng.uniform(1.3, 2.0)
    box_x = pin_x + rng.uniform(0.4, 0.9)
    zone_x = rng.uniform(1.2, 2.2)
    areas = [area("Down", pin_x - 1.1, pin_x + 0.3, pin_y - 0.4, pin_y + 1.0)]
    static = [floor(), ground(box_x + 0.1, shelf_y - 0.35, 1.0, 0.2), ground(-2.0, FLOOR_TOP + 0.6, 1.6, 1.2)]
    return level("pendulum: a stroke drawn through the pin swings down and knocks the box off its shelf",
                 {"mode": 3, "totalStarBox": 1}, areas, static, 0,
                 starBoxes=[star_box(box_x, shelf_y, 0.5)], goals=[zone(zone_x, FLOOR_TOP + 0.5, 1.0, 0.9)],
                 objects=[hook(pin_x, pin_y, 0.3)])


def wall_drop(rng):
    """A stroke that leans over the wall: the star lies beyond it (chapter 1's third level)."""
    wall_x = rng.uniform(-0.4, 0.6)
    wall_h = rng.uniform(1.0, 2.2)
    star_x = wall_x + rng.uniform(0.4, 1.2)
    areas = [area("Down", -2.5, wall_x - rng.uniform(0.1, 0.5), 0.6, 3.4)]
    static = [floor(), ground(wall_x, FLOOR_TOP + wall_h / 2, 0.4, wall_h)]
    return level("stars: a long slanted stroke tips over the wall onto the star",
                 {"mode": 1, "totalStar": 1}, areas, static, 0,
                 stars=[star(star_x, FLOOR_TOP + rng.uniform(0.3, 0.8))])


def ramp(rng):
    """A static ramp leads the falling stroke to a star far from its area (chapter 1's seventh)."""
    star_x = rng.uniform(1.4, 2.4)
    drop = area("Down", -2.5, rng.uniform(-1.4, -0.8), 1.8, 3.4)
    static_area = area("Static", -2.5, rng.uniform(0.0, 1.0), rng.uniform(-1.5, -0.5), 1.2)
    pit = rng.uniform(-0.6, 0.6)
    static = [ground(-1.7 + pit / 2, FLOOR_TOP - 0.4, 2.2 + pit, 0.8), ground(2.2, FLOOR_TOP - 0.4, 1.4, 0.8)]
    return level("stars: a static ramp carries the falling stroke over the pit to the star",
                 {"mode": 1, "totalStar": 1}, [drop, static_area], static, 0,
                 stars=[star(star_x, FLOOR_TOP + 0.4)])


def stopper(rng):
    """The star box slides through its zone and off the edge: a static stopper holds it there."""
    tilt = rng.uniform(12, 22)
    areas = [area("Right", -2.6, -2.1, 1.8, 2.8), area("Static", 0.4, 2.6, -2.6, -0.8)]
    zone_x = rng.uniform(1.0, 1.8)
    static = [ground(-1.5, 1.5, 2.6, 0.2), ground(1.0, -2.9, 3.6, 0.25, -tilt)]
    return level("star boxes: the box slides through its zone and off the edge: a static stopper holds it there",
                 {"mode": 3, "totalStarBox": 1}, areas, static, 0,
                 starBoxes=[star_box(-1.6, 1.9, 0.5)], goals=[zone(zone_x, -2.6, 0.9, 0.8)])


def swing_ramp(rng):
    """The arm caught on the pin knocks the box off its shelf; a post drops it toward the pit and a
    static ramp carries it on to its zone (normal/58)."""
    px, py = rng.uniform(-0.95, -0.5), rng.uniform(1.9, 2.3)
    arm = min(rng.uniform(1.6, 1.8), px + 2.5)  # the arm starts inside the area
    pit_right = px + rng.uniform(2.2, 2.45)
    areas = [area("Down", -2.6, px + 0.1, py - 0.15, 3.5), area("Static", px + 0.7, px + 2.2, -2.6, -0.9)]
    static = [ground((-2.8 + px + 1.3) / 2, FLOOR_TOP - 0.4, px + 1.3 + 2.8, 0.8),
              ground((pit_right + 2.8) / 2, FLOOR_TOP - 0.4, 2.8 - pit_right, 0.8),
              ground(px + 0.75, py - arm - 0.35, 0.9, 0.2), ground(px + 1.95, 0.35, 0.2, 1.9),
              ground(2.7, FLOOR_TOP + 0.35, 0.2, 0.7)]
    zone_x = (pit_right + 2.6) / 2
    return level("pins: the swing knocks the box off its shelf; a static ramp carries it over the pit to its zone",
                 {"mode": 3, "totalStarBox": 1}, areas, static, 0,
                 lines=[line((px - arm - 0.05, py + 0.02), (px + 0.05, py + 0.02)),
                        line((px + 0.8, -1.3), (px + 2.15, -2.2))],
                 starBoxes=[star_box(px + 0.55, py - arm + 0.0, 0.5)],
                 goals=[zone(zone_x, FLOOR_TOP + 0.45, 2.6 - pit_right, 0.9)],
                 objects=[hook(px, py, 0.22)])


TEMPLATES = {
    "swing-ramp": swing_ramp,"seesaw": seesaw, "pendulum": pendulum, "wall-drop": wall_drop, "ramp": ramp, "stopper": stopper}
