#!/usr/bin/env python3
"""Draws the game's larger pictures from vector shapes: stadiums by size, reputation badges and staff
portraits. Every shape is drawn here with smooth edges (the distance to its outline gives each pixel's
cover), so the pictures are the project's own. Run it from anywhere after changing a drawing; it rewrites:

  resources/pictures/stadium/stadium_{1..5}.png
  resources/Sprites/Ranks/Rank{1..8}.png
  resources/StaffLarge/*.png, resources/pictures/staff/*_small.png
  resources/pictures/interview/{defence,attack,academy,signings,care,push,interviewer}.png
  resources/pictures/worldtour/{credits,dnapack,tier}_{1..5}.png, canister_{0..6}.png, booster.png
  resources/pictures/items/*.png, resources/pictures/staff/investor.png, resources/pictures/office/office.png,
  resources/pictures/factory/*.png, resources/pictures/sponsors/sponsor_{1..5}.png,
  resources/pictures/dna/dna_case.png, resources/pictures/dna/canister_{0..6}.png,
  resources/pictures/particles/{spark,shard}.png, resources/pictures/handshake/*.png,
  resources/pictures/recharger/pod_{1..3}_{full,empty}.png, resources/pictures/recharger/heal_bot.png,
  resources/pictures/matcheffects/*.png, resources/pictures/nextmatch/*.png

Only the standard library is used.
"""
import math
import os
import re
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "resources")


class Canvas:
    """RGBA floats, painted shape by shape; y grows downwards."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def paint(self, box, distance, colour):
        """Covers the pixels of box (x0, y0, x1, y1) by how far inside the outline they lie; colour is an
        (r, g, b, a) of 0..255 or a function of (x, y) giving one."""
        x0, y0, x1, y1 = box
        for y in range(max(0, int(y0) - 1), min(self.height, int(y1) + 2)):
            for x in range(max(0, int(x0) - 1), min(self.width, int(x1) + 2)):
                d = distance(x + 0.5, y + 0.5)
                cover = min(1.0, max(0.0, 0.5 - d))
                if cover <= 0:
                    continue
                c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                a = cover * c[3] / 255.0
                p = self.px[y * self.width + x]
                out = a + p[3] * (1 - a)
                if out <= 0:
                    continue
                for i in range(3):
                    p[i] = (c[i] / 255.0 * a + p[i] * p[3] * (1 - a)) / out
                p[3] = out

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                p = self.px[y * self.width + x]
                rows.extend(bytes(int(round(max(0.0, min(1.0, v)) * 255)) for v in p))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                + chunk(b"IEND", b""))

    def save(self, relative):
        path = os.path.join(RES, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(self.png())

    # Shapes -----------------------------------------------------------------------------------------

    def ellipse(self, cx, cy, rx, ry, colour):
        def d(x, y):
            k = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (k - 1) * min(rx, ry)
        self.paint((cx - rx, cy - ry, cx + rx, cy + ry), d, colour)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, r, width, colour):
        self.paint((cx - r - width, cy - r - width, cx + r + width, cy + r + width),
                   lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2, colour)

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

        def d(x, y):
            qx, qy = abs(x - cx) - hx + radius, abs(y - cy) - hy + radius
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
        self.paint((x0, y0, x1, y1), d, colour)

    def line(self, ax, ay, bx, by, width, colour):
        def d(x, y):
            vx, vy, wx, wy = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy or 1)))
            return math.hypot(wx - vx * t, wy - vy * t) - width / 2
        self.paint((min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width), d, colour)

    def polygon(self, points, colour):
        def d(x, y):
            best, inside = 1e9, False
            for i, (ax, ay) in enumerate(points):
                bx, by = points[i - 1]
                vx, vy, wx, wy = bx - ax, by - ay, x - ax, y - ay
                t = max(0.0, min(1.0, (wx * vx + wy * vy) / (vx * vx + vy * vy or 1)))
                best = min(best, math.hypot(wx - vx * t, wy - vy * t))
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    inside = not inside
            return -best if inside else best
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.paint((min(xs), min(ys), max(xs), max(ys)), d, colour)

    def star(self, cx, cy, r, colour, points=5):
        corners = []
        for i in range(points * 2):
            angle = -math.pi / 2 + i * math.pi / points
            radius = r if i % 2 == 0 else r * 0.45
            corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
        self.polygon(corners, colour)


def shade(colour, factor, alpha=None):
    r, g, b = (max(0, min(255, int(c * factor))) for c in colour[:3])
    return (r, g, b, colour[3] if alpha is None and len(colour) > 3 else (alpha if alpha is not None else 255))


def vertical(top, bottom, y0, y1):
    """A fill that runs from one colour at y0 to another at y1."""
    def fill(x, y):
        t = max(0.0, min(1.0, (y - y0) / ((y1 - y0) or 1)))
        return tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(4))
    return fill


# ---------------------------------------------------------------- stadiums

def stadium(level):
    """A bowl seen from above and in front: more tiers of seats as it grows, floodlights from the third
    size, a roof from the fourth and a golden rim on the largest."""
    w, h = 500, 280
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2 + 18
    rx, ry = 170 + 12 * level, 80 + 6 * level
    c.ellipse(cx, cy + 14, rx + 10, ry + 8, (0, 0, 0, 70))
    stand = [(96, 108, 128, 255), (64, 104, 176, 255), (176, 64, 72, 255), (60, 64, 80, 255), (40, 44, 60, 255)]
    tiers = level + 1
    for tier in range(tiers):
        k = 1 - tier * 0.07
        colour = stand[tier % 2] if level < 5 else ((200, 160, 40, 255) if tier == 0 else stand[tier % 2])
        c.ellipse(cx, cy, rx * k, ry * k, colour)
    inner_rx, inner_ry = rx * (1 - tiers * 0.07), ry * (1 - tiers * 0.07)
    # Seat rows: thin darker lines around the bowl.
    for tier in range(tiers * 2):
        k = 1 - tier * 0.035
        c.paint((cx - rx * k - 2, cy - ry * k - 2, cx + rx * k + 2, cy + ry * k + 2),
                lambda x, y, k=k: abs(math.hypot((x - cx) / (rx * k), (y - cy) / (ry * k)) - 1) * ry * k - 0.6,
                (20, 24, 36, 90))
    # The pitch with its stripes and lines.
    px, py = inner_rx * 0.78, inner_ry * 0.72
    c.rect(cx - px, cy - py, cx + px, cy + py, lambda x, y: (52, 150, 70, 255) if int((x - cx + px) / (px / 5)) % 2
           else (64, 170, 82, 255), radius=6)
    line = (240, 250, 240, 230)
    c.paint((cx - px, cy - py, cx + px, cy + py),
            lambda x, y: abs(max(abs(x - cx) - (px - 6), abs(y - cy) - (py - 6))) - 1.2, line)
    c.line(cx, cy - py + 6, cx, cy + py - 6, 2.2, line)
    c.ring(cx, cy, py * 0.32, 2.2, line)
    for side in (-1, 1):
        goal = cx + side * (px - 6)
        inner = goal - side * px * 0.22
        c.line(goal, cy - py * 0.45, inner, cy - py * 0.45, 2, line)
        c.line(inner, cy - py * 0.45, inner, cy + py * 0.45, 2, line)
        c.line(inner, cy + py * 0.45, goal, cy + py * 0.45, 2, line)
    if level >= 4:
        # A translucent roof over the seats, leaving the pitch open.
        c.paint((cx - rx, cy - ry, cx + rx, cy + ry),
                lambda x, y: max(math.hypot((x - cx) / rx, (y - cy) / ry) - 1,
                                 0.78 - math.hypot((x - cx) / rx, (y - cy) / ry)) * ry,
                (230, 236, 248, 110))
    if level >= 3:
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            x = cx + sx * (rx + 4)
            top = cy + sy * ry * 0.55 - 70
            c.line(x, cy + sy * ry * 0.55, x, top, 5, (150, 156, 170, 255))
            c.rect(x - 14, top - 12, x + 14, top + 4, (70, 74, 90, 255), radius=3)
            c.rect(x - 11, top - 9, x + 11, top + 1, (255, 244, 180, 255), radius=2)
            c.ellipse(x, top - 4, 26, 16, (255, 250, 200, 60))
    if level >= 5:
        for sx in (-1, 1):
            x = cx + sx * rx * 0.55
            y = cy - ry - 4
            c.line(x, y, x, y - 34, 2.5, (220, 220, 230, 255))
            c.polygon([(x, y - 34), (x + sx * 22, y - 28), (x, y - 22)], (240, 190, 40, 255))
    c.save("pictures/stadium/stadium_%d.png" % level)


# ---------------------------------------------------------------- reputation badges

RANK_COLOURS = [(150, 110, 70), (176, 120, 60), (170, 178, 190), (214, 220, 230), (232, 184, 48),
                (250, 210, 80), (150, 90, 220), (70, 230, 160)]


def badge(rank):
    """A medal per rank: a rim and face in the rank's metal, its stars, and laurels from the sixth."""
    s = 128
    c = Canvas(s, s)
    colour = RANK_COLOURS[rank - 1] + (255,)
    m = s / 2
    if rank >= 6:
        for side in (-1, 1):
            for i in range(5):
                angle = math.radians(110 + i * 28)
                lx = m + side * 54 * math.cos(angle) * -1
                ly = m + 54 * math.sin(angle) * 0.9 + 6
                c.ellipse(lx, ly, 7, 12, (90, 170, 80, 255))
    c.circle(m, m + 3, 50, (0, 0, 0, 80))
    c.circle(m, m, 50, shade(colour, 0.6))
    c.circle(m, m, 44, vertical(shade(colour, 1.25), shade(colour, 0.8), m - 44, m + 44))
    c.ring(m, m, 38, 2.5, shade(colour, 0.55, 200))
    stars = (rank - 1) % 4 + 1 if rank < 8 else 1
    if rank == 8:
        c.star(m, m, 30, (255, 255, 255, 255))
        c.star(m, m, 18, colour)
    else:
        size = 22 if stars == 1 else 15 if stars == 2 else 12
        for i in range(stars):
            x = m + (i - (stars - 1) / 2) * size * 1.6
            c.star(x, m + 2, size, shade(colour, 0.45))
            c.star(x, m, size * 0.85, (255, 252, 236, 255))
    c.save("Sprites/Ranks/Rank%d.png" % rank)


# ---------------------------------------------------------------- staff portraits

SKIN = [(236, 200, 168), (200, 150, 110), (150, 100, 70), (242, 214, 186), (120, 80, 56), (214, 170, 130),
        (232, 190, 150), (170, 120, 84)]
HAIR = [(60, 40, 28), (20, 20, 24), (150, 150, 156), (200, 150, 60), (30, 24, 20), (110, 60, 30), (80, 50, 30),
        (230, 230, 230)]
STAFF = [
    # name, clothing, accessory
    ("assistant_manager", (40, 110, 200), "whistle"),
    ("club_president", (40, 44, 64), "tie"),
    ("cryo_expert", (120, 200, 230), "goggles"),
    ("dna_expert", (240, 244, 250), "glasses"),
    ("financial_director", (70, 80, 90), "tie"),
    ("robot_constructor", (230, 140, 40), "helmet"),
    ("secretary", (170, 60, 110), "glasses"),
    ("stadium_manager", (60, 130, 80), "cap"),
]


def portrait(index, name, clothes, accessory, path=None):
    """A staff member from the chest up, smiling, in the clothes and with the things of their job."""
    c = Canvas(192, 288)
    draw_portrait(c, index, clothes, accessory)
    c.save(path or "StaffLarge/%s.png" % name)


class Placed:
    """Draws on a canvas at a scale and an offset, so a drawing made for one picture serves in another."""

    def __init__(self, canvas, k, dx, dy):
        self.c, self.k, self.dx, self.dy = canvas, k, dx, dy

    def at(self, x, y):
        return x * self.k + self.dx, y * self.k + self.dy

    def colour(self, colour):
        return (lambda x, y: colour((x - self.dx) / self.k, (y - self.dy) / self.k)) if callable(colour) else colour

    def ellipse(self, cx, cy, rx, ry, colour):
        self.c.ellipse(*self.at(cx, cy), rx * self.k, ry * self.k, self.colour(colour))

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def ring(self, cx, cy, r, width, colour):
        self.c.ring(*self.at(cx, cy), r * self.k, width * self.k, self.colour(colour))

    def rect(self, x0, y0, x1, y1, colour, radius=0.0):
        self.c.rect(*self.at(x0, y0), *self.at(x1, y1), self.colour(colour), radius * self.k)

    def line(self, ax, ay, bx, by, width, colour):
        self.c.line(*self.at(ax, ay), *self.at(bx, by), width * self.k, self.colour(colour))

    def polygon(self, points, colour):
        self.c.polygon([self.at(x, y) for x, y in points], self.colour(colour))

    def paint(self, box, distance, colour):
        x0, y0 = self.at(box[0], box[1])
        x1, y1 = self.at(box[2], box[3])
        self.c.paint((x0, y0, x1, y1),
                     lambda x, y: distance((x - self.dx) / self.k, (y - self.dy) / self.k) * self.k,
                     self.colour(colour))


# The staff list's frame colours, one a member in the order of the staff table.
SMALL_FRAMES = {"club_president": (204, 92, 92), "robot_constructor": (204, 170, 92),
                "financial_director": (148, 204, 92), "assistant_manager": (92, 204, 126),
                "cryo_expert": (92, 204, 204), "stadium_manager": (92, 126, 204), "dna_expert": (148, 92, 204),
                "secretary": (204, 92, 170)}


def small_portrait(index, name, clothes, accessory):
    """The staff list's portrait, drawn at the 100 pixels it is shown at: the member's head and shoulders
    in a round window framed in the member's colour."""
    size, r = 100, 42
    c = Canvas(size, size)
    frame = SMALL_FRAMES[name] + (255,)
    c.circle(50, 50, 49, shade(frame, 0.7))
    c.circle(50, 50, 47, frame)
    c.circle(50, 50, r, vertical((236, 240, 248, 255), (190, 200, 222, 255), 8, 92))
    face = Canvas(size, size)
    draw_portrait(Placed(face, 0.5, 50 - 96 * 0.5, 54 - 120 * 0.5), index, clothes, accessory)
    # The head and shoulders show through the window only.
    for y in range(size):
        for x in range(size):
            p = face.px[y * size + x]
            cover = min(1.0, max(0.0, r + 0.5 - math.hypot(x + 0.5 - 50, y + 0.5 - 50)))
            if p[3] * cover <= 0:
                continue
            c.paint((x, y, x, y), lambda px, py: -1.0,
                    (p[0] * 255, p[1] * 255, p[2] * 255, p[3] * cover * 255))
    c.save("pictures/staff/%s_small.png" % name)


def draw_portrait(c, index, clothes, accessory):
    w = 192
    skin, hair = SKIN[index] + (255,), HAIR[index] + (255,)
    cloth = clothes + (255,)
    m = w / 2
    # Shoulders and body.
    c.rect(m - 84, 196, m + 84, 300, vertical(shade(cloth, 1.1), shade(cloth, 0.75), 196, 288), radius=40)
    c.rect(m - 14, 160, m + 14, 204, shade(skin, 0.9))
    c.polygon([(m - 30, 196), (m, 236), (m + 30, 196)], (245, 245, 250, 255))
    if accessory in ("tie", "suit"):
        c.polygon([(m - 8, 204), (m + 8, 204), (m + 12, 262), (m, 276), (m - 12, 262)], (180, 40, 50, 255))
        c.polygon([(m - 30, 196), (m - 6, 250), (m - 40, 230)], shade(cloth, 0.7))
        c.polygon([(m + 30, 196), (m + 6, 250), (m + 40, 230)], shade(cloth, 0.7))
        if accessory == "suit":
            # The investor's gold lapel pin and pocket square.
            c.circle(m - 40, 226, 5, (250, 210, 80, 255))
            c.polygon([(m + 44, 238), (m + 64, 238), (m + 60, 250), (m + 48, 250)], (250, 210, 80, 255))
    elif accessory == "whistle":
        c.line(m - 26, 200, m + 6, 250, 3, (230, 230, 235, 255))
        c.circle(m + 8, 254, 8, (200, 200, 210, 255))
    else:
        c.line(m - 26, 198, m - 18, 280, 3, shade(cloth, 0.7))
        c.line(m + 26, 198, m + 18, 280, 3, shade(cloth, 0.7))
    # Head: hair behind, face, ears, features.
    c.ellipse(m, 112, 58, 66, hair)
    c.ellipse(m - 52, 122, 10, 15, shade(skin, 0.92))
    c.ellipse(m + 52, 122, 10, 15, shade(skin, 0.92))
    c.ellipse(m, 120, 50, 60, skin)
    c.ellipse(m, 66, 52, 22, hair)
    for side in (-1, 1):
        ex = m + side * 19
        c.line(ex - 10, 100, ex + 10, 97 + side * 0, 4, shade(hair, 0.8))
        c.ellipse(ex, 116, 7, 8, (255, 255, 255, 255))
        c.circle(ex + 1, 117, 4.2, (40, 50, 70, 255))
        c.ellipse(m + side * 30, 142, 9, 5, (240, 130, 130, 70))
    c.polygon([(m, 118), (m - 7, 140), (m + 6, 140)], shade(skin, 0.85))
    c.paint((m - 24, 146, m + 24, 166),
            lambda x, y: max(abs(math.hypot(x - m, y - 140) - 20) - 2.2, 146 - y), (150, 60, 60, 255))
    if accessory == "glasses":
        for side in (-1, 1):
            c.ring(m + side * 19, 116, 13, 3, (40, 40, 50, 255))
        c.line(m - 6, 114, m + 6, 114, 3, (40, 40, 50, 255))
    elif accessory == "goggles":
        c.rect(m - 50, 104, m + 50, 130, (60, 70, 90, 255), radius=12)
        for side in (-1, 1):
            c.rect(m + side * 22 - 17, 107, m + side * 22 + 17, 127, (150, 230, 255, 220), radius=9)
    elif accessory == "helmet":
        c.ellipse(m, 74, 60, 40, (250, 200, 40, 255))
        c.rect(m - 68, 78, m + 68, 90, (230, 180, 30, 255), radius=5)
        c.rect(m - 6, 34, m + 6, 80, (255, 220, 80, 255), radius=3)
    elif accessory == "cap":
        c.ellipse(m, 72, 54, 30, shade(cloth, 0.9))
        c.rect(m - 10, 82, m + 62, 92, shade(cloth, 0.7), radius=5)
    elif accessory == "microphone":
        c.line(m + 40, 270, m + 30, 176, 8, (40, 40, 50, 255))
        c.circle(m + 29, 168, 14, (70, 74, 90, 255))


# ---------------------------------------------------------------- world tour rewards

RARITY_COLOURS = [(143, 128, 115), (64, 178, 0), (158, 89, 20), (181, 178, 204), (252, 201, 79),
                  (191, 38, 43), (145, 38, 143)]  # as the rarity table's pictures (make_config_assets.py)


def coin(c, x, y, r):
    c.ellipse(x, y + 3, r, r * 0.45, (150, 100, 20, 255))
    c.ellipse(x, y, r, r * 0.45, (245, 197, 66, 255))
    c.ellipse(x, y, r * 0.62, r * 0.27, (255, 224, 120, 255))


def credits_pile(size):
    """A pile of credit coins, higher with each size (1 to 5)."""
    c = Canvas(128, 128)
    spots = [(64, 104), (34, 108), (94, 108), (48, 90), (80, 90), (64, 76), (22, 94), (106, 94), (64, 48),
             (44, 62), (84, 62), (64, 34)]
    for x, y in spots[:2 + size * 2]:
        coin(c, x, y, 24)
    c.save("pictures/worldtour/credits_%d.png" % size)


def helix(c, cx, y0, length, amplitude, rungs, turns, stroke, rung_alpha, dot, left, right):
    """A DNA strand standing upright: rungs from y0 down over length, their two ends dotted."""
    for k in range(rungs):
        t = k / (rungs - 1.0)
        y = y0 + t * length
        dx = amplitude * math.sin(t * math.pi * 2 * turns)
        c.line(cx - dx, y, cx + dx, y, stroke, (255, 255, 255, rung_alpha))
        c.circle(cx - dx, y, dot, left)
        c.circle(cx + dx, y, dot, right)


def dna_pack(size):
    """A sealed pack of DNA strands: a card with a helix, in warmer colours as the pack grows."""
    c = Canvas(160, 128)
    colour = RARITY_COLOURS[min(6, size + 1)] + (255,)
    packs = min(size, 3)
    for i in range(packs):
        x = 80 + (i - (packs - 1) / 2) * 34
        c.rect(x - 34, 14, x + 34, 118, (0, 0, 0, 90), radius=10)
        c.rect(x - 32, 10, x + 32, 114, vertical(shade(colour, 1.2), shade(colour, 0.7), 10, 114), radius=10)
        c.rect(x - 32, 10, x + 32, 24, shade(colour, 0.55), radius=6)
        helix(c, x, 34, 70, 16, 9, 1, 2, 160, 3.5, (255, 255, 255, 255), (40, 220, 255, 255))
    c.save("pictures/worldtour/dnapack_%d.png" % size)


def canister(index, colour, name):
    """A glass canister of DNA in a rarity's colour."""
    c = Canvas(128, 128)
    colour = colour + (255,)
    c.rect(38, 20, 90, 34, (90, 96, 110, 255), radius=4)
    c.rect(34, 30, 94, 104, (200, 230, 250, 110), radius=14)
    c.rect(40, 50, 88, 100, vertical(shade(colour, 1.3), shade(colour, 0.8), 50, 100), radius=10)
    for k in range(6):
        y = 56 + k * 8
        dx = 12 * math.sin(k / 5.0 * math.pi * 2)
        c.line(64 - dx, y, 64 + dx, y, 2, (255, 255, 255, 200))
    c.rect(38, 100, 90, 112, (90, 96, 110, 255), radius=4)
    c.rect(42, 34, 50, 96, (255, 255, 255, 90), radius=4)
    c.save("pictures/worldtour/%s.png" % name)


def tier_mark(tier):
    """The tour's rank: a shield with one chevron per tier, in brighter metal as it rises."""
    c = Canvas(128, 128)
    colour = RANK_COLOURS[min(7, tier * 2 - 1)] + (255,)
    shield = [(18, 14), (110, 14), (110, 62), (64, 118), (18, 62)]
    c.polygon([(x, y + 4) for x, y in shield], (0, 0, 0, 90))
    c.polygon(shield, shade(colour, 0.6))
    c.polygon([(26, 22), (102, 22), (102, 60), (64, 106), (26, 60)],
              vertical(shade(colour, 1.25), shade(colour, 0.85), 22, 106))
    for k in range(tier):
        y = 34 + k * 13
        c.line(40, y, 64, y + 12, 6, (255, 255, 255, 240))
        c.line(64, y + 12, 88, y, 6, (255, 255, 255, 240))
    c.save("pictures/worldtour/tier_%d.png" % tier)


# ---------------------------------------------------------------- interview answers

def scene_ground(c, w, h):
    c.rect(0, 0, w, h, vertical((70, 130, 210, 255), (150, 200, 240, 255), 0, h * 0.6), radius=28)
    c.rect(0, h * 0.6, w, h, vertical((60, 160, 80, 255), (40, 120, 60, 255), h * 0.6, h), radius=28)
    c.rect(0, h * 0.6, w, h * 0.75, vertical((60, 160, 80, 255), (50, 140, 70, 255), h * 0.6, h * 0.75))


def robot(c, x, y, scale, colour, lean=0.0):
    """A small football robot standing on (x, y): legs, body, head with one visor."""
    k = scale
    body = colour + (255,)
    c.line(x - 9 * k, y - 26 * k, x - 12 * k + lean * 10 * k, y, 7 * k, (60, 64, 80, 255))
    c.line(x + 9 * k, y - 26 * k, x + 12 * k + lean * 14 * k, y, 7 * k, (60, 64, 80, 255))
    c.rect(x - 20 * k + lean * 6 * k, y - 64 * k, x + 20 * k + lean * 6 * k, y - 24 * k, body, radius=8 * k)
    c.rect(x - 15 * k + lean * 10 * k, y - 90 * k, x + 15 * k + lean * 10 * k, y - 66 * k, (220, 224, 236, 255),
           radius=7 * k)
    c.rect(x - 11 * k + lean * 10 * k, y - 84 * k, x + 11 * k + lean * 10 * k, y - 76 * k, (40, 220, 255, 255),
           radius=3 * k)


def goal(c, x, y, width, height):
    c.rect(x, y, x + width, y + height, (255, 255, 255, 60))
    for i in range(1, 8):
        c.line(x + width * i / 8, y, x + width * i / 8, y + height, 1, (255, 255, 255, 110))
    for i in range(1, 5):
        c.line(x, y + height * i / 5, x + width, y + height * i / 5, 1, (255, 255, 255, 110))
    c.line(x, y + height, x, y, 5, (255, 255, 255, 255))
    c.line(x, y, x + width, y, 5, (255, 255, 255, 255))
    c.line(x + width, y, x + width, y + height, 5, (255, 255, 255, 255))


def ball(c, x, y, r):
    c.circle(x, y, r, (255, 255, 255, 255))
    c.polygon([(x + r * 0.45 * math.cos(a), y + r * 0.45 * math.sin(a))
               for a in (math.radians(-90 + 72 * i) for i in range(5))], (30, 30, 40, 255))


def interview(name):
    w, h = 420, 300
    c = Canvas(w, h)
    scene_ground(c, w, h)
    if name == "defence":
        goal(c, 120, 70, 180, 110)
        for i in range(4):
            robot(c, 95 + i * 78, 258, 1.25, (60, 90, 200))
            c.rect(72 + i * 78, 160, 118 + i * 78, 222, (230, 236, 250, 230), radius=10)
            c.rect(86 + i * 78, 176, 104 + i * 78, 206, (60, 90, 200, 255), radius=4)
    elif name == "attack":
        goal(c, 250, 80, 150, 110)
        robot(c, 110, 262, 1.4, (220, 70, 60), lean=0.6)
        for i in range(4):
            c.line(150 + i * 20, 206 - i * 14, 230 + i * 14, 170 - i * 14, 3, (255, 255, 255, 150))
        ball(c, 300, 140, 16)
    elif name == "academy":
        c.rect(60, 236, 360, 246, (255, 255, 255, 180), radius=4)
        for i, x in enumerate((110, 180, 250, 320)):
            c.polygon([(x - 10, 250), (x + 10, 250), (x, 226)], (255, 140, 30, 255))
        robot(c, 70, 262, 1.5, (60, 150, 90))
        for i, x in enumerate((150, 220, 290, 360)):
            robot(c, x, 266, 0.8, (80 + i * 40, 160, 230 - i * 30))
    elif name == "signings":
        c.rect(90, 50, 290, 250, (250, 248, 240, 255), radius=8)
        for i in range(6):
            c.line(112, 80 + i * 22, 268 - (i % 2) * 40, 80 + i * 22, 4, (170, 176, 190, 255))
        c.line(120, 226, 200, 216, 3, (40, 60, 160, 255))
        c.line(250, 240, 330, 130, 8, (40, 44, 64, 255))
        c.polygon([(250, 240), (244, 252), (256, 246)], (230, 190, 60, 255))
        for i in range(4):
            coin(c, 340, 250 - i * 14, 26)
        c.star(340, 120, 28, (255, 210, 60, 255))
    elif name == "care":
        robot(c, 170, 262, 1.9, (120, 130, 150))
        c.line(250, 190, 300, 150, 12, (150, 156, 170, 255))
        c.ring(306, 144, 12, 9, (150, 156, 170, 255))
        heart = [(330 + 30 * (16 * math.sin(t) ** 3) / 16, 90 - 30 * (13 * math.cos(t) - 5 * math.cos(2 * t)
                  - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16) for t in (i * math.pi / 24 for i in range(48))]
        c.polygon(heart, (235, 70, 90, 255))
    elif name == "push":
        robot(c, 160, 262, 1.8, (230, 150, 30), lean=0.8)
        c.polygon([(320, 40), (270, 140), (305, 140), (280, 230), (350, 110), (312, 110), (340, 40)],
                  (255, 220, 40, 255))
        for i in range(3):
            c.line(40, 150 + i * 30, 100, 150 + i * 30, 4, (255, 255, 255, 170))
    c.save("pictures/interview/%s.png" % name)


# ---------------------------------------------------------------- player items

class Scaled(Placed):
    """Draws on a canvas in a 128-unit square, so one drawing serves every size of a picture; a colour
    that varies is read at the canvas's own pixels."""

    def __init__(self, canvas, size):
        super().__init__(canvas, size / 128.0, 0, 0)

    def colour(self, colour):
        return colour


METAL = (150, 158, 176, 255)
DARK = (40, 44, 60, 255)


def bolt(c, x, y, s, colour):
    c.polygon([(x + 2 * s, y - 10 * s), (x - 6 * s, y + 2 * s), (x, y + 2 * s), (x - 3 * s, y + 11 * s),
               (x + 7 * s, y - 2 * s), (x + 1 * s, y - 2 * s)], colour)


def item_picture(kind, c):
    """One item kind, drawn as the thing a robot wears, over a soft shadow so it reads on any frame."""
    c.ellipse(64, 112, 40, 8, (0, 0, 0, 70))
    if kind == "JetPack":
        for x in (44, 84):
            c.polygon([(x - 10, 92), (x + 10, 92), (x + 6, 112), (x - 6, 112)], (255, 150, 30, 230))
            c.polygon([(x - 5, 92), (x + 5, 92), (x, 106)], (255, 236, 120, 255))
            c.rect(x - 17, 26, x + 17, 96, vertical(shade(METAL, 1.25), shade(METAL, 0.7), 26, 96), radius=15)
            c.rect(x - 12, 84, x + 12, 94, DARK, radius=3)
            c.rect(x - 11, 32, x - 5, 80, (255, 255, 255, 90), radius=3)
        c.rect(52, 40, 76, 76, (70, 90, 200, 255), radius=6)
        c.circle(64, 58, 6, (120, 220, 255, 255))
    elif kind == "NitroBoots":
        boot = [(30, 28), (64, 28), (66, 70), (104, 82), (108, 100), (26, 100)]
        c.polygon(boot, vertical((250, 90, 50, 255), (170, 40, 30, 255), 28, 100))
        c.rect(24, 96, 110, 106, DARK, radius=4)
        for i in range(3):
            c.line(34 + i * 4, 44 + i * 14, 58 + i * 8, 44 + i * 14, 4, (255, 210, 70, 255))
        c.polygon([(70, 74), (90, 80), (84, 88)], (255, 230, 120, 255))
    elif kind == "HyperHelmet":
        c.ellipse(64, 66, 44, 42, vertical((110, 130, 250, 255), (40, 50, 160, 255), 24, 108))
        c.rect(22, 80, 106, 100, (40, 50, 150, 255), radius=10)
        c.rect(30, 54, 98, 82, (30, 34, 50, 255), radius=14)
        c.rect(34, 58, 94, 76, vertical((120, 240, 255, 255), (40, 150, 220, 255), 58, 76), radius=10)
        c.ellipse(52, 40, 14, 7, (255, 255, 255, 110))
        c.rect(60, 18, 68, 30, (255, 210, 60, 255), radius=3)
    elif kind == "TricordGoggles":
        c.rect(14, 52, 114, 64, DARK, radius=6)
        c.rect(22, 40, 106, 84, (60, 66, 84, 255), radius=18)
        for x in (40, 64, 88):
            c.circle(x, 62, 13, (20, 24, 30, 255))
            c.circle(x, 62, 10, vertical((150, 255, 170, 255), (30, 190, 80, 255), 52, 72))
            c.circle(x - 3, 58, 3, (255, 255, 255, 200))
    elif kind == "XenonShingaurds":
        for x, tilt in ((44, -4), (84, 4)):
            guard = [(x - 16 + tilt, 22), (x + 16 + tilt, 22), (x + 18, 80), (x, 104), (x - 18, 80)]
            c.polygon(guard, vertical((140, 250, 250, 255), (20, 150, 170, 255), 22, 104))
            c.line(x + tilt * 0.5, 32, x, 92, 4, (255, 255, 255, 170))
            c.line(x - 10 + tilt, 48, x + 10 + tilt, 48, 4, DARK)
    elif kind == "SuperChip":
        for i in range(5):
            t = 34 + i * 15
            for a, b in ((t, 16), (t, 112), (16, t), (112, t)):
                c.line(a, b, 64 + (a - 64) * 0.6, 64 + (b - 64) * 0.6, 5, (220, 190, 80, 255))
        c.rect(28, 28, 100, 100, (30, 40, 36, 255), radius=8)
        c.rect(36, 36, 92, 92, vertical((80, 220, 110, 255), (20, 130, 60, 255), 36, 92), radius=6)
        c.rect(50, 50, 78, 78, (20, 60, 36, 255), radius=4)
        c.circle(42, 42, 3, (255, 255, 255, 200))
    elif kind == "TaserPulseChain":
        for i in range(6):
            a = math.radians(10 + i * 32)
            c.ring(64 + 46 * math.cos(a), 34 + 50 * math.sin(a), 9, 5, (200, 204, 216, 255))
        c.circle(64, 90, 17, (250, 200, 30, 255))
        bolt(c, 64, 90, 1.2, (60, 40, 10, 255))
    elif kind == "QuantumBelt":
        c.rect(10, 52, 118, 76, vertical((150, 70, 220, 255), (80, 30, 140, 255), 52, 76), radius=8)
        for x in range(20, 112, 14):
            c.line(x, 56, x, 72, 2, (220, 170, 255, 120))
        c.rect(44, 40, 84, 88, (250, 210, 70, 255), radius=8)
        c.rect(52, 48, 76, 80, (60, 20, 100, 255), radius=5)
        c.circle(64, 64, 7, (200, 140, 255, 255))
        c.ring(64, 64, 11, 2, (240, 220, 255, 200))
    elif kind == "ClusterMateOutfielder":
        for dx, dy in ((0, 0), (-24, -14), (24, -14), (-24, 14), (24, 14), (0, -28), (0, 28)):
            x, y = 64 + dx, 62 + dy
            hexagon = [(x + 14 * math.cos(math.radians(60 * i)), y + 14 * math.sin(math.radians(60 * i)))
                       for i in range(6)]
            c.polygon(hexagon, (60, 40, 20, 255))
            inner = [(x + 11 * math.cos(math.radians(60 * i)), y + 11 * math.sin(math.radians(60 * i)))
                     for i in range(6)]
            c.polygon(inner, vertical((255, 190, 80, 255), (230, 110, 20, 255), y - 11, y + 11))
        c.circle(64, 62, 5, (255, 250, 220, 255))
    elif kind == "ThermalGlovesGoalkeeper":
        palm = (240, 80, 90, 255)
        for i, x in enumerate((40, 54, 68, 82)):
            c.rect(x - 6, 22 + abs(i - 1.5) * 6, x + 6, 64, shade(palm, 1.1), radius=6)
        c.line(32, 70, 22, 50, 12, shade(palm, 1.1))
        c.rect(30, 50, 92, 96, vertical(shade(palm, 1.15), shade(palm, 0.75), 50, 96), radius=14)
        c.rect(34, 88, 90, 108, DARK, radius=6)
        c.line(44, 66, 78, 66, 4, (255, 200, 80, 255))
        c.line(44, 76, 78, 76, 4, (255, 200, 80, 255))
    else:
        c.circle(64, 62, 46, (90, 96, 110, 255))
        c.circle(64, 62, 40, vertical((170, 176, 190, 255), (110, 116, 130, 255), 22, 102))
        # A question mark: an arc over the top and right, then its stem.
        arc = [(64 + 14 * math.cos(math.radians(a)), 48 + 14 * math.sin(math.radians(a)))
               for a in range(190, 451, 20)]
        for (ax, ay), (bx, by) in zip(arc, arc[1:]):
            c.line(ax, ay, bx, by, 9, (255, 255, 255, 255))
        c.line(64, 62, 64, 76, 9, (255, 255, 255, 255))
        c.circle(64, 90, 5.5, (255, 255, 255, 255))


ITEMS = ["JetPack", "NitroBoots", "HyperHelmet", "TricordGoggles", "XenonShingaurds", "SuperChip",
         "TaserPulseChain", "QuantumBelt", "ClusterMateOutfielder", "ThermalGlovesGoalkeeper", "Unknown"]


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


def items():
    """Each item kind twice: the button's picture and the item modal's large one."""
    for kind in ITEMS:
        for size, suffix in ((64, ""), (160, "_large")):
            canvas = Canvas(size, size)
            item_picture(kind, Scaled(canvas, size))
            canvas.save("pictures/items/%s%s.png" % (snake(kind), suffix))


# ---------------------------------------------------------------- the president's office

def office():
    """The office a new manager is welcomed in: a window on the city at dusk, shelves with trophies, a
    desk with a screen and the club's papers, a plant; drawn at half size, shown larger."""
    w, h = 700, 400
    c = Canvas(w, h)
    c.rect(0, 0, w, h, vertical((44, 52, 78, 255), (30, 36, 56, 255), 0, h), radius=20)
    c.rect(0, 300, w, h, vertical((70, 52, 44, 255), (50, 36, 30, 255), 300, h), radius=20)
    c.rect(0, 296, w, 306, (90, 70, 58, 255))
    # The window: the sky at dusk and the city's towers, a stadium's lights among them.
    c.rect(236, 34, 516, 250, (24, 28, 40, 255), radius=8)
    c.rect(246, 44, 506, 240, vertical((255, 150, 90, 255), (80, 90, 170, 255), 44, 240), radius=4)
    towers = [(252, 170), (282, 130), (318, 182), (344, 110), (384, 160), (420, 96), (452, 150), (480, 124)]
    for i, (x, top) in enumerate(towers):
        width = 28 if i % 2 else 34
        c.rect(x, top, min(x + width, 506), 240, (40, 44, 70, 255))
        for wy in range(top + 10, 232, 16):
            for wx in range(x + 6, min(x + width, 504) - 6, 10):
                if (wx * 7 + wy * 3) % 5 < 3:
                    c.rect(wx, wy, wx + 4, wy + 7, (255, 214, 120, 220))
    c.ellipse(400, 236, 46, 12, (60, 160, 80, 255))
    for x in (360, 440):
        c.line(x, 236, x, 206, 2, (170, 176, 190, 255))
        c.ellipse(x, 204, 10, 6, (255, 250, 200, 200))
    c.line(376, 44, 376, 240, 6, (24, 28, 40, 255))
    c.line(246, 140, 506, 140, 6, (24, 28, 40, 255))
    # Shelves with trophies and folders on the left.
    for y in (110, 190):
        c.rect(40, y, 200, y + 8, (120, 88, 62, 255), radius=2)
    cup = (240, 196, 70, 255)
    for x, size in ((70, 1.0), (120, 0.8)):
        c.polygon([(x - 16 * size, 70), (x + 16 * size, 70), (x + 8 * size, 96), (x - 8 * size, 96)], cup)
        c.rect(x - 4, 96, x + 4, 104, shade(cup, 0.8))
        c.rect(x - 12 * size, 104, x + 12 * size, 110, shade(cup, 0.7))
    c.circle(170, 92, 16, (190, 196, 210, 255))
    c.star(170, 92, 10, (255, 255, 255, 255))
    for i, colour in enumerate(((60, 110, 200), (200, 70, 60), (70, 160, 90), (230, 170, 50), (120, 80, 170))):
        x = 52 + i * 26
        c.rect(x, 140, x + 20, 190, colour + (255,), radius=3)
    # The desk, its screen and papers, the president's chair behind it.
    c.rect(300, 238, 460, 300, (36, 30, 34, 255), radius=30)
    c.rect(200, 270, 600, 296, vertical((150, 104, 70, 255), (110, 74, 50, 255), 270, 296), radius=6)
    c.rect(220, 296, 240, 380, (100, 68, 46, 255))
    c.rect(560, 296, 580, 380, (100, 68, 46, 255))
    c.rect(470, 206, 566, 264, (30, 34, 46, 255), radius=6)
    c.rect(476, 212, 560, 258, vertical((60, 200, 255, 255), (40, 100, 200, 255), 212, 258), radius=3)
    for k in range(4):
        c.rect(484 + k * 18, 250 - k * 9, 496 + k * 18, 254, (255, 255, 255, 200))
    c.rect(512, 264, 524, 272, (30, 34, 46, 255))
    c.polygon([(260, 262), (330, 258), (336, 270), (262, 272)], (245, 244, 236, 255))
    c.line(272, 266, 318, 264, 2, (150, 156, 170, 255))
    coin(c, 380, 262, 10)
    # A plant in the corner.
    c.rect(620, 300, 670, 360, (200, 110, 70, 255), radius=8)
    for angle in range(-70, 80, 28):
        a = math.radians(angle - 90)
        c.line(645, 302, 645 + 44 * math.cos(a), 302 + 60 * math.sin(a), 12, (60, 150, 80, 255))
    c.save("pictures/office/office.png")


# ---------------------------------------------------------------- the item factory

def factory():
    """The item factory in three parts that move on their own: the hall with its chimneys, lit windows
    and conveyor, the iron block it breaks open, and the robot arm on each side; drawn at half size."""
    w, h = 350, 260
    c = Canvas(w, h)
    c.rect(60, 36, 84, 90, (90, 96, 112, 255), radius=4)
    c.rect(250, 44, 274, 90, (90, 96, 112, 255), radius=4)
    for x, y in ((72, 36), (262, 44)):
        c.rect(x - 14, y - 4, x + 14, y + 8, (60, 64, 80, 255), radius=3)
        c.circle(x - 6, y - 14, 9, (200, 204, 214, 150))
        c.circle(x + 6, y - 26, 11, (200, 204, 214, 110))
    c.polygon([(10, 90), (120, 50), (120, 90), (230, 50), (230, 90), (340, 50), (340, 250), (10, 250)],
              vertical((96, 108, 132, 255), (64, 72, 92, 255), 50, 250))
    c.rect(10, 88, 340, 98, (50, 56, 74, 255))
    for x in (36, 96, 236, 296):
        c.rect(x, 112, x + 30, 150, (40, 46, 62, 255), radius=3)
        c.rect(x + 3, 115, x + 27, 147, vertical((255, 220, 130, 255), (250, 170, 70, 255), 115, 147), radius=2)
    c.rect(120, 110, 230, 250, (44, 50, 66, 255), radius=6)
    c.rect(128, 118, 222, 250, vertical((34, 38, 52, 255), (24, 28, 40, 255), 118, 250), radius=4)
    c.rect(10, 224, 340, 246, (40, 44, 56, 255), radius=6)
    for x in range(22, 340, 24):
        c.circle(x, 235, 6, (120, 126, 140, 255))
        c.circle(x, 235, 2.5, (60, 64, 80, 255))
    c.rect(150, 96, 200, 106, (250, 190, 40, 255), radius=3)
    c.save("pictures/factory/factory_body.png")

    c = Canvas(150, 100)
    c.rect(4, 8, 146, 96, (0, 0, 0, 70), radius=8)
    c.rect(4, 4, 146, 92, vertical((170, 150, 130, 255), (110, 92, 80, 255), 4, 92), radius=8)
    for x0, y0, x1, y1 in ((20, 20, 60, 40), (70, 30, 120, 24), (40, 60, 96, 74), (104, 56, 130, 80)):
        c.line(x0, y0, x1, y1, 3, (80, 64, 54, 255))
    for x, y in ((14, 14), (136, 14), (14, 82), (136, 82)):
        c.circle(x, y, 4, (200, 190, 176, 255))
    c.save("pictures/factory/iron_block.png")

    c = Canvas(60, 150)
    c.rect(14, 100, 46, 150, (70, 76, 92, 255), radius=6)
    c.line(30, 110, 30, 40, 14, (200, 206, 220, 255))
    c.circle(30, 110, 11, (90, 96, 112, 255))
    c.circle(30, 40, 10, (90, 96, 112, 255))
    c.rect(12, 8, 48, 40, (250, 170, 40, 255), radius=6)
    c.line(18, 8, 14, 0, 5, (60, 64, 80, 255))
    c.line(42, 8, 46, 0, 5, (60, 64, 80, 255))
    c.circle(30, 24, 5, (255, 240, 200, 255))
    c.save("pictures/factory/robot_arm.png")


# ---------------------------------------------------------------- sponsors' logos

SPONSORS = [(218, 52, 52), (52, 114, 218), (52, 166, 78), (230, 154, 26), (140, 76, 192)]


def sponsor_logo(index, colour):
    """A sponsor's badge: its mark on the left (a sun, a wave, a leaf, a bolt, a gem) and its word as
    bold strokes on a plate of its colour."""
    w, h = 150, 70
    c = Canvas(w, h)
    colour = colour + (255,)
    c.rect(2, 4, 148, 70, (0, 0, 0, 60), radius=14)
    c.rect(2, 2, 148, 66, vertical(shade(colour, 1.2), shade(colour, 0.8), 2, 66), radius=14)
    c.circle(34, 34, 24, (255, 255, 255, 255))
    mark = shade(colour, 0.9)
    if index == 0:
        c.circle(34, 34, 10, mark)
        for k in range(8):
            a = k * math.pi / 4
            c.line(34 + 13 * math.cos(a), 34 + 13 * math.sin(a), 34 + 19 * math.cos(a), 34 + 19 * math.sin(a), 3, mark)
    elif index == 1:
        for row in (-6, 4):
            points = [(16 + i * 3, 34 + row + 5 * math.sin(i * 0.6)) for i in range(13)]
            for a, b in zip(points, points[1:]):
                c.line(a[0], a[1], b[0], b[1], 4, mark)
    elif index == 2:
        c.ellipse(34, 34, 10, 17, mark)
        c.line(34, 20, 34, 50, 2, (255, 255, 255, 255))
    elif index == 3:
        bolt(c, 34, 34, 1.6, mark)
    else:
        c.polygon([(22, 28), (28, 20), (40, 20), (46, 28), (34, 48)], mark)
        c.line(22, 28, 46, 28, 2, (255, 255, 255, 200))
    for row, length in ((24, 80), (40, 62)):
        c.rect(66, row - 5, 66 + length, row + 5, (255, 255, 255, 235 if row == 24 else 170), radius=5)
    c.save("pictures/sponsors/sponsor_%d.png" % (index + 1))


# ---------------------------------------------------------------- the DNA vault's case

def dna_case():
    """The sealed case of DNA strands the vault hands out: a metal case with its handle, clasps and a
    window on the glowing helix inside."""
    w, h = 180, 140
    c = Canvas(w, h)
    c.rect(66, 4, 114, 26, (60, 66, 84, 255), radius=10)
    c.rect(8, 26, 172, 136, (0, 0, 0, 80), radius=16)
    c.rect(6, 20, 174, 132, vertical((120, 132, 160, 255), (70, 80, 104, 255), 20, 132), radius=16)
    c.rect(6, 62, 174, 70, (50, 56, 74, 255))
    for x in (28, 152):
        c.rect(x - 10, 54, x + 10, 78, (250, 196, 60, 255), radius=4)
        c.rect(x - 4, 60, x + 4, 72, (150, 110, 30, 255), radius=2)
    c.rect(52, 34, 128, 122, (30, 34, 48, 255), radius=10)
    c.rect(56, 38, 124, 118, vertical((40, 200, 255, 200), (30, 90, 200, 220), 38, 118), radius=8)
    helix(c, 90, 44, 68, 22, 9, 1, 2, 150, 3.5, (255, 255, 255, 255), (120, 255, 170, 255))
    c.rect(60, 40, 70, 110, (255, 255, 255, 50), radius=4)
    c.save("pictures/dna/dna_case.png")


# ---------------------------------------------------------------- the reward modal's canisters

def reward_canister(index, colour):
    """A canister of DNA as a reward shows it, tall enough to stand alone in its slot: steel cap and
    base with their bolts, a glass tube of the strand's rarity colour with its helix, and a glint."""
    w, h = 132, 264
    c = Canvas(w, h)
    colour = colour + (255,)
    steel = vertical((196, 204, 220, 255), (110, 118, 138, 255), 0, 1)
    c.rect(12, 6, 120, 40, lambda x, y: steel(x, (y - 6) / 34.0), radius=10)
    c.rect(12, 224, 120, 258, lambda x, y: steel(x, (y - 224) / 34.0), radius=10)
    for y in (23, 241):
        for x in (28, 104):
            c.circle(x, y, 4, (70, 76, 94, 255))
    c.rect(20, 38, 112, 226, (210, 236, 255, 90), radius=22)
    c.rect(28, 58, 104, 220, vertical(shade(colour, 1.35), shade(colour, 0.75), 58, 220), radius=16)
    helix(c, 66, 72, 134, 24, 13, 1.25, 2.5, 170, 4.5, (255, 255, 255, 255), shade(colour, 0.5))
    c.rect(30, 46, 42, 214, (255, 255, 255, 110), radius=6)
    c.rect(20, 36, 112, 46, (60, 66, 84, 255), radius=4)
    c.rect(20, 218, 112, 228, (60, 66, 84, 255), radius=4)
    c.save("pictures/dna/canister_%d.png" % index)


# ---------------------------------------------------------------- particles

def spark():
    """A particle's spark of light: a bright core fading out to its round edge, white so that each
    effect tints it in its own colour."""
    c = Canvas(64, 64)
    c.circle(32, 32, 31, lambda x, y: (255, 255, 255, int(255 * max(0.0, 1 - math.hypot(x - 32, y - 32) / 31) ** 1.6)))
    c.save("pictures/particles/spark.png")


def shard():
    """A particle's broken shard of iron: a jagged splinter with a lit edge, light grey so that each
    effect tints it."""
    c = Canvas(48, 48)
    c.polygon([(8, 30), (20, 6), (42, 14), (36, 34), (18, 42)], (200, 204, 214, 255))
    c.polygon([(20, 6), (42, 14), (28, 20)], (250, 252, 255, 255))
    c.polygon([(8, 30), (28, 20), (18, 42)], (150, 156, 170, 255))
    c.save("pictures/particles/shard.png")


# ---------------------------------------------------------------- the handshake game

def hand(name, skin, cuff, left, outline=False):
    """A hand reaching across the table for a handshake, its sleeve's cuff behind it; drawn pointing
    right, or left for the manager's hand on the right-hand side. The outline is its silhouette in
    white, a little larger, for the glow the game tints behind the negotiator's hand."""
    w, h = 150, 70
    c = Canvas(w, h)
    flip = (lambda x: w - x) if left else (lambda x: x)
    grow = 3 if outline else 0
    white = (255, 255, 255, 255)

    def rect(x0, y0, x1, y1, colour, radius=0.0):
        a, b = sorted((flip(x0), flip(x1)))
        c.rect(a - grow, y0 - grow, b + grow, y1 + grow, white if outline else colour, radius + grow)

    def line(ax, ay, bx, by, width, colour):
        c.line(flip(ax), ay, flip(bx), by, width + 2 * grow, white if outline else colour)

    skin = skin + (255,)
    rect(0, 8, 46, 62, vertical(shade(cuff + (255,), 1.15), shade(cuff + (255,), 0.8), 8, 62), radius=6)
    rect(40, 12, 52, 58, (240, 240, 246, 255), radius=3)
    rect(48, 16, 104, 56, vertical(shade(skin, 1.05), shade(skin, 0.85), 16, 56), radius=16)
    for i, (y, length) in enumerate(((20, 44), (30, 48), (40, 46), (50, 38))):
        rect(88, y - 4, 88 + length, y + 5, shade(skin, 1.0 - 0.04 * i), radius=5)
        if not outline:
            rect(88 + length - 8, y - 3, 88 + length - 2, y + 3, shade(skin, 1.15, 200), radius=2)
    line(70, 10, 96, 20, 10, shade(skin, 0.95))
    if not outline:
        line(60, 40, 86, 44, 1.5, shade(skin, 0.7, 160))
    c.save("pictures/handshake/%s%s.png" % (name, "_outline" if outline else ""))


def table():
    """The negotiation table: planks of warm wood with their grain, lit from above."""
    w, h = 360, 234
    c = Canvas(w, h)
    c.rect(0, 0, w, h, vertical((128, 84, 50, 255), (86, 54, 30, 255), 0, h))
    for k in range(1, 6):
        y = k * h / 6
        c.line(0, y, w, y, 2, (60, 36, 20, 200))
    for k in range(26):
        y = (k * 37) % h
        x = (k * 53) % w
        c.line(x, y + 4, x + 80, y + 6, 1.2, (150, 104, 64, 120))
    c.ellipse(w / 2, h * 0.4, w * 0.45, h * 0.3, (255, 230, 190, 12))
    c.save("pictures/handshake/table.png")


# ---------------------------------------------------------------- the recharger's pods

POD_ACCENTS = [(60, 200, 255), (80, 230, 190), (150, 160, 255)]


def recharge_pod(index, full):
    """A recharge pod: a glass capsule in a metal frame on its base; full, it glows with energy and its
    lights are lit, empty it stands dark."""
    w, h = 150, 280
    c = Canvas(w, h)
    accent = POD_ACCENTS[index] + (255,)
    c.ellipse(75, 268, 66, 10, (0, 0, 0, 90))
    c.rect(14, 236, 136, 268, vertical((110, 118, 140, 255), (60, 66, 84, 255), 236, 268), radius=10)
    c.rect(22, 12, 128, 40, vertical((110, 118, 140, 255), (70, 76, 96, 255), 12, 40), radius=12)
    c.rect(30, 34, 120, 242, (40, 46, 62, 255), radius=40)
    glass_top, glass_bottom = ((140, 240, 255, 235), shade(accent, 0.8, 235)) if full else \
        ((54, 64, 84, 255), (30, 36, 50, 255))
    c.rect(36, 40, 114, 236, vertical(glass_top, glass_bottom, 40, 236), radius=36)
    if full:
        for k in range(7):
            y = 60 + k * 26
            c.circle(75 + 18 * math.sin(k * 1.7), y, 4 + (k % 3), (255, 255, 255, 150))
        bolt(c, 75, 138, 3.0, (255, 255, 255, 230))
    c.rect(44, 48, 54, 220, (255, 255, 255, 60 if full else 30), radius=5)
    for k, x in enumerate((40, 60, 80, 100)):
        lit = full or k == 0
        c.circle(x + 5, 252, 5, accent if lit else (50, 54, 66, 255))
    c.rect(60, 22, 90, 30, accent if full else (80, 86, 100, 255), radius=4)
    c.save("pictures/recharger/pod_%d_%s.png" % (index + 1, "full" if full else "empty"))


def heal_bot():
    """The recharger's heal bot: a round drone hovering on two rotors, its face a dark visor with two
    lit eyes, a charge bolt on its belly and a glow of energy under it."""
    c = Canvas(180, 180)
    accent = POD_ACCENTS[0] + (255,)
    c.ellipse(90, 166, 40, 10, (60, 200, 255, 90))
    c.ellipse(90, 160, 22, 6, (160, 240, 255, 150))
    for side in (-1, 1):
        c.line(90 + side * 34, 52, 90 + side * 62, 34, 8, (70, 76, 96, 255))
        c.rect(90 + side * 62 - 6, 24, 90 + side * 62 + 6, 40, (60, 66, 84, 255), radius=4)
        c.ellipse(90 + side * 62, 24, 28, 6, (200, 230, 255, 150))
        c.line(90 + side * 62 - 26, 24, 90 + side * 62 + 26, 24, 3, (90, 100, 120, 255))
    c.circle(90, 94, 58, (40, 46, 62, 255))
    c.circle(90, 92, 54, vertical((236, 240, 248, 255), (150, 160, 184, 255), 38, 146))
    c.rect(52, 66, 128, 104, (30, 36, 52, 255), radius=18)
    for x in (72, 108):
        c.circle(x, 85, 9, accent)
        c.circle(x - 3, 82, 3, (255, 255, 255, 220))
    c.circle(90, 126, 14, (40, 46, 62, 255))
    bolt(c, 90, 126, 1.1, accent)
    c.ellipse(68, 56, 14, 8, (255, 255, 255, 110))
    c.save("pictures/recharger/heal_bot.png")


# ---------------------------------------------------------------- the live match's event pictures

def effect_badge(c, colour):
    """The round plate an event picture stands on: its colour lit from above, with a rim and a shine."""
    c.circle(150, 156, 138, (0, 0, 0, 90))
    c.circle(150, 150, 138, vertical(shade(colour, 1.25), shade(colour, 0.7), 12, 288))
    c.ring(150, 150, 128, 6, (255, 255, 255, 90))
    c.ellipse(150, 78, 92, 40, (255, 255, 255, 40))


def referee_card(c, cx, cy, angle, colour):
    """A referee's card held up, turned by angle (degrees), with its edge and a gleam across it."""
    a = math.radians(angle)

    def corners(hw, hh, dx=0.0, dy=0.0):
        out = []
        for x, y in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)):
            out.append((cx + dx + x * math.cos(a) - y * math.sin(a), cy + dy + x * math.sin(a) + y * math.cos(a)))
        return out
    c.polygon(corners(62, 92, 8, 8), (0, 0, 0, 90))
    c.polygon(corners(62, 92), shade(colour, 0.6))
    c.polygon(corners(56, 86), vertical(shade(colour, 1.15), shade(colour, 0.85), cy - 90, cy + 90))
    gleam = corners(14, 80, -20, 0)
    c.polygon(gleam, (255, 255, 255, 70))


def match_effect(name):
    """One live-match event, drawn on 300 x 300 for the overlay that tells it."""
    c = Canvas(300, 300)
    white = (255, 255, 255, 255)
    if name == "goal":
        effect_badge(c, (20, 170, 70, 255))
        goal(c, 62, 96, 176, 104)
        ball(c, 176, 168, 26)
    elif name == "penalty_given":
        effect_badge(c, (240, 240, 240, 255))
        goal(c, 70, 70, 160, 84)
        c.line(70, 154, 230, 154, 5, (60, 64, 80, 255))
        c.ellipse(150, 226, 34, 10, (60, 64, 80, 255))
        ball(c, 150, 206, 24)
        c.line(70, 70, 230, 70, 5, (60, 64, 80, 255))
    elif name == "penalty_miss":
        effect_badge(c, (120, 120, 130, 255))
        goal(c, 70, 96, 160, 90)
        ball(c, 236, 74, 22)
        c.line(110, 214, 190, 254, 14, (230, 60, 60, 255))
        c.line(110, 254, 190, 214, 14, (230, 60, 60, 255))
    elif name == "injury":
        effect_badge(c, (230, 60, 60, 255))
        c.rect(124, 66, 176, 234, white, radius=10)
        c.rect(66, 124, 234, 176, white, radius=10)
    elif name == "tactics":
        effect_badge(c, (40, 120, 230, 255))
        c.rect(86, 64, 214, 240, (236, 240, 248, 255), radius=12)
        c.rect(124, 54, 176, 78, (60, 64, 80, 255), radius=6)
        for x, y in ((118, 112), (150, 168)):
            c.line(x - 12, y - 12, x + 12, y + 12, 6, (40, 120, 230, 255))
            c.line(x - 12, y + 12, x + 12, y - 12, 6, (40, 120, 230, 255))
        c.ring(184, 116, 12, 6, (230, 60, 60, 255))
        c.line(126, 204, 184, 146, 5, (60, 64, 80, 255))
        c.polygon([(190, 140), (170, 146), (184, 160)], (60, 64, 80, 255))
    elif name == "card_yellow":
        referee_card(c, 150, 150, 12, (250, 210, 20, 255))
    elif name == "card_yellowred":
        referee_card(c, 128, 150, -10, (250, 210, 20, 255))
        referee_card(c, 176, 150, 14, (210, 20, 20, 255))
    elif name == "card_red":
        referee_card(c, 150, 150, 12, (210, 20, 20, 255))
    elif name == "brutality":
        effect_badge(c, (150, 40, 170, 255))
        c.star(150, 150, 104, (255, 200, 60, 255), points=8)
        bolt(c, 150, 150, 7.0, white)
    c.save("pictures/matcheffects/%s.png" % name)


# ---------------------------------------------------------------- the next match's screens without a match

GOLD = (240, 196, 70, 255)
SILVER = (206, 212, 226, 255)


def trophy(c, cx, base, s, colour, kind, dim=1.0):
    """A competition's trophy standing on (cx, base): the league's shield cup, the cup's two-handled cup,
    the champions league's cup with its large ears; dim darkens it for a trophy out of reach."""
    metal = shade(colour, dim)
    light, dark = shade(metal, 1.2), shade(metal, 0.7)
    c.rect(cx - 34 * s, base - 16 * s, cx + 34 * s, base, (50, 36, 30, 255), radius=3 * s)
    c.rect(cx - 24 * s, base - 30 * s, cx + 24 * s, base - 16 * s, (70, 52, 44, 255), radius=3 * s)
    c.rect(cx - 6 * s, base - 60 * s, cx + 6 * s, base - 30 * s, dark)
    top = base - 130 * s
    if kind == "cl":
        for side in (-1, 1):
            c.ring(cx + side * 40 * s, top + 34 * s, 22 * s, 8 * s, dark)
    elif kind == "cup":
        for side in (-1, 1):
            c.ring(cx + side * 34 * s, top + 30 * s, 14 * s, 6 * s, dark)
    c.polygon([(cx - 36 * s, top), (cx + 36 * s, top), (cx + 20 * s, top + 64 * s), (cx - 20 * s, top + 64 * s)],
              vertical(light, dark, top, top + 64 * s))
    c.ellipse(cx, top + 2 * s, 36 * s, 8 * s, shade(metal, 0.55))
    c.rect(cx - 16 * s, top + 64 * s, cx + 16 * s, top + 72 * s, dark, radius=3 * s)
    if kind == "league":
        c.star(cx, top + 30 * s, 14 * s, shade((255, 255, 255, 255), dim, 230))
    elif kind == "cl":
        for k in range(5):
            a = math.radians(-90 + 72 * k)
            c.star(cx + 16 * s * math.cos(a), top + 30 * s + 16 * s * math.sin(a), 5 * s,
                   shade((255, 255, 255, 255), dim, 230))
    c.rect(cx - 26 * s, top + 8 * s, cx - 18 * s, top + 46 * s, (255, 255, 255, int(90 * dim)), radius=3 * s)


def stand_at_night(c, w, h, sky):
    """The stadium after dark that every screen without a match stands in: the sky, the stands' rows,
    two floodlight masts and the pitch below."""
    c.rect(0, 0, w, h, vertical(shade(sky, 0.5), sky, 0, h * 0.62), radius=20)
    for row in range(4):
        y = h * 0.44 + row * 12
        c.rect(0, y, w, y + 9, (30 + row * 6, 34 + row * 6, 52 + row * 8, 255))
        for x in range(6 + row * 5, w, 22):
            c.circle(x, y + 3, 2.2, (200, 210, 230, 110))
    c.rect(0, h * 0.62, w, h, vertical((46, 128, 70, 255), (28, 90, 50, 255), h * 0.62, h), radius=20)
    c.rect(0, h * 0.62, w, h * 0.7, (40, 116, 64, 255))
    c.line(w / 2, h * 0.62, w / 2, h, 2, (255, 255, 255, 90))
    c.ring(w / 2, h * 0.8, 46, 2, (255, 255, 255, 90))
    for x in (40, w - 40):
        c.line(x, h * 0.62, x, 40, 5, (90, 96, 112, 255))
        c.rect(x - 20, 26, x + 20, 44, (70, 76, 92, 255), radius=3)
        for k in range(4):
            c.circle(x - 14 + k * 9.3, 35, 3.5, (255, 250, 210, 255))
        c.polygon([(x - 18, 44), (x + 18, 44), (w / 2 + (x - w / 2) * 0.2 + 40, h * 0.62),
                   (w / 2 + (x - w / 2) * 0.2 - 40, h * 0.62)], (255, 250, 210, 26))


def confetti(c, w, h):
    colours = [(240, 196, 70), (60, 160, 230), (230, 80, 90), (120, 210, 120), (255, 255, 255)]
    for k in range(46):
        x, y = (k * 97) % (w - 20) + 10, (k * 53) % int(h * 0.55) + 10
        a = math.radians(k * 37)
        c.line(x, y, x + 7 * math.cos(a), y + 7 * math.sin(a), 3, colours[k % 5] + (230,))


def padlock(c, cx, cy, s):
    c.ring(cx, cy - 22 * s, 16 * s, 7 * s, (150, 158, 176, 255))
    c.rect(cx - 26 * s, cy - 22 * s, cx + 26 * s, cy + 22 * s, vertical((230, 190, 80, 255), (170, 130, 40, 255),
                                                                        cy - 22 * s, cy + 22 * s), radius=6 * s)
    c.circle(cx, cy - 4 * s, 6 * s, (60, 44, 20, 255))
    c.rect(cx - 2.5 * s, cy - 4 * s, cx + 2.5 * s, cy + 10 * s, (60, 44, 20, 255))


def clock(c, cx, cy, r):
    c.circle(cx, cy, r + 5, (40, 44, 60, 255))
    c.circle(cx, cy, r, (245, 246, 250, 255))
    for k in range(12):
        a = math.radians(k * 30)
        c.line(cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), cx + r * 0.92 * math.cos(a),
               cy + r * 0.92 * math.sin(a), 2, (40, 44, 60, 255))
    c.line(cx, cy, cx, cy - r * 0.7, 4, (40, 44, 60, 255))
    c.line(cx, cy, cx + r * 0.5, cy + r * 0.1, 4, (230, 80, 60, 255))
    c.circle(cx, cy, 4, (40, 44, 60, 255))


def gear(c, cx, cy, r, colour):
    teeth = []
    for k in range(20):
        a = math.radians(k * 18)
        radius = r if k % 2 == 0 else r * 0.8
        teeth.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    c.polygon(teeth, colour)
    c.circle(cx, cy, r * 0.32, (30, 36, 56, 255))


def no_match_scene(name):
    """One screen of the next match without a match: a trophy won, missed or waited for, a season over or
    being updated, in the stadium at night; drawn at half size, shown larger."""
    w, h = 450, 350
    c = Canvas(w, h)
    kind = name.split("_")[-1]
    trophy_colour = SILVER if kind == "cl" else GOLD
    base = h * 0.8
    if name.startswith("winner"):
        stand_at_night(c, w, h, (40, 70, 150, 255))
        for k in range(12):
            a = math.radians(-90 + (k - 5.5) * 13)
            c.polygon([(w / 2, 150), (w / 2 + 300 * math.cos(a - 0.05), 150 + 300 * math.sin(a - 0.05)),
                       (w / 2 + 300 * math.cos(a + 0.05), 150 + 300 * math.sin(a + 0.05))], (255, 236, 160, 40))
        confetti(c, w, h)
        trophy(c, w / 2, base, 1.3, trophy_colour, kind)
    elif name == "runner_up":
        stand_at_night(c, w, h, (50, 60, 120, 255))
        for x0, top in ((w / 2 - 110, base - 50), (w / 2 - 36, base - 80), (w / 2 + 38, base - 34)):
            c.rect(x0, top, x0 + 72, base, vertical((120, 130, 160, 255), (80, 88, 116, 255), top, base), radius=4)
        c.rect(w / 2 - 24, base - 100, w / 2 + 24, base - 84, (0, 0, 0, 60), radius=6)
        c.polygon([(w / 2 - 76, base - 140), (w / 2 - 64, base - 140), (w / 2 - 62, base - 84),
                   (w / 2 - 86, base - 84)], (60, 110, 200, 255))
        c.polygon([(w / 2 - 94, base - 140), (w / 2 - 82, base - 140), (w / 2 - 68, base - 84),
                   (w / 2 - 78, base - 84)], (230, 80, 90, 255))
        c.circle(w / 2 - 74, base - 82, 20, shade(SILVER, 0.75))
        c.circle(w / 2 - 74, base - 82, 15, SILVER)
        c.polygon([(w / 2 - 78, base - 90), (w / 2 - 70, base - 94), (w / 2 - 70, base - 72), (w / 2 - 76, base - 72)],
                  shade(SILVER, 0.6))
        trophy(c, w / 2, base - 80, 0.8, GOLD, "league", dim=0.55)
    elif name == "no_matches":
        stand_at_night(c, w, h, (24, 30, 60, 255))
        c.circle(w * 0.72, 70, 26, (250, 246, 220, 255))
        c.circle(w * 0.72 + 12, 62, 24, shade((24, 30, 60, 255), 0.7))
        for k in range(14):
            c.circle((k * 71) % w, (k * 29) % 110 + 10, 1.6, (255, 255, 255, 200))
        c.rect(w / 2 - 60, base - 130, w / 2 + 60, base - 10, (245, 244, 236, 255), radius=8)
        c.rect(w / 2 - 60, base - 130, w / 2 + 60, base - 100, (200, 70, 60, 255), radius=8)
        for row in range(3):
            for col in range(5):
                x, y = w / 2 - 48 + col * 22, base - 88 + row * 24
                c.rect(x, y, x + 16, y + 16, (200, 204, 214, 255), radius=2)
                c.line(x + 2, y + 2, x + 14, y + 14, 2, (150, 156, 170, 255))
        for x in (w / 2 - 30, w / 2 + 30):
            c.ring(x, base - 132, 6, 3, (90, 96, 112, 255))
    elif name.startswith("not_qualified"):
        stand_at_night(c, w, h, (40, 50, 90, 255))
        trophy(c, w / 2, base, 1.2, trophy_colour, kind, dim=0.5)
        c.rect(w / 2 - 80, base - 170, w / 2 + 80, base - 10, (200, 230, 250, 40), radius=10)
        padlock(c, w / 2 + 70, base - 40, 1.2)
    elif name.startswith("knocked_out"):
        stand_at_night(c, w, h, (90, 40, 50, 255))
        trophy(c, w / 2 - 20, base, 1.2, trophy_colour, kind, dim=0.45)
        c.line(w / 2 + 30, base - 150, w / 2 + 110, base - 70, 14, (230, 70, 70, 255))
        c.line(w / 2 + 110, base - 150, w / 2 + 30, base - 70, 14, (230, 70, 70, 255))
        ball(c, w / 2 + 120, base - 14, 14)
    elif name.startswith("waiting_draw"):
        stand_at_night(c, w, h, (40, 60, 120, 255))
        c.rect(w / 2 - 40, base - 20, w / 2 + 40, base, (60, 64, 80, 255), radius=4)
        c.circle(w / 2, base - 90, 72, (200, 230, 250, 70))
        c.ring(w / 2, base - 90, 72, 4, (230, 240, 255, 200))
        colours = [(240, 196, 70), (60, 160, 230), (230, 80, 90), (120, 210, 120), (245, 246, 250), (200, 120, 220)]
        for k, (dx, dy) in enumerate(((-34, 30), (0, 40), (34, 30), (-18, 6), (18, 8), (-44, -4), (44, -2),
                                      (0, -20))):
            c.circle(w / 2 + dx, base - 90 + dy, 15, colours[k % 6] + (255,))
            c.circle(w / 2 + dx - 5, base - 90 + dy - 5, 4, (255, 255, 255, 180))
        c.circle(w / 2 + 120, base - 130, 16, (245, 246, 250, 255))
        c.rect(w / 2 + 96, base - 112, w / 2 + 144, base - 90, (245, 244, 236, 255), radius=4)
    elif name.startswith("waiting"):
        stand_at_night(c, w, h, (40, 60, 120, 255))
        trophy(c, w / 2 - 50, base, 1.2, trophy_colour, kind)
        clock(c, w / 2 + 90, base - 100, 44)
    elif name == "season_update":
        stand_at_night(c, w, h, (40, 80, 140, 255))
        gear(c, w / 2 - 40, base - 100, 62, (150, 158, 176, 255))
        gear(c, w / 2 + 62, base - 50, 40, (240, 196, 70, 255))
        gear(c, w / 2 + 56, base - 140, 28, (60, 160, 230, 255))
        for k in range(3):
            c.line(w / 2 - 150, base - 150 + k * 20, w / 2 - 120, base - 150 + k * 20, 4, (255, 255, 255, 150))
    c.save("pictures/nextmatch/%s.png" % name)


NO_MATCH_SCENES = ["winner_league", "winner_cup", "winner_cl", "runner_up", "no_matches", "not_qualified_cup",
                   "not_qualified_cl", "knocked_out_cup", "knocked_out_cl", "waiting_draw", "waiting_cup",
                   "waiting_cl", "season_update"]


MATCH_EFFECTS = ["goal", "penalty_given", "penalty_miss", "injury", "tactics", "card_yellow", "card_yellowred",
                 "card_red", "brutality"]


def main():
    for level in range(1, 6):
        stadium(level)
    for rank in range(1, 9):
        badge(rank)
    for i, (name, clothes, accessory) in enumerate(STAFF):
        portrait(i, name, clothes, accessory)
        small_portrait(i, name, clothes, accessory)
    for size in range(1, 6):
        credits_pile(size)
        dna_pack(size)
        tier_mark(size)
    for i, colour in enumerate(RARITY_COLOURS):
        canister(i, colour, "canister_%d" % i)
    canister(7, (40, 200, 240), "booster")
    for name in ("defence", "attack", "academy", "signings", "care", "push"):
        interview(name)
    items()
    office()
    factory()
    dna_case()
    for i, colour in enumerate(RARITY_COLOURS):
        reward_canister(i, colour)
    spark()
    shard()
    hand("negotiator_hand", (242, 206, 170), (40, 48, 78), False)
    hand("negotiator_hand", (242, 206, 170), (40, 48, 78), False, outline=True)
    hand("manager_hand", (214, 164, 126), (70, 110, 170), True)
    table()
    for i in range(3):
        recharge_pod(i, True)
        recharge_pod(i, False)
    heal_bot()
    for i, colour in enumerate(SPONSORS):
        sponsor_logo(i, colour)
    portrait(5, "interviewer", (200, 60, 60), "microphone", "pictures/interview/interviewer.png")
    portrait(2, "investor", (34, 38, 56), "suit", "pictures/staff/investor.png")
    for name in MATCH_EFFECTS:
        match_effect(name)
    for name in NO_MATCH_SCENES:
        no_match_scene(name)


if __name__ == "__main__":
    main()
