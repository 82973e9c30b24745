"""Small SVG writer and the shared look of the game's art: gradients, highlights, outlines."""
import math
import os

OUTLINE = "#3b2314"


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.4):
    return mix(c, "#ffffff", t)


def dark(c, t=0.4):
    return mix(c, "#000000", t)


def ink(c):
    """Outline colour that belongs to a fill: a deep, slightly warm shade of it."""
    return mix(dark(c, 0.62), OUTLINE, 0.35)


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def smooth_closed(points):
    """Closed Catmull-Rom spline through the points, as an SVG path."""
    n = len(points)
    d = "M%s,%s" % (f(points[0][0]), f(points[0][1]))
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s,%s %s,%s %s,%s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + " Z"


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_pts(cx, cy, r, n, start=0):
    return [(cx + r * math.cos(math.radians(start + i * 360 / n)), cy + r * math.sin(math.radians(start + i * 360 / n)))
            for i in range(n)]


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, p):
        self.n += 1
        return "%s%d" % (p, self.n)

    def add(self, s):
        self.body.append(s)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        i = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (i, f(x1), f(y1), f(x2), f(y2), units, self._stops(stops)))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.38, cy=0.32, r=0.78, fx=None, fy=None, user=False):
        i = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>'
                         % (i, f(cx), f(cy), f(r), fxy, units, self._stops(stops)))
        return "url(#%s)" % i

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, "" if op == 1 else ' stop-opacity="%s"' % f(op)))
        return "".join(out)

    def blur(self, sd):
        i = self.uid("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%s"/></filter>'
                         % (i, f(sd)))
        return "url(#%s)" % i

    def clip(self, inner):
        i = self.uid("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (i, inner))
        return "url(#%s)" % i

    def mask(self, inner):
        i = self.uid("m")
        self.defs.append('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">%s</mask>'
                         % (i, f(self.w), f(self.h), inner))
        return "url(#%s)" % i

    # Shapes with the house look -------------------------------------------------
    def path(self, d, fill="none", stroke=None, sw=0, extra=""):
        s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw)) if stroke else ""
        return self.add('<path d="%s" fill="%s"%s %s/>' % (d, fill, s, extra))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=0, extra=""):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        return self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s %s/>' % (f(cx), f(cy), f(r), fill, s, extra))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=0, extra=""):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s %s/>'
                        % (f(cx), f(cy), f(rx), f(ry), fill, s, extra))

    def rect(self, x, y, w, h, r=0, fill="none", stroke=None, sw=0, extra=""):
        s = ' stroke="%s" stroke-width="%s"' % (stroke, f(sw)) if stroke else ""
        return self.add('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s %s/>'
                        % (f(x), f(y), f(w), f(h), f(r), fill, s, extra))

    def poly(self, points, fill="none", stroke=None, sw=0, extra=""):
        s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, f(sw)) if stroke else ""
        return self.add('<polygon points="%s" fill="%s"%s %s/>' % (pts(points), fill, s, extra))

    def line(self, x1, y1, x2, y2, stroke, sw, extra=""):
        return self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" %s/>'
                        % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), extra))

    def group(self, inner_fn, attrs=""):
        self.add("<g %s>" % attrs)
        inner_fn()
        self.add("</g>")

    def open(self, attrs=""):
        return self.add("<g %s>" % attrs)

    def close(self):
        return self.add("</g>")

    def shine(self, cx, cy, rx, ry, rot=-30, op=0.55):
        """The soft white highlight every glossy shape carries at its upper left."""
        g = self.rad([(0, "#ffffff", op), (0.6, "#ffffff", op * 0.45), (1, "#ffffff", 0)], 0.5, 0.5, 0.5)
        self.ellipse(cx, cy, rx, ry, fill=g, extra='transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)))
        return self

    def shadow(self, cx, cy, rx, ry, op=0.28):
        self.ellipse(cx, cy, rx, ry, fill="#000000", extra='opacity="%s" filter="%s"' % (f(op), self.blur(max(rx, ry) * 0.12)))
        return self

    def glossy(self, d, base, sw=6, outline=None, hl=True, bbox=None):
        """Fill a shape with the house gradient (light upper left, deep lower right) and outline it."""
        g = self.rad([(0, light(base, 0.45)), (0.45, base), (1, dark(base, 0.35))], 0.36, 0.3, 0.85)
        self.path(d, fill=g, stroke=outline or ink(base), sw=sw)
        return g

    def text_free(self):
        return self

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                     % (self.w, self.h, self.w, self.h))
            if self.defs:
                fh.write("<defs>\n%s\n</defs>\n" % "\n".join(self.defs))
            fh.write("\n".join(self.body))
            fh.write("\n</svg>\n")
