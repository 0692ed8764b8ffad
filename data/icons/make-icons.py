#!/usr/bin/env python3
"""Draws Orvane's icon (a green and blue globe behind a magnifying glass with
a red handle at the lower right) from one set of shapes, as

  orvane.svg                 the scalable drawing
  orvane-16.png, orvane-32.png   16 and 32 pixel images in 16 colours
  orvane.ico                 both sizes for the Windows resource script

Only the standard library is used. Run it from anywhere; it writes next to
itself unless a folder is given:  make-icons.py [OUTDIR]
"""
import os
import struct
import sys
import zlib

# The 16 colours of the classic palette, in its usual order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GREEN, NAVY, SILVER, GRAY, RED, LIME, BLUE, AQUA, WHITE = 0, 1, 2, 4, 7, 8, 9, 10, 12, 14, 15


def hexcolour(i):
    return "#%02x%02x%02x" % PALETTE[i]


# The drawing, on a 32 by 32 canvas, back to front.
GLOBE = (13.5, 13.0, 11.5)            # centre x, y, radius
# Land in the globe's own coordinates (-1..1 across), clipped to the globe.
LAND = [
    [(-0.85, -0.45), (-0.45, -0.9), (0.05, -0.8), (0.1, -0.55), (-0.15, -0.3),
     (-0.3, -0.05), (-0.55, 0.0), (-0.8, -0.15)],
    [(-0.35, 0.1), (0.05, 0.12), (0.2, 0.35), (0.0, 0.6), (-0.1, 0.95), (-0.3, 0.7), (-0.45, 0.35)],
    [(0.4, -0.85), (0.8, -0.55), (1.0, -0.1), (0.85, 0.35), (0.6, 0.55), (0.45, 0.2), (0.55, -0.15), (0.35, -0.45)],
]
LENS = (17.5, 16.5, 7.0)              # centre x, y, radius of the glass
RIM = 2.4                             # width of the lens's rim
HANDLE = ((23.0, 22.0), (29.5, 28.5), 5.0)   # from, to, width
HIGHLIGHT = ((14.5, 13.2), 2.2)       # a glint on the glass: centre, radius


def globe_local(x, y):
    cx, cy, r = GLOBE
    return (x - cx) / r, (y - cy) / r


def inside_polygon(px, py, poly):
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return (qx * qx + qy * qy) ** 0.5


def colour_at(x, y, scale):
    """The palette index at canvas point (x, y), or None where the icon is
    clear. scale is pixels per canvas unit: outlines stay a pixel wide."""
    line = 1.0 / scale                  # one pixel, in canvas units
    colour = None
    gx, gy, gr = GLOBE
    dg = ((x - gx) ** 2 + (y - gy) ** 2) ** 0.5
    if dg <= gr:
        colour = BLUE
        lx, ly = globe_local(x, y)
        if any(inside_polygon(lx, ly, p) for p in LAND):
            colour = GREEN
        if dg > gr - line:
            colour = NAVY
    (ax, ay), (bx, by), hw = HANDLE
    dh = segment_distance(x, y, (ax, ay), (bx, by))
    if dh <= hw / 2:
        # The dark edge only where the handle is wide enough to show one.
        colour = MAROON if hw * scale > 4 and dh > hw / 2 - line else RED
    lx, ly, lr = LENS
    dl = ((x - lx) ** 2 + (y - ly) ** 2) ** 0.5
    if dl <= lr + RIM / 2:
        if dl >= lr - RIM / 2:
            colour = BLACK if (dl > lr + RIM / 2 - line or dl < lr - RIM / 2 + line) else GRAY
        else:
            (hx, hy), hr = HIGHLIGHT
            if ((x - hx) ** 2 + (y - hy) ** 2) ** 0.5 <= hr:
                colour = WHITE
            elif colour == BLUE:
                colour = AQUA       # the glass lightens what it shows
            elif colour == GREEN:
                colour = LIME
    return colour


def render(size):
    """Rows of palette indexes (None = clear), by majority of 5x5 samples."""
    scale = size / 32.0
    n = 5
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            votes = {}
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / scale
                    y = (py + (sy + 0.5) / n) / scale
                    c = colour_at(x, y, scale)
                    votes[c] = votes.get(c, 0) + 1
            row.append(max(votes, key=lambda c: (votes[c], c is not None)))
        rows.append(row)
    return rows


def png(rows):
    """A 4-bit palette PNG: the colours used plus one clear entry."""
    used = sorted({c for row in rows for c in row if c is not None})
    index = {c: i for i, c in enumerate(used)}
    clear = len(used)
    assert clear < 16
    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw.append(0)
        idx = [clear if c is None else index[c] for c in row] + [0]
        for i in range(0, size, 2):
            raw.append((idx[i] << 4) | (idx[i + 1] if i + 1 < size else 0))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    plte = b"".join(bytes(PALETTE[c]) for c in used) + b"\0\0\0"
    trns = b"\xff" * len(used) + b"\0"
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)) +
            chunk(b"PLTE", plte) + chunk(b"tRNS", trns) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def ico_image(rows):
    """One icon image: a 4-bit bitmap over the full palette and its mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    colour_stride = (size * 4 + 31) // 32 * 4
    mask_stride = (size + 31) // 32 * 4
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):            # bottom-up
        line = bytearray(colour_stride)
        bits = bytearray(mask_stride)
        for x, c in enumerate(row):
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
                c = 0
            line[x // 2] |= c << (4 if x % 2 == 0 else 0)
        colour += line
        mask += bits
    return header + palette + bytes(colour) + bytes(mask)


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    data = b""
    for rows in images:
        img = ico_image(rows)
        size = len(rows)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4, len(img), offset)
        offset += len(img)
        data += img
    return out + data


def circle_polygon(cx, cy, r, n=96):
    import math
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def clip(subject, convex):
    """subject cut to the convex polygon (Sutherland-Hodgman); both counter-
    clockwise or both clockwise does not matter for a convex clip."""
    def side(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])

    orientation = 1 if side(convex[2], convex[0], convex[1]) > 0 else -1
    out = list(subject)
    for i in range(len(convex)):
        a, b = convex[i], convex[(i + 1) % len(convex)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            pin, qin = side(p, a, b) * orientation >= 0, side(q, a, b) * orientation >= 0
            if pin:
                out.append(p)
            if pin != qin:
                sp, sq = side(p, a, b), side(q, a, b)
                t = sp / (sp - sq)
                out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
        if not out:
            break
    return out


def svg():
    """The same drawing as vector shapes. Qt's SVG renderer knows no clip
    paths, so the shapes are cut to the globe and the glass here."""
    gx, gy, gr = GLOBE
    lx, ly, lr = LENS
    (ax, ay), (bx, by), hw = HANDLE
    (hx, hy), hr = HIGHLIGHT
    globe = circle_polygon(gx, gy, gr)
    glass = circle_polygon(lx, ly, lr)
    land = [clip([(gx + px * gr, gy + py * gr) for px, py in p], globe) for p in LAND]
    f = lambda v: ("%.2f" % v).rstrip("0").rstrip(".")

    def polygons(polys, colour, indent="  "):
        return "\n".join('%s<polygon fill="%s" points="%s"/>' % (
            indent, hexcolour(colour), " ".join(f(x) + "," + f(y) for x, y in p)) for p in polys if len(p) > 2)

    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="32" height="32" viewBox="0 0 32 32">
  <title>Orvane</title>
  <circle cx="{f(gx)}" cy="{f(gy)}" r="{f(gr)}" fill="{hexcolour(BLUE)}"/>
{polygons(land, GREEN)}
  <circle cx="{f(gx)}" cy="{f(gy)}" r="{f(gr - 0.5)}" fill="none" stroke="{hexcolour(NAVY)}" stroke-width="1"/>
  <line x1="{f(ax)}" y1="{f(ay)}" x2="{f(bx)}" y2="{f(by)}" stroke="{hexcolour(MAROON)}" stroke-width="{f(hw)}" stroke-linecap="round"/>
  <line x1="{f(ax)}" y1="{f(ay)}" x2="{f(bx)}" y2="{f(by)}" stroke="{hexcolour(RED)}" stroke-width="{f(hw - 1.4)}" stroke-linecap="round"/>
{polygons([clip(glass, globe)], AQUA)}
{polygons([clip(p, glass) for p in land], LIME)}
  <circle cx="{f(hx)}" cy="{f(hy)}" r="{f(hr)}" fill="{hexcolour(WHITE)}"/>
  <circle cx="{f(lx)}" cy="{f(ly)}" r="{f(lr)}" fill="none" stroke="{hexcolour(BLACK)}" stroke-width="{f(RIM)}"/>
  <circle cx="{f(lx)}" cy="{f(ly)}" r="{f(lr)}" fill="none" stroke="{hexcolour(GRAY)}" stroke-width="{f(RIM - 1.2)}"/>
</svg>
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    images = {size: render(size) for size in (16, 32)}
    files = {
        "orvane.svg": svg().encode(),
        "orvane-16.png": png(images[16]),
        "orvane-32.png": png(images[32]),
        "orvane.ico": ico([images[32], images[16]]),
    }
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
