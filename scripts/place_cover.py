#!/usr/bin/env python3
"""Places drawn cover around each level's enemy points, in the level's "Scenery" group.

Every level object (resources/Levels/Level_*.prefab.json) gets setting pieces from the templates in
resources/Scenery beside its gameplay cover: a house front with a window at each point of a battle
path, a shelter roofed over the points, or a line of sandbags or crates in front of them, and a
few crates, vehicles, rocks or trees near its patrols. The pieces follow the level's chapter
(harbour town, industrial zone, compound, wilderness).

A piece is kept only when it hides no line of fire a level needs (from each player point at eye
height to each enemy point at chest and head height, the same check as tests/battle/LineOfFireTest),
stands on no enemy point or walk, keeps clear of the gameplay cover and of the player's and the
mercenaries' points. Rerunning replaces what an earlier run placed (the group's instances of
"Scenery/..." templates) and leaves everything else of the file as it is.

    scripts/place_cover.py            # rewrite every level
    scripts/place_cover.py --check    # fail when a level differs from what the rules place
"""
import argparse
import glob
import json
import math
import os
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
EYE, CHEST, HEAD = 1.7, 1.25, 1.65
MARGIN = 0.1          # pieces keep this far from a line of fire
KEEP_AWAY = 7.0       # and this far from the player's and the mercenaries' points

# Per chapter: the cover of a battle path, in the order tried (each path starts one further on,
# so a level mixes them), what stands behind or beside it, and what stands near a patrol.
RULES = {
    'Chapter1': dict(battle=['WindowRow', 'Shelter', 'CrateLine', 'SandbagLine'],
                     extra=['Car', 'CrateStack', 'BarrelGroup', 'Tree'],
                     patrol=['CrateStack', 'BarrelGroup', 'Car']),
    'Chapter2': dict(battle=['Shelter', 'WindowRow', 'CrateLine', 'SandbagLine'],
                     extra=['Container', 'Truck', 'BarrelGroup', 'CrateStack'],
                     patrol=['BarrelGroup', 'CrateStack', 'Container']),
    'Chapter_Dungeon': dict(battle=['SandbagLine', 'Shelter', 'CrateLine'],
                            extra=['Bunker', 'Wall', 'Sandbags', 'BarrelGroup'],
                            patrol=['Sandbags', 'CrateStack']),
    'Chapter_Uncharted': dict(battle=['SandbagLine', 'CrateLine', 'Shelter'],
                              extra=['Rock', 'PineTree', 'Tree'],
                              patrol=['Rock', 'Crate']),
}
COVER = {'WindowRow', 'Shelter', 'CrateLine', 'SandbagLine'}  # under Scenery/Cover/
# Where an extra of a battle path may stand, in the path's frame (x along the points, z away from
# the player), tried in order.
EXTRA_SPOTS = [(3.0, 8.5, 0), (-4.5, 1.0, 90), (10.5, 1.0, 90), (3.0, -6.0, 0)]
# Where a patrol's pieces may stand, in the patrol's own frame (its points at (0,0), (0,5), (4,5)).
PATROL_SPOTS = [(-2.0, 1.0, 0), (6.2, 5.5, 90), (-2.2, 6.5, 0), (2.0, 8.5, 0), (5.5, -1.5, 30)]
PATROL_PIECES = 2


# ---------------------------------------------------------------- transforms
def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(a, v):
    return [sum(a[i][k] * v[k] for k in range(3)) for i in range(3)]


def euler(r):
    """The engine's Euler rotation: z first, then x, then y (degrees)."""
    x, y, z = (math.radians(a) for a in r)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]
    return mat_mul(ry, mat_mul(rx, rz))


class Frame:
    """An affine placement: world = a * local + t."""

    def __init__(self, a=None, t=None):
        self.a = a or [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        self.t = t or [0.0, 0.0, 0.0]

    def child(self, position, rotation, scale):
        r = euler(rotation)
        local = [[r[i][j] * scale[j] for j in range(3)] for i in range(3)]
        return Frame(mat_mul(self.a, local), [p + q for p, q in zip(mat_vec(self.a, position), self.t)])

    def point(self, p):
        return [u + v for u, v in zip(mat_vec(self.a, p), self.t)]

    def inverse_point(self, p):
        a = self.a
        det = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
        inv = [[(a[(j + 1) % 3][(i + 1) % 3] * a[(j + 2) % 3][(i + 2) % 3] -
                 a[(j + 1) % 3][(i + 2) % 3] * a[(j + 2) % 3][(i + 1) % 3]) / det for j in range(3)] for i in range(3)]
        return mat_vec(inv, [u - v for u, v in zip(p, self.t)])


class Box:
    """A mesh's box in its object's own space, with the object's placement."""

    def __init__(self, name, frame, center, size):
        self.name, self.frame, self.center, self.size = name, frame, center, size
        corners = [frame.point([center[i] + size[i] / 2 * s[i] for i in range(3)])
                   for s in [(a, b, c) for a in (-1, 1) for b in (-1, 1) for c in (-1, 1)]]
        self.lo = [min(c[i] for c in corners) for i in range(3)]
        self.hi = [max(c[i] for c in corners) for i in range(3)]

    def hits(self, a, b, margin=0.0):
        p, q = self.frame.inverse_point(a), self.frame.inverse_point(b)
        enter, leave = 0.0, 1.0
        for i in range(3):
            lo = self.center[i] - self.size[i] / 2 - margin
            hi = self.center[i] + self.size[i] / 2 + margin
            d = q[i] - p[i]
            if abs(d) < 1e-9:
                if p[i] < lo or p[i] > hi:
                    return False
                continue
            t0, t1 = sorted(((lo - p[i]) / d, (hi - p[i]) / d))
            enter, leave = max(enter, t0), min(leave, t1)
            if enter > leave:
                return False
        return True

    def overlaps(self, lo, hi, margin=0.0):
        return all(self.lo[i] - margin < hi[i] and lo[i] < self.hi[i] + margin for i in range(3))


# ---------------------------------------------------------------- templates
_templates = {}


def template(name):
    if name not in _templates:
        with open(os.path.join(ROOT, name + '.prefab.json')) as f:
            _templates[name] = json.load(f)
    return _templates[name]


def expand(node, frame, path, out, overrides=None):
    """Walks a node (an instance or a plain object) and lists its objects: (path, frame, components)."""
    overrides = overrides or {}
    if 'template' in node:
        root = template(node['template'])
        merged = {}
        for key, items in overrides.items():
            merged.setdefault(key, []).extend(items)
        # The instance's own overrides are relative to its root, which sits at `path`.
        for ov in node.get('overrides', []):
            key = path + ('/' + ov['path'] if ov['path'] else '')
            merged.setdefault(key, []).append(ov)
        body = dict(root)
        for key in ('name', 'position', 'rotation', 'scale'):
            if key in node:
                body[key] = node[key]
        body['children'] = root.get('children', []) + node.get('children', [])
        expand_object(body, frame, path, out, merged)
    else:
        expand_object(node, frame, path, out, overrides)


def expand_object(node, parent, path, out, overrides):
    frame = parent.child(node.get('position', [0, 0, 0]), node.get('rotation', [0, 0, 0]), node.get('scale', [1, 1, 1]))
    components = {}
    for c in node.get('components', []):
        components[c['type']] = dict(c.get('fields', {}))
    for ov in overrides.get(path, []):
        if 'component' in ov:
            components.setdefault(ov['component'], {}).update(ov.get('fields', {}))
    out.append((path, frame, components))
    for child in node.get('children', []):
        expand(child, frame, path + '/' + child['name'], out, overrides)


def renderer_boxes(objects):
    boxes = []
    for path, frame, components in objects:
        r = components.get('engine.Renderer')
        if r is None:
            continue
        size = list(r.get('size', [1, 1, 1]))
        if r.get('mesh') == 'Plane':
            size[1] = 0.0
        boxes.append(Box(path, frame, list(r.get('center', [0, 0, 0])), size))
    return boxes


def collider_boxes(objects):
    boxes = []
    for path, frame, components in objects:
        if 'BoxCollider' in components:
            c = components['BoxCollider']
            boxes.append(Box(path, frame, list(c.get('center', [0, 0, 0])), list(c.get('size', [1, 1, 1]))))
        if 'CapsuleCollider' in components:
            c = components['CapsuleCollider']
            d = 2 * c.get('radius', 0.5)
            boxes.append(Box(path, frame, list(c.get('center', [0, 0, 0])), [d, c.get('height', 2), d]))
    return boxes


# ---------------------------------------------------------------- a level
class Level:
    def __init__(self, doc, backdrop):
        self.doc = doc
        self.paths = []      # (kind, name, root frame, [world points])
        self.players, self.mercs = [], []
        self.gameplay = []   # boxes of the gameplay cover
        self.backdrop = backdrop
        for group in doc['children']:
            for node in group.get('children', []):
                if group['name'] == 'Scenery':
                    if not node.get('template', '').startswith('Scenery/'):
                        objects = []
                        expand(node, Frame(), node['name'], objects)
                        self.gameplay += collider_boxes(objects)
                    continue
                objects = []
                expand(node, Frame(), node['name'], objects)
                points = [frame.point([0, 0, 0]) for path, frame, comps in objects
                          if 'BattlePoint' in comps or 'PatrolPoint' in comps]
                kinds = {'EnemyBattlePaths': 'battle', 'EnemyPatrolPaths': 'patrol',
                         'PlayerBattlePaths': 'player', 'MercBattlePaths': 'merc'}
                kind = kinds.get(group['name'])
                if kind == 'player':
                    self.players += points
                elif kind == 'merc':
                    self.mercs += points
                elif kind:
                    self.paths.append((kind, node['name'], objects[0][1], points))
        self.targets = [p for _, _, _, points in self.paths for p in points]
        self.lines = [([e[0], e[1] + EYE, e[2]], [t[0], t[1] + h, t[2]])
                      for e in self.players for t in self.targets for h in (CHEST, HEAD)]
        # Roles walk from point to point: no piece stands across a walk.
        self.walks = []
        for kind, _, _, points in self.paths:
            for a, b in zip(points, points[1:]):
                for h in (0.3, 1.0, 1.6):
                    self.walks.append(([a[0], a[1] + h, a[2]], [b[0], b[1] + h, b[2]]))
        self.placed = []     # boxes placed so far
        self.nodes = []      # the instance nodes placed

    def fits(self, boxes):
        for box in boxes:
            if box.hi[1] < 0.05:
                continue  # flat on the ground
            if any(box.hits(a, b, MARGIN) for a, b in self.lines):
                return False
            if any(box.hits(a, b) for a, b in self.walks):
                return False
            for t in self.targets:
                if box.overlaps([t[0] - 0.45, 0.0, t[2] - 0.45], [t[0] + 0.45, 1.9, t[2] + 0.45]):
                    return False
            for p in self.players + self.mercs:
                if box.overlaps([p[0] - KEEP_AWAY, -1, p[2] - KEEP_AWAY], [p[0] + KEEP_AWAY, 4, p[2] + KEEP_AWAY]):
                    return False
            if any(box.overlaps(other.lo, other.hi, 0.2) for other in self.gameplay + self.placed + self.backdrop):
                return False
        return True

    def place(self, kind, name, position, yaw):
        node = {'template': ('Scenery/Cover/' if kind in COVER else 'Scenery/') + kind, 'name': name,
                'position': [tidy(v) for v in position]}
        yaw = round(yaw) % 360
        if yaw:
            node['rotation'] = [0, yaw, 0]
        objects = []
        expand(node, Frame(), name, objects)
        boxes = renderer_boxes(objects)
        if not self.fits(boxes):
            return False
        self.placed += [b for b in boxes if b.hi[1] >= 0.05]
        self.nodes.append(node)
        return True


def tidy(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def yaw_facing(direction, toward):
    """The yaw whose +x runs along `direction` (either way) and whose -z looks at `toward`."""
    yaw = math.degrees(math.atan2(-direction[2], direction[0]))
    z = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
    if z[0] * toward[0] + z[1] * toward[2] > 0:
        return yaw + 180, True
    return yaw, False


def in_frame(origin, yaw, x, z):
    a = math.radians(yaw)
    return [origin[0] + x * math.cos(a) + z * math.sin(a), 0.0, origin[2] - x * math.sin(a) + z * math.cos(a)]


def rotated(items, n):
    n %= len(items)
    return items[n:] + items[:n]


def place_level(doc, chapter, backdrop):
    level = Level(doc, backdrop)
    rules = RULES.get(chapter)
    if rules is None or not level.players:
        return []
    centre = [sum(p[i] for p in level.players) / len(level.players) for i in range(3)]
    seed = zlib.crc32(doc['name'].encode())
    battle = [p for p in level.paths if p[0] == 'battle']
    patrols = [p for p in level.paths if p[0] == 'patrol']
    for n, (_, name, _, points) in enumerate(battle):
        first, last = points[0], points[-1]
        direction = [last[0] - first[0], 0, last[2] - first[2]]
        length = math.hypot(direction[0], direction[2])
        if len(points) != 3 or abs(length - 6.0) > 0.01:
            continue  # the cover templates fit three points 3 m apart
        mid = [(first[i] + last[i]) / 2 for i in range(3)]
        yaw, flipped = yaw_facing(direction, [centre[i] - mid[i] for i in range(3)])
        anchor = last if flipped else first
        for kind in rotated(rules['battle'], n + seed):
            if level.place(kind, f'{kind}_{name}', anchor, yaw):
                break
        for kind in rotated(rules['extra'], n + seed):
            if any(level.place(kind, f'{kind}_{name}', in_frame(anchor, yaw, x, z), yaw + turn)
                   for x, z, turn in EXTRA_SPOTS):
                break
    for n, (_, name, frame, points) in enumerate(patrols):
        origin = frame.point([0, 0, 0])
        yaw = math.degrees(math.atan2(frame.a[0][2], frame.a[2][2]))
        placed = 0
        kinds = rotated(rules['patrol'], n + seed)
        for i, (x, z, turn) in enumerate(PATROL_SPOTS):
            if placed == PATROL_PIECES:
                break
            kind = kinds[(placed + i) % len(kinds)]
            if level.place(kind, f'{kind}_{name}_{placed + 1}', in_frame(origin, yaw, x, z), yaw + turn):
                placed += 1
    return level.nodes


# ---------------------------------------------------------------- files
def compact(value):
    """One line per placed node: short enough to read, and each a line of its own in a diff."""
    return json.dumps(value, separators=(', ', ': '))


def render(doc, nodes, newline='\n'):
    """The level's text: the file's own layout, the placed nodes one to a line in its Scenery."""
    scenery = next((g for g in doc['children'] if g['name'] == 'Scenery'), None)
    if scenery is None:
        scenery = {'name': 'Scenery', 'children': []}
        doc['children'].append(scenery)
    kept = [c for c in scenery.get('children', []) if not c.get('template', '').startswith('Scenery/')]
    marks = [f'@@placed{i}@@' for i in range(len(nodes))]
    scenery['children'] = kept + marks
    text = json.dumps(doc, indent=2)
    for mark, node in zip(marks, nodes):
        text = text.replace(json.dumps(mark), compact(node))
    scenery['children'] = kept + nodes
    return text + newline


def backdrop_boxes(chapter):
    with open(os.path.join(ROOT, 'Scenes', chapter + '.scene.json')) as f:
        scene = json.load(f)
    objects = []
    for node in scene['objects']:
        if node.get('template', '').startswith('Scenery/'):
            expand(node, Frame(), node.get('name', node['template']), objects)
    return [b for b in renderer_boxes(objects) if b.hi[1] >= 0.05]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--check', action='store_true', help='only report the levels that differ')
    args = parser.parse_args()
    with open(os.path.join(ROOT, 'Datas', 'bin_levels.json')) as f:
        chapters = {row['LevelPrefab']: row['ChapterPrefab'] for row in json.load(f)}
    backdrops = {}
    differ = 0
    for file in sorted(glob.glob(os.path.join(ROOT, 'Levels', 'Level_*.prefab.json'))):
        with open(file) as f:
            old = f.read()
        doc = json.loads(old)
        chapter = chapters.get(doc['name'])
        if chapter is None:
            print(f'{os.path.basename(file)}: in no level record, left as it is', file=sys.stderr)
            continue
        if chapter not in backdrops:
            backdrops[chapter] = backdrop_boxes(chapter)
        nodes = place_level(doc, chapter, backdrops[chapter])
        new = render(doc, nodes, '\n' if old.endswith('\n') else '')
        if new != old:
            differ += 1
            if args.check:
                print(f'{os.path.basename(file)} differs from the placing rules')
            else:
                with open(file, 'w') as f:
                    f.write(new)
        if not args.check:
            print(f'{doc["name"]}: {len(nodes)} pieces ({chapter})')
    return 1 if args.check and differ else 0


if __name__ == '__main__':
    sys.exit(main())
