#!/usr/bin/env python3
"""Draws the game's plain icons (currencies, props, the four starting weapons) into
resources/Icons/ as 96x96 PNG files. Run it again after changing a shape."""
import math
import os
import struct
import zlib

SIZE = 96
OUT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'Icons')


def png(path, pixels):
    rows = b''.join(b'\x00' + bytes(v for p in row for v in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def fill(img, inside, color):
    for y in range(SIZE):
        for x in range(SIZE):
            if inside(x + 0.5, y + 0.5):
                img[y][x] = color


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rhombus(cx, cy, rx, ry):
    return lambda x, y: abs(x - cx) / rx + abs(y - cy) / ry <= 1


def polygon(points):
    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts)


def coin(img):
    fill(img, circle(48, 48, 40), (200, 150, 20, 255))
    fill(img, circle(48, 48, 32), (250, 200, 50, 255))
    fill(img, rect(42, 28, 54, 68), (200, 150, 20, 255))


def diamond(color, edge):
    def draw(img):
        fill(img, rhombus(48, 48, 36, 44), edge)
        fill(img, rhombus(48, 48, 28, 36), color)
        fill(img, rhombus(40, 40, 8, 10), (255, 255, 255, 200))
    return draw


def energy(img):
    fill(img, circle(48, 48, 42), (40, 60, 90, 255))
    fill(img, polygon([(54, 10), (26, 52), (46, 52), (40, 86), (70, 40), (50, 40)]), (255, 220, 40, 255))


def exp(img):
    fill(img, circle(48, 48, 42), (30, 90, 50, 255))
    fill(img, star(48, 50, 34), (120, 230, 110, 255))


def grenade(img):
    fill(img, rect(40, 8, 56, 22), (90, 90, 90, 255))
    fill(img, circle(48, 56, 32), (60, 90, 40, 255))
    fill(img, rect(20, 52, 76, 58), (40, 60, 30, 255))


def rocket(img):
    fill(img, polygon([(16, 80), (60, 36), (72, 48), (28, 92)]), (120, 120, 110, 255))
    fill(img, polygon([(60, 36), (86, 10), (72, 48)]), (200, 60, 40, 255))
    fill(img, polygon([(16, 80), (6, 70), (26, 70)]), (90, 90, 80, 255))


def aid(img):
    fill(img, rect(10, 18, 86, 78), (245, 245, 245, 255))
    fill(img, rect(40, 26, 56, 70), (210, 40, 40, 255))
    fill(img, rect(26, 40, 70, 56), (210, 40, 40, 255))


def revive(img):
    fill(img, circle(34, 38, 20), (230, 80, 120, 255))
    fill(img, circle(62, 38, 20), (230, 80, 120, 255))
    fill(img, polygon([(15, 44), (81, 44), (48, 86)]), (230, 80, 120, 255))


def rake(img):
    fill(img, rect(14, 14, 82, 82), (40, 90, 170, 255))
    for i in range(3):
        fill(img, rect(24, 26 + i * 16, 72, 32 + i * 16), (230, 240, 255, 255))


def gun(body, barrel, stock, scope=False, magazine=True):
    def draw(img):
        fill(img, rect(*body), (70, 72, 78, 255))
        fill(img, rect(*barrel), (40, 42, 46, 255))
        fill(img, rect(*stock), (110, 80, 50, 255))
        if magazine:
            fill(img, polygon([(44, 56), (54, 56), (50, 76), (40, 76)]), (50, 50, 55, 255))
        if scope:
            fill(img, rect(34, 30, 62, 38), (20, 20, 24, 255))
            fill(img, circle(64, 34, 5), (90, 140, 200, 255))
    return draw


ICONS = {
    'Prop_Coin': coin,
    'Prop_Diamond': diamond((90, 210, 250, 255), (30, 120, 200, 255)),
    'Prop_HotDiamond': diamond((255, 120, 70, 255), (200, 50, 30, 255)),
    'Prop_Energy': energy,
    'Prop_Exp': exp,
    'Prop_Grenade': grenade,
    'Prop_Rocket': rocket,
    'Prop_Aid': aid,
    'Prop_Revive': revive,
    'Prop_Rake': rake,
    'Icon_M4': gun((22, 42, 66, 56), (66, 46, 92, 50), (4, 44, 22, 58)),
    'Icon_AK47': gun((24, 42, 64, 56), (64, 45, 90, 50), (4, 44, 24, 60)),
    'Icon_M24': gun((20, 42, 62, 54), (62, 45, 94, 49), (2, 42, 20, 58), scope=True, magazine=False),
    'Icon_Barrett': gun((18, 40, 64, 56), (64, 44, 94, 50), (2, 42, 18, 60), scope=True),
}

# The pre-battle item cells name their props by id.
ALIASES = {'Prop61001': 'Prop_Grenade', 'Prop61002': 'Prop_Rocket', 'Prop62001': 'Prop_Aid', 'Prop62002': 'Prop_Revive'}

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, draw in list(ICONS.items()) + [(a, ICONS[b]) for a, b in ALIASES.items()]:
        img = canvas()
        draw(img)
        png(os.path.join(OUT, name + '.png'), img)
    print('wrote', len(ICONS) + len(ALIASES), 'icons to', os.path.normpath(OUT))
