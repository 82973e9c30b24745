#!/usr/bin/env python3
"""Writes the gameplay templates: the 22 rotating and 4 tossing target shapes
(assets/templates/Shapes/), the fruit, bomb, explosion and knife templates and the blender cup
with the field around it (assets/templates/Gameplay/), and the panels that place the cup and the
knives (assets/templates/View/Mixer.yaml, KnifeManager.yaml).

The field is the camera's view: y from -5 to 5, x from -2.8125 to 2.8125. A shape turns around
(0, 1.8); the knives wait at the bottom and fly up the lane x = 0 (the side knives of the
three-knife power-up at x = -1 and 1). Every point of a rotating shape makes whole turns, so it
crosses the lane; every toss passes over it. Halves fly to the side walls, fall on the smooth
chute and slide into the cup at the bottom left; what is cut low, under the chute, falls on a
second slide under the knives that leads into the cup as well.

The cup never draws the last entry of either shape list of the play screen: the rotating list ends
with the tutorial's shape (Rotate22), and the tossing list should end with one of the tossing shapes
a second time, so that all four are drawn.

Usage: tools/make_gameplay_templates.py   (rewrites the files; do not edit them by hand)
"""
import csv
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
SCALE = 0.52           # sprites are drawn at canvas size: 1920 canvas pixels are 10 world units
FRUIT_LAYER = 8
PIECE_LAYER = 9
SHAPE_Y = 1.8

# Field geometry (world units), shared with tests/gameplay.
WALL_X = 3.1
CHUTE = [(2.95, -1.3), (-0.95, -2.45)]
LEFT_SLOPE = [(-2.95, -1.9), (-2.6, -2.35)]
CUP = (-1.78, -3.6)
CUP_TRIGGER = ((-1.78, -3.8), (1.9, 2.2))  # centre and size: the jar and the space under its rim
LOWER_CHUTE = [(2.95, -4.1), (-0.7, -4.75)]
FLOOR_Y = -4.95
KNIFE_Y = -3.9
TOP_EDGE_Y = 5.3


def write(path, text):
    full = os.path.join(ASSETS, "templates", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def vec(*v):
    return "[" + ", ".join(fmt(float(x)) for x in v) + "]"


# ---------------------------------------------------------------- rotating shapes

def ring(n, r, phase=0.0):
    return [(r * math.cos(phase + 2 * math.pi * i / n), r * math.sin(phase + 2 * math.pi * i / n)) for i in range(n)]


def polygon(n, r, per_side):
    pts = []
    corners = ring(n, r, math.pi / 2)
    for i in range(n):
        a, b = corners[i], corners[(i + 1) % n]
        for k in range(per_side):
            t = k / per_side
            pts.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return pts


def line(n, length, angle=0.0):
    return [((i / (n - 1) - 0.5) * length * math.cos(angle), (i / (n - 1) - 0.5) * length * math.sin(angle))
            for i in range(n)]


def star(points, outer, inner):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + math.pi * i / points
        out.append((r * math.cos(a), r * math.sin(a)))
    return out


def spiral(n, r0, r1, turns):
    return [((r0 + (r1 - r0) * i / (n - 1)) * math.cos(2 * math.pi * turns * i / n),
             (r0 + (r1 - r0) * i / (n - 1)) * math.sin(2 * math.pi * turns * i / n)) for i in range(n)]


def heart(n, size):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((x / 17 * size, (y + 2) / 17 * size))
    return out


# name, description, points, seconds per turn (negative: clockwise), speed-up keys
ROTATING = [
    ("Ring of six", ring(6, 1.3), 6.0),
    ("Ring of eight, turning the other way", ring(8, 1.5), -7.0),
    ("Small fast ring of five", ring(5, 0.9), 3.5),
    ("Two rings, five inside and seven outside", ring(5, 0.7) + ring(7, 1.6, 0.3), 8.0),
    ("Square, three fruits a side", polygon(4, 1.5, 3), -6.0),
    ("Triangle, three fruits a side", polygon(3, 1.6, 3), 5.0),
    ("Five-pointed star", star(5, 1.6, 0.8), -8.0),
    ("Cross of nine", [(0, 0)] + [(d * s, 0) for d in (-1, 1) for s in (0.75, 1.5)]
     + [(0, d * s) for d in (-1, 1) for s in (0.75, 1.5)], 4.5),
    ("Bar of seven turning like a propeller", line(7, 3.4), 4.0),
    ("Two crossed bars", line(5, 3.0) + [p for p in line(5, 3.0, math.pi / 2) if abs(p[0]) + abs(p[1]) > 0.01], -5.0),
    ("Hexagon with a centre", [(0, 0)] + polygon(6, 1.4, 1), 5.5),
    ("Spiral of ten", spiral(10, 0.4, 1.7, 1.3), -9.0),
    ("Heart", heart(10, 1.7), 7.0),
    ("Diamond, two fruits a side", [(p[0] * 0.8, p[1]) for p in polygon(4, 1.7, 2)], 4.0),
    ("Figure eight: two small rings side by side", [(p[0] - 0.9, p[1]) for p in ring(4, 0.65)]
     + [(p[0] + 0.9, p[1]) for p in ring(4, 0.65, math.pi / 4)], -5.0),
    ("Arc of seven, half a ring", [(1.5 * math.cos(math.pi * i / 6), 1.5 * math.sin(math.pi * i / 6)) for i in range(7)], 3.8),
    ("Three spokes of three", [(r * math.cos(a), r * math.sin(a)) for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)
                               for r in (0.6, 1.1, 1.6)], -6.5),
    ("Wide ring of ten", ring(10, 1.7), 10.0),
    ("Zigzag of eight", [((i - 3.5) * 0.45, 0.45 if i % 2 else -0.45) for i in range(8)], -4.2),
    ("Pentagon ring with a small inner ring", polygon(5, 1.6, 2) + ring(3, 0.5), 6.0),
    ("Two bars side by side", [(x, y) for y in (-0.55, 0.55) for x in (-1.2, -0.4, 0.4, 1.2)], 5.0),
    # the tutorial's shape: eight guide fruits around the guide bomb at "Point09"
    ("The tutorial: eight fruits around the guide bomb", ring(8, 1.4) + [(0, 0)], 9.0),
]

# The curve of a turn: some shapes turn evenly, others speed up and slow down within a turn.
VARIABLE_SPEED = {2, 6, 9, 12, 16, 19}


def rotating_shape(i, title, points, seconds):
    name = "Rotate%02d" % (i + 1)
    turn = -360 if seconds < 0 else 360
    length = abs(seconds)
    if i in VARIABLE_SPEED:
        keys = [(0, 0), (length * 0.4, turn * 0.2), (length * 0.6, turn * 0.5), (length, turn)]
    else:
        keys = [(0, 0), (length, turn)]
    key_text = ", ".join("{time: %s, value: %s}" % (fmt(float(t)), vec(0, 0, a)) for t, a in keys)
    out = ["# Rotating shape %d: %s. It makes whole turns, so every point crosses the knife's lane." % (i + 1, title),
           "# The shape sits at (0, %s); its points place the targets." % fmt(SHAPE_Y),
           "name: %s" % name,
           "components:",
           "  - type: Animator",
           "    states:",
           "      - name: Turn",
           "        length: %s" % fmt(float(length)),
           "        loop: true",
           "        tracks:",
           "          - {property: rotation, keys: [%s]}" % key_text,
           "children:"]
    for k, (x, y) in enumerate(points):
        out += ["  - name: Point%02d" % (k + 1),
                "    position: %s" % vec(x, y),
                "    components:",
                "      - type: RandomFruits"]
    return name, "\n".join(out) + "\n"


# ---------------------------------------------------------------- tossing shapes

PARK_Y = -8.8  # below the field (world y -7)

# name, description, tosses: (start x, apex x, apex y, end x, seconds up-and-down), interval
TOSSING = [
    # Up through the gaps beside the middle knife (the waiting knives cut what touches them, and what is
    # cut that low lies under the lower slide), over the lane at the top, and back down the same way.
    ("Straight up beside the knife, one at a time", [(-0.5 if k % 2 == 0 else 0.5, 0.0, 2.0,
                                                     -0.5 if k % 2 == 0 else 0.5, 2.4) for k in range(5)], 1.0),
    ("Across from the left", [(-2.2 - 0.1 * k, 0.0, 1.4 + 0.25 * k, 2.2, 2.6) for k in range(5)], 0.9),
    ("Across from the right, higher and faster", [(2.2, 0.0, 2.2 - 0.2 * k, -2.2 - 0.1 * k, 2.0) for k in range(6)], 0.8),
    ("Crossing from both sides", [((-2.0 if k % 2 == 0 else 2.0), 0.0, 1.0 + 0.3 * k, (2.0 if k % 2 == 0 else -2.0), 2.8)
                                  for k in range(6)], 0.7),
]


def toss_track(sx, ax, ay, ex, seconds):
    # A parabola through the apex: x moves evenly, y rises and falls. A toss that comes back down
    # on its own side keeps its x while it passes the knives (up to the first key above the
    # park) and leans over to the apex only above them.
    keys = []
    n = 8
    clear = 1 - (2.0 / n - 1) ** 2
    for j in range(n + 1):
        t = j / n
        h = 1 - (2 * t - 1) ** 2
        x = sx + (ex - sx) * t
        if sx == ex:
            x = sx + (ax - sx) * max(0.0, (h - clear) / (1 - clear))
        y = PARK_Y + (ay - PARK_Y) * h
        keys.append("{time: %s, value: %s}" % (fmt(seconds * t), vec(x, y, 0)))
    return ", ".join(keys)


def tossing_shape(i, title, tosses, interval):
    name = "Toss%02d" % (i + 1)
    out = ["# Tossing shape %d: %s. Every point is active from the start, parked below the field," % (i + 1, title),
           "# so that the round's target count is whole before the first cut; its toss repeats until",
           "# its target is cut, and every toss passes over the knife's lane (x = 0).",
           "name: %s" % name,
           "components:",
           "  - type: TossController",
           "    timeStart: 1",
           "    timeCheck: %s" % fmt(float(interval)),
           "children:"]
    for k, (sx, ax, ay, ex, seconds) in enumerate(tosses):
        out += ["  - name: Point%02d" % (k + 1),
                "    position: %s" % vec(sx, PARK_Y),
                "    components:",
                "      - type: RandomFruits",
                "      - type: Animator",
                "        enabled_: false            # the toss starts when the controller picks the point",
                "        states:",
                "          - name: Toss",
                "            length: %s" % fmt(float(seconds)),
                "            loop: true",
                "            tracks:",
                "              - {property: position, keys: [%s]}" % toss_track(sx, ax, ay, ex, seconds)]
    return name, "\n".join(out) + "\n"


# ---------------------------------------------------------------- targets

def fruits():
    with open(os.path.join(ASSETS, "art", "fruits.csv")) as f:
        return [(int(r["index"]), r["name"], r["juice"]) for r in csv.DictReader(f)]


def half(name, side, tag, juice, force_side):
    return """  - name: {Side}Half                 # child {index}: the {side} half
    active: false
    tag: {tag}
    layer: {layer}
    components:
      - type: SpriteRenderer
        sprite: Game/fruit_{name}_{side}
        sortingOrder: 12
      - type: Rigidbody2D
        mass: 1
        angularDrag: 0.5
      - type: CircleCollider2D
        radius: 0.3
        friction: 0
    children:
      - name: Juice                  # the juice the cup pours in
        active: false
        components:
          - type: ParticleSystem
            startColor: "{juice}ff"
            sprite: Game/juice_drop
""".format(Side=side.capitalize(), side=side, index=1 if side == "right" else 2, tag=tag, layer=PIECE_LAYER,
           name=name, juice=juice)


def fruit_template(index, name, juice):
    return """# Fruit target {index}: {name}. Parts in this order (the code counts on four): splash, right half,
# left half, score text. The left half is the counted one ("Cutted"); the right one is not.
name: Fruit_{name}
tag: Fruits
layer: {layer}
scale: [{s}, {s}, 1]
components:
  - type: SpriteRenderer
    sprite: Game/fruit_{name}
    sortingOrder: 10
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    isTrigger: true
    radius: 0.5
  - type: HingeJoint2D
    useMotor: true
  - type: AudioSource
    clip: Sounds/cut
  - type: FruitBlastScript
    mSplash: Splash
    mRightBody: RightHalf
    mLeftBody: LeftHalf
    mScore: Score
    mScoreTxt: "Score/Text:Text"
children:
  - name: Splash                     # child 0: the juice splash
    active: false
    components:
      - type: SpriteRenderer
        sprite: Game/fruit_{name}_splash
        sortingOrder: 9
{right}{left}  - name: Score                      # child 3: the score text
    rect: true
    active: false
    size: [300, 120]
    components:
      - type: Canvas
        renderMode: 2
        sortingOrder: 20
    children:
      - name: Text
        rect: true
        size: [300, 120]
        components:
          - type: Text
            fontSize: 64
            color: "#fff6d8ff"
""".format(index=index, name=name, layer=FRUIT_LAYER, s=fmt(SCALE),
           right=half(name, "right", "CuttedExtra", juice, 1), left=half(name, "left", "Cutted", juice, -1))


def bomb_template(name, tag, sprite, part, part_sprite, title):
    return """# {title}. A bomb has at least one part; a spent one has none.
name: {name}
tag: {tag}
layer: {layer}
scale: [{s}, {s}, 1]
components:
  - type: SpriteRenderer
    sprite: Game/{sprite}
    sortingOrder: 10
  - type: Rigidbody2D
    gravityScale: 0
  - type: CircleCollider2D
    isTrigger: true
    radius: 0.5
  - type: HingeJoint2D
    useMotor: true
  - type: AudioSource
    clip: Sounds/explosion
  - type: FruitBlastScript
    mSplash: {part}
children:
  - name: {part}                      # child 0
    components:
      - type: SpriteRenderer
        sprite: Game/{part_sprite}
        sortingOrder: {order}
""".format(title=title, name=name, tag=tag, layer=FRUIT_LAYER, s=fmt(SCALE), sprite=sprite, part=part,
           part_sprite=part_sprite, order=11 if part == "Spark" else 9)


def explosion_template():
    keys = ", ".join("{time: %s, sprite: Game/explosion_%02d}" % (fmt(0.06 * k), k + 1) for k in range(8))
    return """# The explosion: eight frames, then empty; the bomb's blast destroys it after 3 s.
name: Explosion
scale: [1, 1, 1]
components:
  - type: SpriteRenderer
    sprite: Game/explosion_01
    sortingOrder: 30
  - type: AudioSource
    clip: Sounds/explosion
    playOnAwake: true
  - type: Animator
    states:
      - name: Burst
        length: 0.6
        tracks:
          - {property: sprite, keys: [%s]}
          - {property: color, keys: [{time: 0.42, value: [1, 1, 1, 1]}, {time: 0.6, value: [1, 1, 1, 0]}]}
""".replace("%s", keys)


def knife_template():
    skins = "\n".join("      - Game/knife_%02d" % n for n in range(10))
    return """# A knife. It waits (kinematic, swaying), then flies up as a dynamic body: with mass 1 and the
# throw force it reaches the top edge in about 0.35 s.
name: Knife
tag: Knife
scale: [{s}, {s}, 1]
components:
  - type: SpriteRenderer
    sprite: Game/knife_00
    sortingOrder: 15
  - type: Rigidbody2D
    bodyType: 1
    mass: 1
    collisionDetection: 1
  - type: BoxCollider2D
    isTrigger: true
    size: [0.5, 2.4]
  - type: TrignometricMovement
    Distance: [0, 0.08, 0]
    MovementFrequency: [0, 3, 0]
  - type: AudioSource
  - type: KnifeScript
    Circle: Game/cut_mark
    audioThrowDefault: Sounds/throw
    mRenderer: ".:SpriteRenderer"
    mAudioSourc: ".:AudioSource"
    listAudioThrow: [{{index: 8, audio: Sounds/throw_laser}}]   # the laser skin has a throw of its own
    dirVec: [0, 1, 0]
    Knifes:
{skins}
""".format(s=fmt(SCALE), skins=skins)


def knife_manager_template():
    out = ["# The knife manager: the middle knife at x = 0 (it sways on y only, since x = 0 marks it) and",
           "# the two side knives of the three-knife power-up, hidden until it is bought.",
           "name: KnifeManager",
           "components:",
           "  - type: KnifeManager",
           "    knifeObjZero: Knife",
           "    knifeObjOne: KnifeLeft",
           "    knifeObjTwo: KnifeRight",
           "    Circle: Game/cut_mark",
           "children:"]
    for name, x, active in (("Knife", 0.0, True), ("KnifeLeft", -1.0, False), ("KnifeRight", 1.0, False)):
        out += ["  - name: %s" % name,
                "    use: Gameplay/Knife",
                "    active: %s" % ("true" if active else "false"),
                "    position: %s" % vec(x, KNIFE_Y),
                "    set:",
                "      \".:KnifeScript.posVec\": %s" % vec(x, KNIFE_Y, 0)]
        if x != 0:
            out += ["      \".:TrignometricMovement.Distance\": [0.06, 0.08, 0]"]
    return "\n".join(out) + "\n"


def edge(name, pts, comment):
    return """      - name: {name}             # {comment}
        components:
          - type: EdgeCollider2D
            friction: 0
            points: [{pts}]
""".format(name=name, comment=comment, pts=", ".join(vec(x, y) for x, y in pts))


def mixer_template():
    slots = "\n".join("""          - name: Slot%d
            active: false
            components:
              - type: SpriteRenderer
                sprite: Game/blender_slot_%d
                sortingOrder: 6""" % (k, k) for k in range(10))
    # The hit wobbles the jar's pictures, never the cup's own object: a trigger that changes size
    # would meet the pieces inside it again.
    wobble = "[{{time: 0, value: [{s}, {s}, 1]}}, {{time: 0.1, value: [{w}, {h}, 1]}}, {{time: 0.25, value: [{s}, {s}, 1]}}]".format(
        s=fmt(SCALE), w=fmt(SCALE * 1.06), h=fmt(SCALE * 0.95))
    hit = "\n".join("              - {{path: %s, property: scale, keys: %s}}" % (p, wobble) for p in ("Slots", "JarBack", "JarFront"))
    hit = hit.replace("{{", "{").replace("}}", "}")
    return """# The blender cup and the field around it. Child 0 is shown whenever the cup resets; child 3
# carries the cup (MixerScript); its child 0 holds the ten slots, bottom (0) to top (9).
name: Mixer
children:
  - name: Clean                      # child 0: sparkles over the empty jar
    position: {cup}
    scale: [{s}, {s}, 1]
    components:
      - type: SpriteRenderer
        sprite: Game/blender_clean
        sortingOrder: 8
  - name: Walls                      # child 1: the side walls and a lid over the field
    children:
      - name: WallLeft
        position: [-{wx}, 0.5]
        components:
          - type: BoxCollider2D
            friction: 0
            size: [0.4, 12]
          - type: SpriteRenderer
            sprite: Game/wall_side
      - name: WallRight
        position: [{wx}, 0.5]
        components:
          - type: BoxCollider2D
            friction: 0
            size: [0.4, 12]
          - type: SpriteRenderer
            sprite: Game/wall_side
      - name: Lid
        position: [0, 5.9]
        components:
          - type: BoxCollider2D
            friction: 0
            size: [7, 0.4]
  - name: Chute                      # child 2: the smooth slide down to the cup
    children:
      - name: Funnel
        position: [{fx}, {fy}]
        scale: [{s}, {s}, 1]
        components:
          - type: SpriteRenderer
            sprite: Game/chute_funnel
            sortingOrder: 7
      - name: Rail
        position: [{rx}, {ry}]
        rotation: {ra}
        scale: [{rs}, {s}, 1]
        components:
          - type: SpriteRenderer
            sprite: Game/chute_rail
            sortingOrder: 7
{chute}{left}{lower}{floor}  - name: Cup                        # child 3: the cup
    position: {cup}
    components:
      - type: BoxCollider2D
        isTrigger: true
        offset: {toff}
        size: {tsize}
      - type: AudioSource
        clip: Sounds/round_end
      - type: Animator
        parameters: [{{name: FruitHit, type: 1}}]
        states:
          - name: Idle
            loop: true
          - name: Hit
            length: 0.25
            tracks:
{hit}
        transitions:
          - {{from: Idle, to: Hit, conditions: [{{parameter: FruitHit}}]}}
          - {{from: Hit, to: Idle, hasExitTime: true}}
      - type: MixerScript
        _circle: Circle
    children:
      - name: Slots                  # child 0: the ten slots
        scale: [{s}, {s}, 1]
        children:
{slots}
      - name: JarBack
        scale: [{s}, {s}, 1]
        components:
          - type: SpriteRenderer
            sprite: Game/blender_jar_back
            sortingOrder: 5
      - name: JarFront
        scale: [{s}, {s}, 1]
        components:
          - type: SpriteRenderer
            sprite: Game/blender_jar_front
            sortingOrder: 13
  - name: Circle                     # child 4: the round's shape turns under it
    position: [0, 0]
  - name: TopEdge                    # child 5: where a knife leaves the field
    tag: MainCamera
    position: [0, {top}]
    components:
      - type: BoxCollider2D
        isTrigger: true
        size: [6, 0.6]
""".format(cup=vec(*CUP), s=fmt(SCALE), fx=fmt(CUP[0]), fy=fmt(CHUTE[1][1] + 0.2),
           rx=fmt((CHUTE[0][0] + CHUTE[1][0]) / 2), ry=fmt((CHUTE[0][1] + CHUTE[1][1]) / 2 - 0.1),
           ra=fmt(math.degrees(math.atan2(CHUTE[0][1] - CHUTE[1][1], CHUTE[0][0] - CHUTE[1][0]))),
           rs=fmt(math.hypot(CHUTE[0][0] - CHUTE[1][0], CHUTE[0][1] - CHUTE[1][1]) / 6.0 * 1.92 * SCALE), wx=fmt(WALL_X), toff=vec(CUP_TRIGGER[0][0] - CUP[0], CUP_TRIGGER[0][1] - CUP[1]), tsize=vec(*CUP_TRIGGER[1]), top=fmt(TOP_EDGE_Y),
           slots=slots, hit=hit, chute=edge("Slide", CHUTE, "from the right wall over the knives to the jar"),
           left=edge("LeftSlope", LEFT_SLOPE, "from the left wall into the jar"),
           lower=edge("LowerSlide", LOWER_CHUTE, "under the knives: what is cut below the slide comes home too"),
           floor=edge("Floor", [(-2.95, FLOOR_Y), (2.95, FLOOR_Y)], "the bottom of the field"))


def main():
    for i, (title, pts, seconds) in enumerate(ROTATING):
        name, text = rotating_shape(i, title, pts, seconds)
        write("Shapes/%s.yaml" % name, text)
    for i, (title, tosses, interval) in enumerate(TOSSING):
        name, text = tossing_shape(i, title, tosses, interval)
        write("Shapes/%s.yaml" % name, text)
    for index, name, juice in fruits():
        write("Gameplay/Fruit_%s.yaml" % name, fruit_template(index, name, juice))
    write("Gameplay/Boom.yaml", bomb_template("Boom", "Boom", "bomb", "Spark", "bomb_spark", "The ordinary bomb"))
    write("Gameplay/BoomGold.yaml",
          bomb_template("BoomGold", "BoomGold", "bomb_red", "Glow", "bomb_red_glow", "The red-packet bomb"))
    write("Gameplay/GuideBoom.yaml",
          bomb_template("GuideBoom", "GuideBoom", "bomb_guide", "Spark", "bomb_spark", "The tutorial's guide bomb"))
    write("Gameplay/Explosion.yaml", explosion_template())
    write("Gameplay/Knife.yaml", knife_template())
    write("View/KnifeManager.yaml", knife_manager_template())
    write("View/Mixer.yaml", mixer_template())


if __name__ == "__main__":
    main()
