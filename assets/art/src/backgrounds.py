"""The "BackgroundSpr" sheet: Circle1..Circle10, 1080 x 1920 play-screen backgrounds. Circle7 to Circle9
are the Christmas ones. Each keeps a soft lit disc where the round's shape turns (centre 540, 614) and a
calm floor for the knife and the blender."""
import math
import random

from svg import Svg, light, dark, mix, f, star_points, smooth_closed, circle_pts

W, H = 1080, 1920
HX, HY, HR = 540, 614, 450


def sky(s, top, bottom, mid=None):
    stops = [(0, top), (1, bottom)] if not mid else [(0, top), (0.55, mid), (1, bottom)]
    s.rect(0, 0, W, H, fill=s.lin(stops))


def halo(s, col="#ffffff", ring=True):
    s.circle(HX, HY, HR + 60, fill=s.rad([(0, col, 0.34), (0.7, col, 0.16), (1, col, 0)], 0.5, 0.5, 0.5))
    if ring:
        s.circle(HX, HY, HR, stroke=col, sw=6, extra='opacity="0.28"')
        s.circle(HX, HY, HR - 24, stroke=col, sw=3, extra='opacity="0.16" stroke-dasharray="18 22"')


def hills(s, y, col, amp, seed, n=6):
    rnd = random.Random(seed)
    d = "M0,%s" % f(H)
    d += " L0,%s" % f(y)
    xs = [i * W / n for i in range(n + 1)]
    for i in range(n):
        x0, x1 = xs[i], xs[i + 1]
        d += " Q%s,%s %s,%s" % (f((x0 + x1) / 2), f(y - amp * rnd.uniform(0.4, 1.2)), f(x1), f(y + rnd.uniform(-amp, amp) * 0.3))
    d += " L%s,%s Z" % (f(W), f(H))
    s.path(d, fill=s.lin([(0, light(col, 0.15)), (1, dark(col, 0.25))]))


def cloud(s, x, y, k, op=0.9, col="#ffffff"):
    s.open('opacity="%s"' % f(op))
    for dx, dy, r in ((0, 0, 50), (50, -20, 62), (110, 0, 48), (55, 18, 52)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=col)
    s.close()


def tree(s, x, y, k, leaves="#4fb84a", fruit="#e8323a"):
    s.rect(x - 14 * k, y - 10 * k, 28 * k, 120 * k, 10 * k, fill="#8a5a36")
    for dx, dy, r in ((0, -60, 80), (-60, -10, 62), (60, -10, 62), (0, 10, 70)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=leaves)
    rnd = random.Random(int(x))
    for _ in range(6):
        s.circle(x + rnd.uniform(-80, 80) * k, y + rnd.uniform(-100, 20) * k, 11 * k, fill=fruit)


def stars(s, n, seed, y0=0, y1=H, col="#ffffff", big=False):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(y0, y1)
        r = rnd.uniform(1.5, 4.5)
        if big and rnd.random() < 0.15:
            s.poly(star_points(x, y, r * 3, r * 0.8, 4), fill=col, extra='opacity="0.9"')
        else:
            s.circle(x, y, r, fill=col, extra='opacity="%s"' % f(rnd.uniform(0.4, 0.95)))


def snow(s, n, seed):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(3, 10)
        s.circle(x, y, r, fill="#ffffff", extra='opacity="%s"' % f(rnd.uniform(0.5, 0.95)))


def pine(s, x, y, k, col="#2f8a4a", snowy=True, lights=False):
    s.rect(x - 16 * k, y, 32 * k, 60 * k, 6 * k, fill="#6b3f22")
    for i, (w, h) in enumerate(((170, 140), (140, 130), (100, 120))):
        yy = y - i * 95 * k
        s.poly([(x - w * k, yy + 10 * k), (x, yy - h * k), (x + w * k, yy + 10 * k)], fill=dark(col, 0.1 * i))
        if snowy:
            s.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(x - w * 0.55 * k), f(yy - h * 0.35 * k), f(x - w * 0.2 * k), f(yy - h * 0.25 * k),
                                                     f(x), f(yy - h * 0.45 * k), f(x + w * 0.25 * k), f(yy - h * 0.25 * k),
                                                     f(x + w * 0.5 * k), f(yy - h * 0.4 * k)), stroke="#ffffff", sw=14 * k)
        if lights:
            for j in range(5):
                t = (j + 0.5) / 5
                s.circle(x - w * k * 0.8 + t * w * 1.6 * k, yy - 4 * k - abs(t - 0.5) * 30 * k, 9 * k,
                         fill=("#ffd23f", "#ff3b4f", "#4fd8ff", "#7dff6a", "#ff7ac8")[(i + j) % 5])
    s.poly(star_points(x, y - 300 * k, 34 * k, 14 * k), fill="#ffd23f", stroke="#c98a10", sw=4 * k)


def palm(s, x, y, k, col):
    s.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + 40 * k), f(y - 200 * k), f(x - 10 * k), f(y - 420 * k)), stroke=col, sw=34 * k)
    tx, ty = x - 10 * k, y - 420 * k
    for a in (-160, -120, -60, -20, 20):
        r = math.radians(a)
        s.path("M%s,%s Q%s,%s %s,%s" % (f(tx), f(ty), f(tx + 150 * k * math.cos(r)), f(ty + 150 * k * math.sin(r) - 60 * k),
                                       f(tx + 260 * k * math.cos(r)), f(ty + 260 * k * math.sin(r) + 60 * k)), stroke=col, sw=30 * k)


def bubbles(s, n, seed):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(6, 26)
        s.circle(x, y, r, stroke="#ffffff", sw=3, extra='opacity="0.5"')
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", extra='opacity="0.6"')


def big_leaf(s, x, y, k, ang, col):
    s.open('transform="translate(%s %s) rotate(%s) scale(%s)"' % (f(x), f(y), f(ang), f(k)))
    s.path("M0,0 C80,-120 260,-120 380,0 C260,120 80,120 0,0 Z", fill=s.lin([(0, light(col, 0.2)), (1, dark(col, 0.25))], 0, 0, 1, 1))
    s.path("M10,0 L360,0", stroke=dark(col, 0.35), sw=8)
    for t in (0.25, 0.45, 0.65):
        s.path("M%s,0 L%s,-60 M%s,0 L%s,60" % (f(380 * t), f(380 * t + 60), f(380 * t), f(380 * t + 60)), stroke=dark(col, 0.3), sw=5)
    s.close()


def house(s, x, y, k, wall, roof):
    s.rect(x, y - 160 * k, 200 * k, 160 * k, 0, fill=wall)
    s.poly([(x - 20 * k, y - 150 * k), (x + 100 * k, y - 260 * k), (x + 220 * k, y - 150 * k)], fill=roof)
    s.path("M%s,%s L%s,%s L%s,%s" % (f(x - 20 * k), f(y - 150 * k), f(x + 100 * k), f(y - 260 * k), f(x + 220 * k), f(y - 150 * k)),
           stroke="#ffffff", sw=18 * k)
    for wx in (30, 130):
        s.rect(x + wx * k, y - 120 * k, 44 * k, 44 * k, 4 * k, fill="#ffd86a")
    s.rect(x + 80 * k, y - 70 * k, 40 * k, 70 * k, 4 * k, fill=dark(wall, 0.4))


def floor(s, y, col):
    s.rect(0, y, W, H - y, 0, fill=s.lin([(0, col, 0.0), (0.2, col, 0.55), (1, dark(col, 0.2), 0.9)]))


def bg1(s):  # Orchard morning
    sky(s, "#6fd0ff", "#d8f6ff")
    s.circle(860, 260, 110, fill=s.rad([(0, "#fffbe0"), (0.6, "#ffe27a"), (1, "#ffd23f", 0)], 0.5, 0.5, 0.5))
    cloud(s, 90, 260, 1.2)
    cloud(s, 620, 1150, 0.9, 0.7)
    halo(s)
    hills(s, 1380, "#8fd86a", 120, 1)
    tree(s, 150, 1380, 1.1)
    tree(s, 940, 1360, 0.9, fruit="#ff8c1a")
    hills(s, 1560, "#5fbf3a", 90, 2)
    floor(s, 1640, "#3a8a2a")


def bg2(s):  # Beach sunset
    sky(s, "#ff7a8a", "#ffd27a", "#ff9a5c")
    s.circle(540, 1240, 220, fill=s.rad([(0, "#fff6c0"), (1, "#ffb347", 0.2)], 0.5, 0.5, 0.5))
    halo(s, "#fff2d0")
    s.rect(0, 1300, W, 620, 0, fill=s.lin([(0, "#ff9a7a"), (1, "#3a6fd0")]))
    for i in range(10):
        y = 1330 + i * 40
        s.line(200 + (i % 3) * 60, y, 880 - (i % 2) * 80, y, "#ffe2b0", 6, 'opacity="0.5"')
    palm(s, 120, 1900, 1.3, "#5a2a3a")
    palm(s, 1000, 1920, 1.0, "#6a3040")
    floor(s, 1700, "#f0c890")


def bg3(s):  # Candy land
    sky(s, "#ff9ad8", "#ffe0f2")
    rnd = random.Random(3)
    for _ in range(14):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(30, 70)
        s.circle(x, y, r, fill=rnd.choice(["#fff0a0", "#b8f0ff", "#d8ffb8", "#ffffff"]), extra='opacity="0.55"')
    halo(s)
    for i, x in enumerate((120, 960)):
        s.rect(x - 12, 1300, 24, 620, 0, fill="#ffffff")
        s.circle(x, 1290, 90, fill=("#ff4f8a", "#7ad8ff")[i], stroke="#ffffff", sw=10)
        s.path("M%s,1290 m-60,0 a60,60 0 1 1 120,0 a40,40 0 1 1 -80,0 a20,20 0 1 1 40,0" % f(x), stroke="#ffffff", sw=8)
    hills(s, 1600, "#ffb8e0", 60, 3, 8)
    floor(s, 1680, "#ff8ac8")


def bg4(s):  # Jungle
    sky(s, "#2fa86a", "#c8f0a0", "#6fd06a")
    for i in range(6):
        s.rect(80 + i * 180, 0, 40, H, 0, fill="#ffffff", extra='opacity="0.05"')
    halo(s, "#f4ffd0")
    big_leaf(s, -60, 300, 1.1, 20, "#1f7a3a")
    big_leaf(s, 1140, 520, 1.0, 160, "#2a8a3a")
    big_leaf(s, -40, 1150, 0.9, -10, "#3a9a3a")
    big_leaf(s, 1120, 1300, 1.0, 190, "#1f6a30")
    hills(s, 1620, "#2a7a30", 70, 4, 7)
    floor(s, 1700, "#1f5a26")


def bg5(s):  # Under the sea
    sky(s, "#1f8fe8", "#0a3a8a")
    for i in range(5):
        s.poly([(200 + i * 180, 0), (260 + i * 180, 0), (120 + i * 220, H), (40 + i * 220, H)], fill="#ffffff", extra='opacity="0.06"')
    halo(s, "#bff0ff")
    bubbles(s, 40, 5)
    for x in (60, 180, 900, 1020):
        s.path("M%s,1920 C%s,1700 %s,1600 %s,1450" % (f(x), f(x - 60), f(x + 60), f(x)), stroke="#2fc28a", sw=26)
    floor(s, 1720, "#f0d8a0")


def bg6(s):  # Starry city
    sky(s, "#1a1040", "#6a3aa8", "#3a2070")
    stars(s, 120, 6, 0, 1300, big=True)
    s.circle(840, 240, 90, fill="#fff6d0")
    s.circle(880, 220, 80, fill="#2a1850")
    halo(s, "#e8d8ff")
    rnd = random.Random(6)
    x = 0
    while x < W:
        w, h = rnd.uniform(80, 160), rnd.uniform(200, 420)
        s.rect(x, 1620 - h, w, h + 300, 0, fill="#24164a")
        for wy in range(int(1620 - h + 30), 1600, 50):
            for wx in range(int(x + 16), int(x + w - 16), 36):
                if rnd.random() < 0.45:
                    s.rect(wx, wy, 18, 24, 2, fill="#ffd86a", extra='opacity="0.85"')
        x += w + 6
    floor(s, 1680, "#140c30")


def bg7(s):  # Christmas: snowy night forest
    sky(s, "#0e2a5a", "#4a7ad0")
    stars(s, 60, 7, 0, 900)
    s.circle(200, 260, 90, fill="#fff8e0")
    halo(s, "#e0f0ff")
    hills(s, 1450, "#dfeeff", 80, 7)
    pine(s, 140, 1560, 1.0, snowy=True)
    pine(s, 950, 1540, 0.9, snowy=True)
    hills(s, 1650, "#ffffff", 60, 8)
    snow(s, 110, 7)


def bg8(s):  # Christmas: warm room with a lit tree and gifts
    sky(s, "#b3122a", "#ff5a5a", "#d8283a")
    for i in range(9):
        s.rect(i * 130, 0, 60, H, 0, fill="#ffffff", extra='opacity="0.04"')
    # Garland with bulbs across the top.
    s.path("M-20,180 Q270,320 540,180 Q810,320 1100,180", stroke="#2f8a4a", sw=26)
    for i in range(14):
        u = (i + 0.5) / 14
        seg, t = (0, u * 2) if u < 0.5 else (1, u * 2 - 1)
        x0, cx, x1 = (-20, 270, 540) if seg == 0 else (540, 810, 1100)
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * cx + t * t * x1
        y = 180 + 280 * t * (1 - t)
        s.line(x, y, x, y + 14, "#1f5a30", 6)
        s.circle(x, y + 28, 16, fill=("#ffd23f", "#4fd8ff", "#7dff6a", "#ffffff")[i % 4])
    halo(s, "#fff0d0")
    pine(s, 160, 1600, 0.9, col="#2f8a4a", snowy=False, lights=True)
    for x, w, h, col, rib in ((700, 150, 130, "#2f8fe8", "#ffd23f"), (860, 130, 170, "#ffd23f", "#e8323a"), (560, 120, 100, "#3fc24f", "#ffffff")):
        s.rect(x, 1720 - h, w, h, 8, fill=col, stroke=dark(col, 0.4), sw=6)
        s.rect(x + w / 2 - 10, 1720 - h, 20, h, 0, fill=rib)
        s.rect(x, 1720 - h * 0.6, w, 18, 0, fill=rib)
    floor(s, 1700, "#6a1020")


def bg9(s):  # Christmas: snowy village
    sky(s, "#2a3a8a", "#8ab0f0")
    stars(s, 40, 9, 0, 800)
    halo(s, "#fff6e0")
    hills(s, 1500, "#eef6ff", 50, 9)
    house(s, 40, 1620, 1.0, "#e0843a", "#b3262e")
    house(s, 830, 1640, 0.95, "#6a8ad0", "#3a4a8a")
    pine(s, 560, 1650, 0.6, snowy=True)
    hills(s, 1700, "#ffffff", 40, 10)
    snow(s, 130, 9)


def bg10(s):  # Outer space
    sky(s, "#0a0620", "#2a1060", "#1a0a40")
    s.ellipse(540, 900, 700, 260, fill=s.rad([(0, "#ff7ac8", 0.35), (1, "#7a3aff", 0)], 0.5, 0.5, 0.5), extra='transform="rotate(-25 540 900)"')
    stars(s, 160, 10, big=True)
    halo(s, "#d8c8ff")
    s.circle(150, 1500, 120, fill=s.rad([(0, "#ffb36b"), (1, "#c84a2a")]))
    s.ellipse(150, 1500, 200, 40, stroke="#ffe2b0", sw=12, extra='transform="rotate(-15 150 1500)" opacity="0.8"')
    s.circle(930, 300, 70, fill=s.rad([(0, "#8fdcff"), (1, "#2f6ad0")]))
    floor(s, 1720, "#1a0a40")


ALL = [bg1, bg2, bg3, bg4, bg5, bg6, bg7, bg8, bg9, bg10]


def build(root):
    for i, fn in enumerate(ALL):
        s = Svg(W, H)
        fn(s)
        s.write("%s/BackgroundSpr/Circle%d.svg" % (root, i + 1))
