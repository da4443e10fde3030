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


def icon_course():
    """Three keys with bars of how well each is known; the least known one lit."""
    s = rect(4.5, 4.5, 27, 27, WHITE, OUTLINE, 2.5)
    s += line("M8,26.5 H28", "#d7e6f4", 1, None)
    for x, top, lit in ((10, 11, False), (18, 16, True), (26, 7.5, False)):
        s += rect(x - 2.5, top, 5, 22.5 - top, GREEN if lit else TEAL, OUTLINE, 0.8)
        s += rect(x - 3.5, 24, 7, 4.5, GREEN if lit else BEVEL_LIGHT, OUTLINE, 1)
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
         icon_add, icon_course, icon_exit]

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
# Guide pages: four tall illustrations, 128 x 310, each on a soft panel.

WOOD = "#deb27a"
WOOD_LIGHT = "#f1d6ad"
WOOD_DARK = "#8a5a2b"
SKIN = "#f4cda6"
SKIN_DARK = "#a8724a"
RED = "#d62828"
FURNITURE = "#a87b4f"


def tutor_panel(top="#eaf2fb", bottom=WHITE):
    defs = linear("panel", 0, 0, 0, 310, ((0, top, 1), (1, bottom, 1)))
    body = rect(0.5, 0.5, 127, 309, "url(#panel)", "#c3d3e6", 4)
    return defs, body


def limb(x1, y1, x2, y2, width, color=WOOD, outline=WOOD_DARK):
    return line(f"M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}", color, width, outline)


def tutor_posture():
    """A wooden figure seated upright at a computer."""
    defs, s = tutor_panel()
    # A window on the wall.
    s += rect(66.5, 24.5, 48, 58, "#cfe6fa", BEVEL_DARK, 2)
    s += circle(100, 42, 7, "#ffe9a0", "#e0b040")
    s += path("M67,70 C78,60 88,66 98,58 C106,52 110,58 114,56 V82 H67 Z", "#a8d8a0")
    s += line("M90.5,25 V82 M67,53.5 H114", WHITE, 2, None)
    # Floor.
    s += rect(1, 286, 126, 23, "#e8e1d5")
    s += line("M1,286.5 H127", "#cbbfa9", 1, None)
    # Chair: back, seat, post and wheeled base.
    s += rect(14.5, 146.5, 7, 70, FURNITURE, WOOD_DARK, 2)
    s += rect(16.5, 211.5, 44, 7, FURNITURE, WOOD_DARK, 2)
    s += line("M38.5,219 V270", "#7c7c84", 4, "#4a4a50")
    s += line("M20,272 H57", "#7c7c84", 4, "#4a4a50")
    s += circle(22, 280, 5, "#4a4a50") + circle(55, 280, 5, "#4a4a50")
    # Desk.
    s += rect(60.5, 184.5, 66, 6, FURNITURE, WOOD_DARK, 1.5)
    s += rect(116.5, 190.5, 6, 95, FURNITURE, WOOD_DARK)
    # Monitor: its top a little below the eyes.
    s += rect(101.5, 158, 6, 20, "#6a6a72", "#3c3c44")
    s += rect(94.5, 177.5, 22, 7, "#6a6a72", "#3c3c44", 2)
    s += rect(86.5, 128.5, 38, 30, BEVEL_DEEP, None, 3)
    s += rect(89.5, 131.5, 32, 24, AZURE, None, 1)
    for i, x1 in enumerate((112, 117, 106)):
        s += line(f"M93,{fmt(137 + i * 5)} H{fmt(x1)}", BEVEL_LIGHT, 1.6, None)
    # The line of sight, from the eyes down to the middle of the screen.
    s += ('<path d="M53,119 L88,140" fill="none" stroke="' + TEAL +
          '" stroke-width="1.2" stroke-dasharray="3,3"/>')
    # Shin, foot and thigh: the sole lightly on the floor, the thigh level.
    s += limb(83, 208, 83, 278, 10)
    s += limb(84, 281, 97, 282, 7)
    s += limb(42, 206, 83, 207, 13)
    # Torso upright, then the head.
    s += limb(42, 142, 42, 202, 18)
    s += limb(42, 128, 42, 136, 6)
    s += circle(43, 118, 11.5, WOOD, WOOD_DARK, 1.5)
    s += path("M48,113 C50,111 52,112 53,114", "none", WOOD_DARK, 1.2)
    # The keyboard, room for the wrists before it.
    s += rect(68.5, 179.5, 30, 5, "#d8dde3", "#5a6470", 1.5)
    # Arm: upper arm down, the elbow at the keyboard's height, the forearm level.
    s += limb(44, 140, 51, 178, 9)
    s += limb(51, 179, 76, 178, 8)
    for x, y in ((44, 140), (51, 178.5), (42, 206), (83, 207), (83, 278)):
        s += circle(x, y, 3.3, WOOD_LIGHT, WOOD_DARK)
    s += circle(78, 178, 4, WOOD, WOOD_DARK)
    return svg(128, 310, s, defs)


def pecking_hand(cx, oy, fingers, mirror=False):
    """A hand seen from above, hunting for keys with one or two stretched fingers."""
    g = ""
    g += rect(-15.5, 0.5, 31, 18, BEVEL_MID, BEVEL_DARK, 2)
    # The thumb, tucked along the side.
    g += path("M-15,30 C-24,33 -26,44 -21,51 C-18,55 -13,53 -14,48 C-15,44 -13,40 -11,38",
              SKIN, SKIN_DARK)
    g += path("M-16,18 H16 C19,30 19,44 16,54 C12,62 -12,62 -16,54 C-19,44 -19,30 -16,18 Z",
              SKIN, SKIN_DARK)
    # The stretched fingers reach the key row, nails at their tips.
    tips = (-1.5, 8.5) if fingers == 2 else (8.5,)
    for x in tips:
        g += line(f"M{fmt(x)},52 V101", SKIN, 9, SKIN_DARK)
        g += rect(x - 2.5, 93.5, 5, 6, "#fbe3cc", SKIN_DARK, 2)
    # The other fingers curled under the palm: only their knuckles show.
    for x in (-12.5, -6.5) if fingers == 2 else (-12.5, -6, 0.5):
        g += circle(x, 58, 4.6, SKIN, SKIN_DARK)
    tr = f"translate({fmt(cx)},{fmt(oy)})" + (" scale(-1,1)" if mirror else "")
    return f'<g transform="{tr}">{g}</g>'


def key_row(y):
    s = ""
    for i in range(5):
        s += rect(4.5 + i * 24, y + 0.5, 22, 20, "#eef0f3", "#8a94a0", 3)
        s += rect(7.5 + i * 24, y + 2.5, 16, 13, WHITE, None, 2)
    return s


def no_sign(cx, cy, r):
    d = r * 0.707
    s = circle(cx, cy, r, "none", RED, 7, ' stroke-opacity="0.85"')
    s += (f'<path d="M{fmt(cx - d)},{fmt(cy - d)} L{fmt(cx + d)},{fmt(cy + d)}" fill="none" '
          f'stroke="{RED}" stroke-width="7" stroke-opacity="0.85"/>')
    return s


def tutor_fingers():
    """Two hands, hunting for keys with one or two fingers, under prohibition signs."""
    defs, s = tutor_panel()
    for oy, fingers, mirror in ((6, 1, False), (158, 2, True)):
        s += key_row(oy + 104)
        s += pecking_hand(64, oy + 4, fingers, mirror)
        s += no_sign(64, oy + 66, 52)
    s += line("M14,153.5 H114", "#c3d3e6", 1, None)
    return svg(128, 310, s, defs)


def moon(cx, cy, r, phase, sky):
    """phase 0 new, 1 full; in between the lit part grows from the right."""
    lit = "#fff2b0"
    if phase >= 1:
        return circle(cx, cy, r, lit, "#e0c060")
    if phase <= 0:
        return circle(cx, cy, r, "#3c5a7e", "#6d86a6")
    s = circle(cx, cy, r, lit, "#e0c060")
    # Cover the dark part with a circle of the sky, moved left as the moon waxes.
    off = 2 * r * phase
    s += circle(cx - off, cy, r * 1.02, sky)
    return s


def zed(x, y, size, width):
    d = f"M{fmt(x)},{fmt(y)} H{fmt(x + size)} L{fmt(x)},{fmt(y + size)} H{fmt(x + size)}"
    return line(d, WHITE, width, BEVEL_DARK)


def tutor_rest():
    """A learner asleep on the desk while the moon goes through its phases."""
    defs = linear("night", 0, 0, 0, 190, ((0, "#0c2340", 1), (1, "#2f5c8a", 1)))
    defs += linear("wall", 0, 150, 0, 310, ((0, "#b9c3dc", 1), (1, "#dde3f0", 1)))
    s = rect(0.5, 0.5, 127, 309, "url(#wall)", "#9aa7c4", 4)
    s += rect(8.5, 8.5, 111, 160, "url(#night)", BEVEL_DARK, 3)
    for x, y in ((20, 22), (52, 18), (98, 24), (76, 30), (30, 150), (106, 146), (64, 96)):
        s += circle(x, y, 1.2, WHITE)
    # The phases across the window, from new moon to full moon.
    for (x, y), phase in zip(((24, 134), (34, 92), (64, 62), (94, 92), (104, 134)),
                             (0, 0.25, 0.5, 0.75, 1)):
        s += moon(x, y, 10, phase, "url(#night)")
    s += line("M8.5,89 H119.5", "#5a7aa0", 1, None)
    s += line("M64,8.5 V168.5", "#5a7aa0", 1, None)
    s += rect(8.5, 8.5, 111, 160, "none", BEVEL_DARK, 3)
    # Floor, chair and desk.
    s += rect(1, 296, 126, 13, "#a7a0b6")
    s += rect(10.5, 214.5, 7, 70, FURNITURE, WOOD_DARK, 2)
    s += rect(12.5, 262.5, 40, 6, FURNITURE, WOOD_DARK, 2)
    s += line("M16,269 V296 M48,269 V296", FURNITURE, 4, WOOD_DARK)
    s += rect(40.5, 236.5, 87, 7, FURNITURE, WOOD_DARK, 1.5)
    s += rect(116.5, 243.5, 6, 53, FURNITURE, WOOD_DARK)
    # A keyboard pushed aside and a cup gone cold.
    s += rect(92.5, 230.5, 30, 6, "#d8dde3", "#5a6470", 1.5)
    s += rect(100.5, 215.5, 12, 15, WHITE, "#8a94a0", 2)
    s += path("M112.5,219 C117,219 117,227 112.5,227", "none", "#8a94a0", 1.5)
    # The learner, slumped: back bent over, head on the folded arms.
    s += path("M22,262 C22,238 34,222 54,220 L62,232 C46,236 40,246 40,262 Z", BEVEL_MID,
              BEVEL_DARK)
    s += line("M36,264 H62 V294", "#4a5a78", 9, BEVEL_DEEP)
    s += rect(48.5, 226.5, 42, 10, BEVEL_MID, BEVEL_DARK, 5)
    s += circle(64, 216, 13, SKIN, SKIN_DARK)
    s += path("M51.5,214 C52,202 64,198 73,203 C77,206 78,210 77,213 C70,208 60,208 51.5,214 Z",
              "#3a2a20", "#3a2a20")
    s += path("M66,220 C68,222 71,222 73,220", "none", SKIN_DARK, 1.3)
    s += zed(78, 196, 7, 1.8) + zed(90, 184, 9, 2) + zed(104, 168, 11, 2.2)
    return svg(128, 310, s, defs)


def course_step(y, kind, done):
    s = rect(22.5, y + 0.5, 26, 26, CREAM, OUTLINE, 3)
    if kind == 0:
        # A home-row key cap with its bump.
        s += rect(27.5, y + 5.5, 16, 15, "#eef0f3", "#5a6470", 2.5)
        s += line(f"M32,{fmt(y + 17)} H39", "#5a6470", 1.4, None)
    elif kind == 1:
        s += line(f"M27,{fmt(y + 13.5)} H33 M36,{fmt(y + 13.5)} H41", BEVEL_MID, 2.2, None)
        s += line(f"M44.5,{fmt(y + 9)} V{fmt(y + 18)}", TEAL, 1.4, None)
    elif kind == 2:
        s += rect(28.5, y + 4.5, 14, 18, WHITE, OUTLINE, 1)
        for i in range(4):
            s += line(f"M31,{fmt(y + 8.5 + i * 3.5)} H40", BEVEL_MID, 1.2, None)
    else:
        body = (f"M27.5,{fmt(y + 13)} C27.5,{fmt(y + 6)} 43.5,{fmt(y + 6)} 43.5,{fmt(y + 13)} "
                f"V{fmt(y + 19)} H40 V{fmt(y + 16)} H31 V{fmt(y + 19)} H27.5 Z")
        s += path(body, GREEN, OUTLINE)
        s += rect(31.5, y + 10.5, 2.5, 2.5, BEVEL_DEEP) + rect(37, y + 10.5, 2.5, 2.5, BEVEL_DEEP)
    # The step's bar: how far the course has come.
    s += rect(54.5, y + 6.5, 52, 6, "#e3ebf4", None, 3)
    s += rect(54.5, y + 6.5, 52 if done else 18, 6, TEAL if done else BEVEL_LIGHT, None, 3)
    s += rect(54.5, y + 16.5, 34, 4, "#e3ebf4", None, 2)
    if done:
        s += line(f"M96,{fmt(y + 19)} L99.5,{fmt(y + 22.5)} L106,{fmt(y + 15)}", TEAL, 2.2,
                  None)
    return s


def tutor_course():
    """A flip chart on an easel with the course's steps."""
    defs, s = tutor_panel()
    # Easel: back leg, then the two front legs.
    s += line("M64,60 V298", "#b99268", 4, WOOD_DARK)
    s += line("M52,60 L16,300 M76,60 L112,300", FURNITURE, 5, WOOD_DARK)
    s += rect(8.5, 246.5, 111, 7, FURNITURE, WOOD_DARK, 2)
    # Pages turned over the top, behind the sheet in front.
    s += path("M18,38 C22,22 106,22 110,38 Z", "#f7f3e8", "#9a9488")
    s += path("M16,40 C20,28 108,28 112,40 Z", WHITE, "#9a9488")
    s += rect(12.5, 40.5, 103, 200, WHITE, OUTLINE, 2)
    s += rect(8.5, 34.5, 111, 9, BEVEL_DARK, BEVEL_DEEP, 2)
    for x in (26, 50, 78, 102):
        s += circle(x, 39, 2.2, "#c9d2dc", BEVEL_DEEP)
    # Four steps, joined by the course's path.
    s += ('<path d="M35.5,82 V90 M35.5,130 V138 M35.5,178 V186" fill="none" stroke="'
          + TEAL + '" stroke-width="2" stroke-dasharray="2,2"/>')
    for i, done in enumerate((True, True, False, False)):
        s += course_step(56 + i * 48, i, done)
    return svg(128, 310, s, defs)


# ---------------------------------------------------------------------------------------------
# The editor's three picture buttons, 72 x 77, in a normal and a pressed look.

ADD_LOOKS = {
    "": dict(top="#f7fbff", bottom="#d5e4f3", outline=BEVEL_MID, shadow=0.35, dx=0),
    "P": dict(top="#aac6e2", bottom="#cddff0", outline=BEVEL_DARK, shadow=0, dx=1),
}


def plus_badge(cx, cy):
    s = circle(cx, cy, 9, GREEN, OUTLINE)
    s += line(f"M{fmt(cx)},{fmt(cy - 5)} V{fmt(cy + 5)} M{fmt(cx - 5)},{fmt(cy)} H{fmt(cx + 5)}",
              TEAL, 2.8, None)
    return s


def add_button(icon, look):
    lk = ADD_LOOKS[look]
    dx = lk["dx"]
    defs = linear("face", 0, 2 + dx, 0, 72 + dx, ((0, lk["top"], 1), (1, lk["bottom"], 1)))
    body = ""
    if lk["shadow"]:
        body += rect(3.5, 3.5, 67, 72, BEVEL_DEEP, None, 5, f' fill-opacity="{fmt(lk["shadow"])}"')
    body += rect(1.5 + dx, 1.5 + dx, 67, 72, "url(#face)", lk["outline"], 5)
    if not dx:
        body += (f'<path d="M6,3 H64" fill="none" stroke="{WHITE}" stroke-width="1.2"/>')
    else:
        body += (f'<path d="M3.5,70 V8 C3.5,5 5,3.5 8,3.5 H66" fill="none" stroke="{BEVEL_DEEP}" '
                 f'stroke-width="1" stroke-opacity="0.5"/>')
    # The kind's icon, drawn on a 36 px grid and doubled, under a plus.
    inner = f'<g transform="translate({fmt(2 + dx)},{fmt(6 + dx)}) scale(1.75)">{icon()}</g>'
    inner += f'<g transform="translate({fmt(dx)},{fmt(dx)})">{plus_badge(56, 60)}</g>'
    return svg(72, 77, body + inner, defs)


def add_icon_short():
    """A short line with a caret, on a dark ground so the white strip stands out."""
    s = icon_short()
    return s


def add_icon_long():
    return icon_long()


def add_icon_game():
    # The invader and its cannon, on a patch of night sky.
    s = rect(3.5, 0.5, 29, 33, BEVEL_DARK, None, 3)
    return s + icon_game()



# ---------------------------------------------------------------------------------------------
# The key drill: key caps in three tints, the key-cap frame of the target character, the hands
# with their finger-tip marker, and the home-row bump.

# Widths of the key-cap families; 32 is the plain "KEY".
KEY_WIDTHS = (32, 45, 49, 53, 55, 60, 68, 74, 98, 264)

# Cap tints: base (the cap's sides), face gradient top and bottom, outlines, face offset.
CAP_LOOKS = {
    "": dict(base_top="#d5d8dc", base_bottom="#a7acb3", face_top="#fdfdfd", face_bottom="#e8eaed",
             outline="#6f757d", rim="#b9bec5", dy=0),
    "I": dict(base_top="#8db8e6", base_bottom="#3f7cc0", face_top="#e6f1fc",
              face_bottom="#b5d3f3", outline=BEVEL_DARK, rim="#6d9fd6", dy=0),
    "P": dict(base_top="#a3a8ae", base_bottom="#868c93", face_top="#d9dcdf",
              face_bottom="#c6cacf", outline="#50565d", rim="#8f959c", dy=1),
}


def key_cap(width, look):
    """A key cap seen from above: the sloped sides and the flat top face, lower at the front."""
    lk = CAP_LOOKS[look]
    dy = lk["dy"]
    defs = linear("base", 0, 0, 0, 32, ((0, lk["base_top"], 1), (1, lk["base_bottom"], 1)))
    defs += linear("face", 0, 2 + dy, 0, 26 + dy,
                   ((0, lk["face_top"], 1), (1, lk["face_bottom"], 1)))
    body = rect(0.5, 0.5, width - 1, 31, "url(#base)", lk["outline"], 4)
    # The top face: inset more at the front, where the cap's slope shows.
    fx, fy, fw, fh = 3 + dy, 2 + dy, width - 6, 24
    body += rect(fx, fy, fw, fh, "url(#face)", lk["rim"], 3)
    if dy:
        # Pressed: a shade along the face's inner top and left edges, as if sunk.
        body += (f'<path d="M{fmt(fx + 1)},{fmt(fy + fh - 3)} V{fmt(fy + 3)} '
                 f'C{fmt(fx + 1)},{fmt(fy + 1.5)} {fmt(fx + 1.5)},{fmt(fy + 1)} {fmt(fx + 3)},{fmt(fy + 1)} '
                 f'H{fmt(fx + fw - 2)}" fill="none" stroke="{lk["outline"]}" stroke-width="1" '
                 f'stroke-opacity="0.45"/>')
    else:
        body += (f'<path d="M{fmt(fx + 3)},{fmt(fy + 1)} H{fmt(fx + fw - 3)}" fill="none" '
                 f'stroke="{WHITE}" stroke-width="1" stroke-opacity="0.8"/>')
    return svg(width, 32, body, defs)


def key_bump():
    """The small ridge on the home-row keys ㄹ/F and ㅓ/J, laid over the cap near its front."""
    body = rect(0.5, 0.5, 9, 2, "#8d939a", None, 1)
    body += '<path d="M1.5,1 H8.5" fill="none" stroke="#ffffff" stroke-width="0.8" stroke-opacity="0.8"/>'
    return svg(10, 3, body)


def keyboard_label():
    """The large key cap that frames the character to type."""
    defs = linear("base", 0, 0, 0, 48, ((0, "#e1e4e8", 1), (1, "#9ea4ac", 1)))
    defs += linear("face", 0, 4, 0, 40, ((0, WHITE, 1), (1, "#eef0f3", 1)))
    body = rect(2.5, 3.5, 89, 44, BEVEL_DEEP, None, 7, ' fill-opacity="0.18"')
    body += rect(0.5, 0.5, 90, 45, "url(#base)", "#5f666e", 7)
    body += rect(5.5, 4.5, 80, 35, "url(#face)", "#b0b6bd", 5)
    body += ('<path d="M10,5.5 H81" fill="none" stroke="#ffffff" stroke-width="1" '
             'stroke-opacity="0.9"/>')
    # A blue foot, the program's colour, along the front of the cap.
    body += rect(8, 42, 75, 1.6, BLUE, None, 0.8, ' fill-opacity="0.6"')
    return svg(93, 48, body, defs)


HAND_SKIN = "#f5d6b4"
HAND_SHADE = "#e9bf96"
HAND_LINE = "#a87650"
HAND_NAIL = "#fbe9da"

# Finger-tip marker centres on the hands picture (marker top-left + half its 14 x 13 size),
# little finger to thumb of the left hand, then thumb to little finger of the right.
FINGER_TIPS = ((10, 64.5), (26, 43.5), (44, 36.5), (69, 45.5), (91, 74.5),
               (140, 74.5), (162, 45.5), (188, 37.5), (205, 48.5), (222, 65.5))
# Where each finger of the left hand meets the palm, and its width; the right hand mirrors them.
LEFT_BASES = ((25, 86, 11), (37, 80, 12.5), (50, 78, 13), (63, 81, 12.5), (70, 99, 14))
# The hands mirror about this x: the marker positions are symmetric about it within half a pixel.
MIRROR_X = 231.4
LEFT_PALM = ("M20,84 C22,76 36,71 50,71 C60,71 68,74 70,80 C74,87 78,94 78,100 "
             "L76,111 L26,111 C22,103 18,94 20,84 Z")


def hand(side):
    """One hand, palm down, fingers spread a little, the finger tips on the marker places."""
    tips = FINGER_TIPS[:5] if side == "left" else FINGER_TIPS[9:4:-1]
    fingers = []
    for (tx, ty), (bx, by, w) in zip(tips, LEFT_BASES):
        if side == "right":
            bx = MIRROR_X - bx
        fingers.append((tx, ty, bx, by, w))
    palm = f'<path d="{LEFT_PALM}"'
    mirror = f' transform="matrix(-1,0,0,1,{fmt(MIRROR_X)},0)"' if side == "right" else ""
    cap = ' stroke-linecap="round" stroke-linejoin="round"'
    s = ""
    # First every outline, then every fill on top, so the hand reads as one shape.
    s += palm + f' fill="{HAND_LINE}" stroke="{HAND_LINE}" stroke-width="2"{mirror}/>'
    for tx, ty, bx, by, w in fingers:
        s += (f'<path d="M{fmt(bx)},{fmt(by)} L{fmt(tx)},{fmt(ty)}" fill="none" '
              f'stroke="{HAND_LINE}" stroke-width="{fmt(w + 2)}"{cap}/>')
    s += palm + f' fill="{HAND_SKIN}"{mirror}/>'
    for tx, ty, bx, by, w in fingers:
        s += (f'<path d="M{fmt(bx)},{fmt(by)} L{fmt(tx)},{fmt(ty)}" fill="none" '
              f'stroke="{HAND_SKIN}" stroke-width="{fmt(w)}"{cap}/>')
    for tx, ty, bx, by, w in fingers:
        # A nail near the tip, and a knuckle crease two fifths of the way down.
        length = math.hypot(bx - tx, by - ty)
        ux, uy = (bx - tx) / length, (by - ty) / length
        angle = math.degrees(math.atan2(uy, ux)) - 90
        nx, ny = tx + ux * 2.5, ty + uy * 2.5
        s += (f'<ellipse cx="0" cy="0" rx="{fmt(w * 0.3)}" ry="{fmt(w * 0.36)}" fill="{HAND_NAIL}" '
              f'stroke="{HAND_SHADE}" stroke-width="0.8" '
              f'transform="translate({fmt(nx)},{fmt(ny)}) rotate({fmt(angle)})"/>')
        kx, ky = tx + ux * length * 0.42, ty + uy * length * 0.42
        px, py = -uy * w * 0.28, ux * w * 0.28
        s += (f'<path d="M{fmt(kx - px)},{fmt(ky - py)} L{fmt(kx + px)},{fmt(ky + py)}" '
              f'fill="none" stroke="{HAND_SHADE}" stroke-width="1"{cap}/>')
    # The knuckles across the back of the hand.
    knuckles = "M30,84 Q46,77 62,83" if side == "left" else None
    if knuckles:
        s += f'<path d="{knuckles}" fill="none" stroke="{HAND_SHADE}" stroke-width="1.2"{cap}/>'
    else:
        s += (f'<path d="M30,84 Q46,77 62,83" fill="none" stroke="{HAND_SHADE}" '
              f'stroke-width="1.2"{cap}{mirror}/>')
    return s


def hands():
    return svg(239, 111, hand("left") + hand("right"))


def finger_mark():
    """The blue dot that lights the finger to use."""
    defs = radial("dot", 5.5, 4.5, 8, ((0, "#bfe0ff", 1), (0.45, "#3d8fe0", 1), (1, "#1a4f8f", 1)))
    body = '<ellipse cx="7" cy="6.5" rx="6.3" ry="5.8" fill="url(#dot)" stroke="#0d3466" stroke-width="1"/>'
    body += '<ellipse cx="5.3" cy="4.3" rx="2.2" ry="1.4" fill="#ffffff" fill-opacity="0.75"/>'
    return svg(14, 13, body, defs)


# ---------------------------------------------------------------------------------------------
# Users and progress: the chart's background, the language buttons and the help button.

CHART_CYAN = "#ecffff"  # plot areas (236,255,255)
CHART_GRID = "#b9dede"
CHART_TEXT = "#333333"
CHART_FONT = 'font-family="NanumGothic, Noto Sans CJK KR, sans-serif"'


def chart_text(x, y, text, size=11, anchor="end", weight="normal", color=CHART_TEXT):
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" {CHART_FONT} font-size="{fmt(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{color}">{text}</text>')


def chart_area(top, bottom, zero, scale, caption, unit, caption_width=None):
    """One plot area: the fill rows top..bottom, the 2 px base line below them, the scale up the
    left side and the day numbers underneath. The chart draws the scale's top value on row top
    and 0 on row zero, so the ticks sit where the chart puts those values."""
    left, width = 60, 478
    body = rect(left, top, width, bottom - top + 1, CHART_CYAN)
    # Frame: one pixel outside the fill on the left, top and right; the base line closes it.
    body += path(f"M{left - 0.5},{bottom + 1} V{top - 0.5} H{left + width + 0.5} V{bottom + 1}",
                 "none", "#000000", 1)
    body += rect(left - 1, bottom + 1, width + 2, 2, "#000000")
    for k, label in enumerate(scale):
        y = zero - (zero - top) * k / 4.0
        if 0 < k < 4:
            body += (f'<path d="M{left},{fmt(y)} H{left + width}" fill="none" stroke="{CHART_GRID}" '
                     f'stroke-width="1" stroke-dasharray="2,3"/>')
        body += path(f"M{left - 5},{fmt(y)} H{left - 1}", "none", "#000000", 1)
        body += chart_text(left - 8, y + 4, label, 10.5)
    for day in range(14):
        x = (900 + 7500 * day / 14) / 15.0
        body += path(f"M{fmt(x)},{bottom + 3} V{bottom + 6}", "none", "#000000", 1)
        body += chart_text(x, bottom + 17, str(day + 1), 10, "middle")
    body += chart_text(left + width, top - 6, caption, 12.5, "end", "bold", TEAL)
    # The unit ends a little left of the caption: Hangul captions are measured by their
    # syllables, Latin ones are given their width.
    unit_end = (left + width - 42 - 9 * (len(caption) - 2) if caption_width is None
                else left + width - caption_width - 8)
    body += chart_text(unit_end, top - 6, unit, 10, "end",
                       "normal", "#6b8c8c")
    return body


def result_background(english=False):
    """The progress chart's background; english=True labels it for the English interface."""
    w, h = 576, 329
    defs = linear("rdown", 0, 320, 0, 329, SHADOW_STOPS)
    defs += radial("rleft", 8, 320, 9, SHADOW_STOPS)
    defs += radial("rcorner", 568, 320, 9, SHADOW_STOPS)
    defs += linear("rright", 568, 0, 576, 0, SHADOW_STOPS)
    defs += radial("rtop", 568, 8, 8, SHADOW_STOPS)
    body = rect(0, 0, 568, 320, WHITE)
    # The pane's body edges and its shadow, as every pane has them.
    body += rect(0, 0, 569, 1, "#000000") + rect(0, 0, 1, 321, "#000000")
    body += rect(8, 320, 560, 9, "url(#rdown)") + rect(0, 320, 8, 9, "url(#rleft)")
    body += rect(568, 320, 8, 9, "url(#rcorner)")
    body += rect(568, 8, 8, 312, "url(#rright)") + rect(568, 0, 8, 8, "url(#rtop)")
    if english:
        body += chart_area(28, 130, 133, ("0", "100", "200", "300", "400"), "Speed",
                           "(keystrokes per minute)", 40)
        body += chart_area(172, 277, 277, ("0", "25", "50", "75", "100"), "Accuracy", "(%)", 58)
        body += chart_text(30, 317, "Day by day, oldest first", 9.5, "start", "normal", "#6b8c8c")
        return svg(w, h, body, defs)
    body += chart_area(28, 130, 133, ("0", "100", "200", "300", "400"), "속도", "(타/분)")
    body += chart_area(172, 277, 277, ("0", "25", "50", "75", "100"), "정확도", "(%)")
    # At the foot, below the row where the chart writes the date of each day with a record.
    body += chart_text(30, 317, "날짜 순서 (가장 오래된 날부터)", 9.5, "start", "normal", "#6b8c8c")
    return svg(w, h, body, defs)


LANG_LOOKS = {
    # active, inactive, pressed
    "": dict(top="#6aa4dc", bottom=BLUE, outline=BEVEL_DARK, glyph=WHITE, shadow=0.45, dx=0),
    "D": dict(top="#eeeeee", bottom="#b9bcc0", outline="#8a8f96", glyph="#8a8f96", shadow=0.25,
              dx=0),
    "P": dict(top="#123c66", bottom="#1f5a96", outline=BEVEL_DEEP, glyph="#d6e6f5", shadow=0,
              dx=1),
}


def lang_button(lang, look):
    lk = LANG_LOOKS[look]
    dx = lk["dx"]
    c = 18.5 + dx
    defs = linear("lface", 0, 2 + dx, 0, 35 + dx, ((0, lk["top"], 1), (1, lk["bottom"], 1)))
    body = ""
    if lk["shadow"]:
        body += circle(19.5, 19.5, 17, BEVEL_DEEP, extra=f' fill-opacity="{fmt(lk["shadow"])}"')
    body += circle(c, c, 16.5, "url(#lface)", lk["outline"])
    if look != "P":
        body += (f'<path d="M{fmt(c - 10)},{fmt(c - 8)} A13,13 0 0 1 {fmt(c + 10)},{fmt(c - 8)}" '
                 f'fill="none" stroke="{WHITE}" stroke-width="1.2" stroke-opacity="0.45"/>')
    cap = ' stroke-linecap="round" stroke-linejoin="round"'
    if lang == "Kor":
        g = f'<g transform="translate({fmt(c - 16)},{fmt(c - 14.6)}) scale(2)">'
        k = "M3.6,4.2 H7.6 C7.6,7.3 6.6,9.4 4.1,11"
        a = "M10.4,2.9 V11.7 M10.4,7 H12.9"
        body += g + f'<path d="{k} {a}" fill="none" stroke="{lk["glyph"]}" stroke-width="1.35"{cap}/></g>'
    else:
        d = (f"M{fmt(c - 7.5)},{fmt(c + 9)} L{fmt(c)},{fmt(c - 9.5)} L{fmt(c + 7.5)},{fmt(c + 9)} "
             f"M{fmt(c - 4.6)},{fmt(c + 2.5)} H{fmt(c + 4.6)}")
        body += f'<path d="{d}" fill="none" stroke="{lk["glyph"]}" stroke-width="2.7"{cap}/>'
    return svg(38, 38, body, defs)


def help_bubble():
    """A question mark in a speech bubble, 44 x 37."""
    defs = linear("bub", 0, 2, 0, 30, ((0, WHITE, 1), (1, "#dcebf8", 1)))
    bubble = "M8,3.5 H36 C39.6,3.5 41.5,5.4 41.5,9 V22 C41.5,25.6 39.6,27.5 36,27.5 H18 L9,34.5 L11.5,27.5 H8 C4.4,27.5 2.5,25.6 2.5,22 V9 C2.5,5.4 4.4,3.5 8,3.5 Z"
    body = f'<path d="{bubble}" fill="{BEVEL_DEEP}" fill-opacity="0.3" transform="translate(1,1)"/>'
    body += path(bubble, "url(#bub)", BLUE, 1.3)
    cap = ' stroke-linecap="round" stroke-linejoin="round"'
    body += (f'<path d="M17.5,11.5 C17.5,8.4 19.6,7 22,7 C24.6,7 26.6,8.6 26.6,11 C26.6,14.6 22,14.8 '
             f'22,18.6" fill="none" stroke="{BLUE}" stroke-width="2.8"{cap}/>')
    body += circle(22, 23.2, 1.8, BLUE)
    return svg(44, 37, body, defs)


# ---------------------------------------------------------------------------------------------
# The typing game: the battle area, the shield gauge and its bomb. The invaders' words are dark
# blues, greens and reds, so the sky is a pale dawn over a quiet skyline.

def game_area():
    w, h = 441, 263
    defs = linear("sky", 0, 0, 0, h, [(0, "#dfe9f7", 1), (0.7, "#eef2f8", 1), (1, "#fbf3e6", 1)])
    s = rect(0, 0, w, h, "url(#sky)")
    # Soft clouds.
    for cx, cy, rx in ((70, 46, 38), (250, 30, 52), (372, 82, 34), (160, 118, 28)):
        s += (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(rx * 0.28)}" '
              f'fill="#ffffff" fill-opacity="0.7"/>')
        s += (f'<ellipse cx="{fmt(cx + rx * 0.3)}" cy="{fmt(cy - rx * 0.12)}" rx="{fmt(rx * 0.5)}" '
              f'ry="{fmt(rx * 0.22)}" fill="#ffffff" fill-opacity="0.6"/>')
    # Far skyline, then the near one with lit windows.
    far = [(0, h), (0, 232), (22, 232), (22, 220), (40, 220), (40, 228), (64, 228), (64, 210),
           (78, 210), (78, 226), (110, 226), (110, 214), (132, 214), (132, 230), (158, 230),
           (158, 206), (170, 206), (170, 224), (204, 224), (204, 216), (230, 216), (230, 229),
           (262, 229), (262, 208), (280, 208), (280, 222), (318, 222), (318, 212), (336, 212),
           (336, 230), (364, 230), (364, 218), (392, 218), (392, 226), (418, 226), (418, 214),
           (441, 214), (441, h)]
    s += path(poly(far), "#d3dced")
    near = [(0, h), (0, 244), (30, 244), (30, 236), (52, 236), (52, 246), (84, 246), (84, 232),
            (104, 232), (104, 242), (140, 242), (140, 238), (176, 238), (176, 228), (194, 228),
            (194, 244), (226, 244), (226, 236), (250, 236), (250, 246), (290, 246), (290, 234),
            (312, 234), (312, 242), (346, 242), (346, 230), (366, 230), (366, 244), (400, 244),
            (400, 238), (441, 238), (441, h)]
    s += path(poly(near), "#bcc8db")
    for x, y in ((88, 236), (96, 240), (180, 232), (186, 238), (296, 238), (350, 234),
                 (358, 238), (406, 242), (36, 240), (232, 240)):
        s += rect(x, y, 3, 2.5, "#fff4d0")
    s += rect(0.5, 0.5, w - 1, h - 1, "none", "#9fb3cf")
    return svg(w, h, s, defs)


def game_life():
    w, h = 331, 23
    defs = linear("track", 0, 0, 0, h, [(0, "#fbfbfb", 1), (1, "#e4e8ec", 1)])
    defs += linear("danger", 290, 0, 329, 0, [(0, "#ffd9c8", 1), (1, "#ff9a7a", 1)])
    s = rect(0.5, 0.5, w - 1, h - 1, "url(#track)", "#9aa8b8", 4)
    # The far end, where the bomb bursts.
    s += rect(290, 2, 38.5, h - 4, "url(#danger)", None, 3)
    # The groove the fuse runs in, and the eleven steps of the shield.
    s += rect(12, 16.5, 280, 4, "#d6dbe1", None, 2)
    for k in range(11):
        x = 14 + k * 276 / 11 + 19.5
        s += path(f"M{fmt(x)},3.5 V6.5", "none", "#9aa8b8")
    # The shield at the near end.
    s += path("M3,4.5 H11 V10.5 C11,15 7,17.5 7,17.5 C7,17.5 3,15 3,10.5 Z", TEAL, OUTLINE)
    return svg(w, h, s, defs)


def bomb():
    w, h = 39, 19
    defs = radial("bombBody", 24.5, 6.5, 10, [(0, "#7b8290", 1), (0.6, "#343842", 1),
                                               (1, "#15171c", 1)])
    s = ""
    # The fuse end leaves the cap and bends down to meet the fuse on the left.
    s += path("M18.5,6.5 C13,5.5 8,9 5,13 C3.5,14.8 1.5,15.5 0,15.5", "none", "#5a4630", 1.6)
    s += rect(16.5, 4.5, 4.5, 5, "#8d949e", "#3a3e46", 1)
    s += circle(27.5, 10, 8.3, "url(#bombBody)", "#101216")
    s += (f'<ellipse cx="24.5" cy="6.8" rx="2.6" ry="1.6" fill="#ffffff" '
          f'fill-opacity="0.55"/>')
    return svg(w, h, s, defs)


def bomb_burst():
    w, h = 39, 19
    defs = radial("burst", 22, 9.5, 14, [(0, "#fffbd0", 1), (0.45, "#ffd23c", 1),
                                          (1, "#ff5a1e", 1)])
    pts = []
    for k in range(18):
        a = math.pi * 2 * k / 18
        r = 9.2 if k % 2 == 0 else 4.8
        pts.append((22 + r * 1.9 * math.cos(a), 9.5 + r * math.sin(a)))
    s = path(poly(pts), "url(#burst)", "#c0321a", 1)
    s += circle(22, 9.5, 2.8, "#ffffff")
    for cx, cy, r in ((4, 5, 1.6), (6.5, 15, 1.3), (36.5, 3.5, 1.4), (35, 16, 1.2)):
        s += circle(cx, cy, r, "#ffb020", "#c0321a", 0.6)
    return svg(w, h, s, defs)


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
    for i in range(len(ICONS)):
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
    files["GAME"] = game_area()
    files["GAMELIFE"] = game_life()
    files["BOMB"] = bomb()
    files["BOMBBURST"] = bomb_burst()
    for width in KEY_WIDTHS:
        for look in ("", "I", "P"):
            files["KEY" + ("" if width == 32 else str(width)) + look] = key_cap(width, look)
    files["KeyBump"] = key_bump()
    files["KeyboardLabel"] = keyboard_label()
    files["Hands"] = hands()
    files["FingerMark"] = finger_mark()
    files["Result"] = result_background()
    files["ResultEn"] = result_background(english=True)
    for lang in ("Kor", "Eng"):
        for look in ("", "D", "P"):
            files[lang + look] = lang_button(lang, look)
    files["HELP"] = help_bubble()
    # Guide pages and the editor's buttons.
    for i, draw in enumerate((tutor_posture, tutor_fingers, tutor_rest, tutor_course)):
        files[f"Tutor_{i + 1}"] = draw()
    for name, icon in (("ADDSHORT", add_icon_short), ("ADDLONG", add_icon_long),
                       ("ADDGAME", add_icon_game)):
        for look in ("", "P"):
            files[name + look] = add_button(icon, look)
    for name, text in files.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} pictures to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
