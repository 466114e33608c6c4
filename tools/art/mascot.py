"""Loomwing, the app's mascot: a small blocky owl-bat whose wings are woven strands."""
from .palette import P
from .sprite import Sprite, grid


def weave(x, y):
    """Basket weave in 2x2 cells: gold strands run across, red strands run down."""
    across = ((x // 2) + (y // 2)) % 2 == 0
    if across:
        return P["gold"] if y % 2 == 0 else P["amber"]
    return P["red"] if x % 2 == 0 else P["crimson"]


_HALF = grid("""
................
................
................
........KK......
........KhK.....
........KBhK....
........KBBhKKKK
.......KBBBBBhhh
KK.....KBBBBBBBB
KWK....KBEEEEBBB
KWWK...KBEPPEBBB
KWWWK..KBEPPEBBB
KWWWWK.KBEEEEBBB
KWWWWWKKBBBBBBYY
KWWWWWWKBRRBBBBy
KWWWWWWKBBBBBCCC
KWWWWWWKBBBBCCCC
KWWWWWWKBBBCcCCC
KWWWWWWKBBBCCcCC
KWWWWWWKBBBCcCcC
KKWWWWWKBBBCCcCc
.KKWWWWKbBBBCCCC
...KWWWKbbBBBCCC
...KKWWKKbbBBBBB
.....KWK.KbbbbBB
......KK..KKbbbb
...........KKKKK
............KFK.
...........KFFK.
................
................
................
""")

LEGEND = {
    "K": P["ink"], "B": P["orange"], "b": P["rust"], "h": P["apricot"],
    "C": P["cream"], "c": P["sand"], "E": P["paper"], "P": P["ink"],
    "Y": P["gold"], "y": P["amber"], "F": P["gold"], "R": P["rose"],
    "W": weave,
}


def sprite():
    """The 32x32 mascot."""
    return Sprite(_HALF, LEGEND, mirror=True)
