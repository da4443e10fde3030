#!/usr/bin/env python3
"""Writes the shell's pictures as SVG files into resources/images/.

The pictures share one drawing vocabulary (tile, outline, palette), so they are generated
from this script rather than edited one by one. Qt SVG reads SVG Tiny 1.2 only: the output
uses paths, rects, circles, linear and radial gradients and plain presentation attributes.

Usage: tools/make-images.py [output-folder]   (default: resources/images beside this script)
"""

import math
import os
import sys

# Palette of the program's own colours.
BLUE = "#216ab4"  # top pane (33,106,180)
BEVEL_LIGHT = "#82abd5"  # (130,171,213)
BEVEL_MID = "#5e94c9"  # (94,148,201)
BEVEL_DARK = "#154472"  # (21,68,114)
BEVEL_DEEP = "#081b2d"  # (8,27,45)
GREEN = "#80ff80"  # strip text (128,255,128)
TEAL = "#008080"  # (0,128,128)
CREAM = "#ffffe9"  # list background (255,255,233)
AZURE = "#f0ffff"  # practice frame (240,255,255)
PAPER = "#f4f4f4"  # input frame (244,244,244)
WHITE = "#ffffff"
OUTLINE = BEVEL_DARK


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg(width, height, body, defs="", view=None):
    view = view or f"0 0 {fmt(width)} {fmt(height)}"
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{fmt(width)}" height="{fmt(height)}" viewBox="{view}">',
    ]
    if defs:
        out.append("<defs>")
        out.append(defs)
        out.append("</defs>")
    out.append(body)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def stop_list(stops):
    return "".join(
        f'<stop offset="{fmt(o)}" stop-color="{c}"'
        + (f' stop-opacity="{fmt(a)}"' if a != 1 else "")
        + "/>"
        for o, c, a in stops
    )


def linear(gid, x1, y1, x2, y2, stops):
    s = stop_list(stops)
    return (
        f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" '
        f'y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>'
    )


def radial(gid, cx, cy, r, stops):
    s = stop_list(stops)
    return (
        f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" '
        f'cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>'
    )


def path(d, fill="none", stroke=None, width=1, extra=""):
    a = f'<path d="{d}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linejoin="round"'
    return a + extra + "/>"


def line(d, color, width, outline=OUTLINE):
    """A round-capped stroke with a 1 px darker outline around it."""
    cap = ' stroke-linecap="round" stroke-linejoin="round"'
    res = ""
    if outline:
        res += f'<path d="{d}" fill="none" stroke="{outline}" stroke-width="{fmt(width + 2)}"{cap}/>'
    res += f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}"{cap}/>'
    return res


def rect(x, y, w, h, fill, stroke=None, rx=0, extra=""):
    a = f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"'
    if rx:
        a += f' rx="{fmt(rx)}" ry="{fmt(rx)}"'
    a += f' fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="1"'
    return a + extra + "/>"


def circle(cx, cy, r, fill, stroke=None, width=1, extra=""):
    a = f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{fmt(width)}"'
    return a + extra + "/>"


def poly(points, close=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + (" Z" if close else "")


# ---------------------------------------------------------------------------------------------
# Pane buttons: a rounded tile and an icon, in three looks.

def icon_ready():
    """A figure seated upright at a desk, with a screen on it."""
    s = ""
    # Chair: back and seat.
    s += line("M7.5,14.5 V29", BEVEL_LIGHT, 2)
    s += line("M7.5,24 H15.5 M13.5,24 V29", BEVEL_LIGHT, 2)
    # Desk with a screen.
    s += rect(20.5, 8.5, 9, 7, CREAM, OUTLINE, 1)
    s += line("M25,15.5 V18", WHITE, 1.6)
    s += line("M18.5,18.5 H30.5 M28.5,18.5 V29", WHITE, 2.2)
    # The learner: back straight, thighs level, feet flat.
    s += line("M12,13.5 V22 H18.5 V28.5 H20.5", WHITE, 2.8)
    s += line("M12.5,15.5 L17,19 L21,18.5", WHITE, 2)
    s += circle(12, 8.8, 3.3, WHITE, OUTLINE)
    return s


def icon_keyboard():
    """A keyboard with one key lit."""
    s = ""
    # Light rays over the lit key.
    s += line("M15.5,5.5 V8.5 M10.5,7 L12,9.5 M20.5,7 L19,9.5", GREEN, 1.4)
    s += rect(4.5, 12.5, 27, 15, WHITE, OUTLINE, 3)
    for row, (y, x0, n) in enumerate(((15, 7, 6), (19, 8.7, 6))):
        for i in range(n):
            x = x0 + i * 3.7
            lit = row == 0 and i == 2
            s += rect(x, y, 2.8, 2.8, GREEN if lit else BEVEL_LIGHT, OUTLINE if lit else None,
                      0.6)
    s += rect(11, 23, 14, 2.4, BEVEL_LIGHT, None, 0.6)
    return s


def icon_short():
    """One short line of text with a caret."""
    s = ""
    # A strip cut from a page: one line of words, and the caret waiting after them.
    s += rect(3.5, 11.5, 29, 13, WHITE, OUTLINE, 2.5)
    s += line("M7.5,18 H13.5 M16.5,18 H21.5", BEVEL_MID, 2, None)
    s += line("M25.5,14 V22", TEAL, 1.6, None)
    s += line("M24,14 H27 M24,22 H27", TEAL, 1, None)
    return s


def page(x0=8.5, y0=4.5, x1=27.5, y1=31.5, fold=5):
    s = path(poly(((x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1))), WHITE,
             OUTLINE)
    s += path(poly(((x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold))), BEVEL_LIGHT,
              OUTLINE)
    return s


def icon_long():
    """A page of several lines."""
    s = page()
    for i, (x1) in enumerate((20, 24.5, 24.5, 24.5, 24.5, 19)):
        y = 10.5 + i * 3.6
        s += line(f"M11.5,{fmt(y)} H{fmt(x1)}", BEVEL_MID, 1.4, None)
    return s


def icon_game():
    """A falling invader over a cannon."""
    s = ""
    # Speed lines above the invader: it is falling.
    s += line("M12.5,2.5 V4.5 M18,1.5 V4 M23.5,2.5 V4.5", WHITE, 1.2, None)
    body = ("M9.5,12.5 C9.5,7 26.5,7 26.5,12.5 V17.5 H24 V15.5 H22.5 V19.5 H20 V17 H16 V19.5 "
            "H13.5 V15.5 H12 V17.5 H9.5 Z")
    s += path(body, GREEN, OUTLINE)
    s += rect(13.5, 11, 2.8, 2.8, BEVEL_DEEP, None, 0.6)
    s += rect(19.7, 11, 2.8, 2.8, BEVEL_DEEP, None, 0.6)
    # The shot on its way up.
    s += rect(17.2, 21.3, 1.6, 2.6, CREAM, OUTLINE, 0.8)
    # Cannon.
    s += rect(15.5, 25.5, 5, 3.5, WHITE, OUTLINE, 1)
    s += path("M8.5,32.5 V30.5 C8.5,29.2 9.5,28.5 11,28.5 H25 C26.5,28.5 27.5,29.2 27.5,30.5 "
              "V32.5 Z", WHITE, OUTLINE)
    return s


def icon_chart():
    """A rising line chart."""
    s = rect(4.5, 5.5, 27, 25, WHITE, OUTLINE, 2.5)
    for y in (11.5, 17.5, 23.5):
        s += line(f"M10,{fmt(y)} H28", AZURE if False else "#d7e6f4", 1, None)
    s += line("M8.5,9 V27 H29", BEVEL_DARK, 1.2, None)
    pts = ((11, 24), (15.5, 19.5), (19.5, 21.5), (26.5, 11))
    s += line(poly(pts, False), TEAL, 2.2, None)
    for x, y in pts[:-1]:
        s += circle(x, y, 1.5, TEAL)
    s += circle(26.5, 11, 2.2, GREEN, OUTLINE)
    return s


def gear(cx, cy, r_out, r_in, teeth, hole, fill):
    pts = []
    n = teeth * 4
    for k in range(n):
        a = 2 * math.pi * (k - 0.5) / n - math.pi / 2
        r = r_out if (k % 4) in (0, 1) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s = path(poly(pts), fill, OUTLINE)
    s += circle(cx, cy, hole, BLUE, OUTLINE)
    return s


def icon_user():
    """A person with a small gear."""
    s = ""
    s += path("M4.5,30.5 C4.5,22.5 8.5,19 14,19 C19.5,19 23.5,22.5 23.5,30.5 Z", WHITE, OUTLINE)
    s += circle(14, 11.5, 5, WHITE, OUTLINE)
    s += gear(25.5, 24.5, 6.5, 4.6, 8, 1.8, CREAM)
    return s


def icon_add():
    """A page with a plus."""
    s = page(7.5, 3.5, 25.5, 29.5)
    for i, x1 in enumerate((18, 22.5, 17)):
        y = 9.5 + i * 3.6
        s += line(f"M10.5,{fmt(y)} H{fmt(x1)}", BEVEL_MID, 1.4, None)
    s += circle(24.5, 24.5, 7, GREEN, OUTLINE)
    s += line("M24.5,20.5 V28.5 M20.5,24.5 H28.5", TEAL, 2.4, None)
    return s


def icon_exit():
    """A door with an arrow out."""
    s = ""
    s += rect(6.5, 4.5, 15, 27, BEVEL_DEEP, None)
    s += path("M6.5,31.5 V4.5 H21.5 V31.5", "none", WHITE, 1.6)
    # The door leaf, swung open towards the learner.
    s += path(poly(((7, 4.8), (14.5, 7.8), (14.5, 28.5), (7, 31.2))), WHITE, OUTLINE)
    s += circle(12.8, 18.5, 0.9, BEVEL_DARK)
    s += line("M15.5,18 H26", GREEN, 2.6)
    s += path(poly(((24.5, 12.5), (31, 18), (24.5, 23.5))), GREEN, OUTLINE)
    return s


ICONS = [icon_ready, icon_keyboard, icon_short, icon_long, icon_game, icon_chart, icon_user,
         icon_add, icon_exit]

# Tile looks: gradient top and bottom, outline, highlight strength, shadow, icon offset.
LOOKS = {
    "": dict(top="#5e94c9", bottom="#2f78c2", outline=BEVEL_DARK, gloss=0.35, shadow=0.45, dx=0),
    "U": dict(top="#a9c9ea", bottom="#6a9fd3", outline=BEVEL_DARK, gloss=0.7, shadow=0.6, dx=0),
    "P": dict(top="#123c66", bottom="#1f5a96", outline=BEVEL_DEEP, gloss=0, shadow=0, dx=1),
}


def button(index, look):
    lk = LOOKS[look]
    dx = lk["dx"]
    defs = linear("tile", 0, 1.5 + dx, 0, 33.5 + dx,
                  ((0, lk["top"], 1), (1, lk["bottom"], 1)))
    body = ""
    if lk["shadow"]:
        body += rect(2.5, 2.5, 33, 33, BEVEL_DEEP, None, 4.5,
                     f' fill-opacity="{fmt(lk["shadow"])}"')
    body += rect(1.5 + dx, 1.5 + dx, 32, 32, "url(#tile)", lk["outline"], 4)
    if lk["gloss"]:
        body += (f'<path d="M5,2.5 H30" fill="none" stroke="{WHITE}" stroke-width="1" '
                 f'stroke-opacity="{fmt(lk["gloss"])}"/>')
    else:
        # Pressed: a shade along the inner top and left edges, as if sunk.
        body += (f'<path d="M3.5,31 V6.5 C3.5,4.5 4.5,3.5 6.5,3.5 H31" fill="none" '
                 f'stroke="{BEVEL_DEEP}" stroke-width="1" stroke-opacity="0.6"/>')
    icon = ICONS[index]()
    if dx:
        body += f'<g transform="translate({dx},{dx})">{icon}</g>'
    else:
        body += icon
    return svg(36, 36, body, defs)


# ---------------------------------------------------------------------------------------------
# The program's mark: a key cap bearing 가.

def ga(scale, color, width):
    """가 as strokes, designed on a 16 px cap and scaled."""
    k = f"M3.6,4.2 H7.6 C7.6,7.3 6.6,9.4 4.1,11"
    a = f"M10.4,2.9 V11.7 M10.4,7 H12.9"
    g = f'<g transform="scale({fmt(scale)})">'
    cap = ' stroke-linecap="round" stroke-linejoin="round"'
    g += f'<path d="{k} {a}" fill="none" stroke="{color}" stroke-width="{fmt(width)}"{cap}/>'
    return g + "</g>"


def mark(size):
    """The key cap at 16 or 32 px (the larger one has a softer, more detailed bevel)."""
    s = size / 16.0
    defs = linear("side", 0, 0, 0, size, ((0, "#dfe4ea", 1), (1, "#8e9aa8", 1)))
    defs += linear("face", 0, 1 * s, 0, 12.5 * s, ((0, WHITE, 1), (1, "#e3e9ef", 1)))
    body = ""
    inset = 0.5
    body += rect(inset, inset, size - 2 * inset, size - 2 * inset, "url(#side)", BEVEL_DEEP,
                 3 if size <= 16 else 5)
    fx, fy, fw, fh = 2 * s, 1.3 * s, 12 * s, 11.4 * s
    body += rect(fx, fy, fw, fh, "url(#face)", "#9aa6b4" if size > 16 else None,
                 2 if size <= 16 else 3.5)
    if size > 16:
        # A faint lower rim of the face, and the blue tint of the program along the cap's foot.
        body += rect(3, size - 3.5, size - 6, 1.2, BLUE, None, 0.6, ' fill-opacity="0.55"')
    body += ga(s, BLUE, 1.55 if size <= 16 else 1.45)
    return svg(size, size, body, defs)


def program_icon():
    """The scalable program icon: the large mark drawn on a 64 unit canvas."""
    text = mark(32)
    return text.replace('width="32" height="32" viewBox="0 0 32 32"',
                        'width="64" height="64" viewBox="0 0 32 32"')


def win_button(kind):
    defs = linear("btn", 0, 0.5, 0, 15.5, ((0, "#2a5687", 1), (1, BEVEL_DEEP, 1)))
    body = rect(0.5, 0.5, 15, 15, "url(#btn)", BEVEL_MID, 3)
    body += '<path d="M3,1.5 H13" fill="none" stroke="#ffffff" stroke-width="1" stroke-opacity="0.3"/>'
    if kind == "close":
        body += line("M5,5 L11,11 M11,5 L5,11", WHITE, 1.8, None)
    else:
        # Shrink to the corner: a small window in the top-left corner and an arrow towards it.
        body += rect(3.5, 3.5, 4.5, 4.5, WHITE, None, 0.8)
        body += line("M12,12 L8.8,8.8", WHITE, 1.5, None)
        body += line("M8.6,11.6 V8.6 H11.6", WHITE, 1.5, None)
    return svg(16, 16, body, defs)


# ---------------------------------------------------------------------------------------------
# Shadows: soft grey fading outward. The bottom strip fades in at its left end and turns the
# corner at its right end; the right strip fades in at its top.

SHADOW_STOPS = ((0, "#000000", 0.30), (0.45, "#000000", 0.12), (1, "#000000", 0))


def shadow_width():
    w, h, e = 576, 9, 8
    defs = linear("down", 0, 0, 0, h, SHADOW_STOPS)
    defs += radial("left", e, 0, h, SHADOW_STOPS)
    defs += radial("corner", w - e, 0, h, SHADOW_STOPS)
    body = rect(e, 0, w - 2 * e, h, "url(#down)")
    body += rect(0, 0, e, h, "url(#left)")
    body += rect(w - e, 0, e, h, "url(#corner)")
    return svg(w, h, body, defs)


def shadow_height():
    w, h, e = 8, 321, 8
    defs = linear("right", 0, 0, w, 0, SHADOW_STOPS)
    defs += radial("top", 0, e, w, SHADOW_STOPS)
    # The last row stays clear: the bottom strip overlaps it by one pixel and draws the corner.
    body = rect(0, e, w, h - e - 1, "url(#right)")
    body += rect(0, 0, w, e, "url(#top)")
    return svg(w, h, body, defs)


# ---------------------------------------------------------------------------------------------
# The splash: the program's name, a keyboard in perspective, and a calm corner at the lower
# right where the user list and its two buttons sit.

def homography(bl, br, fr, fl):
    """Maps the unit square (u right, v towards the viewer) onto a quadrilateral."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = bl, br, fr, fl
    dx1, dx2, dx3 = x1 - x2, x3 - x2, x0 - x1 + x2 - x3
    dy1, dy2, dy3 = y1 - y2, y3 - y2, y0 - y1 + y2 - y3
    den = dx1 * dy2 - dx2 * dy1
    g = (dx3 * dy2 - dx2 * dy3) / den
    h = (dx1 * dy3 - dx3 * dy1) / den
    a, b, c = x1 - x0 + g * x1, x3 - x0 + h * x3, x0
    d, e, f = y1 - y0 + g * y1, y3 - y0 + h * y3, y0

    def m(u, v):
        w = g * u + h * v + 1
        return ((a * u + b * v + c) / w, (d * u + e * v + f) / w)

    return m


# Key widths per row, in key units; every row is 15 units wide.
KEY_ROWS = [
    [1] * 13 + [2],
    [1.5] + [1] * 12 + [1.5],
    [1.75] + [1] * 11 + [2.25],
    [2.25] + [1] * 10 + [2.75],
    [1.5, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.5, 0.5],
]


def name_strokes():
    """"Kerovan" as geometric round strokes: cap height 46, x-height 32, baseline 78."""
    return (
        "M32,32 V78 M55,34 L36,56 M43,50 L57,78 "  # K
        "M72,62 H96 A12,12 0 1 0 92.5,70.5 "  # e
        "M112,78 V46 M112,59 C112,50 117,46 127,46 "  # r
        "M154,62 m-12,0 a12,12 0 1 0 24,0 a12,12 0 1 0 -24,0 "  # o
        "M180,46 L191,78 L202,46 "  # v
        "M226,62 m-12,0 a12,12 0 1 0 24,0 a12,12 0 1 0 -24,0 M238,46 V78 "  # a
        "M254,78 V46 M254,58 C254,50 259,46 266,46 C273,46 278,50 278,58 V78"  # n
    )


def splash(calm_panel):
    W, H = 397, 275
    defs = linear("sky", 0, 0, 0, H, ((0, "#2a78c4", 1), (0.55, BLUE, 1), (1, BEVEL_DARK, 1)))
    defs += radial("glow", 120, 40, 190, ((0, BEVEL_LIGHT, 0.55), (1, BEVEL_LIGHT, 0)))
    defs += linear("deck", 0, 120, 0, 262, ((0, "#0d2a47", 1), (1, BEVEL_DEEP, 1)))
    defs += radial("lit", 0, 0, 1, ((0, GREEN, 0.8), (1, GREEN, 0)))
    body = rect(0, 0, W, H, "url(#sky)")
    body += rect(0, 0, W, H, "url(#glow)")
    # A few faint horizon lines behind the keyboard.
    for i, y in enumerate((108, 116, 126)):
        body += (f'<path d="M0,{y} H{W}" fill="none" stroke="{WHITE}" stroke-width="1" '
                 f'stroke-opacity="{fmt(0.06 + 0.03 * i)}"/>')

    # The name, with a soft shadow, and a caret after it.
    tx, ty, sc = 22, -6, 1.12
    name = name_strokes()
    cap = ' stroke-linecap="round" stroke-linejoin="round" fill="none"'
    body += (f'<g transform="translate({fmt(tx + 2.5)},{fmt(ty + 3)}) scale({fmt(sc)})">'
             f'<path d="{name}" stroke="{BEVEL_DEEP}" stroke-width="9" stroke-opacity="0.45"{cap}/>'
             f"</g>")
    body += (f'<g transform="translate({fmt(tx)},{fmt(ty)}) scale({fmt(sc)})">'
             f'<path d="{name}" stroke="{WHITE}" stroke-width="8"{cap}/>'
             f'<path d="M296,30 V80" stroke="{GREEN}" stroke-width="4"{cap}/>'
             f"</g>")
    # A short underline in the strip's green: the program is about typing lines.
    body += line(f"M{fmt(tx + 30 * sc)},{fmt(ty + 96 * sc)} H{fmt(tx + 96 * sc)}", GREEN, 3, None)

    # The keyboard, seen from the front and above.
    bl, br, fr, fl = (46, 136), (236, 136), (252, 258), (10, 258)
    m = homography(bl, br, fr, fl)
    # Thickness of the keyboard's front edge.
    front = [fl, fr, (fr[0], fr[1] + 9), (fl[0], fl[1] + 9)]
    body += path(poly(front), BEVEL_DEEP, None)
    body += path(poly([bl, br, fr, fl]), "url(#deck)", "#2c5f93")
    mu, mv = 0.03, 0.06  # margins of the key field
    unit_u = (1 - 2 * mu) / 15
    unit_v = (1 - 2 * mv) / 5
    lit_keys = {(2, 4), (2, 7)}  # the home-row keys under the index fingers
    glow = ""
    for r, row in enumerate(KEY_ROWS):
        u = mu
        v0 = mv + r * unit_v
        for c, kw in enumerate(row):
            u0, u1 = u + 0.08 * unit_u, u + (kw - 0.08) * unit_u
            u += kw * unit_u
            if kw < 1:
                continue
            vv0, vv1 = v0 + 0.08 * unit_v, v0 + 0.92 * unit_v
            lit = (r, c) in lit_keys
            base = [m(u0, vv0), m(u1, vv0), m(u1, vv1), m(u0, vv1)]
            body += path(poly(base), "#56626f" if not lit else "#2f9a5a", None)
            i_u, t_v, b_v = 0.12 * unit_u, 0.02 * unit_v, 0.26 * unit_v
            top = [m(u0 + i_u, vv0 + t_v), m(u1 - i_u, vv0 + t_v), m(u1 - i_u, vv1 - b_v),
                   m(u0 + i_u, vv1 - b_v)]
            face = GREEN if lit else ("#e8edf2" if r < 4 or kw > 2 else "#d2dae3")
            body += path(poly(top), face, None)
            if lit:
                cx = sum(p[0] for p in top) / 4
                cy = sum(p[1] for p in top) / 4
                glow += (f'<g transform="translate({fmt(cx)},{fmt(cy)}) scale(11,6)">'
                         f'<circle cx="0" cy="0" r="1" fill="url(#lit)" fill-opacity="0.5"/></g>')
                # The home-row bump.
                p = m((u0 + u1) / 2 - 0.12 * unit_u, vv1 - b_v - 0.12 * unit_v)
                q = m((u0 + u1) / 2 + 0.12 * unit_u, vv1 - b_v - 0.12 * unit_v)
                body += (f'<path d="M{fmt(p[0])},{fmt(p[1])} L{fmt(q[0])},{fmt(q[1])}" '
                         f'stroke="{TEAL}" stroke-width="1.2" stroke-linecap="round"/>')
    body += glow

    if calm_panel:
        # A quiet panel behind the user list and its two buttons.
        body += rect(261.5, 199.5, 133, 73, WHITE, None, 4, ' fill-opacity="0.12"')
        body += (f'<rect x="261.5" y="199.5" width="133" height="73" rx="4" ry="4" fill="none" '
                 f'stroke="{WHITE}" stroke-width="1" stroke-opacity="0.28"/>')
    return svg(W, H, body, defs)


def splash_small():
    big = splash(calm_panel=False)
    # Same drawing, scaled into 318 x 220.
    start = big.index(">", big.index("<svg")) + 1
    end = big.rindex("</svg>")
    inner = big[start:end]
    defs_end = inner.index("</defs>") + len("</defs>")
    defs = inner[: defs_end]
    rest = inner[defs_end:]
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="318" height="220" viewBox="0 0 318 220">')
    return (head + defs + f'<g transform="scale({fmt(318 / 397)},{fmt(220 / 275)})">' + rest
            + "</g>\n</svg>\n")


# ---------------------------------------------------------------------------------------------
# The miniature: the large mark as a window of its own. That window is exactly as large as the
# picture and shows every pixel of it, so the mark sits on a square base in its outline colour:
# no corner is left see-through to show whatever lies behind the window.

def miniature():
    text = mark(32)
    base = rect(0, 0, 32, 32, BEVEL_DEEP)
    head, tail = text.split("</defs>\n", 1)
    return head + "</defs>\n" + base + tail


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "images")
    os.makedirs(out, exist_ok=True)
    files = {}
    for i in range(9):
        for look in ("", "U", "P"):
            files[f"Button{i}{look}"] = button(i, look)
    files["WinTitle"] = mark(16)
    files["Miniature"] = miniature()
    files["kerovan-icon"] = program_icon()
    files["WinClose"] = win_button("close")
    files["WinMiniature"] = win_button("mini")
    files["ShadowWidth"] = shadow_width()
    files["ShadowHeight"] = shadow_height()
    files["Kerovan"] = splash(calm_panel=True)
    files["KEROVANSMALL"] = splash_small()
    for name, text in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} pictures to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
