#!/usr/bin/env python3
"""Writes the about window's drawing of a disc cam with an
offset translating roller follower.

The geometry is computed rather than drawn by hand so that it stays consistent: the roller
touches the cam's base circle, its centre lies on the follower axis at the distance of the
centre-profile base radius from O, and the grey arc has the radius of the highest roller
centre. Qt SVG renders SVG Tiny, which has no patterns and no clipping, so hatching is made
of explicit, already clipped strokes.

Usage: draw-cam-mechanism.py [--output FILE]   (the build runs it; without --output it writes
to standard output)
"""

import math
import sys

WIDTH, HEIGHT = 1194, 1772

# Pivot O, base radius r0 of the actual profile (circle II), roller radius, offset e, stroke h.
OX, OY = 470.0, 1225.0
R0 = 230.0
ROLLER = 70.0
E = 120.0
H = 300.0
NOSE_ANGLE = math.radians(40.0)  # the lobe reaches down to the right
NOSE_RADIUS = 90.0

AXIS_X = OX + E
BASE_CENTRE = R0 + ROLLER  # circle I, the base circle of the roller centre's path
LOW_Y = OY - math.sqrt(BASE_CENTRE**2 - E**2)
HIGH_Y = LOW_Y - H
HIGHEST = math.hypot(E, HIGH_Y - OY)  # radius of the highest roller centre about O
NOSE_DISTANCE = HIGHEST - ROLLER - NOSE_RADIUS

BOLD, MEDIUM, THIN = 9, 6, 3.5
SERIF = "DejaVu Serif, Liberation Serif, serif"

out = []


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def line(x1, y1, x2, y2, width=THIN, extra=""):
    out.append(f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
               f'stroke-width="{width}"{extra}/>')


def circle(cx, cy, r, width=THIN, extra=""):
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" stroke-width="{width}"{extra}/>')


def polyline(points, width, closed=False, extra=""):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + (" Z" if closed else "")
    out.append(f'<path d="{d}" stroke-width="{width}"{extra}/>')


def arrowhead(tip_x, tip_y, dir_x, dir_y, length=34, half=9):
    n = math.hypot(dir_x, dir_y)
    ux, uy = dir_x / n, dir_y / n
    bx, by = tip_x - ux * length, tip_y - uy * length
    pts = [(tip_x, tip_y), (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)]
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    out.append(f'<path d="{d}" fill="black" stroke="none"/>')


def text(x, y, s, size=76, italic=True, anchor="middle"):
    style = ' font-style="italic"' if italic else ""
    out.append(f'<text x="{f(x)}" y="{f(y)}" font-family="{SERIF}" font-size="{size}"{style} '
               f'text-anchor="{anchor}" fill="black" stroke="none">{s}</text>')


def symbol(x, y, letter, index, italic=True):
    """A letter with an index below the line, as r0 or ω1 are written."""
    text(x, y, letter, italic=italic, anchor="end")
    text(x + 2, y + 20, index, size=50, italic=False, anchor="start")


def hatch_rect(x1, y1, x2, y2, step=26):
    """45-degree hatching inside a rectangle, each stroke cut at the rectangle's edges."""
    w, h = x2 - x1, y2 - y1
    c = step / 2
    while c < w + h:
        # the stroke x - x1 + (y - y1) = c, from its lower left to its upper right end
        sx, sy = (x1, y1 + c) if c <= h else (x1 + c - h, y2)
        ex, ey = (x1 + c, y1) if c <= w else (x2, y1 + c - w)
        line(sx, sy, ex, ey, THIN)
        c += step


def ground(x1, x2, y, upward, step=26, depth=30):
    """A fixed support: its edge and short oblique strokes on the side of the ground."""
    line(x1, y, x2, y, MEDIUM)
    sign = -1 if upward else 1
    x = x1 + step / 2
    while x <= x2:
        line(x, y, x - depth, y + sign * depth, THIN)
        x += step


def tangent_cam(grow):
    """Outline of a base circle about O and a nose circle joined by tangent flanks."""
    rb, rn = R0 + grow, NOSE_RADIUS + grow
    cx, cy = OX + NOSE_DISTANCE * math.cos(NOSE_ANGLE), OY + NOSE_DISTANCE * math.sin(NOSE_ANGLE)
    alpha = math.acos((rb - rn) / NOSE_DISTANCE)  # where both flanks leave the two circles
    pts = []
    steps = 240
    start, sweep = NOSE_ANGLE + alpha, 2 * math.pi - 2 * alpha
    for k in range(steps + 1):
        a = start + sweep * k / steps
        pts.append((OX + rb * math.cos(a), OY + rb * math.sin(a)))
    start, sweep = NOSE_ANGLE - alpha, 2 * alpha
    for k in range(steps + 1):
        a = start + sweep * k / steps
        pts.append((cx + rn * math.cos(a), cy + rn * math.sin(a)))
    return pts


def polar(radius, angle):
    return OX + radius * math.cos(angle), OY + radius * math.sin(angle)


out.append(f'<rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="white" stroke="none"/>')
out.append('<g fill="none" stroke="black" stroke-linecap="round" stroke-linejoin="round">')

CENTRE_DASH = ' stroke-dasharray="60,14,6,14"'

# The cam: the actual profile and, around it, the path of the roller centre.
polyline(tangent_cam(0.0), BOLD, closed=True)
polyline(tangent_cam(ROLLER), MEDIUM, closed=True)
# Circle II, the actual base circle, and circle I, the roller centre's: continued across the lobe.
circle(OX, OY, R0, THIN, ' stroke-dasharray="22,12"')
circle(OX, OY, BASE_CENTRE, THIN, ' stroke-dasharray="22,12"')

# Centre lines of O.
line(OX - BASE_CENTRE - 70, OY, OX + BASE_CENTRE + 40, OY, THIN, CENTRE_DASH)
line(OX, LOW_Y - 120, OX, OY + BASE_CENTRE + 60, THIN, CENTRE_DASH)

# The fixed pivot O: hinge, two legs and the hatched ground below.
leg_y = OY + 95
out.append(f'<path d="M{f(OX)},{f(OY)} L{f(OX - 52)},{f(leg_y)} L{f(OX + 52)},{f(leg_y)} Z" '
           f'fill="white" stroke-width="{MEDIUM}"/>')
ground(OX - 90, OX + 90, leg_y, upward=False)
circle(OX, OY, 20, MEDIUM, ' fill="white"')
text(OX - 26, OY - 26, "O", anchor="end")

# r0: a radius of circle II drawn from O, and again up to the contact under the lower roller.
ang = math.radians(160)
end = polar(R0, ang)
line(OX, OY, *end, THIN)
arrowhead(*end, end[0] - OX, end[1] - OY)
symbol(OX - 150, OY + 122, "r", "0")
contact_ang = math.atan2(LOW_Y - OY, E)
contact = polar(R0, contact_ang)
line(OX, OY, *contact, THIN)
arrowhead(*contact, contact[0] - OX, contact[1] - OY)
symbol(AXIS_X - 2, LOW_Y + 165, "r", "0")

# ω1: the cam turns counter-clockwise, bringing the nose up under the roller.
wr = BASE_CENTRE + 95
a1, a2 = math.radians(185), math.radians(122)
p1, p2 = polar(wr, a1), polar(wr, a2)
out.append(f'<path d="M{f(p1[0])},{f(p1[1])} A{f(wr)},{f(wr)} 0 0 0 {f(p2[0])},{f(p2[1])}" '
           f'stroke-width="{MEDIUM}"/>')
arrowhead(*p2, math.sin(a2), -math.cos(a2), length=46, half=14)
symbol(OX - 300, OY + 440, "ω", "1")

# Grey arc: the highest roller centre's circle, from the upper roller round the nose.
top_ang = math.atan2(HIGH_Y - OY, E)
g1, g2 = polar(HIGHEST, top_ang), polar(HIGHEST, NOSE_ANGLE + math.radians(14))
out.append(f'<path d="M{f(g1[0])},{f(g1[1])} A{f(HIGHEST)},{f(HIGHEST)} 0 0 1 '
           f'{f(g2[0])},{f(g2[1])}" stroke="#8c8c8c" stroke-width="{MEDIUM}"/>')

# The follower 2: rod on the offset axis, roller at its lowest, highest position dashed.
rod = 18
collar_y = 330
half_chord = math.sqrt(ROLLER**2 - rod**2)
line(AXIS_X - rod, collar_y + 16, AXIS_X - rod, LOW_Y - half_chord, MEDIUM)
line(AXIS_X + rod, collar_y + 16, AXIS_X + rod, LOW_Y - half_chord, MEDIUM)
circle(AXIS_X, LOW_Y, ROLLER, BOLD, ' fill="white"')
circle(AXIS_X, LOW_Y, 7, THIN, ' fill="black"')
circle(AXIS_X, HIGH_Y, ROLLER, MEDIUM, ' stroke-dasharray="20,12"')
circle(AXIS_X, HIGH_Y, 7, THIN, ' fill="black"')
line(AXIS_X, 70, AXIS_X, LOW_Y + ROLLER + 40, THIN, CENTRE_DASH)

# The collar on the rod and the spring 3 up to the hatched support at the top.
out.append(f'<rect x="{f(AXIS_X - 70)}" y="{f(collar_y)}" width="140" height="16" '
           f'fill="white" stroke-width="{MEDIUM}"/>')
support_y = 110
ground(AXIS_X - 130, AXIS_X + 130, support_y, upward=True)
coils = 5
spring = [(AXIS_X, support_y), (AXIS_X, support_y + 14)]
top, bottom = support_y + 14, collar_y - 14
for k in range(2 * coils):
    y = top + (bottom - top) * (k + 0.5) / (2 * coils)
    spring.append((AXIS_X + (55 if k % 2 == 0 else -55), y))
spring += [(AXIS_X, bottom), (AXIS_X, collar_y)]
polyline(spring, MEDIUM)

# The guide 4: two hatched blocks either side of the rod.
guide_top, guide_bottom = 410, 520
for x1, x2 in ((AXIS_X - rod - 110, AXIS_X - rod), (AXIS_X + rod, AXIS_X + rod + 110)):
    hatch_rect(x1, guide_top, x2, guide_bottom)
    out.append(f'<rect x="{f(x1)}" y="{guide_top}" width="{f(x2 - x1)}" '
               f'height="{guide_bottom - guide_top}" stroke-width="{MEDIUM}"/>')

# e: from O's vertical centre line to the follower axis.
ey = LOW_Y - 110
line(OX, ey, AXIS_X, ey, THIN)
arrowhead(OX, ey, -1, 0)
arrowhead(AXIS_X, ey, 1, 0)
text((OX + AXIS_X) / 2, ey - 18, "e")

# h: the stroke between the two roller centres.
hx = AXIS_X + ROLLER + 95
line(AXIS_X + 12, HIGH_Y, hx + 25, HIGH_Y, THIN)
line(AXIS_X + 12, LOW_Y, hx + 25, LOW_Y, THIN)
line(hx, HIGH_Y, hx, LOW_Y, THIN)
arrowhead(hx, HIGH_Y, 0, -1)
arrowhead(hx, LOW_Y, 0, 1)
text(hx + 45, (HIGH_Y + LOW_Y) / 2 + 22, "h")


def leader(x1, y1, x2, y2, label, anchor):
    """A leader line from a dot on the part to its number."""
    circle(x1, y1, 7, THIN, ' fill="black"')
    line(x1, y1, x2, y2, THIN)
    dx = 12 if anchor == "start" else -12
    text(x2 + dx, y2 + 22, label, italic=False, anchor=anchor)


nose = polar(NOSE_DISTANCE + NOSE_RADIUS * 0.2, NOSE_ANGLE)
leader(nose[0], nose[1], 1010, 1330, "1", "start")
leader(AXIS_X - rod, 760, 400, 700, "2", "end")
leader(AXIS_X + 30, 200, AXIS_X + 200, 170, "3", "start")
leader(AXIS_X + rod + 80, guide_bottom - 20, AXIS_X + 230, 580, "4", "start")
c1 = polar(BASE_CENTRE, math.radians(228))
leader(c1[0], c1[1], 150, 860, "I", "end")
c2 = polar(R0, math.radians(243))
leader(c2[0], c2[1], 290, 780, "II", "end")

out.append("</g>")

lines = ['<?xml version="1.0" encoding="UTF-8"?>',
         f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
         f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">',
         "<title>Disc cam with an offset translating roller follower</title>",
         *out,
         "</svg>"]
text = "\n".join(lines) + "\n"
if len(sys.argv) == 3 and sys.argv[1] == "--output":
    with open(sys.argv[2], "w", encoding="utf-8") as svg:
        svg.write(text)
else:
    sys.stdout.write(text)
