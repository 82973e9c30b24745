"""Knife skins: 60 x 260, blade up, the handle at the bottom. knife_NN is skin number NN."""
import math

from svg import Svg, light, dark, ink, mix, f, star_points, smooth_closed

W, H = 60, 260
C = 30
TIP, BASE = 6, 168


def blade_path(kind):
    if kind == "chef":
        return "M12,%d L12,40 Q12,14 22,%d Q52,60 50,%d Z" % (BASE, TIP + 2, BASE)
    if kind == "katana":
        return "M22,%d C20,120 20,60 28,14 L34,%d C40,40 40,110 38,%d Z" % (BASE, TIP, BASE)
    if kind == "kunai":
        return "M%d,%d L52,108 L38,%d L22,%d L8,108 Z" % (C, TIP, BASE, BASE)
    if kind == "laser":
        return "M18,%d L18,24 Q18,%d 30,%d Q42,%d 42,24 L42,%d Z" % (BASE, TIP, TIP, TIP, BASE)
    if kind == "crystal":
        return "M%d,%d L48,70 L44,%d L16,%d L12,70 Z" % (C, TIP, BASE, BASE)
    if kind == "wide":
        return "M%d,%d Q50,60 48,%d L12,%d Q10,60 %d,%d Z" % (C, TIP, BASE, BASE, C, TIP)
    # Classic single-edged blade: straight spine on the left, curved edge on the right.
    return "M16,%d L16,44 Q16,20 %d,%d Q46,56 44,%d Z" % (BASE, C, TIP, BASE)


def blade(s, kind, col, ridge=True, extra=None):
    d = blade_path(kind)
    g = s.lin([(0, light(col, 0.65)), (0.48, light(col, 0.2)), (0.52, col), (1, dark(col, 0.35))], 0, 0, 1, 0)
    s.path(d, fill=g)
    clip = s.clip('<path d="%s"/>' % d)
    s.open('clip-path="%s"' % clip)
    if extra:
        extra(s)
    if ridge:
        s.line(C, BASE - 6, C, 30, dark(col, 0.2), 2.5, 'opacity="0.6"')
    s.path("M0,%d L60,%d L60,%d L0,%d Z" % (BASE - 10, BASE - 22, BASE, BASE), fill="#000000", extra='opacity="0.12"')
    s.close()
    s.path(d, stroke=ink(col), sw=4)
    s.line(20, BASE - 14, 22, 40, "#ffffff", 3, 'opacity="0.75"')


def guard(s, col, w=54, h=16, y=BASE - 4, shape="bar"):
    g = s.lin([(0, light(col, 0.5)), (1, dark(col, 0.35))])
    if shape == "round":
        s.ellipse(C, y + h / 2, w / 2, h / 2 + 2, fill=g, stroke=ink(col), sw=4)
    elif shape == "none":
        return
    else:
        s.rect(C - w / 2, y, w, h, h / 2, fill=g, stroke=ink(col), sw=4)
    s.line(C - w / 2 + 8, y + 4, C + w / 2 - 12, y + 4, "#ffffff", 2.5, 'opacity="0.55"')


def handle(s, col, pattern=None, top=BASE + 12, bottom=246, w=24, pommel=None, pcol=None):
    x = C - w / 2
    g = s.lin([(0, light(col, 0.4)), (0.5, col), (1, dark(col, 0.4))], 0, 0, 1, 0)
    d = "M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(x), f(top), f(x + w), f(top), f(x + w + 2), f((top + bottom) / 2), f(x + w), f(bottom),
        f(x), f(bottom), f(x - 2), f((top + bottom) / 2), f(x), f(top))
    s.path(d, fill=g)
    if pattern:
        clip = s.clip('<path d="%s"/>' % d)
        s.open('clip-path="%s"' % clip)
        pattern(s, x, top, w, bottom)
        s.close()
    s.path(d, stroke=ink(col), sw=4)
    s.line(x + 6, top + 6, x + 6, bottom - 6, "#ffffff", 2.5, 'opacity="0.4"')
    pc = pcol or col
    if pommel == "ring":
        s.circle(C, bottom + 4, 8, stroke=ink(pc), sw=8)
        s.circle(C, bottom + 4, 8, stroke=light(pc, 0.3), sw=4)
    elif pommel == "ball":
        s.circle(C, bottom + 2, 9, fill=s.rad([(0, light(pc, 0.6)), (1, dark(pc, 0.3))]), stroke=ink(pc), sw=4)
    elif pommel == "cap":
        s.rect(C - w / 2 - 3, bottom - 4, w + 6, 12, 6, fill=s.lin([(0, light(pc, 0.5)), (1, dark(pc, 0.3))]), stroke=ink(pc), sw=4)


def stripes(col, step=16, width=7, ang=1.0):
    def draw(s, x, top, w, bottom):
        for y in range(int(top) - 30, int(bottom) + 30, step):
            s.line(x - 10, y, x + w + 10, y - 10 * ang, col, width)
    return draw


def rivets(s, x, top, w, bottom):
    for y in (top + 16, (top + bottom) / 2, bottom - 16):
        s.circle(C, y, 4.5, fill="#e6ebf2", stroke="#56606e", sw=2)


def diamonds(s, x, top, w, bottom):
    for y in range(int(top) + 8, int(bottom), 16):
        s.poly([(C, y - 7), (C + 8, y), (C, y + 7), (C - 8, y)], fill="#f4efe2", stroke="#3a3a3a", sw=1.5)


def gem(s, x, y, col, r=7):
    s.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], fill=s.lin([(0, light(col, 0.6)), (1, dark(col, 0.3))]), stroke=ink(col), sw=2.5)
    s.circle(x - 2, y - 2, 1.8, fill="#ffffff")


def skin0(s):
    blade(s, "classic", "#cfd8e3")
    guard(s, "#4a4f5a")
    handle(s, "#9a5f2e", stripes("#6e3e18", 14, 3, 0.6), pommel="cap", pcol="#4a4f5a")


def skin1(s):
    blade(s, "chef", "#d9e1ea", ridge=False)
    guard(s, "#9aa3b2", 40, 12)
    handle(s, "#2c2f36", rivets, w=26, pommel="cap", pcol="#9aa3b2")


def skin2(s):
    def engr(s):
        for y in range(40, 160, 26):
            s.path("M%d,%d q8,-10 16,0 q-8,10 -16,0" % (C - 8, y), stroke="#b07a10", sw=2)
    blade(s, "wide", "#ffcf3a", extra=engr)
    guard(s, "#ffcf3a", 58, 18, shape="bar")
    gem(s, C, BASE + 5, "#ff2a4a", 8)
    handle(s, "#7a3ab8", stripes("#ffcf3a", 18, 3), pommel="ball", pcol="#ff2a4a")


def skin3(s):
    def hamon(s):
        s.path("M22,%d q6,-10 0,-20 q6,-10 0,-20 q6,-10 0,-20 q6,-10 1,-20 q5,-10 1,-20 q4,-10 2,-22" % (BASE - 4),
               stroke="#ffffff", sw=4, extra='opacity="0.7"')
    blade(s, "katana", "#c9d3df", ridge=False, extra=hamon)
    guard(s, "#d9a21e", 44, 14, shape="round")
    handle(s, "#1f2026", diamonds, top=BASE + 14, bottom=250, w=22, pommel="cap", pcol="#d9a21e")


def skin4(s):
    def facets(s):
        for x1, y1, x2, y2 in ((C, TIP, 20, 120), (C, TIP, 42, 110), (12, 70, 44, BASE), (48, 70, 16, BASE)):
            s.line(x1, y1, x2, y2, "#ffffff", 2, 'opacity="0.7"')
    blade(s, "crystal", "#8fdcff", ridge=False, extra=facets)
    guard(s, "#e8f6ff", 52, 14)
    handle(s, "#bfe6ff", stripes("#ffffff", 16, 5), pommel="ball", pcol="#8fdcff")
    s.poly(star_points(C, 60, 9, 3, 6), fill="#ffffff", extra='opacity="0.9"')


def skin5(s):
    def flame(s):
        s.path("M%d,%d C46,140 44,110 36,96 C40,120 30,120 32,100 C26,80 30,60 %d,40 C18,70 14,110 18,140 C20,160 26,%d %d,%d Z"
               % (C, BASE, C, BASE, C, BASE), fill="#ffe45c", extra='opacity="0.9"')
    blade(s, "classic", "#ff5a1f", extra=flame)
    guard(s, "#2a1a14", 52, 16)
    handle(s, "#2a1a14", stripes("#ff5a1f", 20, 4), pommel="cap", pcol="#ff5a1f")


def skin6(s):
    def candy(s):
        for y in range(-40, 200, 26):
            s.path("M0,%d L60,%d L60,%d L0,%d Z" % (y + 20, y, y + 12, y + 32), fill="#ff2a3a")
    blade(s, "wide", "#fff5f5", ridge=False, extra=candy)
    guard(s, "#2fae4e", 54, 16)
    handle(s, "#2fae4e", stripes("#ffffff", 16, 3), pommel="ball", pcol="#ff2a3a")
    s.path("M%d,%d q-18,-12 -16,4 q2,10 16,-4 q14,-12 16,4 q-2,10 -16,-4 z" % (C, BASE + 2), fill="#ff2a3a", stroke="#8a0c16", sw=2.5)


def skin7(s):
    blade(s, "kunai", "#5b6272")
    guard(s, "#5b6272", 30, 10, shape="none")
    handle(s, "#b3262e", stripes("#5a0c12", 10, 4, 1.4), top=BASE, bottom=236, w=18, pommel="ring", pcol="#5b6272")


def skin8(s):
    glow = s.lin([(0, "#7ffcff", 0), (0.3, "#7ffcff", 0.5), (0.5, "#ffffff", 0.9), (0.7, "#7ffcff", 0.5), (1, "#7ffcff", 0)], 0, 0, 1, 0)
    s.rect(6, 2, 48, BASE + 2, 24, fill=glow)
    d = blade_path("laser")
    s.path(d, fill=s.lin([(0, "#bffcff"), (0.5, "#ffffff"), (1, "#36d6f0")], 0, 0, 1, 0), stroke="#1a8fb0", sw=3)
    guard(s, "#9aa3b2", 44, 16)
    handle(s, "#7d8796", top=BASE + 12, bottom=244, w=26, pommel="cap", pcol="#3d4654")
    for y, col in ((BASE + 30, "#ff3b4f"), (BASE + 48, "#6fd36a")):
        s.circle(C, y, 5, fill=col, stroke="#2a2f38", sw=2)


def skin9(s):
    def facets(s):
        for x1, y1, x2, y2 in ((C, TIP, C, BASE), (12, 70, C, 110), (48, 70, C, 110)):
            s.line(x1, y1, x2, y2, light("#e0123a", 0.5), 2.5, 'opacity="0.8"')
    blade(s, "crystal", "#e0123a", ridge=False, extra=facets)
    guard(s, "#ffcf3a", 56, 16)
    gem(s, C - 16, BASE + 4, "#ff5a7a", 5)
    gem(s, C + 16, BASE + 4, "#ff5a7a", 5)
    handle(s, "#ffcf3a", stripes("#c98a10", 14, 3), pommel="ball", pcol="#e0123a")


SKINS = [skin0, skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8, skin9]


def build(root):
    for i, fn in enumerate(SKINS):
        s = Svg(W, H)
        fn(s)
        s.write("%s/Game/knife_%02d.svg" % (root, i))
