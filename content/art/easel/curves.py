"""Path data worked as geometry: mirrored, walked along and thickened. Paths here use absolute M, L, C, Q and Z only."""
from math import atan2, cos, degrees, hypot, radians, sin

from easel.shapes import poly

import re


def ellipse(x, y, rx, ry=None):
    """Path data of an ellipse, for the brushes that need an outline. It cannot be mirrored or walked along."""
    ry = ry or rx
    return f'M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z'


def polar(r, angle):
    return r * cos(radians(angle)), r * sin(radians(angle))


def segments(d):
    for command, numbers in re.findall(r'([MLCQZ])([^MLCQZ]*)', d):
        v = [float(n) for n in re.findall(r'-?[\d.]+', numbers)]
        yield command, list(zip(v[::2], v[1::2]))


def mirrored(d):
    return ''.join(c + ' '.join(f'{-x:g} {y:g}' for x, y in p) for c, p in segments(d))


def twin(d):
    """A path together with its mirror image."""
    return d + mirrored(d)


def whole(half):
    """Closes the right half of an outline with its mirror image."""
    parts, back = list(segments(half)), ''
    for (c, p), (_, before) in zip(parts[:0:-1], parts[-2::-1]):
        back += c + ' '.join(f'{-x:g} {y:g}' for x, y in p[-2::-1] + before[-1:])
    return half + back + 'Z'


def along(d, count):
    """Evenly spaced (x, y, heading) on a path of cubic curves."""
    points = []
    for c, p in segments(d):
        if c == 'C':
            q = points[-1:] + p
            for t in (i / 40 for i in range(1, 41)):
                w = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
                points.append(tuple(sum(k * v[i] for k, v in zip(w, q)) for i in (0, 1)))
        else:
            points += p
    steps = [(a, b, hypot(b[0] - a[0], b[1] - a[1])) for a, b in zip(points, points[1:])]
    total, out = sum(s[2] for s in steps) - 1e-6, []
    for i in range(count):
        left = total * i / (count - 1)
        for a, b, length in steps:
            if left < length:
                dx, dy, t = b[0] - a[0], b[1] - a[1], left / length
                out.append((a[0] + dx * t, a[1] + dy * t, degrees(atan2(dy, dx))))
                break
            left -= length
    return out


def taper(d, start, end, count=18):
    """The outline of a brush stroke that narrows from one width to another."""
    left, right = [], []
    for i, (x, y, a) in enumerate(along(d, count)):
        dx, dy = polar((start + (end - start) * i / (count - 1)) / 2, a + 90)
        left.append((x + dx, y + dy))
        right.append((x - dx, y - dy))
    return poly(left + right[::-1])
