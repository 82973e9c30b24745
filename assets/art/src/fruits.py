"""Fruit targets: each kind whole, as left and right halves showing the cut face, and its juice splash."""
import math
import random

from svg import Svg, light, dark, ink, mix, smooth_closed, f, circle_pts

W = H = 220
CX, CY = 110, 114


def radial_body(rx, ry, mod=None, rot=0, n=72, cx=CX, cy=CY):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = mod(a) if mod else 1.0
        x, y = rx * k * math.cos(a), ry * k * math.sin(a)
        r = math.radians(rot)
        out.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
    return out


def bump(a, centre, width, depth):
    d = math.atan2(math.sin(a - centre), math.cos(a - centre))
    return depth * math.exp(-(d / width) ** 2)


TOP = -math.pi / 2
BOTTOM = math.pi / 2


def scaled(points, k, cx=CX, cy=CY):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


class Fruit:
    def __init__(self, name, juice, skin, rind, flesh, body, face, whole_deco=None, top=None, face_k=0.84):
        self.name, self.juice, self.skin, self.rind, self.flesh = name, juice, skin, rind, flesh
        self.body, self.face, self.whole_deco, self.top, self.face_k = body, face, whole_deco, top, face_k


# Decorations ------------------------------------------------------------------

def leaf(s, x, y, ang, size=34, col="#5fbf3a"):
    d = "M0,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s 0,0 Z" % (
        f(size * 0.3), f(-size * 0.45), f(size * 0.8), f(-size * 0.42), f(size),
        f(size * 0.8), f(size * 0.32), f(size * 0.3), f(size * 0.36))
    g = s.lin([(0, light(col, 0.35)), (1, dark(col, 0.2))], 0, 0, 1, 1)
    s.open('transform="translate(%s %s) rotate(%s)"' % (f(x), f(y), f(ang)))
    s.path(d, fill=g, stroke=ink(col), sw=4.5)
    s.path("M3,0 Q%s,-3 %s,0" % (f(size * 0.5), f(size * 0.85)), stroke=dark(col, 0.35), sw=2.5)
    s.close()


def stem(s, x, y, h=26, bend=8, col="#7a4a22"):
    s.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y + 6), f(x + bend * 0.2), f(y - h * 0.5), f(x + bend), f(y - h)),
           stroke=ink(col), sw=11)
    s.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y + 6), f(x + bend * 0.2), f(y - h * 0.5), f(x + bend), f(y - h)),
           stroke=col, sw=6)


def seeds_ring(s, n, r, size, col, cx=CX, cy=CY, jitter=0, seed=1, ang=0):
    rnd = random.Random(seed)
    for i in range(n):
        a = 2 * math.pi * i / n + ang
        rr = r + rnd.uniform(-jitter, jitter)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        s.ellipse(x, y, size * 0.45, size, fill=col,
                  extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a) + 90), f(x), f(y)))


# The kinds ----------------------------------------------------------------------

def apple_body():
    return radial_body(92, 86, lambda a: 1 - bump(a, TOP, 0.35, 0.13) - bump(a, BOTTOM, 0.3, 0.05) + 0.03 * math.cos(2 * a))


def apple_face(s, fr, pts):
    s.ellipse(CX, CY + 4, 28, 36, fill=light(fr.flesh, 0.0), stroke=dark(fr.flesh, 0.18), sw=3)
    for a in (-60, 0, 60, 120, 180, 240):
        x, y = CX + 15 * math.cos(math.radians(a)), CY + 4 + 20 * math.sin(math.radians(a))
        s.ellipse(x, y, 4.5, 8, fill="#5a3218", extra='transform="rotate(%s %s %s)"' % (f(a + 90), f(x), f(y)))


def apple_top(s, fr):
    stem(s, CX, CY - 76, 30, 9)
    leaf(s, CX + 8, CY - 92, -25, 40)


def orange_whole(s, fr, pts):
    rnd = random.Random(3)
    for _ in range(90):
        a, r = rnd.uniform(0, 2 * math.pi), 88 * math.sqrt(rnd.random())
        s.circle(CX + r * math.cos(a), CY + r * math.sin(a), rnd.uniform(1.2, 2.4), fill=dark(fr.skin, 0.18), extra='opacity="0.55"')


def segments_face(s, fr, pts, n=9, r=70, pith="#fff6dc"):
    for i in range(n):
        a0 = 2 * math.pi * i / n + 0.06
        a1 = 2 * math.pi * (i + 1) / n - 0.06
        d = "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
            f(CX + 6 * math.cos((a0 + a1) / 2)), f(CY + 6 * math.sin((a0 + a1) / 2)),
            f(CX + r * math.cos(a0)), f(CY + r * math.sin(a0)), f(r), f(r),
            f(CX + r * math.cos(a1)), f(CY + r * math.sin(a1)))
        g = s.rad([(0, light(fr.flesh, 0.35)), (1, fr.flesh)], 0.5, 0.5, 0.6)
        s.path(d, fill=g, stroke=pith, sw=3)
    s.circle(CX, CY, 9, fill=pith)


def orange_top(s, fr):
    s.circle(CX, CY - 84, 7, fill="#6d9b2c", stroke=ink("#6d9b2c"), sw=3)
    leaf(s, CX + 4, CY - 86, -15, 36)


def melon_body():
    return radial_body(100, 84)


def melon_whole(s, fr, pts):
    for i in range(-4, 5):
        x = CX + i * 23
        d = "M%s,%s" % (f(x), f(CY - 90))
        for k in range(1, 13):
            y = CY - 90 + k * 15
            d += " L%s,%s" % (f(x + (7 if k % 2 else -7) + i * 3 * math.sin(k / 12 * math.pi)), f(y))
        s.path(d, stroke=dark(fr.skin, 0.45), sw=11, extra='opacity="0.85"')


def melon_face(s, fr, pts):
    rnd = random.Random(7)
    for ring, n in ((34, 7), (56, 11)):
        for i in range(n):
            a = 2 * math.pi * i / n + rnd.uniform(-0.15, 0.15)
            x, y = CX + ring * 1.05 * math.cos(a), CY + ring * 0.86 * math.sin(a)
            s.ellipse(x, y, 4.2, 7.5, fill="#2a1a12", extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a) + 90), f(x), f(y)))
            s.circle(x - 1.2, y - 2.5, 1.4, fill="#ffffff", extra='opacity="0.6"')


def lemon_body():
    return radial_body(94, 70, lambda a: 1 + bump(a, 0, 0.22, 0.13) + bump(a, math.pi, 0.22, 0.13), rot=-22)


def kiwi_body():
    return radial_body(92, 78, rot=-10)


def kiwi_whole(s, fr, pts):
    rnd = random.Random(11)
    for _ in range(160):
        a, r = rnd.uniform(0, 2 * math.pi), 92 * math.sqrt(rnd.random())
        x, y = CX + r * math.cos(a), CY + r * 0.85 * math.sin(a)
        s.line(x, y, x + rnd.uniform(-3, 3), y + rnd.uniform(2, 5), dark(fr.skin, 0.3), 1.6, 'opacity="0.6"')


def kiwi_face(s, fr, pts):
    for i in range(28):
        a = 2 * math.pi * i / 28
        s.line(CX + 24 * math.cos(a), CY + 21 * math.sin(a), CX + 58 * math.cos(a), CY + 50 * math.sin(a), light(fr.flesh, 0.35), 3, 'opacity="0.8"')
    s.ellipse(CX, CY, 24, 20, fill="#f4f7d6")
    seeds_ring(s, 22, 33, 5, "#1f1a12", jitter=3, seed=4)


def peach_body():
    return radial_body(90, 88, lambda a: 1 - bump(a, TOP, 0.28, 0.08) + 0.02 * math.sin(3 * a))


def peach_whole(s, fr, pts):
    s.path("M%s,%s Q%s,%s %s,%s" % (f(CX - 4), f(CY - 80), f(CX - 34), f(CY), f(CX - 8), f(CY + 82)),
           stroke=dark(fr.skin, 0.28), sw=5, extra='opacity="0.55"')
    g = s.rad([(0, "#ff5a6e", 0.65), (1, "#ff5a6e", 0)], 0.5, 0.5, 0.5)
    s.ellipse(CX + 30, CY + 10, 60, 64, fill=g)


def peach_face(s, fr, pts):
    g = s.rad([(0, "#d84a2a"), (0.6, "#f08a3c"), (1, "#f08a3c", 0)], 0.5, 0.5, 0.5)
    s.ellipse(CX, CY + 4, 56, 60, fill=g)
    s.path(smooth_closed(radial_body(27, 36, lambda a: 1 + 0.06 * math.sin(5 * a), cy=CY + 4)), fill="#8a4a24", stroke="#5a2e14", sw=3)
    for k in range(-2, 3):
        s.path("M%s,%s q6,12 0,24" % (f(CX + k * 8), f(CY - 14)), stroke="#6b3818", sw=2)


def peach_top(s, fr):
    leaf(s, CX - 2, CY - 80, -30, 44)
    leaf(s, CX - 2, CY - 80, 200, 30)


def pear_body():
    top = [(0, -96), (16, -90), (24, -70), (34, -36), (62, -6), (80, 26), (82, 58), (64, 84), (30, 96)]
    right = [(CX + x, CY + 4 + y) for x, y in top]
    left = [(CX - x, CY + 4 + y) for x, y in reversed(top[1:])]
    return right + [(CX, CY + 100)] + left


def pear_whole(s, fr, pts):
    rnd = random.Random(5)
    for _ in range(40):
        a, r = rnd.uniform(0, 2 * math.pi), 70 * math.sqrt(rnd.random())
        s.circle(CX + r * math.cos(a) * 0.9, CY + 30 + r * math.sin(a) * 0.8, 1.8, fill=dark(fr.skin, 0.35), extra='opacity="0.5"')
    g = s.rad([(0, "#ffb347", 0.55), (1, "#ffb347", 0)], 0.5, 0.5, 0.5)
    s.ellipse(CX + 36, CY + 40, 50, 50, fill=g)


def pear_face(s, fr, pts):
    s.path(smooth_closed([(CX, CY - 10), (CX + 20, CY + 30), (CX + 22, CY + 56), (CX, CY + 72), (CX - 22, CY + 56), (CX - 20, CY + 30)]),
           fill=dark(fr.flesh, 0.05), stroke=dark(fr.flesh, 0.2), sw=3)
    for x, y, a in ((CX - 8, CY + 38, 20), (CX + 8, CY + 38, -20)):
        s.ellipse(x, y, 5, 10, fill="#4a2a14", extra='transform="rotate(%s %s %s)"' % (f(a), f(x), f(y)))
    s.path("M%s,%s L%s,%s" % (f(CX), f(CY - 92)), stroke="none", sw=0) if False else None


def pear_top(s, fr):
    stem(s, CX, CY - 90, 26, 10)
    leaf(s, CX + 6, CY - 104, -35, 34)


def coco_body():
    return radial_body(88, 86, lambda a: 1 + 0.025 * math.sin(5 * a + 1))


def coco_whole(s, fr, pts):
    rnd = random.Random(8)
    for _ in range(70):
        a = rnd.uniform(0, 2 * math.pi)
        r = 88 * math.sqrt(rnd.random())
        x, y = CX + r * math.cos(a), CY + r * math.sin(a)
        s.path("M%s,%s q%s,%s %s,%s" % (f(x), f(y), f(rnd.uniform(-6, 6)), f(rnd.uniform(4, 8)), f(rnd.uniform(-10, 10)), f(rnd.uniform(10, 16))),
               stroke=light(fr.skin, 0.25), sw=2.2, extra='opacity="0.7"')
    for dx, dy in ((-14, -48), (14, -48), (0, -30)):
        s.ellipse(CX + dx, CY + dy, 8, 9, fill=dark(fr.skin, 0.5))


def coco_face(s, fr, pts):
    g = s.rad([(0, "#e9f6ff"), (1, "#bfe0f2")], 0.4, 0.35, 0.7)
    s.path(smooth_closed(scaled(pts, 0.6)), fill=g, stroke="#d8d0c0", sw=3)


def dragon_body():
    return radial_body(80, 94, lambda a: 1 - bump(a, BOTTOM, 0.5, 0.04))


def dragon_whole(s, fr, pts):
    for i, (a, r) in enumerate([(ang, rr) for rr in (48, 80) for ang in range(0, 360, 60 if rr == 48 else 40)]):
        aa = math.radians(a + (30 if r == 48 else 0))
        x, y = CX + r * 0.9 * math.cos(aa), CY + r * 1.05 * math.sin(aa)
        s.path("M%s,%s q-14,-6 -6,-26 q10,14 20,22 z" % (f(x), f(y)), fill="#9be35a", stroke=ink("#6fbf2a"), sw=3,
               extra='transform="rotate(%s %s %s)"' % (f(a + 20), f(x), f(y)))


def dragon_face(s, fr, pts):
    rnd = random.Random(9)
    for _ in range(70):
        a, r = rnd.uniform(0, 2 * math.pi), 64 * math.sqrt(rnd.random())
        x, y = CX + r * 0.85 * math.cos(a), CY + r * math.sin(a)
        s.ellipse(x, y, 2.4, 3.2, fill="#1c1420")


def dragon_top(s, fr):
    for a, L in ((-20, 38), (15, 34), (-55, 28)):
        aa = math.radians(a - 90)
        x, y = CX + 14 * math.cos(aa), CY - 88
        s.path("M%s,%s q%s,%s %s,%s q%s,%s %s,%s z" % (f(x - 8), f(y + 8), f(L * 0.2 * math.cos(aa)), f(-L * 0.6), f(L * math.cos(aa) * 0.6), f(-L),
                                                     f(-2), f(L * 0.5), f(16), f(L)), fill="#8fdc4e", stroke=ink("#6fbf2a"), sw=3.5)


def plum_body():
    return radial_body(82, 88, lambda a: 1 - bump(a, TOP, 0.3, 0.07))


def plum_whole(s, fr, pts):
    s.path("M%s,%s Q%s,%s %s,%s" % (f(CX + 2), f(CY - 78), f(CX + 30), f(CY), f(CX + 6), f(CY + 82)),
           stroke=dark(fr.skin, 0.35), sw=5, extra='opacity="0.6"')
    g = s.rad([(0, "#c9b8ff", 0.45), (1, "#c9b8ff", 0)], 0.5, 0.5, 0.5)
    s.ellipse(CX - 20, CY - 10, 60, 64, fill=g)


def plum_face(s, fr, pts):
    g = s.rad([(0, "#f2a23a", 0), (0.75, "#f2a23a", 0), (1, "#c2303a", 0.8)], 0.5, 0.5, 0.5)
    s.ellipse(CX, CY, 72, 78, fill=g)
    s.path(smooth_closed(radial_body(26, 34, lambda a: 1 + 0.05 * math.sin(4 * a))), fill="#b8643a", stroke="#7a3a1e", sw=3)


def plum_top(s, fr):
    stem(s, CX - 2, CY - 80, 22, -6)


def lemon_top(s, fr):
    pass


def strawberry_body():
    top = [(0, -70), (30, -80), (62, -70), (84, -40), (80, 0), (60, 44), (32, 80), (0, 100)]
    right = [(CX + x, CY + y) for x, y in top]
    left = [(CX - x, CY + y) for x, y in reversed(top[1:-1])]
    return right + left


def strawberry_whole(s, fr, pts):
    for row in range(6):
        for col in range(-4, 5):
            x = CX + col * 20 + (10 if row % 2 else 0)
            y = CY - 50 + row * 24
            s.ellipse(x, y, 3.2, 5, fill="#ffe36b", stroke="#b8862a", sw=1)


def strawberry_face(s, fr, pts):
    s.path(smooth_closed([(CX, CY - 56), (CX + 26, CY - 20), (CX + 14, CY + 40), (CX, CY + 70), (CX - 14, CY + 40), (CX - 26, CY - 20)]),
           fill="#ffd6d0", stroke="#f7a8a0", sw=3)
    for i in range(10):
        a = 2 * math.pi * i / 10
        s.line(CX + 18 * math.cos(a), CY + 10 + 30 * math.sin(a), CX + 60 * math.cos(a), CY + 10 + 64 * math.sin(a), "#ffb0a8", 2.5)


def strawberry_top(s, fr):
    for a in (-150, -110, -70, -30, 10):
        aa = math.radians(a)
        x2, y2 = CX + 46 * math.cos(aa), CY - 74 + 26 * math.sin(aa) + 20
        s.path("M%s,%s Q%s,%s %s,%s" % (f(CX), f(CY - 74), f((CX + x2) / 2), f(CY - 100), f(x2), f(y2)), fill="none", stroke=ink("#3d9a2a"), sw=13)
        s.path("M%s,%s Q%s,%s %s,%s" % (f(CX), f(CY - 74), f((CX + x2) / 2), f(CY - 100), f(x2), f(y2)), fill="none", stroke="#5cc23a", sw=8)
    stem(s, CX, CY - 80, 22, 4, "#4f9a2a")


FRUITS = [
    Fruit("apple", "#f6c744", "#e8323a", "#d62a30", "#fff2c8", apple_body, apple_face, None, apple_top, 0.9),
    Fruit("orange", "#ff9a1f", "#ff8c1a", "#ff8a1a", "#ffb53d", lambda: radial_body(88, 88), lambda s, fr, p: segments_face(s, fr, p),
          orange_whole, orange_top, 0.86),
    Fruit("watermelon", "#ff3b4f", "#3fa33a", "#4caf3e", "#ff4e5e", melon_body, melon_face, melon_whole, None, 0.82),
    Fruit("lemon", "#fff04a", "#ffe23a", "#ffe23a", "#fff6a0", lemon_body, lambda s, fr, p: segments_face(s, fr, p, 8, 62), None, lemon_top, 0.86),
    Fruit("kiwi", "#8bd23c", "#9a6a3a", "#8a5c30", "#8bd23c", kiwi_body, kiwi_face, kiwi_whole, None, 0.9),
    Fruit("peach", "#ffab5e", "#ffb36b", "#ff9a5c", "#ffd27a", peach_body, peach_face, peach_whole, peach_top, 0.9),
    Fruit("pear", "#d8ef7a", "#c8de4a", "#b8d040", "#fbf6cf", pear_body, pear_face, pear_whole, pear_top, 0.9),
    Fruit("coconut", "#f4f1e8", "#8a5a36", "#6e4426", "#fbf8f0", coco_body, coco_face, coco_whole, None, 0.84),
    Fruit("dragonfruit", "#ff3ea5", "#ff4fa8", "#ff4fa8", "#fbf4f6", dragon_body, dragon_face, dragon_whole, dragon_top, 0.86),
    Fruit("plum", "#a03ad0", "#7d3ab8", "#6e2ea8", "#ffc24a", plum_body, plum_face, plum_whole, plum_top, 0.92),
    Fruit("strawberry", "#ff2d55", "#ff3046", "#ff3046", "#ff6a74", strawberry_body, strawberry_face, strawberry_whole, strawberry_top, 0.9),
]


def skin_gradient(s, fr):
    return s.rad([(0, light(fr.skin, 0.5)), (0.42, fr.skin), (1, dark(fr.skin, 0.38))], 0.34, 0.28, 0.86)


def draw_whole(fr, out):
    s = Svg(W, H)
    pts = fr.body()
    d = smooth_closed(pts)
    body_clip = s.clip('<path d="%s"/>' % d)
    s.path(d, fill=skin_gradient(s, fr))
    if fr.whole_deco:
        s.open('clip-path="%s"' % body_clip)
        fr.whole_deco(s, fr, pts)
        s.close()
    # Rim shade keeps a round read after the texture is laid on.
    s.path(d, fill=s.rad([(0, "#000", 0), (0.7, "#000", 0), (1, "#000", 0.22)], 0.4, 0.35, 0.75))
    s.path(d, stroke=ink(fr.skin), sw=7)
    s.shine(CX - 36, CY - 40, 30, 18, -35, 0.7)
    s.circle(CX - 52, CY - 18, 6, fill="#ffffff", extra='opacity="0.75"')
    if fr.top:
        fr.top(s, fr)
    s.write(out)


def draw_half(fr, side, out):
    s = Svg(W, H)
    pts = fr.body()
    d = smooth_closed(pts)
    if side == "left":
        half = s.clip('<rect x="0" y="0" width="%s" height="%s"/>' % (CX, H))
    else:
        half = s.clip('<rect x="%s" y="0" width="%s" height="%s"/>' % (CX, W - CX, H))
    body_clip = s.clip('<path d="%s"/>' % d)
    s.open('clip-path="%s"' % half)
    s.open('clip-path="%s"' % body_clip)
    s.path(d, fill=s.rad([(0, light(fr.rind, 0.25)), (1, dark(fr.rind, 0.3))], 0.5, 0.45, 0.7))
    inner = scaled(pts, fr.face_k)
    pith = mix(fr.flesh, "#ffffff", 0.55)
    s.path(smooth_closed(scaled(pts, fr.face_k + 0.05)), fill=pith)
    s.path(smooth_closed(inner), fill=s.rad([(0, light(fr.flesh, 0.45)), (0.7, fr.flesh), (1, dark(fr.flesh, 0.12))], 0.45, 0.4, 0.75))
    fr.face(s, fr, pts)
    # The cut edge: a wet, bright lip along the blade's path.
    s.line(CX, 0, CX, H, light(fr.flesh, 0.6), 10, 'opacity="0.8"')
    s.line(CX, 0, CX, H, ink(fr.rind), 6)
    s.close()
    s.path(d, stroke=ink(fr.rind), sw=7)
    s.close()
    hx = CX - 40 if side == "left" else CX + 24
    s.open('clip-path="%s"' % body_clip)
    s.shine(hx, CY - 36, 20, 12, -30, 0.5)
    s.close()
    s.write(out)


def draw_splash(fr, out, seed):
    s = Svg(300, 300)
    rnd = random.Random(seed)
    c = 150
    pts = []
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.1, 0.1)
        r = (84 if i % 2 else 66) * rnd.uniform(0.85, 1.18)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    g = s.rad([(0, light(fr.juice, 0.4)), (0.6, fr.juice), (1, dark(fr.juice, 0.2))], 0.45, 0.4, 0.7)
    s.open('opacity="0.92"')
    s.path(smooth_closed(pts), fill=g, stroke=dark(fr.juice, 0.35), sw=4)
    for i in range(10):
        a = 2 * math.pi * i / 10 + rnd.uniform(-0.25, 0.25)
        r = rnd.uniform(104, 128)
        rr = rnd.uniform(7, 14)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        # Drops stretch away from the splash so that they read as flying juice.
        s.ellipse(x, y, rr * 1.8, rr, fill=fr.juice, stroke=dark(fr.juice, 0.35), sw=3,
                  extra='transform="rotate(%s %s %s)"' % (f(math.degrees(a)), f(x), f(y)))
    s.shine(c - 24, c - 26, 26, 14, -30, 0.55)
    s.close()
    s.write(out)


def build(root):
    rows = ["index,name,juice"]
    for i, fr in enumerate(FRUITS):
        draw_whole(fr, "%s/Game/fruit_%s.svg" % (root, fr.name))
        draw_half(fr, "left", "%s/Game/fruit_%s_left.svg" % (root, fr.name))
        draw_half(fr, "right", "%s/Game/fruit_%s_right.svg" % (root, fr.name))
        draw_splash(fr, "%s/Game/fruit_%s_splash.svg" % (root, fr.name), 100 + i)
        rows.append("%d,%s,%s" % (i, fr.name, fr.juice))
    with open("%s/fruits.csv" % root, "w") as fh:
        fh.write("\n".join(rows) + "\n")
