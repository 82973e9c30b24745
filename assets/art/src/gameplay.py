"""Gameplay sprites besides fruit and knives: bombs, explosion frames, the blender with its slots and
chute, the cut mark, the combo pop, particles and full-screen overlays."""
import math
import random

from svg import Svg, light, dark, ink, mix, smooth_closed, f, star_points, circle_pts, rrect_path


def yen(s, cx, cy, size, col, sw):
    """The yuan sign drawn as strokes, so that no font is needed."""
    h = size
    s.path("M%s,%s L%s,%s L%s,%s M%s,%s L%s,%s M%s,%s L%s,%s M%s,%s L%s,%s" % (
        f(cx - h * 0.42), f(cy - h * 0.5), f(cx), f(cy - h * 0.02), f(cx + h * 0.42), f(cy - h * 0.5),
        f(cx), f(cy - h * 0.02), f(cx), f(cy + h * 0.52),
        f(cx - h * 0.32), f(cy + h * 0.08), f(cx + h * 0.32), f(cy + h * 0.08),
        f(cx - h * 0.32), f(cy + h * 0.3), f(cx + h * 0.32), f(cy + h * 0.3)), stroke=col, sw=sw)


def bomb_body(s, cx, cy, r, base, cap="#8a8f9c"):
    ang = math.radians(-48)
    kx, ky = cx + r * 0.82 * math.cos(ang), cy + r * 0.82 * math.sin(ang)
    # Fuse first, so the cap covers its root.
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (f(kx), f(ky), f(kx + 14), f(ky - 30), f(kx + 38), f(ky - 18), f(kx + 40), f(ky - 44)),
           stroke="#3a2612", sw=11)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (f(kx), f(ky), f(kx + 14), f(ky - 30), f(kx + 38), f(ky - 18), f(kx + 40), f(ky - 44)),
           stroke="#c8a46a", sw=6, extra='stroke-dasharray="5 4"')
    g = s.rad([(0, light(base, 0.55)), (0.35, base), (1, dark(base, 0.6))], 0.34, 0.3, 0.85)
    s.circle(cx, cy, r, fill=g, stroke=ink(base) if base != "#2b2e36" else "#0c0d10", sw=7)
    s.open('transform="rotate(42 %s %s)"' % (f(kx), f(ky)))
    cg = s.lin([(0, light(cap, 0.5)), (0.5, cap), (1, dark(cap, 0.4))], 0, 0, 1, 0)
    s.rect(kx - 22, ky - 14, 44, 28, 7, fill=cg, stroke="#23252b", sw=5)
    s.line(kx - 10, ky - 12, kx - 10, ky + 12, light(cap, 0.6), 3, 'opacity="0.7"')
    s.close()
    s.shine(cx - r * 0.38, cy - r * 0.4, r * 0.36, r * 0.2, -35, 0.75)
    s.circle(cx - r * 0.62, cy - r * 0.1, r * 0.07, fill="#ffffff", extra='opacity="0.7"')
    return kx + 40, ky - 44


def spark(s, x, y, size):
    glow = s.rad([(0, "#fff7b0", 0.95), (0.4, "#ffb02e", 0.6), (1, "#ff6a00", 0)], 0.5, 0.5, 0.5)
    s.circle(x, y, size * 1.3, fill=glow)
    s.poly(star_points(x, y, size, size * 0.38, 8, -90), fill="#ffe45c", stroke="#ff7a00", sw=3)
    s.circle(x, y, size * 0.28, fill="#ffffff")


def bombs(root):
    # Ordinary bomb.
    s = Svg(220, 220)
    tip = bomb_body(s, 104, 124, 80, "#2b2e36")
    spark(s, tip[0], tip[1], 20)
    s.write(root + "/Game/bomb.svg")
    # Red-packet bomb: red shell, gold band and coin.
    s = Svg(220, 220)
    tip = bomb_body(s, 104, 124, 80, "#e3262e", cap="#f2c14e")
    clip = s.clip('<circle cx="104" cy="124" r="77"/>')
    s.open('clip-path="%s"' % clip)
    s.rect(0, 112, 220, 26, 0, fill=s.lin([(0, "#ffe27a"), (1, "#e0a020")]), stroke="#a86a10", sw=3)
    s.close()
    coin = s.rad([(0, "#fff3a6"), (0.55, "#ffd23f"), (1, "#d99a12")], 0.38, 0.32, 0.8)
    s.circle(104, 126, 34, fill=coin, stroke="#a86a10", sw=5)
    s.circle(104, 126, 25, stroke="#e0a020", sw=3)
    yen(s, 104, 126, 30, "#b3261e", 5.5)
    spark(s, tip[0], tip[1], 20)
    s.write(root + "/Game/bomb_red.svg")
    # Guide bomb of the tutorial: friendly blue with a target ring around it.
    s = Svg(220, 220)
    s.circle(104, 124, 96, stroke="#7ee8ff", sw=6, extra='stroke-dasharray="18 12" opacity="0.9"')
    tip = bomb_body(s, 104, 124, 74, "#2f7fe0", cap="#cfd6e6")
    s.circle(104, 126, 26, fill="#ffffff", extra='opacity="0.92"')
    s.poly([(92, 110), (124, 126), (92, 142)], fill="#2f7fe0")
    spark(s, tip[0], tip[1], 18)
    s.write(root + "/Game/bomb_guide.svg")
    # The spark as its own part, for a flicker animation on the fuse.
    s = Svg(90, 90)
    spark(s, 45, 45, 26)
    s.write(root + "/Game/bomb_spark.svg")
    # Glow behind a red-packet bomb (its splash part).
    s = Svg(300, 300)
    g = s.rad([(0, "#fff2a0", 0.9), (0.45, "#ffc53a", 0.45), (1, "#ff8a00", 0)], 0.5, 0.5, 0.5)
    s.circle(150, 150, 150, fill=g)
    for i in range(12):
        a = math.radians(i * 30)
        s.path("M150,150 L%s,%s L%s,%s Z" % (f(150 + 150 * math.cos(a - 0.08)), f(150 + 150 * math.sin(a - 0.08)),
                                             f(150 + 150 * math.cos(a + 0.08)), f(150 + 150 * math.sin(a + 0.08))),
               fill="#fff6c0", extra='opacity="0.35"')
    s.write(root + "/Game/bomb_red_glow.svg")


def explosion(root, frames=8):
    for i in range(frames):
        t = i / (frames - 1)
        s = Svg(440, 440)
        c = 220
        rnd = random.Random(40 + i)
        r = 85 + 125 * math.sqrt(t)
        fade = 1 - max(0, (t - 0.55) / 0.45)
        # Smoke ring, growing darker and thinner as the fire dies.
        smoke = mix("#ffb347", "#6b6b78", min(1, t * 1.4))
        pts = []
        for k in range(18):
            a = 2 * math.pi * k / 18
            rr = r * (1.0 if k % 2 else 0.82) * rnd.uniform(0.9, 1.1)
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        s.path(smooth_closed(pts), fill=smoke, stroke=dark(smoke, 0.35), sw=6, extra='opacity="%s"' % f(0.85 * fade))
        # Fireball.
        if t < 0.85:
            fr = r * (0.85 - 0.5 * t)
            pts = []
            for k in range(14):
                a = 2 * math.pi * k / 14 + 0.2
                rr = fr * (1.0 if k % 2 else 0.7) * rnd.uniform(0.85, 1.15)
                pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
            g = s.rad([(0, "#ffffff"), (0.3, "#fff27a"), (0.7, "#ff9a1f"), (1, "#ff4a1a")], 0.5, 0.5, 0.55)
            s.path(smooth_closed(pts), fill=g, stroke="#e0381a", sw=5, extra='opacity="%s"' % f(min(1, 1.6 - t * 1.5)))
        # Flying sparks and debris.
        for k in range(10):
            a = 2 * math.pi * k / 10 + rnd.uniform(-0.2, 0.2)
            d = r * 1.05 + 10
            x, y = c + d * math.cos(a), c + d * math.sin(a)
            if t < 0.7:
                s.poly(star_points(x, y, 12 * (1 - t) + 4, 5, 4, math.degrees(a)), fill="#ffe45c", stroke="#ff7a00", sw=2,
                       extra='opacity="%s"' % f(fade))
            else:
                s.circle(x, y, 8 * (1.2 - t), fill="#55555f", extra='opacity="%s"' % f(fade))
        if i == 0:
            s.circle(c, c, 95, fill=s.rad([(0, "#ffffff"), (0.7, "#fffbe0", 0.9), (1, "#fff3a0", 0)], 0.5, 0.5, 0.5))
        s.write(root + "/Game/explosion_%02d.svg" % (i + 1))


# Blender ---------------------------------------------------------------------------
# The jar's inside is a trapezoid from y = JT (width JTW) to y = JB (width JBW) on a JW x JH canvas.
# The ten slots stack from the bottom (slot 0) to the top (slot 9); each slot shares the jar's canvas,
# so that back, slots and front line up at one pivot.
JW, JH = 340, 480
JT, JB = 40, 440
JTW, JBW = 292, 212


def jar_x(y):
    t = (y - JT) / (JB - JT)
    half = (JTW + (JBW - JTW) * t) / 2
    return JW / 2 - half, JW / 2 + half


def jar_outline(inset=0):
    lt, rt = jar_x(JT)
    lb, rb = jar_x(JB)
    return "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(lt - 12 + inset), f(JT - 18), f(lb + inset), f(JB - 24), f(lb + inset), f(JB + 16), f(lb + 40), f(JB + 16),
        f(rb - 40), f(JB + 16), f(rb - inset), f(JB + 16), f(rb - inset), f(JB - 24), f(rt + 12 - inset), f(JT - 18))


def blender(root):
    # Back glass: the tinted inside of the jar.
    s = Svg(JW, JH)
    s.path(jar_outline(), fill=s.lin([(0, "#dff6ff", 0.55), (1, "#9fd6ee", 0.6)], 0, 0, 1, 0))
    s.path(jar_outline(10), fill=s.lin([(0, "#ffffff", 0.25), (0.5, "#ffffff", 0), (1, "#6fb6d6", 0.3)], 0, 0, 1, 0))
    s.write(root + "/Game/blender_jar_back.svg")
    # Front glass: rim, handle, measuring marks, outline and shine.
    s = Svg(JW, JH)
    d = jar_outline()
    s.path(d, stroke="#2e6d8c", sw=8)
    lt, rt = jar_x(JT)
    s.ellipse(JW / 2, JT - 16, (rt - lt) / 2 + 12, 14, fill="none", stroke="#2e6d8c", sw=7)
    s.ellipse(JW / 2, JT - 16, (rt - lt) / 2 + 6, 9, fill="none", stroke="#dff6ff", sw=3, extra='opacity="0.8"')
    for k in range(1, 5):
        y = JB - k * 80
        l, r = jar_x(y)
        s.line(r - 34, y, r - 12, y, "#ffffff", 4, 'opacity="0.85"')
        s.line(r - 34, y, r - 12, y, "#2e6d8c", 1.5, 'opacity="0.6"')
    s.path("M%s,%s L%s,%s" % (f(lt + 20), f(JT + 20), f(jar_x(JB - 60)[0] + 18), f(JB - 60)), stroke="#ffffff", sw=14, extra='opacity="0.55"')
    s.path("M%s,%s L%s,%s" % (f(lt + 44), f(JT + 30), f(lt + 52), f(JT + 120)), stroke="#ffffff", sw=6, extra='opacity="0.5"')
    s.write(root + "/Game/blender_jar_front.svg")
    # Slots: white bands for the engine to tint with the juice colour.
    band = (JB - JT) / 10
    for i in range(10):
        s = Svg(JW, JH)
        yb = JB - i * band + (4 if i == 0 else 3)
        yt = JB - (i + 1) * band
        lb_, rb_ = jar_x(yb)
        lt_, rt_ = jar_x(yt)
        lb_, rb_, lt_, rt_ = lb_ + 6, rb_ - 6, lt_ + 6, rt_ - 6
        d = "M%s,%s L%s,%s Q%s,%s %s,%s Z" % (f(lt_), f(yt), f(lb_), f(yb), f((lb_ + rb_) / 2), f(yb + 14), f(rb_), f(yb))
        d = d[:-2] + " L%s,%s Q%s,%s %s,%s Z" % (f(rt_), f(yt), f((lt_ + rt_) / 2), f(yt + 10), f(lt_), f(yt))
        s.path(d, fill=s.lin([(0, "#ffffff"), (0.8, "#e6e6e6"), (1, "#c8c8c8")], 0, 0, 1, 0))
        s.ellipse((lt_ + rt_) / 2, yt + 2, (rt_ - lt_) / 2, 9, fill="#ffffff", stroke="#d0d0d0", sw=2)
        for k in range(3):
            x = lt_ + (rt_ - lt_) * (0.25 + 0.25 * k) + (i % 3) * 6
            s.circle(x, (yt + yb) / 2 + 4 * ((i + k) % 2), 3.5, fill="#ffffff", stroke="#bdbdbd", sw=1.2)
        s.write(root + "/Game/blender_slot_%d.svg" % i)
    # Blades inside the jar bottom.
    s = Svg(180, 70)
    for ang in (-14, 14):
        s.open('transform="rotate(%s 90 35)"' % ang)
        s.path("M20,35 Q55,10 90,30 Q125,50 160,30 Q125,64 90,40 Q55,18 20,35 Z",
               fill=s.lin([(0, "#f4f7fb"), (1, "#8a94a6")]), stroke="#3d4654", sw=4)
        s.close()
    s.circle(90, 35, 12, fill="#c0c7d2", stroke="#3d4654", sw=4)
    s.write(root + "/Game/blender_blade.svg")
    # Motor base.
    s = Svg(400, 220)
    s.shadow(200, 206, 180, 14)
    body = "M40,40 Q200,18 360,40 L380,190 Q200,210 20,190 Z"
    s.path(body, fill=s.lin([(0, "#ff6b5b"), (0.5, "#e8323a"), (1, "#a8171f")], 0, 0, 0, 1), stroke="#5a0c10", sw=8)
    s.path("M52,56 Q200,36 348,56 L352,82 Q200,62 48,82 Z", fill="#ffffff", extra='opacity="0.28"')
    s.rect(60, 14, 280, 34, 16, fill=s.lin([(0, "#f0f3f8"), (1, "#9aa3b2")]), stroke="#3d4654", sw=6)
    s.circle(200, 128, 40, fill=s.rad([(0, "#ffffff"), (0.5, "#dfe4ec"), (1, "#8a94a6")]), stroke="#3d4654", sw=6)
    s.line(200, 128, 224, 104, "#e8323a", 7)
    for x, col in ((96, "#ffd23f"), (304, "#6fd36a")):
        s.circle(x, 132, 20, fill=s.rad([(0, light(col, 0.5)), (1, dark(col, 0.25))]), stroke=ink(col), sw=5)
        s.shine(x - 6, 124, 8, 5, -30, 0.8)
    s.write(root + "/Game/blender_base.svg")
    # What the cup shows whenever it empties: a fresh sparkle over clean glass.
    s = Svg(JW, JH)
    for x, y, r in ((110, 150, 26), (230, 250, 18), (150, 340, 14), (250, 120, 12)):
        s.poly(star_points(x, y, r, r * 0.28, 4, -90), fill="#ffffff", extra='opacity="0.9"')
    s.write(root + "/Game/blender_clean.svg")


def chute(root):
    # Funnel mouth above the jar.
    s = Svg(380, 250)
    d = "M12,24 Q190,0 368,24 L250,196 L250,246 L130,246 L130,196 Z"
    s.path(d, fill=s.lin([(0, "#e9fbff", 0.75), (0.5, "#bfe8f7", 0.55), (1, "#86c7e2", 0.75)], 0, 0, 1, 0), stroke="#2e6d8c", sw=8)
    s.ellipse(190, 22, 178, 16, fill="#ffffff", stroke="#2e6d8c", sw=6, extra='fill-opacity="0.35"')
    s.path("M60,40 L160,180", stroke="#ffffff", sw=12, extra='opacity="0.6"')
    s.write(root + "/Game/chute_funnel.svg")
    # A straight glass rail the template stretches and turns into the slide of the chute.
    s = Svg(600, 90)
    s.rect(6, 16, 588, 58, 29, fill=s.lin([(0, "#f2fcff", 0.8), (0.5, "#a9dcf0", 0.6), (1, "#5aa8c8", 0.8)]), stroke="#2e6d8c", sw=7)
    s.rect(30, 26, 540, 10, 5, fill="#ffffff", extra='opacity="0.7"')
    s.write(root + "/Game/chute_rail.svg")
    # Side wall post that frames the field on both sides.
    s = Svg(60, 600)
    s.rect(8, 6, 44, 588, 22, fill=s.lin([(0, "#ffd36b"), (0.5, "#f5a623"), (1, "#c7771a")], 0, 0, 1, 0), stroke="#6b3a0a", sw=6)
    for y in range(60, 600, 90):
        s.line(14, y, 46, y - 20, "#ffffff", 5, 'opacity="0.35"')
    s.write(root + "/Game/wall_side.svg")


def cut_mark(root):
    s = Svg(220, 220)
    s.circle(110, 114, 80, stroke="#ffffff", sw=10, extra='stroke-dasharray="26 14" opacity="0.95"')
    s.circle(110, 114, 60, fill=s.rad([(0, "#ffffff", 0.5), (1, "#ffffff", 0)], 0.5, 0.5, 0.5))
    s.path("M40,190 L180,38", stroke="#ffffff", sw=12)
    s.write(root + "/Game/cut_mark.svg")


def combo_pop(root):
    s = Svg(380, 230)
    s.poly(star_points(190, 115, 150, 108, 16, -90), fill=s.rad([(0, "#fff6a8"), (0.6, "#ffc21a"), (1, "#ff8a00")]),
           stroke="#b34700", sw=8, extra='transform="scale(1 0.72) translate(0 44)"')
    s.rect(96, 66, 188, 98, 40, fill=s.lin([(0, "#ff5f6d"), (1, "#d61f38")]), stroke="#7a0c1c", sw=7)
    s.rect(110, 74, 160, 26, 13, fill="#ffffff", extra='opacity="0.3"')
    # Lightning mark at the left end; the number is written by the engine inside the red plate.
    s.poly([(70, 60), (40, 124), (64, 124), (50, 178), (100, 104), (74, 104), (92, 60)], fill="#fff15c", stroke="#b34700", sw=5)
    s.write(root + "/Game/combo_pop.svg")


def overlays(root):
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.rad([(0, "#ff1e1e", 0), (0.62, "#ff1e1e", 0), (1, "#e00000", 0.7)], 0.5, 0.5, 0.72))
    s.write(root + "/Game/vignette.svg")
    s = Svg(1080, 1920)
    s.rect(0, 0, 1080, 1920, fill=s.rad([(0, "#1a1030", 0.5), (1, "#05030a", 0.78)], 0.5, 0.45, 0.75))
    s.write(root + "/Game/panel_backdrop.svg")
    s = Svg(1000, 1000)
    g = s.rad([(0, "#fff8d0", 0.85), (0.6, "#ffe27a", 0.35), (1, "#ffd23f", 0)], 0.5, 0.5, 0.5)
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        s.path("M500,500 L%s,%s L%s,%s Z" % (f(500 + 520 * math.cos(a0)), f(500 + 520 * math.sin(a0)),
                                             f(500 + 520 * math.cos(a1)), f(500 + 520 * math.sin(a1))), fill=g)
    s.circle(500, 500, 200, fill=s.rad([(0, "#ffffff", 0.8), (1, "#fff2b0", 0)], 0.5, 0.5, 0.5))
    s.write(root + "/Game/rays.svg")
    # Particles, white so that the engine can tint them.
    s = Svg(48, 64)
    s.path("M24,4 C34,22 44,34 44,44 A20,20 0 0 1 4,44 C4,34 14,22 24,4 Z", fill="#ffffff")
    s.ellipse(17, 42, 5, 8, fill="#dddddd", extra='opacity="0.8"')
    s.write(root + "/Game/juice_drop.svg")
    s = Svg(64, 64)
    s.poly(star_points(32, 32, 30, 8, 4, -90), fill="#ffffff")
    s.write(root + "/Game/sparkle.svg")
    s = Svg(120, 120)
    s.circle(60, 60, 56, fill=s.rad([(0, "#ffffff"), (0.4, "#ffffff", 0.6), (1, "#ffffff", 0)], 0.5, 0.5, 0.5))
    s.write(root + "/Game/glow.svg")


def build(root):
    bombs(root)
    explosion(root)
    blender(root)
    chute(root)
    cut_mark(root)
    combo_pop(root)
    overlays(root)
