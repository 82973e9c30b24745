"""The "CocktailCups" sheet: cocktail pictures named 1..15 (220 x 280). Cups 1 to 5 belong to the first
cocktail of the table, each later cocktail adds one cup (6, 7, ...)."""
import math

from svg import Svg, light, dark, ink, mix, f, star_points, smooth_closed

W, H = 220, 280
GLASS = "#2e6d8c"


def glass_fill(s):
    return s.lin([(0, "#ffffff", 0.4), (0.5, "#dff6ff", 0.1), (1, "#9fd6ee", 0.3)], 0, 0, 1, 0)


def drink(s, d, col, col2=None):
    col2 = col2 or dark(col, 0.2)
    s.path(d, fill=s.lin([(0, light(col, 0.25)), (1, col2)]))


def garnish(s, kind, x, y):
    if kind == "lemon":
        s.circle(x, y, 26, fill="#ffe23a", stroke=ink("#ffe23a"), sw=4)
        s.circle(x, y, 19, fill="#fff6a0")
        for k in range(8):
            a = math.radians(k * 45)
            s.line(x, y, x + 17 * math.cos(a), y + 17 * math.sin(a), "#ffe23a", 2.5)
    elif kind == "orange":
        s.circle(x, y, 26, fill="#ff8c1a", stroke=ink("#ff8c1a"), sw=4)
        s.circle(x, y, 19, fill="#ffc04a")
        for k in range(8):
            a = math.radians(k * 45)
            s.line(x, y, x + 17 * math.cos(a), y + 17 * math.sin(a), "#fff0c0", 2.5)
    elif kind == "cherry":
        s.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + 8), f(y - 30), f(x + 24), f(y - 40)), stroke="#3a7a22", sw=4)
        s.circle(x, y, 14, fill=s.rad([(0, "#ff7a8a"), (1, "#b3102a")]), stroke="#5a0814", sw=3.5)
        s.circle(x - 5, y - 5, 3.5, fill="#ffffff")
    elif kind == "umbrella":
        s.line(x, y, x - 30, y + 60, "#8a5a36", 4)
        s.path("M%s,%s A44,44 0 0 1 %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x - 44), f(y), f(x + 44), f(y), f(x + 22), f(y - 10), f(x), f(y),
                                                                      f(x - 22), f(y - 10), f(x - 44), f(y)),
               fill=s.lin([(0, "#ff7ac8"), (1, "#d0207a")]), stroke="#6a0a3a", sw=4)
        s.line(x, y - 44, x, y, "#ffffff", 3, 'opacity="0.6"')
    elif kind == "mint":
        for a in (-30, 20):
            s.path("M0,0 C10,-16 30,-16 40,0 C30,16 10,16 0,0 Z", fill="#4fc24a", stroke="#1f6a20", sw=3,
                   extra='transform="translate(%s %s) rotate(%s)"' % (f(x), f(y), f(a - 90)))
    elif kind == "straw":
        s.path("M%s,%s L%s,%s L%s,%s" % (f(x), f(y + 150), f(x + 10), f(y), f(x + 44), f(y - 26)), stroke="#2a1a12", sw=12)
        s.path("M%s,%s L%s,%s L%s,%s" % (f(x), f(y + 150), f(x + 10), f(y), f(x + 44), f(y - 26)), stroke="#ff5a6e", sw=7,
               extra='stroke-dasharray="10 8"')
    elif kind == "olive":
        s.line(x - 30, y - 30, x + 26, y + 26, "#8a5a36", 4)
        s.ellipse(x, y, 14, 11, fill="#8ab83a", stroke="#3a5a12", sw=3)
        s.circle(x + 4, y, 4, fill="#e8323a")


def martini(s, col, g):
    drink(s, "M40,80 L180,80 L112,150 L108,150 Z", col)
    s.path("M26,64 L194,64 L114,156 L106,156 Z", fill=glass_fill(s), stroke=GLASS, sw=6)
    s.rect(104, 156, 12, 80, 4, fill=glass_fill(s), stroke=GLASS, sw=5)
    s.ellipse(110, 246, 56, 12, fill=glass_fill(s), stroke=GLASS, sw=6)
    s.line(50, 72, 96, 124, "#ffffff", 6, 'opacity="0.7"')
    garnish(s, g, 164, 70)


def highball(s, col, g):
    if g == "straw":
        garnish(s, g, 120, 60)
    drink(s, "M58,96 L162,96 L156,252 L64,252 Z", col)
    for y in (120, 160, 200):
        s.rect(80 + (y % 3) * 10, y, 34, 30, 6, fill="#ffffff", stroke="#bfe8f7", sw=2, extra='opacity="0.6"')
    s.path("M50,50 L170,50 L160,262 L60,262 Z", fill=glass_fill(s), stroke=GLASS, sw=6)
    s.line(66, 70, 72, 240, "#ffffff", 7, 'opacity="0.7"')
    if g != "straw":
        garnish(s, g, 160, 58)


def coupe(s, col, g):
    drink(s, "M40,100 Q110,104 180,100 Q170,150 110,154 Q50,150 40,100 Z", col)
    s.path("M28,84 Q110,90 192,84 Q184,162 110,166 Q36,162 28,84 Z", fill=glass_fill(s), stroke=GLASS, sw=6)
    s.rect(104, 166, 12, 70, 4, fill=glass_fill(s), stroke=GLASS, sw=5)
    s.ellipse(110, 246, 56, 12, fill=glass_fill(s), stroke=GLASS, sw=6)
    s.path("M50,100 Q60,140 90,150", stroke="#ffffff", sw=6, extra='opacity="0.7"')
    garnish(s, g, 176, 86)


def hurricane(s, col, g):
    body = "M70,40 L150,40 Q176,110 146,150 Q132,172 150,216 L70,216 Q88,172 74,150 Q44,110 70,40 Z"
    drink(s, "M66,70 L154,70 Q172,112 146,150 Q132,172 148,210 L72,210 Q88,172 74,150 Q48,112 66,70 Z", col, mix(col, "#ffd23f", 0.5))
    s.path(body, fill=glass_fill(s), stroke=GLASS, sw=6)
    s.rect(100, 216, 20, 24, 4, fill=glass_fill(s), stroke=GLASS, sw=5)
    s.ellipse(110, 248, 50, 12, fill=glass_fill(s), stroke=GLASS, sw=6)
    s.path("M80,60 Q66,110 84,146", stroke="#ffffff", sw=6, extra='opacity="0.7"')
    garnish(s, g, 146, 46)


def rocks(s, col, g):
    drink(s, "M48,140 L172,140 L166,244 L54,244 Z", col)
    for x, y in ((70, 150), (116, 160), (90, 196)):
        s.rect(x, y, 40, 36, 8, fill="#ffffff", stroke="#bfe8f7", sw=2, extra='opacity="0.65" transform="rotate(12 %d %d)"' % (x + 20, y + 18))
    s.path("M38,110 L182,110 L174,256 L46,256 Z", fill=glass_fill(s), stroke=GLASS, sw=6)
    s.rect(46, 240, 128, 16, 4, fill="#bfe8f7", extra='opacity="0.6"')
    s.line(56, 124, 62, 236, "#ffffff", 7, 'opacity="0.7"')
    garnish(s, g, 168, 116)


def margarita(s, col, g):
    drink(s, "M40,96 Q110,100 180,96 Q176,128 140,136 L80,136 Q44,128 40,96 Z", col)
    s.path("M24,80 Q110,86 196,80 Q192,134 140,146 Q120,150 116,170 L104,170 Q100,150 80,146 Q28,134 24,80 Z", fill=glass_fill(s), stroke=GLASS, sw=6)
    s.path("M24,80 Q110,86 196,80", stroke="#ffffff", sw=10, extra='stroke-dasharray="3 5" opacity="0.9"')
    s.rect(104, 170, 12, 66, 4, fill=glass_fill(s), stroke=GLASS, sw=5)
    s.ellipse(110, 246, 56, 12, fill=glass_fill(s), stroke=GLASS, sw=6)
    garnish(s, g, 176, 82)


GLASSES = [martini, highball, coupe, hurricane, rocks, margarita]
DRINKS = [
    ("#ff5a6e", "cherry"), ("#ffb020", "orange"), ("#3fd0ff", "umbrella"), ("#7dff6a", "mint"), ("#ff3ea5", "straw"),
    ("#ffe23a", "lemon"), ("#a03ad0", "cherry"), ("#ff8a1f", "umbrella"), ("#6fd3b0", "olive"), ("#ff2d55", "straw"),
    ("#f4d08a", "lemon"), ("#2f8fe8", "cherry"), ("#ffab5e", "mint"), ("#d8ef7a", "olive"), ("#e8323a", "umbrella"),
]


def build(root):
    for i, (col, g) in enumerate(DRINKS):
        s = Svg(W, H)
        s.shadow(110, 262, 80, 10, 0.25)
        GLASSES[i % len(GLASSES)](s, col, g)
        s.write("%s/CocktailCups/%d.svg" % (root, i + 1))
