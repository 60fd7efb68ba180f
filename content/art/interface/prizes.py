"""The large pictures of the reward and completion windows."""
from easel.catalogue import sprite
from easel.colours import GOLD, LEAF
from easel.curves import along
from easel.effects import fade
from easel.modelling import bead, model, posed
from easel.shapes import at, box, line, path
from help.pieces import piece
from hud.lantern import DOOR_HINGE, SWARM, door, lit_lantern

LANTERN_SCALE = 1.25
ROAD = 'M-350 190C-200 250 -60 170 -180 60C-330 -60 -300 -210 -120 -170C20 -130 -20 170 150 180C330 190 150 -30 270 -70'

sprite('rewards/lantern', 104, 190, density=2.5)(posed(lambda: lit_lantern(len(SWARM), 1), LANTERN_SCALE, shadow=False))
sprite('rewards/lantern_door', 50, 84, origin=(6, 42), density=2.5)(posed(door, LANTERN_SCALE, joint=DOOR_HINGE, shadow=False))


@sprite('rewards/finished_book', 256, 184, density=2)
def finished_book():
    """The map's book, with a road walked to its end."""
    road = line(ROAD, '#8a6a3c', 46) + line(ROAD, '#e6c283', 34)
    levels = ''.join(bead(x, y, 36, 'water', 7) for x, y, _ in along(ROAD, 8))
    flag = line('M270 -80V-250', GOLD[0], 14) + model('M276 -250C320 -270 350 -220 400 -235L375 -195L400 -160C350 -145 320 -195 276 -175Z', 'rose', edge=4, depth=6)
    meadow = path(box(-406, -282, 812, 563, 30), fade(LEAF[4], LEAF[3], LEAF[2]))
    return at(0, 0, piece('map/book') + meadow + road + piece('map/page_overlay') + levels + flag, .26)
