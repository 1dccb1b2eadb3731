#!/usr/bin/env python3
"""Draws every picture the front end names as an SVG file under resources/Icons/.

One style for all: flat shapes, a dark outline of the same weight, the palette below. Each file is
named after the sprite that shows it (the templates, the tables' icon columns and the code name
them; tests/samples/PicturesTest.cpp checks that every such name has a file).
Run it again after changing a shape:  python3 scripts/icons/make_icons.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'Icons')

INK = '#1b2330'
WHITE = '#f4f6fa'
PANEL = '#2a3446'
PANEL_L = '#3d4b66'
PANEL_D = '#1c2433'
GOLD = '#f5c542'
GOLD_D = '#c98f1a'
CYAN = '#5ee2f0'
CYAN_D = '#2a9fc0'
RED = '#e84a4a'
RED_D = '#a82a2a'
GREEN = '#5cc85a'
GREEN_D = '#2f8a3a'
BLUE = '#3fa9f5'
BLUE_D = '#1f6fb8'
PURPLE = '#9b6bff'
PURPLE_D = '#6a3fd0'
ORANGE = '#ff9a3c'
ORANGE_D = '#d0651a'
STEEL = '#8a96a8'
STEEL_D = '#566173'
STEEL_L = '#c5cdd8'
SKIN = '#f1c39b'
OLIVE = '#7c8a4a'
SAND = '#d9b77a'
SKY = '#7fc4ea'
# Quality 1..5: grey, green, blue, purple, orange.
QUALITY = [(STEEL_L, STEEL_D), (GREEN, GREEN_D), (BLUE, BLUE_D), (PURPLE, PURPLE_D), (ORANGE, ORANGE_D)]
FONT = "font-family=\"WenQuanYi Micro Hei, DejaVu Sans, sans-serif\" font-weight=\"bold\""
LINE = 3


def svg(body, w=96, h=96, stretch=False):
    keep = ' preserveAspectRatio="none"' if stretch else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{keep}>\n'
            f'{body}\n</svg>\n')


def shape(tag, fill, line=LINE, stroke=INK, **attrs):
    a = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    s = f' stroke="{stroke}" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round"' if line else ''
    return f'<{tag} {a} fill="{fill}"{s}/>'


def circle(cx, cy, r, fill, line=LINE, stroke=INK):
    return shape('circle', fill, line, stroke, cx=cx, cy=cy, r=r)


def rect(x, y, w, h, fill, rx=0, line=LINE, stroke=INK):
    return shape('rect', fill, line, stroke, x=x, y=y, width=w, height=h, rx=rx)


def poly(points, fill, line=LINE, stroke=INK):
    return shape('polygon', fill, line, stroke, points=' '.join(f'{x:.1f},{y:.1f}' for x, y in points))


def path(d, fill, line=LINE, stroke=INK):
    return shape('path', fill, line, stroke, d=d)


def text(x, y, s, size, fill=WHITE, stroke=INK, line=0):
    outline = f' stroke="{stroke}" stroke-width="{line}" paint-order="stroke"' if line else ''
    return (f'<text x="{x}" y="{y}" font-size="{size}" {FONT} text-anchor="middle" '
            f'dominant-baseline="central" fill="{fill}"{outline}>{s}</text>')


def star_points(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def shine(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.35"/>'


# ---- currencies and props -------------------------------------------------------------------

def coin():
    return svg(circle(48, 48, 38, GOLD) + circle(48, 48, 28, 'none', 3, GOLD_D) +
               text(48, 50, '$', 34, GOLD_D) + shine(36, 32, 10, 6))


def diamond(face=CYAN, dark=CYAN_D, flame=False):
    top = [(26, 24), (70, 24), (86, 40), (48, 84), (10, 40)]
    body = poly(top, face) + poly([(10, 40), (86, 40)], 'none', 2) + \
        poly([(26, 24), (36, 40), (48, 84), (60, 40), (70, 24)], 'none', 2) + \
        poly([(36, 40), (48, 24), (60, 40)], dark, 2) + shine(32, 32, 6, 3)
    if flame:
        body = path('M48 6 C60 16 64 22 58 30 C54 24 50 24 48 30 C44 24 38 24 36 30 C32 20 40 14 48 6 Z',
                    ORANGE) + body
    return svg(body)


def energy():
    bolt = [(56, 6), (20, 54), (44, 54), (36, 90), (76, 38), (52, 38), (62, 6)]
    return svg(poly(bolt, GOLD) + poly([(54, 14), (34, 46)], 'none', 3, '#fff3c0'))


def experience():
    return svg(poly(star_points(48, 50, 40, 0.55), GREEN) + text(48, 52, 'XP', 24, WHITE, INK, 3))


def grenade():
    return svg(circle(46, 56, 30, OLIVE) + path('M22 56 H70 M46 28 V84', 'none', 2, '#4d5a2c') +
               rect(36, 16, 22, 14, STEEL, 3) + path('M58 20 C74 14 80 26 70 34', 'none', 4) +
               circle(72, 36, 6, 'none', 3) + shine(36, 44, 8, 5))


def aid_kit():
    return svg(rect(36, 12, 24, 14, 'none', 4, 4) + rect(10, 24, 76, 60, WHITE, 10) +
               poly([(40, 36), (56, 36), (56, 48), (68, 48), (68, 62), (56, 62), (56, 74), (40, 74), (40, 62),
                     (28, 62), (28, 48), (40, 48)], RED, 2))


def rocket():
    return svg(path('M48 6 C66 20 68 44 64 66 H32 C28 44 30 20 48 6 Z', STEEL_L) +
               circle(48, 36, 8, SKY) + poly([(32, 52), (16, 74), (32, 70)], RED) +
               poly([(64, 52), (80, 74), (64, 70)], RED) + rect(36, 66, 24, 8, STEEL_D, 2) +
               path('M40 76 L48 92 L56 76 Z', ORANGE, 2))


def revive():
    heart = 'M48 86 C20 66 8 50 12 32 C16 16 38 12 48 30 C58 12 80 16 84 32 C88 50 76 66 48 86 Z'
    return svg(path(heart, RED) + rect(42, 34, 12, 32, WHITE, 2, 2) + rect(32, 44, 32, 12, WHITE, 2, 2) +
               shine(28, 32, 7, 4))


def rake():
    # A sweep ticket: clears a won level at once.
    return svg(rect(8, 24, 80, 48, ORANGE, 8) + path('M30 24 V72', 'none', 2, INK) +
               poly([(54, 30), (42, 50), (52, 50), (46, 66), (64, 44), (54, 44), (60, 30)], GOLD, 2) +
               circle(19, 48, 5, WHITE, 2))


def merc_exp(tier):
    face, dark = QUALITY[tier]
    return svg(rect(16, 14, 64, 70, face, 6) + rect(24, 14, 8, 70, dark, 0, 2) +
               text(56, 50, 'EXP', 18, WHITE, INK, 3) +
               ''.join(poly(star_points(44 + 12 * i - 6 * (tier - 1), 72, 5), GOLD, 1.5) for i in range(tier)))


def unknown():
    return svg(rect(12, 12, 72, 72, STEEL_D, 12) + text(48, 50, '?', 52, WHITE, INK, 3))


# ---- marks and badges -----------------------------------------------------------------------

def red_dot():
    return svg(circle(48, 48, 36, RED, 6, WHITE) + shine(38, 36, 10, 6))


def hint():
    return svg(circle(48, 48, 38, GOLD) + rect(42, 22, 12, 34, INK, 5, 0) + circle(48, 70, 7, INK, 0))


def new_tip():
    return svg(path('M6 28 H90 L82 48 L90 68 H6 L14 48 Z', RED), 96, 96) .replace(
        '</svg>', text(48, 48, 'NEW', 24, WHITE) + '\n</svg>')


def padlock(back=None):
    body = circle(48, 48, 42, back, 3) if back else ''
    return svg(body + path('M32 44 V32 C32 14 64 14 64 32 V44', 'none', 8) +
               path('M32 44 V32 C32 14 64 14 64 32 V44', 'none', 4, STEEL_L) +
               rect(22, 42, 52, 40, GOLD, 8) + circle(48, 58, 6, INK, 0) + rect(45, 60, 6, 12, INK, 2, 0))


def star(fill, dark=None):
    body = poly(star_points(48, 52, 42), fill, 4)
    if dark:
        body += poly(star_points(48, 52, 24), dark, 0)
    else:
        body += shine(38, 38, 8, 5)
    return svg(body)


def moon():
    return svg(path('M60 8 C30 10 14 34 18 58 C22 80 48 94 72 84 C48 80 34 60 38 40 C42 24 52 14 60 8 Z',
                    PURPLE) + shine(30, 44, 4, 10))


def check(back=GREEN):
    return svg(circle(48, 48, 40, back) + path('M26 50 L42 66 L70 34', 'none', 12) +
               path('M26 50 L42 66 L70 34', 'none', 7, WHITE))


def close():
    return svg(circle(48, 48, 40, RED) + path('M32 32 L64 64 M64 32 L32 64', 'none', 12) +
               path('M32 32 L64 64 M64 32 L32 64', 'none', 7, WHITE))


def arrow_right():
    return svg(poly([(14, 36), (54, 36), (54, 16), (86, 48), (54, 80), (54, 60), (14, 60)], GOLD))


def plus():
    return svg(rect(8, 8, 80, 80, GREEN, 18) + path('M48 24 V72 M24 48 H72', 'none', 14) +
               path('M48 24 V72 M24 48 H72', 'none', 8, WHITE))


def hand():
    finger = 'M40 10 C46 10 48 14 48 18 V44 L70 48 C80 50 82 56 80 64 L74 88 H38 L20 62 C16 56 22 50 28 54 L34 60 V18 C34 14 36 10 40 10 Z'
    return svg(path(finger, WHITE, 4) + path('M56 46 V60 M66 48 V62', 'none', 3))


def has_buy():
    return svg(circle(48, 48, 40, 'none', 5, GREEN_D) + circle(48, 48, 32, GREEN, 3) +
               path('M30 50 L44 64 L68 36', 'none', 8, WHITE))


def has_equip():
    return svg(rect(10, 10, 76, 76, BLUE, 16) + text(48, 50, 'E', 48, WHITE, INK, 3))


def selected():
    return svg(rect(5, 5, 86, 86, 'none', 10, 6, GOLD) + rect(2, 2, 92, 92, 'none', 12, 2), stretch=True)


def circle_select():
    return svg(circle(48, 48, 42, 'none', 6, GOLD) + circle(48, 48, 46, 'none', 2))


def vip_medal():
    return svg(path('M48 6 L84 20 V46 C84 68 68 82 48 90 C28 82 12 68 12 46 V20 Z', GOLD) +
               path('M48 16 L74 26 V46 C74 62 62 72 48 78 C34 72 22 62 22 46 V26 Z', GOLD_D, 2) +
               text(48, 48, 'VIP', 24, WHITE, INK, 3))


def rank_badge(letter, face, dark):
    return svg(poly([(48, 4), (88, 26), (88, 70), (48, 92), (8, 70), (8, 26)], face) +
               poly([(48, 14), (79, 31), (79, 65), (48, 82), (17, 65), (17, 31)], dark, 2) +
               text(48, 50, letter, 46, WHITE, INK, 4))


def medal(n):
    tiers = [('#c8844a', '#8a5428'), (STEEL_L, STEEL_D), (GOLD, GOLD_D)]
    face, dark = tiers[min(2, (n - 1) * 3 // 33)]
    return svg(poly([(30, 4), (44, 4), (52, 40), (38, 40)], RED) + poly([(66, 4), (52, 4), (44, 40), (58, 40)], BLUE) +
               circle(48, 62, 30, face) + circle(48, 62, 22, 'none', 3, dark) + text(48, 63, str(n), 24, WHITE, INK, 3))


# ---- frames, panels and buttons (stretched to the widget) -----------------------------------

def frame(face=PANEL, rim=PANEL_L, radius=14):
    return svg(rect(3, 3, 90, 90, face, radius, 4) + rect(9, 9, 78, 78, 'none', radius - 5, 2, rim), stretch=True)


def button(face, dark):
    return svg(rect(3, 3, 90, 90, dark, 18, 4) + rect(7, 7, 82, 72, face, 14, 0) + rect(12, 12, 72, 18, '#ffffff', 9, 0)
               .replace('fill="#ffffff"', 'fill="#ffffff" opacity="0.25"'), stretch=True)


def bar(face):
    return svg(rect(2, 2, 92, 92, face, 12, 3), stretch=True)


def card_back():
    # A face-down reward card of the card choice.
    return svg(rect(3, 3, 90, 90, BLUE_D, 12, 4) + rect(11, 11, 74, 74, 'none', 8, 3, BLUE) + text(48, 50, '?', 46, line=3),
               stretch=True)


def tab(on):
    face = BLUE if on else PANEL_L
    return svg(path('M3 93 V18 C3 9 9 3 18 3 H78 C87 3 93 9 93 18 V93 Z', face, 4), stretch=True)


def weapon_bg():
    return svg('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#44557a"/>'
               '<stop offset="1" stop-color="#222b3c"/></linearGradient></defs>' +
               rect(3, 3, 90, 90, 'url(#g)', 12, 4), stretch=True)


def skin_bg():
    return svg('<defs><radialGradient id="g"><stop offset="0" stop-color="#5a7bb0"/>'
               '<stop offset="1" stop-color="#253149"/></radialGradient></defs>' + rect(3, 3, 90, 90, 'url(#g)', 12, 4),
               stretch=True)


def offer_bg():
    return svg(rect(3, 3, 90, 90, ORANGE_D, 12, 4) + poly([(3, 60), (93, 30), (93, 93), (3, 93)], ORANGE, 0) +
               rect(3, 3, 90, 90, 'none', 12, 4), stretch=True)


def banner(face, dark, w=320, h=80):
    return svg(poly([(0, 10), (24, 10), (24, 70), (0, 70), (12, 40)], dark) +
               poly([(w, 10), (w - 24, 10), (w - 24, 70), (w, 70), (w - 12, 40)], dark) +
               rect(16, 4, w - 32, 62, face, 6), w, h)


def weapon_banner():
    return banner(RED, RED_D)


# ---- weapons --------------------------------------------------------------------------------

def gun(parts, w=160, h=80):
    return svg(''.join(parts), w, h)


def rifle(body, mag, long_barrel=False, scope=False, stock=STEEL_D):
    barrel_end = 156 if long_barrel else 148
    parts = [rect(100, 32, barrel_end - 100, 8, STEEL_D, 2),
             poly([(6, 30), (40, 28), (44, 50), (12, 58)], stock),
             rect(36, 24, 70, 22, body, 4),
             path(mag, STEEL, 3),
             poly([(58, 44), (70, 44), (66, 64), (54, 64)], stock)]
    if scope:
        parts += [rect(48, 10, 48, 12, INK, 6, 2), circle(96, 16, 7, SKY, 2), rect(62, 20, 6, 6, INK, 0, 0)]
    return gun(parts)


def gatling():
    return gun([rect(60, 22, 96, 8, STEEL_D, 2), rect(60, 32, 96, 8, STEEL_D, 2), rect(60, 42, 96, 8, STEEL_D, 2),
                rect(70, 18, 10, 36, STEEL, 2), rect(140, 18, 8, 36, STEEL, 2),
                rect(10, 16, 54, 42, OLIVE, 8), rect(30, 56, 30, 14, GOLD_D, 3), circle(22, 36, 8, STEEL_L)])


def shotgun():
    return gun([rect(60, 28, 96, 9, STEEL_D, 2), rect(70, 40, 60, 8, '#8a5a32', 3),
                poly([(4, 34), (40, 26), (44, 48), (10, 62)], '#8a5a32'), rect(36, 24, 32, 22, STEEL, 4),
                poly([(50, 44), (60, 44), (56, 62), (46, 62)], '#8a5a32')])


def rpg():
    return gun([rect(10, 30, 130, 16, OLIVE, 6), path('M140 38 L150 22 C162 30 162 46 150 54 Z', STEEL_L),
                rect(56, 18, 22, 12, INK, 3, 2), rect(44, 46, 10, 18, STEEL_D, 2), rect(86, 46, 10, 18, STEEL_D, 2),
                rect(4, 26, 10, 24, STEEL_D, 2)])


def knife():
    return gun([path('M66 30 H140 C150 30 156 36 158 40 C140 48 96 48 66 48 Z', STEEL_L),
                path('M70 34 H138', 'none', 2, STEEL), rect(56, 24, 10, 30, STEEL_D, 3), rect(12, 30, 46, 18, INK, 8, 2)])


def grenade_weapon():
    return gun([circle(80, 44, 28, OLIVE), path('M56 44 H104 M80 18 V72', 'none', 2, '#4d5a2c'),
                rect(70, 6, 22, 12, STEEL, 3), path('M92 10 C110 6 114 18 104 26', 'none', 4)])


WEAPONS = {
    'Icon_M4': lambda: rifle(STEEL_D, 'M70 44 L84 44 L92 70 L78 72 Z'),
    'Icon_AK47': lambda: rifle('#8a5a32', 'M70 44 L84 44 C90 56 96 62 100 68 L88 74 C82 66 76 56 70 44 Z',
                                stock='#8a5a32'),
    'Icon_M24': lambda: rifle(OLIVE, 'M74 44 L84 44 L84 54 L74 54 Z', long_barrel=True, scope=True, stock=OLIVE),
    'Icon_Barrett': lambda: rifle(INK, 'M72 44 L88 44 L88 64 L72 64 Z', long_barrel=True, scope=True),
    'Icon_Gatling': gatling,
    'Icon_Shotgun': shotgun,
    'Icon_RPG': rpg,
    'Icon_Knife': knife,
    'Icon_Grenade': grenade_weapon,
}


def weapon_type(kind):
    # A small round badge with the class's silhouette.
    marks = {
        1: path('M20 50 H60 V42 H76 V50 M44 50 L40 62', 'none', 6, WHITE),
        2: path('M14 50 H82 M36 50 L32 62 M40 42 H60', 'none', 6, WHITE),
        3: path('M18 46 H70 M18 54 H70 M70 42 V58 M36 54 L32 64', 'none', 5, WHITE),
        4: path('M16 40 H80 M16 50 H80 M16 60 H80 M28 36 V64', 'none', 5, WHITE),
    }
    return svg(circle(48, 48, 42, [BLUE, PURPLE, ORANGE, RED][kind - 1]) + marks[kind])


# ---- figures: mercenaries, skins, portraits -------------------------------------------------

def figure(suit, hair, headgear=None, back=PANEL_L, w=96, h=96):
    s = w / 96
    def sc(v):
        return v * s
    body = rect(0, 0, w, h, back, sc(14), sc(3))
    body += path(f'M{sc(10)} {sc(96)} C{sc(12)} {sc(70)} {sc(28)} {sc(62)} {sc(48)} {sc(62)} '
                 f'C{sc(68)} {sc(62)} {sc(84)} {sc(70)} {sc(86)} {sc(96)} Z', suit, sc(3))
    body += path(f'M{sc(40)} {sc(62)} L{sc(48)} {sc(74)} L{sc(56)} {sc(62)} Z', WHITE, sc(2))
    body += circle(sc(48), sc(40), sc(20), SKIN, sc(3))
    if headgear == 'helmet':
        body += path(f'M{sc(26)} {sc(38)} C{sc(26)} {sc(12)} {sc(70)} {sc(12)} {sc(70)} {sc(38)} Z', OLIVE, sc(3))
    elif headgear == 'beret':
        body += path(f'M{sc(26)} {sc(30)} C{sc(30)} {sc(12)} {sc(72)} {sc(12)} {sc(72)} {sc(28)} Z', RED_D, sc(3))
    elif headgear == 'long':
        body += path(f'M{sc(28)} {sc(56)} C{sc(22)} {sc(20)} {sc(74)} {sc(20)} {sc(68)} {sc(56)} '
                     f'C{sc(66)} {sc(36)} {sc(30)} {sc(36)} {sc(28)} {sc(56)} Z', hair, sc(3))
    elif headgear == 'cap':
        body += path(f'M{sc(28)} {sc(32)} C{sc(30)} {sc(16)} {sc(66)} {sc(16)} {sc(68)} {sc(32)} H{sc(80)} Z', INK, sc(2))
    else:
        body += path(f'M{sc(28)} {sc(36)} C{sc(28)} {sc(18)} {sc(68)} {sc(18)} {sc(68)} {sc(36)} Z', hair, sc(3))
    body += circle(sc(41), sc(44), sc(2.5), INK, 0) + circle(sc(55), sc(44), sc(2.5), INK, 0)
    return svg(body, w, h)


def boss():
    # The enemy leader: the common figure with dark glasses and a scar.
    return figure(INK, INK, None, RED_D).replace('</svg>', rect(34, 38, 28, 9, INK, 4, 0) +
                                                  path('M58 28 L64 38', 'none', 2, RED) + '\n</svg>')


FIGURES = {
    # Mercenaries: one figure per role.
    'MercIcon1001': lambda: figure(OLIVE, INK, 'helmet'),
    'MercIcon1002': lambda: figure(PURPLE_D, '#6b3a1c', 'long'),
    'MercIcon1003': lambda: figure(STEEL_D, INK, 'beret'),
    # Player skins: the same figure in each skin's colour.
    'Avatar_10001': lambda: figure(BLUE_D, INK, 'cap', '#33507a'),
    'Avatar_10002': lambda: figure(RED_D, '#8a4a20', 'long', '#6a3040'),
    'Avatar_10003': lambda: figure(GREEN_D, INK, 'helmet', '#2f5a3a'),
    # Dialogue and tutorial portraits.
    'Portrait_Player': lambda: figure(BLUE_D, INK, 'cap', '#33507a'),
    'Portrait_Commander': lambda: figure(OLIVE, STEEL_L, 'beret', '#4a5230'),
    'Portrait_Boss': lambda: boss(),
    '70003': lambda: figure(OLIVE, STEEL_L, 'beret', '#4a5230'),
}
# The dialogue names its portraits by speaker id (1 player, 2 commander, 3 boss).
FIGURES['1'] = FIGURES['Portrait_Player']
FIGURES['2'] = FIGURES['Portrait_Commander']
FIGURES['3'] = FIGURES['Portrait_Boss']


def merc_skill(kind):
    marks = {1: poly(star_points(48, 48, 26), GOLD, 2),
             2: path('M48 18 L72 28 V48 C72 62 62 72 48 78 C34 72 24 62 24 48 V28 Z', BLUE, 2),
             3: circle(48, 48, 22, 'none', 4, WHITE) + path('M48 18 V78 M18 48 H78', 'none', 4, WHITE)}
    return svg(rect(6, 6, 84, 84, PANEL, 16) + marks[kind])


# ---- materials, parts, equipment, packs, boxes ----------------------------------------------

def material(kind, quality):
    face, dark = QUALITY[quality - 1]
    shapes = {
        1: poly([(48, 10), (82, 30), (82, 66), (48, 86), (14, 66), (14, 30)], face) + circle(48, 48, 12, dark, 2),
        2: rect(18, 30, 60, 36, face, 4) + path('M18 42 H78 M18 54 H78', 'none', 2, dark),
        3: poly([(48, 8), (76, 40), (48, 88), (20, 40)], face) + poly([(48, 8), (48, 88)], 'none', 2, dark),
        4: rect(20, 20, 56, 56, face, 6) + rect(34, 34, 28, 28, dark, 3, 2) +
           path('M30 20 V10 M48 20 V10 M66 20 V10 M30 76 V86 M48 76 V86 M66 76 V86', 'none', 3),
        5: circle(48, 48, 34, face) + poly(star_points(48, 48, 20), dark, 2),
    }
    return svg(shapes[kind] + ''.join(circle(20 + 14 * i, 88, 3, GOLD, 1) for i in range(quality)))


def part(kind, quality):
    face, dark = QUALITY[quality - 1]
    shapes = {
        1: rect(14, 34, 56, 22, face, 10) + circle(76, 45, 12, SKY) + rect(30, 56, 10, 12, dark, 2),   # scope
        2: rect(10, 38, 76, 14, face, 4) + rect(70, 34, 16, 22, dark, 3),                             # barrel
        3: poly([(14, 30), (70, 36), (70, 58), (20, 70)], face) + path('M30 44 L60 46', 'none', 2, dark),  # stock
        4: path('M34 14 H62 L70 82 H42 Z', face) + path('M40 30 H64 M42 48 H66 M44 66 H68', 'none', 2, dark),  # magazine
        5: rect(16, 38, 64, 20, face, 6) + poly([(40, 58), (56, 58), (50, 84), (36, 84)], dark),      # grip
    }
    return svg(shapes[kind] + ''.join(circle(20 + 14 * i, 90, 3, GOLD, 1) for i in range(quality)))


def equipment(kind):
    shapes = {
        1: path('M16 60 C16 20 80 20 80 60 Z', OLIVE) + rect(12, 58, 72, 10, STEEL_D, 4),          # helmet
        2: path('M26 14 H40 L48 24 L56 14 H70 L80 30 V84 H16 V30 Z', OLIVE) + rect(30, 46, 36, 14, STEEL_D, 3),  # vest
        3: path('M22 20 H48 V60 H80 V80 H22 Z', '#6b4a2a') + rect(22, 72, 58, 8, INK, 2, 2),         # boots
        4: path('M26 86 V42 C26 34 38 34 38 42 V30 C38 22 50 22 50 30 V34 C50 26 62 26 62 34 V40 C62 32 74 32 74 40 '
                'V66 C74 78 66 86 56 86 Z', '#6b4a2a') + path('M26 56 C16 50 12 60 20 66 L28 72', '#6b4a2a') +
           rect(24, 78, 52, 10, INK, 3, 2),                                                         # gloves
        5: rect(10, 34, 34, 26, SKY, 10) + rect(52, 34, 34, 26, SKY, 10) + path('M44 44 H52', 'none', 4),  # goggles
    }
    return svg(shapes[kind])


def pack(face, dark):
    return svg(rect(12, 36, 72, 50, face, 6) + rect(8, 26, 80, 16, dark, 5) + rect(42, 26, 12, 60, GOLD, 0, 2) +
               path('M48 26 C36 8 20 16 30 26 M48 26 C60 8 76 16 66 26', 'none', 5, GOLD_D))


def crate(face, dark):
    return svg(rect(10, 18, 76, 66, face, 8) + rect(10, 18, 76, 16, dark, 8) + path('M10 34 H86', 'none', 3) +
               text(48, 60, '?', 34, WHITE, INK, 3))


# ---- level cells, chapter maps, wide pictures -----------------------------------------------

def level_cell(face, dark, mark):
    marks = {
        'normal': circle(48, 48, 10, WHITE, 2),
        'boss': path('M30 42 C30 22 66 22 66 42 V56 H30 Z', WHITE, 2) + circle(40, 44, 5, INK, 0) + circle(56, 44, 5, INK, 0),
        'special': poly(star_points(48, 48, 18), WHITE, 2),
        'sniper': circle(48, 48, 16, 'none', 4, WHITE) + path('M48 24 V72 M24 48 H72', 'none', 3, WHITE),
    }
    return svg(circle(48, 48, 42, dark) + circle(48, 48, 34, face, 2) + marks[mark])


def chapter_map(land, sea, seed):
    w, h = 480, 270
    hills = ''.join(f'<ellipse cx="{(seed * 97 + i * 131) % w}" cy="{(seed * 53 + i * 71) % h}" rx="{40 + i * 6}" '
                    f'ry="{22 + i * 4}" fill="{land}" stroke="{INK}" stroke-width="2" opacity="0.9"/>' for i in range(6))
    route = [(40, 220), (120, 170), (200, 200), (280, 130), (360, 160), (440, 60)]
    d = 'M' + ' L'.join(f'{x} {y}' for x, y in route)
    return svg(rect(0, 0, w, h, sea, 0, 0) + hills + path(d, 'none', 4, WHITE).replace('stroke-linecap', 'stroke-dasharray="10 8" stroke-linecap') +
               ''.join(circle(x, y, 9, GOLD, 3) for x, y in route), w, h)


def scene(sky, ground, sun, silhouettes, caption_color=None, w=480, h=270):
    body = rect(0, 0, w, h, sky, 0, 0) + circle(sun[0], sun[1], 28, sun[2], 0)
    body += path(f'M0 {h * 0.7} C{w * 0.2} {h * 0.6} {w * 0.4} {h * 0.75} {w * 0.6} {h * 0.68} '
                 f'C{w * 0.8} {h * 0.6} {w * 0.9} {h * 0.7} {w} {h * 0.66} V{h} H0 Z', ground, 0)
    body += silhouettes
    if caption_color:
        body += rect(0, h - 40, w, 40, caption_color, 0, 0).replace('/>', ' opacity="0.6"/>')
    return svg(body, w, h)


def city(x0, base, color=INK):
    return ''.join(rect(x0 + i * 34, base - hh, 28, hh, color, 0, 0) for i, hh in enumerate([60, 96, 74, 120, 54, 88]))


def soldier(x, base, color=INK, scale=1.0):
    s = scale
    return (circle(x, base - 70 * s, 10 * s, color, 0) +
            path(f'M{x - 14 * s} {base} L{x - 10 * s} {base - 58 * s} H{x + 10 * s} L{x + 14 * s} {base} Z', color, 0) +
            rect(x + 4 * s, base - 52 * s, 44 * s, 6 * s, color, 2 * s, 0))


def prone_sniper(x, base, color=INK):
    # Lying on a rooftop's edge, rifle on its bipod, scope towards the city.
    return (f'<ellipse cx="{x + 50}" cy="{base - 9}" rx="52" ry="10" fill="{color}"/>' +
            circle(x + 108, base - 16, 10, color, 0) + rect(x + 96, base - 30, 120, 6, color, 2, 0) +
            rect(x + 120, base - 40, 40, 8, color, 4, 0) + circle(x + 162, base - 36, 4, SKY, 0) +
            path(f'M{x + 196} {base - 26} L{x + 188} {base} M{x + 196} {base - 26} L{x + 204} {base}', 'none', 3, color))


PAGES = {
    # The opening story: a city falls, the squad gathers, the sniper takes position.
    'OpenStory01': lambda: scene('#40263a', '#241822', (380, 70, ORANGE), city(40, 190, '#161018') +
                                 ''.join(circle(60 + 90 * i, 120 - 20 * (i % 2), 14, ORANGE, 0).replace('/>', ' opacity="0.7"/>')
                                         for i in range(4))),
    'OpenStory02': lambda: scene('#2b3a55', '#1c2433', (90, 60, STEEL_L), soldier(170, 230) + soldier(240, 226, INK, 1.1) +
                                 soldier(310, 230)),
    'OpenStory03': lambda: scene('#d9824a', '#3a2a24', (240, 120, GOLD), city(240, 200, '#2a1c18') +
                                 rect(20, 176, 220, 94, '#2a1c18', 0, 0) + prone_sniper(60, 176)),
    'Loading01': lambda: scene('#2b3a55', '#1c2433', (400, 60, STEEL_L), city(60, 200)),
    'Loading02': lambda: scene('#d9824a', '#3a2a24', (100, 80, GOLD), soldier(300, 230) + soldier(360, 232)),
    'Loading03': lambda: scene('#40263a', '#241822', (240, 90, ORANGE), city(120, 190, '#161018')),
    'Advert01': lambda: scene('#3fa9f5', '#2f8a3a', (400, 60, GOLD), soldier(120, 240, INK, 1.3), GOLD_D),
    'Advert02': lambda: scene('#6a3fd0', '#1c2433', (80, 60, CYAN), city(200, 220), PURPLE),
    'Banner01': lambda: banner(BLUE, BLUE_D),
    'LevelPic_1': lambda: chapter_map(OLIVE, '#3b6e8f', 1),
    'LevelPic_2': lambda: chapter_map(SAND, '#2f5a7a', 2),
}


def flag(code):
    # One drawn flag carrying the region's code; the colours follow the code so neighbours differ.
    n = int(code)
    bands = [BLUE, RED, GREEN, GOLD, PURPLE, ORANGE, CYAN_D, STEEL_D]
    a, b = bands[n % 8], bands[(n // 8 + 3) % 8]
    if b == a:
        b = WHITE
    w, h = 96, 64
    return svg(rect(3, 3, 90, 58, a, 6, 3) + poly([(3, 61), (93, 3), (93, 61)], b, 0) + rect(3, 3, 90, 58, 'none', 6, 3) +
               text(48, 33, code, 26, WHITE, INK, 4), w, h)


# ---- battle sights: crosshairs, scope, hit markers ------------------------------------------
# White with a dark rim: the battle interface tints them (white, red over a live target).

def sight_stroke(d, width):
    # A light stroke on a dark one, readable on sky and on walls alike.
    return path(d, 'none', width + 4, INK) + path(d, 'none', width, WHITE)


def crosshair_aim():
    # Four ticks around an open centre; the interface widens it in both directions, so it never stretches.
    return svg(sight_stroke('M48 6 V32 M48 64 V90 M6 48 H32 M64 48 H90', 10))


def crosshair_point():
    return svg(circle(48, 48, 38, WHITE, 12))


def crosshair_crouch():
    return svg(circle(48, 48, 30, 'none', 14, INK) + circle(48, 48, 30, 'none', 8, WHITE) +
               sight_stroke('M48 4 V14 M48 82 V92 M4 48 H14 M82 48 H92', 7) + circle(48, 48, 6, WHITE, 3))


def sniper_mask(w=1920, h=1080):
    # A dark surround with a round view: the hole is cut by the even-odd rule.
    cx, cy, r = w / 2, h / 2, h * 0.46
    hole = f'M0 0 H{w} V{h} H0 Z M{cx - r} {cy} A{r} {r} 0 1 0 {cx + r} {cy} A{r} {r} 0 1 0 {cx - r} {cy} Z'
    body = f'<path d="{hole}" fill="#050607" fill-rule="evenodd"/>'
    body += circle(cx, cy, r - 6, 'none', 14, '#050607') + circle(cx, cy, r - 20, 'none', 3, '#303844')
    # The reticle: thick posts from the rim, a fine cross through the centre, mil dots.
    post, gap = 12, r * 0.35
    body += rect(cx - r, cy - post / 2, r - gap, post, '#050607', 0, 0) + rect(cx + gap, cy - post / 2, r - gap, post, '#050607', 0, 0)
    body += rect(cx - post / 2, cy + gap, post, r - gap, '#050607', 0, 0)
    body += path(f'M{cx - gap} {cy} H{cx + gap} M{cx} {cy - r} V{cy + gap}', 'none', 2, '#050607')
    for k in range(1, 5):
        step = gap * k / 5
        for x, y in ((cx - step, cy), (cx + step, cy), (cx, cy - step), (cx, cy + step)):
            body += circle(x, y, 4, '#050607', 0)
    return svg(body, w, h, stretch=True)


def hit_marker(head=False):
    # Four strokes aimed at the centre; a head shot is red, longer and heavier.
    if head:
        return svg(path('M10 10 L36 36 M86 10 L60 36 M10 86 L36 60 M86 86 L60 60', 'none', 14, INK) +
                   path('M10 10 L36 36 M86 10 L60 36 M10 86 L36 60 M86 86 L60 60', 'none', 9, RED))
    return svg(sight_stroke('M18 18 L36 36 M78 18 L60 36 M18 78 L36 60 M78 78 L60 60', 6))


def battle_sights():
    return {
        'CrossHairAim': crosshair_aim, 'CrossHairPoint': crosshair_point, 'CrossHairCrouch': crosshair_crouch,
        'SniperMask': sniper_mask, 'HitMarker': hit_marker, 'HitMarkerHead': lambda: hit_marker(True),
    }


# ---- battle controls: round plates with a white sign, and the read-outs' small icons ---------

def control(face, sign):
    return svg(circle(48, 48, 44, PANEL_D, 3) + circle(48, 48, 38, face, 0) + shine(36, 28, 14, 7) + sign)


def white_sign(d, width):
    return path(d, 'none', width + 5, INK) + path(d, 'none', width, WHITE)


def magazine():
    return svg(path('M34 8 H62 L66 88 H30 Z', STEEL_D) + path('M38 14 H58', 'none', 3, GOLD) +
               path('M36 30 H60 M35 46 H61 M34 62 H62', 'none', 2, STEEL_L))


def clock():
    return svg(circle(48, 50, 38, WHITE) + circle(48, 50, 30, 'none', 2, STEEL_D) + rect(40, 4, 16, 8, STEEL, 2) +
               path('M48 50 V28 M48 50 L64 60', 'none', 6))


def sweep():
    # The cooldown's shade over a control: the interface cuts it as the wait runs down.
    return svg('<circle cx="48" cy="48" r="46" fill="#050607" opacity="0.6"/>')


def battle_controls():
    bullet = (rect(40, 30, 16, 46, GOLD, 3) + path('M40 30 C40 16 56 16 56 30 Z', ORANGE, 3) + rect(38, 72, 20, 8, GOLD_D, 2))
    return {
        'Battle_Fire': lambda: control(RED, bullet),
        'Battle_Pause': lambda: control(STEEL_D, white_sign('M38 30 V66 M58 30 V66', 10)),
        'Battle_Shop': lambda: control(GREEN, white_sign('M24 30 H32 L40 62 H66 L72 40 H36', 7) +
                                        circle(42, 72, 5, WHITE) + circle(62, 72, 5, WHITE)),
        'Battle_Reload': lambda: control(BLUE, white_sign('M66 40 A20 20 0 1 0 68 56', 7) +
                                          poly([(58, 34), (74, 30), (72, 46)], WHITE, 3)),
        'Battle_Crouch': lambda: control(STEEL_D, white_sign('M48 24 V60 M32 46 L48 62 L64 46 M28 74 H68', 7)),
        'Battle_Power': lambda: control(ORANGE, poly([(54, 14), (28, 54), (46, 54), (40, 84), (70, 40), (52, 40), (60, 14)],
                                                     WHITE, 3)),
        'Battle_ChangeGun': lambda: control(PURPLE, white_sign('M26 38 H66 M56 28 L68 38 L56 48 M70 60 H30 M40 50 L28 60 L40 70', 6)),
        'Battle_Left': lambda: control(STEEL_D, white_sign('M58 26 L34 48 L58 70', 10)),
        'Battle_Right': lambda: control(STEEL_D, white_sign('M38 26 L62 48 L38 70', 10)),
        'Battle_ConvergeFire': lambda: control(RED_D, circle(48, 48, 22, 'none', 6, WHITE) + circle(48, 48, 6, WHITE, 2) +
                                               white_sign('M48 14 V28 M48 68 V82 M14 48 H28 M68 48 H82', 5)),
        'Battle_Plate': lambda: control(PANEL_L, ''),
        'Icon_Magazine': magazine, 'Icon_Clock': clock, 'Sweep': sweep,
    }


def pictures():
    out = {
        # Currencies and props.
        'Prop_Coin': coin, '63002': coin,
        'Prop_Diamond': diamond, '63003': diamond,
        'Prop_HotDiamond': lambda: diamond(RED, RED_D, flame=True),
        'Prop_Energy': energy, '63001': energy,
        'Prop_Exp': experience, '63004': experience,
        'Prop_Grenade': grenade, 'Prop61001': grenade,
        'Prop_Rocket': rocket, 'Prop61002': rocket,
        'Prop_Aid': aid_kit, 'Prop62001': aid_kit,
        'Prop_Revive': revive, 'Prop62002': revive,
        'Prop_Rake': rake,
        'Prop_MercExp1': lambda: merc_exp(1), 'Prop_MercExp2': lambda: merc_exp(2), 'Prop_MercExp3': lambda: merc_exp(3),
        '63012': unknown, 'Unkown': unknown,
        # Marks and badges.
        'Plus': plus, 'RedDot': red_dot, 'Hint': hint, 'NewTip': new_tip,
        'Lock': padlock, 'Lock01': lambda: padlock(PANEL_L),
        'Star': lambda: star(GOLD), 'Star01': lambda: star(GOLD), 'Star04': lambda: star(GOLD),
        'Star02': lambda: star(STEEL_D, PANEL_D), 'StarEmpty': lambda: star(STEEL_D, PANEL_D),
        'Moon01': moon, 'Check': check, 'Close': close, 'Arrow_Right': arrow_right, 'Hand': hand,
        'HasBuy': has_buy, 'HasEquip': has_equip, 'Selected': selected, 'Circle_Select': circle_select,
        'VIP_Medal': vip_medal,
        'RankD': lambda: rank_badge('D', *QUALITY[1]), 'RankC': lambda: rank_badge('C', *QUALITY[2]),
        'RankB': lambda: rank_badge('B', *QUALITY[3]), 'RankA': lambda: rank_badge('A', *QUALITY[4]),
        'RankS': lambda: rank_badge('S', RED, RED_D),
        # Frames, panels, buttons and bars.
        'Frame01': frame, 'Frame02': lambda: frame(PANEL_D, STEEL_D), 'Frame03': lambda: frame(WHITE, STEEL_L),
        'Button01': lambda: button(BLUE, BLUE_D), 'Button02': lambda: button(ORANGE, ORANGE_D),
        'Button03': lambda: button(GREEN, GREEN_D), 'Button04': lambda: button(STEEL, STEEL_D),
        'Bar_Bg': lambda: bar(PANEL_D), 'Bar_Fill': lambda: bar(GREEN), 'Bar_Energy': lambda: bar(GOLD),
        'Tab_On': lambda: tab(True), 'Tab_Off': lambda: tab(False),
        'WeaponBg01': weapon_bg, 'SkinBg01': skin_bg, 'OfferBg': offer_bg, 'WeaponBanner': weapon_banner,
        'RandomBox01': lambda: crate(*QUALITY[2]), 'CardBack': card_back,
        # Level cells by stage type.
        'Circle03': lambda: level_cell(BLUE, BLUE_D, 'normal'), 'Circle04': lambda: level_cell(RED, RED_D, 'boss'),
        'Circle06': lambda: level_cell(PURPLE, PURPLE_D, 'special'),
        'Circle07': lambda: level_cell(GREEN, GREEN_D, 'sniper'),
    }
    out.update(WEAPONS)
    out.update(FIGURES)
    out.update(PAGES)
    out.update(battle_sights())
    out.update(battle_controls())
    for k in range(1, 5):
        out[f'Weapontype0{k}'] = lambda k=k: weapon_type(k)
    for k in range(1, 4):
        out[f'MercSkill30{k}'] = lambda k=k: merc_skill(k)
    for k in range(1, 6):
        out[f'Equip_{k}'] = lambda k=k: equipment(k)
        for q in range(1, 6):
            out[f'Mat_{k}_{q}'] = lambda k=k, q=q: material(k, q)
            out[f'Part_{k}_{q}'] = lambda k=k, q=q: part(k, q)
    pack_colors = [QUALITY[1], QUALITY[2], QUALITY[3], QUALITY[4], (RED, RED_D), (CYAN, CYAN_D), (GOLD, GOLD_D)]
    for k, (face, dark) in enumerate(pack_colors, 1):
        out[f'Pack0{k}'] = lambda face=face, dark=dark: pack(face, dark)
    for k in range(1, 6):
        out[f'Box0{k}'] = lambda k=k: crate(*QUALITY[k - 1])
    for n in range(1, 34):
        out[f'Medal_{n:02d}'] = lambda n=n: medal(n)
    # The region list runs 001..267; 000 is the region not chosen yet.
    for n in range(0, 268):
        out[f'{n:03d}'] = lambda n=n: flag(f'{n:03d}')
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in sorted(pictures().items()):
        with open(os.path.join(OUT, name + '.svg'), 'w', encoding='utf-8') as f:
            f.write(draw())


if __name__ == '__main__':
    main()
