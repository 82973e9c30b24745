"""The "Sprite" sheet: buttons, panel pieces (9-slice friendly), icons, marks, red packets, badges,
avatars and bar pieces. Every name here is a child of the sheet; sizes are at canvas scale."""
import math
import random

from svg import Svg, light, dark, ink, mix, f, star_points, smooth_closed, rrect_path, circle_pts
from gameplay import yen

SHEET = "Sprite"
ROOT = [None]

RED, GOLD, GREEN, BLUE, ORANGE, PURPLE, GRAY = "#f0383f", "#ffc21a", "#3fc24f", "#2f8fe8", "#ff8a1f", "#9a4fe0", "#a7adb8"
CREAM = "#fff4dc"


def out(name):
    return "%s/%s/%s.svg" % (ROOT[0], SHEET, name)


def new(w, h):
    return Svg(w, h)


# Shared drawing pieces ----------------------------------------------------------------

def plate(s, x, y, w, h, r, col, lip=10, sw=6, gloss=True):
    """A raised plate: dark outline, darker lip underneath, gradient face and a glossy top band."""
    o = ink(col)
    s.path(rrect_path(x, y + lip, w, h - lip, r), fill=dark(col, 0.32), stroke=o, sw=sw)
    s.path(rrect_path(x, y, w, h - lip, r), fill=s.lin([(0, light(col, 0.3)), (0.5, col), (1, dark(col, 0.12))]), stroke=o, sw=sw)
    if gloss:
        gh = (h - lip) * 0.42
        s.path(rrect_path(x + r * 0.35, y + sw * 0.9, w - r * 0.7, gh, gh / 2),
               fill=s.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0.08)]))


def red_packet(s, x, y, w, h, opened=False, sw=5):
    body = RED
    s.path(rrect_path(x, y, w, h, w * 0.12), fill=s.lin([(0, "#ff5a5a"), (1, "#c81a24")]), stroke=ink(body), sw=sw)
    if opened:
        s.path("M%s,%s Q%s,%s %s,%s Z" % (f(x), f(y + h * 0.06), f(x + w / 2), f(y - h * 0.32), f(x + w), f(y + h * 0.06)),
               fill="#d8262e", stroke=ink(body), sw=sw)
    else:
        s.path("M%s,%s Q%s,%s %s,%s" % (f(x + sw / 2), f(y + h * 0.3), f(x + w / 2), f(y + h * 0.52), f(x + w - sw / 2), f(y + h * 0.3)),
               fill="#e22a33", stroke=ink(body), sw=sw * 0.8)
        s.path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (f(x + sw / 2), f(y + h * 0.06), f(x + w / 2), f(y + h * 0.3),
                                                         f(x + w - sw / 2), f(y + h * 0.06), f(x + w - sw / 2), f(y + sw / 2), f(x + sw / 2), f(y + sw / 2)),
               fill="#ff6868", extra='opacity="0.45"')
    r = w * 0.2
    cy = y + h * (0.42 if not opened else 0.5)
    s.circle(x + w / 2, cy, r, fill=s.rad([(0, "#fff3a6"), (0.6, "#ffd23f"), (1, "#d99a12")]), stroke="#a86a10", sw=sw * 0.8)
    yen(s, x + w / 2, cy, r * 1.0, "#c0262e", max(2.5, r * 0.16))
    s.path(rrect_path(x + w * 0.1, y + h * 0.72, w * 0.8, h * 0.06, h * 0.03), fill="#ffd23f", extra='opacity="0.65"')


def coin(s, cx, cy, r, sw=None):
    sw = sw or max(2.5, r * 0.12)
    s.circle(cx, cy + r * 0.1, r, fill="#c98a10", stroke="#7a4c06", sw=sw)
    s.circle(cx, cy, r, fill=s.rad([(0, "#fff6b0"), (0.5, "#ffd23f"), (1, "#e0a012")]), stroke="#8a5a08", sw=sw)
    s.circle(cx, cy, r * 0.72, stroke="#e8a814", sw=sw * 0.7)
    s.poly(star_points(cx, cy, r * 0.45, r * 0.2), fill="#fff1a0", stroke="#c98a10", sw=sw * 0.5)
    s.shine(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.16, -35, 0.8)


def ticket(s, x, y, w, h, sw=5, col=RED):
    r = h * 0.18
    d = ("M%s,%s H%s A%s,%s 0 0 0 %s,%s V%s A%s,%s 0 0 0 %s,%s H%s A%s,%s 0 0 0 %s,%s V%s A%s,%s 0 0 0 %s,%s Z"
         % (f(x), f(y), f(x + w), f(r), f(r), f(x + w), f(y + h / 2 - r), f(y + h / 2 + r), f(r), f(r), f(x + w), f(y + h / 2 + r),
            f(x), f(r), f(r), f(x), f(y + h)) if False else None)
    d = "M%s,%s H%s V%s A%s,%s 0 0 0 %s,%s V%s H%s V%s A%s,%s 0 0 0 %s,%s Z" % (
        f(x), f(y), f(x + w), f(y + h / 2 - r), f(r), f(r), f(x + w), f(y + h / 2 + r), f(y + h), f(x),
        f(y + h / 2 + r), f(r), f(r), f(x), f(y + h / 2 - r))
    s.path(d, fill=s.lin([(0, light(col, 0.25)), (1, dark(col, 0.2))]), stroke=ink(col), sw=sw)
    s.line(x + w * 0.68, y + 6, x + w * 0.68, y + h - 6, "#ffd23f", sw * 0.8, 'stroke-dasharray="6 5"')
    yen(s, x + w * 0.34, y + h / 2, h * 0.46, "#ffe27a", max(2.5, h * 0.08))


def icon_disc(s, size, col):
    c = size / 2
    s.shadow(c, c + size * 0.44, size * 0.36, size * 0.05, 0.22)
    s.circle(c, c, size * 0.45, fill=ink(col))
    s.circle(c, c - size * 0.02, size * 0.43, fill=s.rad([(0, light(col, 0.5)), (0.55, col), (1, dark(col, 0.3))], 0.4, 0.3, 0.8),
             stroke="#ffffff", sw=size * 0.035)
    s.shine(c - size * 0.14, c - size * 0.22, size * 0.2, size * 0.09, -25, 0.55)


def calendar(s, x, y, w, h, check=True, sw=5):
    s.path(rrect_path(x, y + h * 0.12, w, h * 0.88, w * 0.12), fill="#ffffff", stroke=OUT, sw=sw)
    s.path(rrect_path(x, y + h * 0.12, w, h * 0.3, w * 0.12), fill=RED, stroke=OUT, sw=sw)
    for k in (0.28, 0.72):
        s.rect(x + w * k - w * 0.05, y, w * 0.1, h * 0.26, w * 0.05, fill="#e0e4ea", stroke=OUT, sw=sw * 0.7)
    if check:
        s.path("M%s,%s L%s,%s L%s,%s" % (f(x + w * 0.25), f(y + h * 0.66), f(x + w * 0.44), f(y + h * 0.82), f(x + w * 0.76), f(y + h * 0.5)),
               stroke=GREEN, sw=sw * 1.6)
    else:
        for i in range(3):
            for j in range(2):
                s.rect(x + w * (0.18 + i * 0.24), y + h * (0.52 + j * 0.2), w * 0.16, h * 0.12, 2, fill="#c9ced8")


def clock(s, cx, cy, r, sw=5):
    for a in (-130, -50):
        x, y = cx + r * 1.02 * math.cos(math.radians(a)), cy + r * 1.02 * math.sin(math.radians(a))
        s.circle(x, y, r * 0.32, fill=GOLD, stroke=OUT, sw=sw * 0.8)
    s.circle(cx, cy, r, fill="#ffffff", stroke=OUT, sw=sw)
    s.circle(cx, cy, r * 0.8, stroke=light(BLUE, 0.6), sw=sw * 0.6)
    s.line(cx, cy, cx, cy - r * 0.58, OUT, sw)
    s.line(cx, cy, cx + r * 0.42, cy + r * 0.1, RED, sw * 0.9)
    s.circle(cx, cy, r * 0.1, fill=OUT)


OUT = "#3b2314"


def check_mark(s, cx, cy, r, col=GREEN, sw=None):
    sw = sw or r * 0.14
    s.circle(cx, cy, r, fill=s.rad([(0, light(col, 0.45)), (1, dark(col, 0.2))]), stroke=ink(col), sw=sw * 0.6)
    s.path("M%s,%s L%s,%s L%s,%s" % (f(cx - r * 0.45), f(cy + r * 0.02), f(cx - r * 0.1), f(cy + r * 0.38), f(cx + r * 0.5), f(cy - r * 0.36)),
           stroke="#ffffff", sw=sw * 1.3)


def lock(s, cx, cy, size, sw=5):
    s.path("M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s" % (f(cx - size * 0.28), f(cy), f(cy - size * 0.22), f(size * 0.28), f(size * 0.28),
                                              f(cx + size * 0.28), f(cy - size * 0.22), f(cy)), stroke=OUT, sw=sw * 2.6)
    s.path("M%s,%s V%s A%s,%s 0 0 1 %s,%s V%s" % (f(cx - size * 0.28), f(cy), f(cy - size * 0.22), f(size * 0.28), f(size * 0.28),
                                              f(cx + size * 0.28), f(cy - size * 0.22), f(cy)), stroke="#c9ced8", sw=sw * 1.3)
    s.rect(cx - size * 0.42, cy - size * 0.04, size * 0.84, size * 0.6, size * 0.1, fill=s.lin([(0, "#ffe27a"), (1, "#e0a020")]), stroke=OUT, sw=sw)
    s.circle(cx, cy + size * 0.22, size * 0.08, fill=OUT)
    s.line(cx, cy + size * 0.24, cx, cy + size * 0.38, OUT, sw)


def mini_knife(s, cx, cy, h, ang=0, col="#dfe6ee", hcol="#9a5f2e", sw=4):
    s.open('transform="rotate(%s %s %s)"' % (f(ang), f(cx), f(cy)))
    bw = h * 0.16
    s.path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" % (f(cx - bw / 2), f(cy + h * 0.12), f(cx - bw / 2), f(cy - h * 0.3), f(cx - bw / 2), f(cy - h * 0.48),
                                                     f(cx), f(cy - h * 0.5), f(cx + bw / 2), f(cy + h * 0.12)),
           fill=s.lin([(0, "#ffffff"), (1, col)], 0, 0, 1, 0), stroke=OUT, sw=sw)
    s.rect(cx - bw * 0.9, cy + h * 0.1, bw * 1.8, h * 0.07, h * 0.03, fill="#5b6272", stroke=OUT, sw=sw * 0.8)
    s.rect(cx - bw * 0.38, cy + h * 0.17, bw * 0.76, h * 0.32, bw * 0.3, fill=hcol, stroke=OUT, sw=sw * 0.8)
    s.close()


def lightning(s, cx, cy, h, col="#fff15c", sw=4):
    k = h / 100
    p = [(cx + k * x, cy + k * y) for x, y in ((8, -50), (-24, 6), (-2, 6), (-10, 50), (26, -10), (4, -10), (14, -50))]
    s.poly(p, fill=col, stroke=OUT, sw=sw)


def heart(s, cx, cy, r, col, sw):
    d = "M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx), f(cy + r * 0.9), f(cx - r * 1.5), f(cy - r * 0.1), f(cx - r * 0.7), f(cy - r * 1.2), f(cx), f(cy - r * 0.45),
        f(cx + r * 0.7), f(cy - r * 1.2), f(cx + r * 1.5), f(cy - r * 0.1), f(cx), f(cy + r * 0.9))
    s.path(d, fill=s.rad([(0, light(col, 0.5)), (0.6, col), (1, dark(col, 0.3))], 0.35, 0.3, 0.8), stroke=ink(col), sw=sw)
    return d


# Buttons and captions ------------------------------------------------------------------

BUTTONS = {"btn_green": GREEN, "btn_gray": GRAY, "btn_yellow": GOLD, "btn_blue": BLUE, "btn_red": RED, "btn_orange": ORANGE, "btn_purple": PURPLE}


def buttons():
    for name, col in BUTTONS.items():
        s = new(360, 140)
        plate(s, 5, 5, 350, 130, 52, col)
        s.write(out(name))
    # Round buttons.
    for name, col in (("btn_close", RED), ("btn_back", BLUE), ("btn_help", GOLD)):
        s = new(110, 110)
        s.circle(55, 60, 48, fill=dark(col, 0.35), stroke=ink(col), sw=5)
        s.circle(55, 54, 48, fill=s.rad([(0, light(col, 0.45)), (0.6, col), (1, dark(col, 0.2))]), stroke=ink(col), sw=5)
        s.shine(42, 36, 20, 10, -25, 0.6)
        if name == "btn_close":
            for a in (45, -45):
                s.open('transform="rotate(%d 55 54)"' % a)
                s.rect(50, 28, 10, 52, 5, fill="#ffffff", stroke=ink(col), sw=3)
                s.close()
        elif name == "btn_back":
            s.path("M66,32 L42,54 L66,76", stroke="#ffffff", sw=12)
        else:
            s.path("M42,44 Q42,30 55,30 Q68,30 68,43 Q68,52 56,57 L56,64", stroke="#ffffff", sw=9)
            s.circle(56, 78, 5.5, fill="#ffffff")
        s.write(out(name))


def caption_reserve(s, w, h):
    calendar(s, w / 2 - 70, 10, 64, 74, check=False)
    clock(s, w / 2 + 34, 50, 30)


def caption_reserved(s, w, h):
    calendar(s, w / 2 - 36, 8, 72, 80, check=True)


def caption_withdraw(s, w, h):
    red_packet(s, w / 2 - 70, 12, 58, 72)
    s.path("M%s,%s L%s,%s" % (f(w / 2 + 4), f(50), f(w / 2 + 40), f(50)), stroke=OUT, sw=14)
    s.path("M%s,%s L%s,%s" % (f(w / 2 + 4), f(50), f(w / 2 + 40), f(50)), stroke="#ffffff", sw=7)
    s.path("M%s,%s L%s,%s L%s,%s Z" % (f(w / 2 + 36), f(32), f(w / 2 + 62), f(50), f(w / 2 + 36), f(68)), fill="#ffffff", stroke=OUT, sw=4)
    coin(s, w / 2 + 84, 50, 20)


def captions():
    for name, fn in (("fonts_yy", caption_reserve), ("yytx_fonts_yycg", caption_reserved), ("public_btn_fonts_tx", caption_withdraw)):
        s = new(240, 96)
        fn(s, 240, 96)
        s.write(out(name))
    # Condition-not-met faces: a gray button that shows what is missing.
    s = new(360, 140)
    plate(s, 5, 5, 350, 130, 52, GRAY)
    lock(s, 130, 62, 62)
    for k in range(3):
        s.rect(196 + k * 30, 88 - k * 22, 26, 22 + k * 22, 4, fill=light(GOLD, 0.1 * k), stroke=OUT, sw=4)
    s.write(out("public_btn_fonts_gkdjbz"))
    s = new(360, 140)
    plate(s, 5, 5, 350, 130, 52, GRAY)
    ticket(s, 110, 34, 120, 62)
    s.circle(252, 80, 24, fill=RED, stroke=ink(RED), sw=4)
    s.line(242, 70, 262, 90, "#ffffff", 7)
    s.line(262, 70, 242, 90, "#ffffff", 7)
    s.write(out("public_btn_fonts_hbqbz"))


# Panel pieces (9-slice friendly: corners stay inside the insets given in the README) -----------

def panels():
    s = new(680, 760)
    s.path(rrect_path(8, 14, 664, 740, 64), fill=dark(ORANGE, 0.35), stroke=ink(ORANGE), sw=8)
    s.path(rrect_path(8, 8, 664, 736, 64), fill=s.lin([(0, "#ffb347"), (1, "#ff8a1f")]), stroke=ink(ORANGE), sw=8)
    s.path(rrect_path(30, 30, 620, 692, 46), fill=s.lin([(0, "#fffaf0"), (1, CREAM)]), stroke="#e89a3c", sw=5)
    s.write(out("panel_frame"))
    s = new(440, 320)
    s.path(rrect_path(6, 6, 428, 308, 34), fill=s.lin([(0, "#ffe9c4"), (1, "#ffdca6")]), stroke="#e0a060", sw=4)
    s.write(out("panel_inner"))
    s = new(640, 160)
    s.poly([(8, 60), (76, 40), (76, 140), (8, 128), (38, 94)], fill=dark(RED, 0.25), stroke=ink(RED), sw=6)
    s.poly([(632, 60), (564, 40), (564, 140), (632, 128), (602, 94)], fill=dark(RED, 0.25), stroke=ink(RED), sw=6)
    s.path("M60,30 Q320,4 580,30 L580,120 Q320,94 60,120 Z", fill=s.lin([(0, "#ff6b5b"), (1, "#d61f2a")]), stroke=ink(RED), sw=7)
    s.path("M80,40 Q320,16 560,40 L560,62 Q320,40 80,62 Z", fill="#ffffff", extra='opacity="0.3"')
    s.write(out("panel_header"))
    for name, col, edge in (("row_bg", "#fff8ea", "#f0c890"), ("row_bg_self", "#fff1b8", "#ffb020")):
        s = new(900, 200)
        s.path(rrect_path(6, 10, 888, 184, 44), fill=dark(edge, 0.12))
        s.path(rrect_path(6, 6, 888, 182, 44), fill=s.lin([(0, light(col, 0.4)), (1, col)]), stroke=edge, sw=5)
        s.write(out(name))
    for name, col in (("tab_on", ORANGE), ("tab_off", "#d9c4a8")):
        s = new(320, 100)
        s.path(rrect_path(6, 6, 308, 100, 40), fill=s.lin([(0, light(col, 0.3)), (1, col)]), stroke=ink(col), sw=6)
        s.write(out(name))
    s = new(600, 100)
    s.path(rrect_path(5, 5, 590, 90, 40), fill="#ffffff", stroke="#e0a060", sw=5)
    s.path(rrect_path(14, 12, 572, 16, 8), fill="#000000", extra='opacity="0.06"')
    s.write(out("input_bg"))
    s = new(640, 120)
    s.path(rrect_path(4, 4, 632, 112, 56), fill="#1d1428", stroke="#ffffff", sw=3, extra='fill-opacity="0.82" stroke-opacity="0.35"')
    s.write(out("toast_bg"))
    s = new(320, 150)
    s.path(rrect_path(6, 6, 308, 110, 36), fill="#ffffff", stroke="#e0a060", sw=5)
    s.path("M140,114 L160,144 L182,114", fill="#ffffff", stroke="#e0a060", sw=5)
    s.rect(142, 104, 38, 12, 0, fill="#ffffff")
    s.write(out("tip_bubble"))
    s = new(420, 96)
    s.path(rrect_path(4, 6, 412, 84, 42), fill=s.lin([(0, "#fff6d8"), (1, "#ffe2a0")]), stroke="#f0a040", sw=4)
    s.circle(48, 48, 26, fill=s.rad([(0, "#fff3a6"), (1, "#e0a012")]), stroke="#a86a10", sw=3)
    clock(s, 48, 49, 17, 3)
    s.write(out("yytx_tips_bg"))
    s = new(64, 64)
    s.rect(0, 0, 64, 64, 0, fill="#000000", extra='opacity="0.62"')
    s.write(out("mask_dim"))
    s = new(600, 14)
    s.rect(0, 4, 600, 6, 3, fill=s.lin([(0, "#e0a060", 0), (0.5, "#e0a060"), (1, "#e0a060", 0)], 0, 0, 1, 0))
    s.write(out("divider"))
    # Task-row pieces: plain and active looks of the action button and its tip plate.
    for name, col in (("task_btn_plain", "#b9bfca"), ("task_btn_active", ORANGE)):
        s = new(240, 100)
        plate(s, 4, 4, 232, 92, 36, col, lip=8, sw=5)
        s.write(out(name))
    for name, col in (("task_tip_plain", "#e9dcc8"), ("task_tip_active", "#ffe27a")):
        s = new(200, 64)
        s.path(rrect_path(4, 4, 192, 56, 28), fill=s.lin([(0, light(col, 0.3)), (1, col)]), stroke=ink(col), sw=4)
        s.write(out(name))


def bars():
    s = new(420, 48)
    s.path(rrect_path(3, 3, 414, 42, 21), fill="#5a2e1a", stroke="#2a140a", sw=4)
    s.path(rrect_path(9, 9, 402, 12, 6), fill="#000000", extra='opacity="0.25"')
    s.write(out("bar_track"))
    for name, col in (("bar_fill_red", RED), ("bar_fill_green", GREEN), ("bar_fill_gold", GOLD), ("bar_fill_blue", BLUE)):
        s = new(420, 48)
        s.path(rrect_path(3, 3, 414, 42, 21), fill=s.lin([(0, light(col, 0.35)), (0.55, col), (1, dark(col, 0.25))]), stroke=ink(col), sw=4)
        s.path(rrect_path(16, 8, 388, 12, 6), fill="#ffffff", extra='opacity="0.45"')
        s.write(out(name))
    s = new(64, 64)
    s.circle(32, 32, 26, fill=s.rad([(0, "#ffffff"), (1, "#d8dde6")]), stroke=OUT, sw=5)
    s.circle(32, 32, 10, fill=RED)
    s.write(out("slider_knob"))
    # The play screen's red-packet bar holder: a red packet at the left end, room for bar and text.
    s = new(680, 140)
    s.path(rrect_path(40, 28, 630, 96, 48), fill="#2a1420", stroke="#ffd23f", sw=5, extra='fill-opacity="0.7"')
    red_packet(s, 6, 8, 96, 124)
    s.write(out("bar_hb_frame"))
    for name, col, op in (("ring_track", "#000000", 0.3), ("ring_fill", GOLD, 1)):
        s = new(300, 300)
        s.circle(150, 150, 128, stroke=col, sw=30, extra='opacity="%s"' % f(op))
        if name == "ring_fill":
            s.circle(150, 150, 128, stroke="#fff6c0", sw=8, extra='opacity="0.8"')
        s.write(out(name))


# Icons --------------------------------------------------------------------------------

def icons():
    size = 150
    c = size / 2

    def disc(name, col, draw):
        s = new(size, size)
        icon_disc(s, size, col)
        draw(s)
        s.write(out(name))

    disc("icon_withdraw", "#ff5a3c", lambda s: (red_packet(s, 46, 30, 58, 76), coin(s, 104, 102, 20)))
    disc("icon_signin", "#ff9a1f", lambda s: calendar(s, 40, 32, 70, 80))
    disc("icon_subscribe", "#3fb6ff", lambda s: clock(s, c, c + 4, 36))
    disc("icon_share", "#2fc28a", lambda s: (s.path(rrect_path(36, 36, 70, 80, 10), fill="#ffffff", stroke=OUT, sw=5),
                                              [s.line(48, y, 94, y, "#b9bfca", 6) for y in (58, 74, 90)],
                                              s.rect(48, 44, 30, 8, 3, fill=RED),
                                              s.circle(106, 100, 18, fill=GOLD, stroke=OUT, sw=4),
                                              s.path("M98,102 L106,92 L114,102 M106,92 L106,110", stroke=OUT, sw=4)))

    def chat(s, x=0, y=0, k=1.0, col="#5fd35a"):
        s.path("M%s,%s a%s,%s 0 1 1 %s,%s l%s,%s z" % (f(x + 30 * k), f(y + 78 * k), f(32 * k), f(26 * k), f(60 * k), f(-14 * k), f(8 * k), f(22 * k)),
               fill="#ffffff", stroke=OUT, sw=5)
        for i in range(3):
            s.circle(x + (44 + i * 16) * k, y + 62 * k, 5 * k, fill=col)
    disc("icon_share_chat", "#3fc24f", lambda s: chat(s, 12, 10, 1.0))
    disc("icon_knife_shop", "#9a4fe0", lambda s: (mini_knife(s, c, c, 100, 30, hcol="#ffc21a"),
                                                   s.poly(star_points(44, 44, 14, 5, 4), fill="#fff6a0", stroke=OUT, sw=3)))
    disc("icon_three_knife", "#f0383f", lambda s: [mini_knife(s, c + dx, c + 6, 92, a) for dx, a in ((-22, -22), (22, 22), (0, 0))])

    def trophy(s):
        s.path("M50,40 H100 V62 Q100,92 75,96 Q50,92 50,62 Z", fill=s.lin([(0, "#fff3a0"), (1, "#e0a012")]), stroke=OUT, sw=5)
        s.path("M50,48 Q30,48 34,64 Q38,76 54,78 M100,48 Q120,48 116,64 Q112,76 96,78", stroke=OUT, sw=5)
        s.rect(68, 94, 14, 14, 2, fill="#e0a012", stroke=OUT, sw=4)
        s.rect(52, 106, 46, 14, 5, fill="#8a5a36", stroke=OUT, sw=4)
        s.poly(star_points(75, 62, 12, 5), fill="#ffffff")
    disc("icon_rank", "#ff7a2a", trophy)

    def podium(s):
        for x, y, h, col in ((34, 72, 40, "#c9ced8"), (60, 52, 60, GOLD), (86, 84, 28, "#e09a5a")):
            s.rect(x, y, 30, h, 4, fill=col, stroke=OUT, sw=4)
        s.poly(star_points(75, 36, 13, 5), fill="#ffffff", stroke=OUT, sw=3)
    disc("icon_leaderboard", "#2f8fe8", podium)
    disc("icon_home", "#3fc24f", lambda s: (s.poly([(75, 34), (116, 70), (104, 70), (104, 112), (46, 112), (46, 70), (34, 70)], fill="#ffffff", stroke=OUT, sw=5),
                                             s.rect(64, 84, 22, 28, 4, fill=ORANGE, stroke=OUT, sw=4)))
    disc("icon_policy", "#6b7fa8", lambda s: (s.path("M75,32 L110,44 Q110,94 75,116 Q40,94 40,44 Z", fill="#ffffff", stroke=OUT, sw=5),
                                               s.path("M58,74 L70,86 L94,60", stroke=GREEN, sw=8)))

    def wallet(s):
        s.path(rrect_path(36, 46, 80, 62, 12), fill="#8a5a36", stroke=OUT, sw=5)
        red_packet(s, 50, 30, 40, 40, sw=4)
        s.path(rrect_path(36, 56, 80, 52, 12), fill="#a86a3a", stroke=OUT, sw=5)
        s.path(rrect_path(86, 70, 34, 22, 8), fill="#ffc21a", stroke=OUT, sw=4)
        s.circle(98, 81, 4, fill=OUT)
    disc("icon_wallet", "#ff8a1f", wallet)
    disc("icon_video", "#f0383f", lambda s: (s.path(rrect_path(34, 44, 82, 62, 14), fill="#ffffff", stroke=OUT, sw=5),
                                              s.poly([(66, 58), (92, 75), (66, 92)], fill=RED, stroke=OUT, sw=4)))

    def timeline(s):
        for i, col in enumerate(("#ff5a5a", "#ffc21a", "#3fc24f", "#2f8fe8", "#9a4fe0", "#ff8a1f")):
            a = math.radians(i * 60 - 90)
            s.path("M75,75 L%s,%s A40,40 0 0 1 %s,%s Z" % (f(75 + 40 * math.cos(a)), f(75 + 40 * math.sin(a)),
                                                      f(75 + 40 * math.cos(a + math.pi / 3)), f(75 + 40 * math.sin(a + math.pi / 3))),
                   fill=col, stroke="#ffffff", sw=3)
        s.circle(75, 75, 40, stroke=OUT, sw=5)
        s.circle(75, 75, 12, fill="#ffffff", stroke=OUT, sw=4)
    disc("icon_timeline", "#e8eef6", timeline)
    disc("icon_wechat", "#3fc24f", lambda s: (chat(s, 2, 2, 0.9), chat(s, 30, 26, 0.8, "#2f8fe8")))
    disc("icon_edit", "#ff9a1f", lambda s: (s.open('transform="rotate(40 75 75)"'), s.rect(64, 30, 22, 72, 5, fill=GOLD, stroke=OUT, sw=5),
                                             s.poly([(64, 102), (86, 102), (75, 124)], fill="#ffe3b0", stroke=OUT, sw=4),
                                             s.rect(64, 30, 22, 14, 5, fill="#ff7a8a", stroke=OUT, sw=4), s.close()))
    disc("icon_upload", "#2fb8c8", lambda s: (s.path(rrect_path(32, 50, 86, 60, 12), fill="#ffffff", stroke=OUT, sw=5),
                                               s.rect(58, 40, 34, 14, 4, fill="#ffffff", stroke=OUT, sw=4),
                                               s.circle(75, 80, 19, fill="#8fd8ff", stroke=OUT, sw=5),
                                               s.circle(70, 75, 5, fill="#ffffff")))
    disc("icon_speed", "#2f8fe8", lambda s: (lightning(s, 62, 76, 84), lightning(s, 92, 76, 84)))
    disc("icon_timer", "#ff5a3c", lambda s: (s.rect(66, 28, 18, 12, 3, fill="#c9ced8", stroke=OUT, sw=4), clock(s, c, c + 8, 36)))

    def gift(s):
        s.rect(38, 66, 74, 48, 6, fill=RED, stroke=OUT, sw=5)
        s.rect(32, 50, 86, 22, 6, fill="#ff6b6b", stroke=OUT, sw=5)
        s.rect(68, 50, 14, 64, 0, fill=GOLD, stroke=OUT, sw=4)
        s.path("M75,50 Q56,22 50,38 Q46,50 75,50 Q94,22 100,38 Q104,50 75,50", fill=GOLD, stroke=OUT, sw=4)
    disc("icon_gift", "#9a4fe0", gift)
    disc("icon_coin_video", "#ffb020", lambda s: (coin(s, 64, 72, 28), s.path(rrect_path(80, 84, 40, 30, 8), fill="#ffffff", stroke=OUT, sw=4),
                                                   s.poly([(94, 91), (108, 99), (94, 107)], fill=RED)))


def small_icons():
    s = new(80, 80)
    coin(s, 40, 38, 32)
    s.write(out("coin"))
    s = new(120, 72)
    ticket(s, 6, 6, 108, 60)
    s.write(out("ticket"))
    s = new(72, 72)
    s.circle(36, 36, 30, fill=s.rad([(0, light(GREEN, 0.5)), (1, dark(GREEN, 0.2))]), stroke=ink(GREEN), sw=4)
    s.rect(31, 16, 10, 40, 5, fill="#ffffff")
    s.rect(16, 31, 40, 10, 5, fill="#ffffff")
    s.write(out("icon_plus"))
    s = new(90, 90)
    lock(s, 45, 44, 64, 4)
    s.write(out("icon_lock"))
    s = new(80, 80)
    check_mark(s, 40, 40, 34)
    s.write(out("check"))
    s = new(80, 80)
    s.circle(40, 40, 34, fill=s.rad([(0, light(RED, 0.5)), (1, dark(RED, 0.2))]), stroke=ink(RED), sw=4)
    s.line(26, 26, 54, 54, "#ffffff", 9)
    s.line(54, 26, 26, 54, "#ffffff", 9)
    s.write(out("cross"))
    for name, col in (("star", GOLD), ("star_empty", "#c9b8a0")):
        s = new(100, 100)
        s.poly(star_points(50, 54, 46, 21), fill=s.rad([(0, light(col, 0.5)), (1, dark(col, 0.15))]), stroke=ink(col), sw=5)
        s.shine(38, 40, 12, 7, -30, 0.6)
        s.write(out(name))
    for name, col in (("life_full", "#ff3b55"), ("life_empty", "#9aa0ab")):
        s = new(90, 84)
        heart(s, 45, 44, 30, col, 5)
        if name == "life_full":
            s.shine(32, 30, 10, 6, -35, 0.8)
        else:
            s.path("M45,20 L38,38 L50,48 L42,70", stroke="#5a5f6a", sw=4)
        s.write(out(name))
    s = new(110, 84)
    s.poly([(8, 70), (14, 22), (36, 46), (55, 10), (74, 46), (96, 22), (102, 70)], fill=s.lin([(0, "#fff3a0"), (1, "#e0a012")]), stroke=OUT, sw=5)
    s.rect(8, 64, 94, 14, 5, fill="#e0a012", stroke=OUT, sw=4)
    for x, col in ((30, RED), (55, BLUE), (80, GREEN)):
        s.circle(x, 71, 4.5, fill=col)
    s.write(out("crown"))
    s = new(56, 56)
    s.circle(28, 28, 18, fill="#ffffff", stroke="#b9bfca", sw=6)
    s.write(out("mark_plain"))
    s = new(44, 44)
    s.circle(22, 22, 17, fill=s.rad([(0, "#ff8a8a"), (1, "#d8101c")]), stroke="#ffffff", sw=4)
    s.write(out("red_dot"))
    s = new(140, 170)
    d = ("M52,160 C36,140 18,118 16,100 C14,86 30,82 40,94 L48,104 L48,30 C48,16 68,16 68,30 L68,74 C70,62 88,62 88,76 "
         "C92,66 108,66 108,80 C112,72 126,74 126,90 L126,118 C126,140 112,156 104,160 Z")
    s.path(d, fill=s.lin([(0, "#fff2e0"), (1, "#ffd2a8")]), stroke=OUT, sw=6)
    for x in (68, 88, 108):
        s.line(x, 80, x, 96, "#e0a070", 3)
    s.write(out("finger"))
    s = new(80, 80)
    s.poly([(40, 70), (10, 34), (28, 34), (28, 8), (52, 8), (52, 34), (70, 34)], fill=s.lin([(0, "#fff15c"), (1, ORANGE)]), stroke=OUT, sw=5)
    s.write(out("arrow_down"))
    s = new(120, 120)
    for i in range(8):
        a = math.radians(i * 45)
        s.circle(60 + 42 * math.cos(a), 60 + 42 * math.sin(a), 6 + i * 1.2, fill=ORANGE, extra='opacity="%s"' % f(0.25 + i * 0.1))
    s.write(out("spinner"))


def red_packets():
    s = new(90, 110)
    red_packet(s, 8, 6, 74, 96, sw=4)
    s.write(out("hb_small"))
    s = new(380, 480)
    s.shadow(190, 462, 150, 14)
    red_packet(s, 30, 20, 320, 430, sw=8)
    s.write(out("hb_closed"))
    s = new(380, 480)
    s.circle(190, 140, 160, fill=s.rad([(0, "#fff6c0", 0.9), (1, "#ffd23f", 0)], 0.5, 0.5, 0.5))
    s.shadow(190, 462, 150, 14)
    red_packet(s, 30, 120, 320, 330, opened=True, sw=8)
    for x, y, r in ((130, 110, 34), (200, 80, 40), (262, 120, 30)):
        coin(s, x, y, r)
    s.write(out("hb_open"))
    # The opened packet's own outline in shadow, laid over it to dim it until it is reserved.
    s = new(380, 480)
    s.open('opacity="0.62"')
    s.path(rrect_path(26, 116, 328, 338, 42), fill="#000000")
    s.path("M26,140 Q190,10 354,140 Z", fill="#000000")
    for x, y, r in ((130, 110, 34), (200, 80, 40), (262, 120, 30)):
        s.circle(x, y + 2, r + 3, fill="#000000")
    s.close()
    s.write(out("hb_open_dim"))


# Sign-in cells, cash-out tiers -----------------------------------------------------------

def sign_cells():
    for suffix, w in (("01", 170), ("02", 360)):
        for signed in (False, True):
            s = new(w, 210)
            col = "#ffe0b0" if not signed else "#e6e1da"
            edge = "#ff9a3c" if not signed else "#b9b2a8"
            s.path(rrect_path(5, 9, w - 10, 196, 26), fill=dark(edge, 0.2))
            s.path(rrect_path(5, 5, w - 10, 192, 26), fill=s.lin([(0, light(col, 0.5)), (1, col)]), stroke=edge, sw=5)
            s.path(rrect_path(5, 5, w - 10, 48, 26), fill=edge, extra='opacity="0.9"')
            s.rect(5, 30, w - 10, 23, 0, fill=edge, extra='opacity="0.9"')
            # Day text goes on the band, the amount below the picture.
            if w > 200:
                red_packet(s, w / 2 - 96, 66, 70, 92, sw=4)
                coin(s, w / 2 + 20, 118, 30)
                coin(s, w / 2 + 64, 100, 26)
                coin(s, w / 2 + 50, 140, 22)
            else:
                red_packet(s, w / 2 - 32, 66, 64, 84, sw=4)
            if signed:
                s.path(rrect_path(5, 5, w - 10, 192, 26), fill="#ffffff", extra='opacity="0.45"')
                check_mark(s, w / 2, 116, 36)
            s.write(out("sign_gz_%s%s" % (suffix, "a" if signed else "")))
        s = new(w, 210)
        s.path(rrect_path(6, 6, w - 12, 198, 28), stroke="#fff15c", sw=10)
        s.path(rrect_path(6, 6, w - 12, 198, 28), stroke="#ff8a00", sw=4)
        s.write(out("sign_gz_mask" if suffix == "01" else "sign_gz_mask_02"))
    s = new(100, 64)
    s.path(rrect_path(4, 4, 92, 44, 22), fill=s.lin([(0, "#ff6b6b"), (1, "#d8101c")]), stroke=ink(RED), sw=4)
    s.poly([(40, 46), (50, 60), (60, 46)], fill="#d8101c", stroke=ink(RED), sw=4)
    s.rect(40, 40, 20, 8, 0, fill="#d8101c")
    s.path("M34,22 L46,34 L66,14", stroke="#ffffff", sw=7)
    s.write(out("sign_gz_tip"))


def cashout():
    looks = {"cashout_gz_01": ("#ffffff", "#ffb060", False), "cashout_gz_02": ("#ffe27a", "#ff7a1a", True), "cashout_gz_03": ("#e3e0dc", "#b0aaa2", False)}
    for name, (col, edge, sel) in looks.items():
        s = new(300, 160)
        s.path(rrect_path(6, 10, 288, 144, 30), fill=dark(edge, 0.2))
        s.path(rrect_path(6, 6, 288, 142, 30), fill=s.lin([(0, light(col, 0.5)), (1, col)]), stroke=edge, sw=6)
        if sel:
            s.path("M230,6 H264 A30,30 0 0 1 294,36 V70 Z", fill=edge)
            s.path("M252,22 L262,32 L280,14", stroke="#ffffff", sw=6)
        if name == "cashout_gz_03":
            s.circle(250, 110, 28, stroke="#b0aaa2", sw=5, extra='stroke-dasharray="6 4"')
            s.path("M236,110 L246,120 L264,100", stroke="#b0aaa2", sw=6)
        s.write(out(name))
    s = new(130, 56)
    s.path("M4,8 H118 Q126,8 126,16 V40 Q126,48 118,48 H28 L4,28 Z", fill=s.lin([(0, "#ff6b6b"), (1, "#d8101c")]), stroke=ink(RED), sw=4)
    s.write(out("cashout_tag"))


# Leaderboard and ranking ---------------------------------------------------------------

def ranking():
    for name, col in (("bgTop1", "#ffc21a"), ("bgTop2", "#c9d3df"), ("bgTop3", "#e09a5a"), ("bgTop4", "#6fb6ff"), ("bgOther", "#d9c4a8")):
        s = new(150, 150)
        s.circle(75, 78, 68, fill=dark(col, 0.3))
        s.circle(75, 75, 68, fill=s.rad([(0, light(col, 0.5)), (0.6, col), (1, dark(col, 0.2))]), stroke=ink(col), sw=5)
        s.circle(75, 75, 56, fill="#ffffff", extra='opacity="0.9"')
        s.write(out(name))
    for i, col in ((1, "#ffc21a"), (2, "#c9d3df"), (3, "#e09a5a")):
        s = new(110, 130)
        s.poly([(30, 4), (50, 4), (58, 50), (38, 50)], fill=BLUE, stroke=OUT, sw=4)
        s.poly([(80, 4), (60, 4), (52, 50), (72, 50)], fill=RED, stroke=OUT, sw=4)
        s.circle(55, 82, 40, fill=s.rad([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.3))]), stroke=ink(col), sw=5)
        s.circle(55, 82, 30, stroke=light(col, 0.5), sw=4)
        for k in range(i):
            s.poly(star_points(55 + (k - (i - 1) / 2) * 22, 82, 11, 5), fill="#ffffff", stroke=ink(col), sw=2.5)
        s.shine(42, 66, 12, 7, -30, 0.7)
        s.write(out("rank_%d" % i))


BADGE_COLS = ["#c98a4a", "#b9c4d0", "#ffc21a", "#3fc28a", "#2f8fe8", "#f0383f", "#9a4fe0", "#4fd8ff", "#ff7ac8", "#ff8a1f"]


def badges():
    for i, col in enumerate(BADGE_COLS):
        s = new(150, 170)
        tiers = i // 2
        s.poly([(40, 120), (28, 164), (52, 152), (62, 168), (70, 122)], fill=RED, stroke=OUT, sw=4)
        s.poly([(110, 120), (122, 164), (98, 152), (88, 168), (80, 122)], fill=RED, stroke=OUT, sw=4)
        shape = circle_pts(75, 78, 62, 6 + (i % 3) * 2, -90) if i % 2 else None
        if shape:
            s.poly(shape, fill=s.rad([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.3))]), stroke=ink(col), sw=6)
        else:
            s.path("M75,14 L130,36 Q132,106 75,140 Q18,106 20,36 Z", fill=s.rad([(0, light(col, 0.55)), (0.6, col), (1, dark(col, 0.3))]),
                   stroke=ink(col), sw=6)
        s.circle(75, 76, 34, fill=light(col, 0.35), stroke=ink(col), sw=4)
        # Higher badges carry more stars and, from the sixth on, a crown.
        n = 1 + i % 5 if i < 5 else 1 + (i - 5)
        for k in range(n):
            a = math.radians(-90 + (k - (n - 1) / 2) * 32)
            s.poly(star_points(75 + 24 * math.cos(a) * (1 if n > 1 else 0), 80 + (24 * math.sin(a) + 20 if n > 1 else 0), 11 if n > 1 else 20, 5 if n > 1 else 9),
                   fill="#ffffff", stroke=ink(col), sw=2.5)
        if i >= 5:
            s.poly([(52, 38), (56, 14), (66, 28), (75, 8), (84, 28), (94, 14), (98, 38)], fill=GOLD, stroke=OUT, sw=4)
        s.shine(54, 50, 16, 8, -30, 0.6)
        s.write(out("badge_%02d" % (i + 1)))


AVATAR = [("#e8323a", "#ffd0c0"), ("#ff8c1a", "#ffe0b0"), ("#3fa33a", "#ffd0d6"), ("#ffe23a", "#fff6c8"),
          ("#9a6a3a", "#d8f0a0"), ("#7d3ab8", "#ffe0a0"), ("#ff4fa8", "#ffffff"), ("#2f8fe8", "#d8f0ff")]


def avatars():
    for i, (col, cheek) in enumerate(AVATAR):
        s = new(128, 128)
        s.circle(64, 64, 60, fill=s.rad([(0, light(col, 0.6)), (1, light(col, 0.25))], 0.5, 0.4, 0.7))
        clip = s.clip('<circle cx="64" cy="64" r="58"/>')
        s.open('clip-path="%s"' % clip)
        s.circle(64, 84, 44, fill=s.rad([(0, light(col, 0.45)), (0.6, col), (1, dark(col, 0.3))]), stroke=ink(col), sw=4)
        if i % 2 == 0:
            s.path("M64,42 q4,-14 14,-18", stroke="#7a4a22", sw=6)
            s.path("M70,30 q14,-10 22,0 q-12,8 -22,0 z", fill="#5fbf3a", stroke=ink("#5fbf3a"), sw=3)
        else:
            s.poly(star_points(64, 40, 12, 5, 5), fill="#5fbf3a", stroke=ink("#5fbf3a"), sw=3)
        eye = 6 if i % 3 else 7
        for x in (50, 78):
            s.circle(x, 78, eye, fill="#2a1a12")
            s.circle(x - 2, 76, 2.2, fill="#ffffff")
        s.ellipse(40, 92, 8, 5, fill=cheek, extra='opacity="0.7"')
        s.ellipse(88, 92, 8, 5, fill=cheek, extra='opacity="0.7"')
        s.path("M56,94 Q64,%d 72,94" % (104 if i % 4 != 3 else 98), stroke="#2a1a12", sw=4)
        s.close()
        s.circle(64, 64, 60, stroke="#ffffff", sw=5)
        s.write(out("avatar_%02d" % (i + 1)))
    s = new(128, 128)
    s.circle(64, 64, 60, fill="#e6e9ef", stroke="#ffffff", sw=5)
    s.circle(64, 64, 48, stroke="#b9bfca", sw=4, extra='stroke-dasharray="8 6"')
    s.rect(58, 38, 12, 52, 6, fill="#9aa3b2")
    s.rect(38, 58, 52, 12, 6, fill="#9aa3b2")
    s.write(out("avatar_browse"))
    s = new(128, 128)
    s.circle(64, 64, 60, fill="#cfd6e2", stroke="#ffffff", sw=5)
    clip = s.clip('<circle cx="64" cy="64" r="58"/>')
    s.open('clip-path="%s"' % clip)
    s.circle(64, 52, 22, fill="#8a95a8")
    s.ellipse(64, 116, 40, 34, fill="#8a95a8")
    s.close()
    s.write(out("icon2"))
    # What avatars in round frames are cut to: only its alpha counts, it is never shown.
    s = new(128, 128)
    s.circle(64, 64, 64, fill="#ffffff")
    s.write(out("avatar_mask"))


def shop_and_loading():
    s = new(180, 240)
    s.path(rrect_path(6, 10, 168, 224, 30), fill="#e0b070")
    s.path(rrect_path(6, 6, 168, 222, 30), fill=s.lin([(0, "#fffaf0"), (1, "#ffe6c0")]), stroke="#e0a060", sw=5)
    s.write(out("tile_bg"))
    s = new(180, 240)
    s.path(rrect_path(6, 6, 168, 222, 30), stroke="#ff7a1a", sw=9)
    s.path(rrect_path(6, 6, 168, 222, 30), stroke="#fff15c", sw=3)
    s.write(out("tile_selected"))
    s = new(480, 480)
    s.circle(240, 240, 230, fill=s.rad([(0, "#ffffff", 0.95), (0.55, "#ffe8a0", 0.6), (1, "#ffc21a", 0)], 0.5, 0.5, 0.5))
    for i in range(12):
        a = math.radians(i * 30)
        s.path("M240,240 L%s,%s L%s,%s Z" % (f(240 + 230 * math.cos(a - 0.07)), f(240 + 230 * math.sin(a - 0.07)),
                                             f(240 + 230 * math.cos(a + 0.07)), f(240 + 230 * math.sin(a + 0.07))), fill="#ffffff", extra='opacity="0.35"')
    s.write(out("preview_bg"))
    # Decorative logo: a knife through a fruit over a splash, no lettering.
    s = new(820, 420)
    rnd = random.Random(3)
    pts = [(410 + (200 if i % 2 else 150) * rnd.uniform(0.9, 1.1) * math.cos(2 * math.pi * i / 18),
            220 + (150 if i % 2 else 110) * rnd.uniform(0.9, 1.1) * math.sin(2 * math.pi * i / 18)) for i in range(18)]
    s.path(smooth_closed(pts), fill=s.rad([(0, "#fff6a0"), (1, "#ffb020")]), stroke="#c46a00", sw=8)
    for x, y, r, col, leafc in ((300, 230, 90, "#e8323a", True), (520, 220, 84, "#ff8c1a", False)):
        s.circle(x, y, r, fill=s.rad([(0, light(col, 0.5)), (0.45, col), (1, dark(col, 0.35))]), stroke=ink(col), sw=8)
        s.shine(x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, -35, 0.75)
    s.open('transform="rotate(-28 410 210)"')
    s.path("M396,360 L396,110 Q396,70 410,40 Q430,80 426,110 L426,360 Z", fill=s.lin([(0, "#ffffff"), (1, "#aab4c2")], 0, 0, 1, 0), stroke=OUT, sw=7)
    s.rect(380, 350, 62, 20, 10, fill="#5b6272", stroke=OUT, sw=6)
    s.rect(398, 370, 26, 44, 10, fill="#9a5f2e", stroke=OUT, sw=6)
    s.close()
    for x, y, r in ((200, 120, 14), (640, 110, 12), (660, 330, 16), (170, 330, 10)):
        s.circle(x, y, r, fill="#ff6b3d", stroke="#c44010", sw=4)
    s.write(out("logo"))


def build(root):
    ROOT[0] = root
    buttons()
    captions()
    panels()
    bars()
    icons()
    small_icons()
    red_packets()
    sign_cells()
    cashout()
    ranking()
    badges()
    avatars()
    shop_and_loading()
