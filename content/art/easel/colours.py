"""The colours that all paintings share, and ways to blend them."""

INK, CREAM = '#2a1c18', '#fbf3df'
# Ramps run from shade to light.
GOLD = ['#6b3a10', '#b86f16', '#eda52e', '#ffd366', '#fff4c4']
WOOD = ['#2a1610', '#4a2a18', '#7a4a28', '#a56c38', '#d39c5a']
STONE = ['#3d3a48', '#6c6670', '#9c9088', '#c9b8a0', '#f0e2c2']
GREEN = ['#17391c', '#2a7430', '#4ca636', '#8dd34c', '#dcf7a0']
ROSE = ['#4a0f20', '#8f1d36', '#c8324a', '#ec6470', '#ffc0b0']
BLUE = ['#122c52', '#1c5596', '#2f86c8', '#5dbbea', '#c8f0ff']
SKY = ['#1c5596', '#3f9fd0', '#78d0f0', '#b8ecfa', '#f0fcff']
PLUM = ['#2c1238', '#562868', '#7b3f8c', '#a868b8', '#e6c0ee']
AMBER = ['#5a2a0c', '#b05a14', '#e08a22', '#f8bb48', '#fff0b8']
LEAF = ['#14302a', '#24492f', '#3f7d46', '#8fbf5a', '#e2ec92']
SHADE = ['#08161e', '#10302f', '#1c4f41', '#357650', '#7cb060']


def rgb(c):
    return [int(c[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    return '#' + ''.join(f'{round(p + (q - p) * t):02x}' for p, q in zip(rgb(a), rgb(b)))


def tone(ramp, t):
    t = min(max(t, 0), .999) * (len(ramp) - 1)
    return mix(ramp[int(t)], ramp[int(t) + 1], t % 1)
