#!/usr/bin/env python3
"""The drawing of the cam read by programs nobody here wrote.

    camdrawing_check.py dxf|svg|librecad WRITER

WRITER (kamvel_camdrawing_files) writes cam.dxf and cam.svg for the default data and for one
with an offset; this script checks them against its own computation of the cam:

    dxf       ezdxf reads the DXF and its audit repairs nothing: layers, line types, units, the
              caption's Cyrillic and its size within the header's extents, a font ezdxf finds,
              the centre curve of the offset follower (the roller's centre at (e, d + s(phi))
              on the cam turned back by phi), the working profile one roller radius inside it,
              the roller at phi = 0, the dimensions r0, e and h, the undercut stretches
    svg       rsvg-convert renders the SVG at its size in mm with the profile, the roller and the
              follower axis where the formulas put them; Inkscape, where installed, lists the
              layers
    librecad  LibreCAD renders the DXF to PDF at 1:1 and the profile shows at its size; the
              caption's style names a LibreCAD font that has the Cyrillic letters

A check whose program is missing exits with 77, which CTest reports as skipped. With
CAMDRAWING_KEEP=FOLDER the files and their renderings stay in FOLDER.
"""

import importlib.util
import math
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
MM_PER_TWIP = 25.4 / 1440
ROLLER_TWIPS = 50
ROLLER = ROLLER_TWIPS * MM_PER_TWIP
LAYERS = {"ПРОФИЛЬ": "CONTINUOUS", "ЦЕНТРОВАЯ": "DASHDOT", "ОКРУЖНОСТЬ": "DASHED",
          "ОСИ": "DASHDOT", "РОЛИК": "CONTINUOUS", "ПОДРЕЗ": "CONTINUOUS",
          "РАЗМЕРЫ": "CONTINUOUS"}
SVG_LAYERS = ("profile", "centre-curve", "base-circle", "axes", "roller", "undercut",
              "dimensions")
# The default texts, a cam with its follower axis offset, and an undercut cam.
DATA_SETS = [(550, 0, 500), (700, 200, 300), (54, 0, 76)]
UNDERCUT = {(54, 0, 76)}
# The profile's line weight, in mm.
PROFILE_LINE = 0.5
# The caption's letters are at least 2,5 mm high (ГОСТ 2.304).
TEXT_HEIGHT = 2.5


def pitch_point(r0, e, m, phi):
    """The roller's centre (e, d + s) with s = m sin(phi / 2), on the cam turned back by phi."""
    d = math.sqrt(r0 * r0 - e * e)
    x, y = e, d + m * math.sin(phi / 2)
    c, s = math.cos(phi), math.sin(phi)
    return ((x * c + y * s) * MM_PER_TWIP, (-x * s + y * c) * MM_PER_TWIP)


def centre_curve(r0, e, m):
    """The pitch curve every half degree from phi = 0."""
    return [pitch_point(r0, e, m, math.radians(k / 2)) for k in range(720)]


def follower(r0, e, m):
    """The roller's centre at phi = 0, its highest position and the axis x, in mm."""
    d = math.sqrt(r0 * r0 - e * e)
    return (e * MM_PER_TWIP, d * MM_PER_TWIP, (d + max(0, m)) * MM_PER_TWIP)


def segment_distance(p, a, b):
    ax, ay = b[0] - a[0], b[1] - a[1]
    length2 = ax * ax + ay * ay
    along = (p[0] - a[0]) * ax + (p[1] - a[1]) * ay
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, along / length2))
    return math.hypot(p[0] - a[0] - t * ax, p[1] - a[1] - t * ay)


def distance_to_closed(p, polygon):
    return min(segment_distance(p, polygon[k - 1], polygon[k]) for k in range(len(polygon)))


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
        return condition

    def exit(self):
        for message in self.messages:
            print("FAIL:", message)
        print("ok" if not self.messages else f"{len(self.messages)} failures")
        sys.exit(1 if self.messages else 0)


def write_files(writer, folder, data):
    r0, e, m = data
    subprocess.run([writer, folder, str(r0), str(e), str(m)], check=True)
    return os.path.join(folder, "cam.dxf"), os.path.join(folder, "cam.svg")


def text_font():
    """DejaVu Sans with capitals of 2,5 mm at 100 pixels a millimetre."""
    from PIL import ImageFont

    path = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans"], capture_output=True,
                          text=True, check=True).stdout
    return ImageFont.truetype(path, round(TEXT_HEIGHT / 0.729 * 100))


def check_dxf(failures, path, data):
    import ezdxf
    from ezdxf import bbox
    from ezdxf.tools import fonts

    r0, e, m = data
    name = f"{r0}/{e}/{m}"
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    failures.check(not auditor.errors,
                   f"{name}: audit errors {[x.message for x in auditor.errors]}")
    failures.check(not auditor.fixes, f"{name}: audit fixes {[x.message for x in auditor.fixes]}")
    failures.check(doc.dxfversion >= "AC1015", f"{name}: version {doc.dxfversion}")
    units = doc.header.get("$INSUNITS")
    failures.check(units == 4, f"{name}: $INSUNITS {units}")

    for layer, linetype in LAYERS.items():
        if failures.check(layer in doc.layers, f"{name}: no layer {layer}"):
            found = doc.layers.get(layer).dxf.linetype
            failures.check(found.upper() == linetype, f"{name}: layer {layer} has {found}")
    for linetype in ("DASHED", "DASHDOT"):
        if failures.check(linetype in doc.linetypes, f"{name}: no line type {linetype}"):
            failures.check(len(doc.linetypes.get(linetype).pattern_tags.tags) > 0,
                           f"{name}: {linetype} has no pattern")

    msp = doc.modelspace()
    profiles = msp.query('LWPOLYLINE[layer=="ПРОФИЛЬ"]')
    centres = msp.query('LWPOLYLINE[layer=="ЦЕНТРОВАЯ"]')
    if not (failures.check(len(profiles) == 1 and profiles[0].closed,
                           f"{name}: {len(profiles)} profile polylines")
            and failures.check(len(centres) == 1 and centres[0].closed,
                               f"{name}: {len(centres)} centre curves")):
        return
    # The dash-dot runs on across the centre curve's vertices (flag 128).
    failures.check(centres[0].dxf.flags & 128, f"{name}: centre curve flags {centres[0].dxf.flags}")
    profile = [(x, y) for x, y in profiles[0].vertices()]
    centre = [(x, y) for x, y in centres[0].vertices()]

    expected = centre_curve(r0, e, m)
    failures.check(len(centre) == len(expected), f"{name}: {len(centre)} centre-curve points")
    worst = max(math.hypot(a[0] - b[0], a[1] - b[1]) for a, b in zip(centre, expected))
    failures.check(worst <= 1e-6, f"{name}: centre curve off by {worst} mm")

    # The profile is the roller's inner envelope: each of its vertices one roller radius from the
    # centre curve, and no point of the centre curve nearer to it than that, the corner at
    # phi = 0 included.
    distances = [distance_to_closed(p, centre) for p in profile]
    failures.check(all(abs(d - ROLLER) <= 1e-3 for d in distances),
                   f"{name}: profile vertices at {min(distances)}..{max(distances)} mm")
    nearest = min(distance_to_closed(c, profile) for c in centre)
    failures.check(nearest >= ROLLER - 1e-3, f"{name}: centre curve {nearest} mm from the profile")
    if data not in UNDERCUT:
        corner = expected[0]
        arc = [p for p in profile
               if abs(math.hypot(p[0] - corner[0], p[1] - corner[1]) - ROLLER) <= 1e-3]
        failures.check(len(arc) >= 3, f"{name}: {len(arc)} profile points round the corner")

    circles = {c.dxf.layer: c for c in msp.query("CIRCLE")}
    base = circles.get("ОКРУЖНОСТЬ")
    failures.check(base is not None and abs(base.dxf.radius - r0 * MM_PER_TWIP) < 1e-9,
                   f"{name}: base circle")
    roller = circles.get("РОЛИК")
    axis_x, start, _ = follower(r0, e, m)
    if failures.check(roller is not None, f"{name}: no roller"):
        x, y = roller.dxf.center.x, roller.dxf.center.y
        failures.check(abs(roller.dxf.radius - ROLLER) < 1e-9 and abs(x - axis_x) < 1e-9
                       and abs(y - start) < 1e-9,
                       f"{name}: roller at ({x}, {y}) r {roller.dxf.radius}")
    axes = [line for line in msp.query('LINE[layer=="ОСИ"]')
            if abs(line.dxf.start.x - axis_x) < 1e-9 and abs(line.dxf.end.x - axis_x) < 1e-9
            and max(line.dxf.start.y, line.dxf.end.y) > start + ROLLER]
    failures.check(axes, f"{name}: no follower axis at x = {axis_x} above the roller")

    # The dimensions as DIMENSION entities, measured as a CAD program measures them.
    measured = sorted((d.dxf.dimtype & 7, round(d.get_measurement(), 6))
                      for d in msp.query("DIMENSION"))
    wanted = sorted([(4, round(r0 * MM_PER_TWIP, 6))] +
                    ([(0, round(abs(e) * MM_PER_TWIP, 6))] if e else []) +
                    [(0, round(abs(m) * MM_PER_TWIP, 6))])
    failures.check(measured == wanted, f"{name}: dimensions {measured}, expected {wanted}")
    failures.check(all(d.dxf.layer == "РАЗМЕРЫ" for d in msp.query("DIMENSION")),
                   f"{name}: a dimension off its layer")

    undercut = msp.query('LWPOLYLINE[layer=="ПОДРЕЗ"]')
    if data in UNDERCUT:
        failures.check(len(undercut) > 0, f"{name}: no undercut stretches")
        off = max((distance_to_closed(p, centre) for u in undercut for p in u.vertices()),
                  default=0)
        failures.check(off < 1e-4, f"{name}: undercut {off} mm off the centre curve")
    else:
        failures.check(len(undercut) == 0, f"{name}: {len(undercut)} undercut stretches")

    texts = msp.query("TEXT")
    # Letters beyond the code page are escaped as \\U+XXXX, which ezdxf's reader leaves as they are.
    plain = lambda t: ezdxf.decode_dxf_unicode(t.plain_text())
    caption = " ".join(plain(t) for t in texts)
    for part in (f"r0 = {r0}", f"e = {e}", f"увеличение {m}", f"h = {abs(m)}", "Масштаб", "мм",
                 "рассчитанное движение", "r0 + s при угле поворота"):
        failures.check(part in caption, f"{name}: caption {caption!r} lacks {part!r}")
    failures.check(("подрезан" in caption) == (data in UNDERCUT) and
                   (data not in UNDERCUT or "ρmin" in caption),
                   f"{name}: caption {caption!r} on the undercut")
    failures.check(any(plain(t) == "ω" for t in texts), f"{name}: no ω")
    failures.check(all(t.dxf.height >= TEXT_HEIGHT for t in texts),
                   f"{name}: letters {sorted(set(t.dxf.height for t in texts))} mm high")
    # Everything drawn lies within the header's extents, the caption included as DejaVu Sans
    # sets it.
    low, high = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    box = bbox.extents(e for e in msp if e.dxftype() != "TEXT")
    failures.check(box.extmin.x >= low[0] - 0.01 and box.extmin.y >= low[1] - 0.01
                   and box.extmax.x <= high[0] + 0.01 and box.extmax.y <= high[1] + 0.01,
                   f"{name}: drawn {box.extmin}..{box.extmax}, extents {low}..{high}")
    font = text_font()
    for t in texts:
        if t.dxf.halign != 0:
            continue
        x, y = t.dxf.insert.x, t.dxf.insert.y
        right = x + font.getlength(plain(t)) / 100
        failures.check(x >= low[0] - 0.01 and y - 0.25 * t.dxf.height >= low[1] - 0.01
                       and right <= high[0] + 0.01 and y + t.dxf.height <= high[1] + 0.01,
                       f"{name}: {plain(t)!r} to {right} mm, beyond the extents {low}..{high}")
    # The caption's style names a font ezdxf finds, with Cyrillic.
    style = doc.styles.get(texts[0].dxf.style)
    face = fonts.get_font_face(style.dxf.font)
    failures.check(style.dxf.font.lower().endswith(".ttf") and face.family == "DejaVu Sans",
                   f"{name}: caption font {style.dxf.font!r} found as {face}")
    # The Cyrillic is in the code page the header names, as ezdxf decoded it.
    raw = open(path, "rb").read()
    failures.check("ПРОФИЛЬ".encode("cp1251") in raw and b"ANSI_1251" in raw,
                   f"{name}: layer name not in code page 1251")


def svg_size(path):
    import xml.etree.ElementTree as ET

    root = ET.parse(path).getroot()
    width, height = root.get("width"), root.get("height")
    box = [float(v) for v in root.get("viewBox").split()]
    return width, height, box


def check_svg(failures, path, data, folder):
    r0, e, m = data
    name = f"{r0}/{e}/{m}"
    if not shutil.which("rsvg-convert"):
        print("SKIP: rsvg-convert is not installed")
        sys.exit(SKIPPED)
    from PIL import Image

    width, height, box = svg_size(path)
    failures.check(width.endswith("mm") and height.endswith("mm"),
                   f"{name}: size {width} x {height}")
    failures.check(abs(float(width[:-2]) - box[2]) < 1e-9
                   and abs(float(height[:-2]) - box[3]) < 1e-9,
                   f"{name}: viewBox {box} is not the size in mm")

    per_mm = 40  # pixels per millimetre: 1016 dpi
    png = os.path.join(folder, "cam.png")
    subprocess.run(["rsvg-convert", "--dpi-x", str(per_mm * 25.4), "--dpi-y", str(per_mm * 25.4),
                    "-b", "white", "-o", png, path], check=True)
    image = Image.open(png).convert("RGB")
    expected_size = (round(box[2] * per_mm), round(box[3] * per_mm))
    failures.check(all(abs(a - b) <= 1 for a, b in zip(image.size, expected_size)),
                   f"{name}: rendered {image.size}, expected {expected_size} for its size in mm")

    def pixel_of(x, y):
        return (round((x - box[0]) * per_mm), round((-y - box[1]) * per_mm))

    def dark_near(x, y, colour_test):
        px, py = pixel_of(x, y)
        return any(colour_test(image.getpixel((px + dx, py + dy)))
                   for dx in range(-3, 4) for dy in range(-3, 4))

    black = lambda c: max(c) < 120
    blue = lambda c: c[2] > 150 and c[0] < 120 and c[1] < 120
    # The profile one roller radius inside the smooth centre curve, at angles away from the
    # corner: the small undercut cam has no room for it.
    for degrees in (() if data in UNDERCUT else (45, 100, 180, 250, 300)):
        phi = math.radians(degrees)
        x, y = pitch_point(r0, e, m, phi)
        ax, ay = pitch_point(r0, e, m, phi - 1e-6)
        bx, by = pitch_point(r0, e, m, phi + 1e-6)
        tx, ty = bx - ax, by - ay
        length = math.hypot(tx, ty)
        nx, ny = -ty / length, tx / length
        if nx * x + ny * y > 0:
            nx, ny = -nx, -ny
        failures.check(dark_near(x + ROLLER * nx, y + ROLLER * ny, black),
                       f"{name}: no profile at {degrees} degrees")
        failures.check(not dark_near(x + 2 * ROLLER * nx, y + 2 * ROLLER * ny, black),
                       f"{name}: profile too far in at {degrees} degrees")
    # The roller above the cam's centre on the axis x = e at phi = 0, and the axis on above it:
    # a picture left unflipped in y has them below. (The small undercut cam is covered by the
    # letters of its dimensions.)
    axis_x, start, _ = follower(r0, e, m)
    for side in (() if data in UNDERCUT else (-1, 1)):
        failures.check(dark_near(axis_x + side * ROLLER, start, blue),
                       f"{name}: no roller at ({axis_x + side * ROLLER}, {start})")
        failures.check(not dark_near(axis_x + side * ROLLER, -start, blue),
                       f"{name}: a roller at ({axis_x + side * ROLLER}, {-start})")
    # The axis is dash-dot: along 1,5 mm of it some pixels are drawn, here just above the roller.
    above = start + ROLLER + 0.2
    failures.check(data in UNDERCUT or
                   any(dark_near(axis_x, above + k * 0.1, blue) for k in range(16)),
                   f"{name}: no follower axis at x = {axis_x} above {above}")

    if shutil.which("inkscape"):
        listing = subprocess.run(["inkscape", "--query-all", path], capture_output=True, text=True,
                                 check=True).stdout
        boxes = {line.split(",")[0]: [float(v) for v in line.split(",")[1:]]
                 for line in listing.splitlines() if line.count(",") == 4}
        for layer in SVG_LAYERS if data in UNDERCUT else set(SVG_LAYERS) - {"undercut"}:
            failures.check(layer in boxes, f"{name}: Inkscape lists no layer {layer}")
        labels = open(path, encoding="utf-8").read()
        for label in LAYERS:
            failures.check(f'inkscape:label="{label}"' in labels, f"{name}: no label {label}")
        if "base-circle" in boxes:
            # Inkscape measures in CSS pixels, with the stroke.
            diameter = boxes["base-circle"][2] * 25.4 / 96 - 0.1
            failures.check(abs(diameter - 2 * r0 * MM_PER_TWIP) < 0.01,
                           f"{name}: Inkscape measures the base circle {diameter} mm across")
    else:
        print("Inkscape is not installed: its layer listing is not checked")


def profile_of(dxf):
    import ezdxf

    polyline = ezdxf.readfile(dxf).modelspace().query('LWPOLYLINE[layer=="ПРОФИЛЬ"]')[0]
    return [(x, y) for x, y in polyline.vertices()]


def check_librecad(failures, dxf, data, folder, profile):
    import ezdxf
    from PIL import Image, ImageChops

    name = "{}/{}/{}".format(*data)
    # LibreCAD takes a text's font by its style's name, from its own fonts.
    style = ezdxf.readfile(dxf).modelspace().query("TEXT")[0].dxf.style
    font = os.path.join("/usr/share/librecad/fonts", style + ".lff")
    failures.check(os.path.exists(font) and "[#0416]" in open(font, encoding="utf-8").read(),
                   f"{name}: the caption's style {style} is no LibreCAD font with Cyrillic")
    # Rendered twice at 1:1, with the profile and without it: what differs is the profile. The
    # second file is the first with the profile's entity cut out of its text, all else the same.
    lines = open(dxf, encoding="cp1251").read().split("\n")
    pairs = list(zip(lines[0::2], lines[1::2]))
    kept, skipping = [], False
    for index, (code, value) in enumerate(pairs):
        if code.strip() == "0":
            skipping = value == "LWPOLYLINE" and any(
                c.strip() == "8" and v == "ПРОФИЛЬ"
                for c, v in pairs[index + 1:index + 6])
        if not skipping:
            kept.append(code + "\n" + value + "\n")
    bare = os.path.join(folder, "bare.dxf")
    with open(bare, "w", encoding="cp1251", newline="") as out:
        out.write("".join(kept))
    # LibreCAD's converter needs no display.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    per_mm = 10
    images = []
    for source in (dxf, bare):
        pdf = os.path.splitext(source)[0] + ".pdf"
        subprocess.run(["librecad", "dxf2pdf", "-c", "-s", "1", "-m", "-o", pdf, source], env=env,
                       check=True, capture_output=True, timeout=90)
        stem = os.path.splitext(pdf)[0]
        subprocess.run(["pdftoppm", "-r", str(per_mm * 25.4), "-png", "-singlefile", pdf, stem],
                       check=True)
        images.append(Image.open(stem + ".png").convert("L"))
    difference = ImageChops.difference(*images).point(lambda v: 255 if v > 100 else 0)
    box = difference.getbbox()
    if not failures.check(box is not None, f"{name}: LibreCAD draws no profile"):
        return
    drawn = ((box[2] - box[0]) / per_mm, (box[3] - box[1]) / per_mm)
    xs, ys = [p[0] for p in profile], [p[1] for p in profile]
    size = (max(xs) - min(xs), max(ys) - min(ys))
    # Drawn with its line of 0,5 mm, half of it either side.
    failures.check(all(abs(a - b - PROFILE_LINE) < 0.3 for a, b in zip(drawn, size)),
                   f"{name}: LibreCAD draws the profile {drawn} mm, it is {size} mm")


def main():
    check, writer = sys.argv[1], sys.argv[2]
    if check in ("dxf", "librecad") and importlib.util.find_spec("ezdxf") is None:
        print("SKIP: ezdxf is not installed")
        sys.exit(SKIPPED)
    if check == "librecad":
        for program in ("librecad", "pdftoppm"):
            if not shutil.which(program):
                print(f"SKIP: {program} is not installed")
                sys.exit(SKIPPED)
    failures = Failures()
    with tempfile.TemporaryDirectory() as folder:
        folder = os.environ.get("CAMDRAWING_KEEP", folder)
        for data in DATA_SETS:
            subfolder = os.path.join(folder, "{}-{}-{}".format(*data))
            os.mkdir(subfolder)
            dxf, svg = write_files(writer, subfolder, data)
            if check == "dxf":
                check_dxf(failures, dxf, data)
            elif check == "svg":
                check_svg(failures, svg, data, subfolder)
            else:
                check_librecad(failures, dxf, data, subfolder, profile_of(dxf))
    failures.exit()


if __name__ == "__main__":
    main()
