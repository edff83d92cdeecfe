"""The game's colours: one bright, soft palette shared by every screen."""


def rgb(hexstr, a=1.0):
    hexstr = hexstr.lstrip("#")
    return (int(hexstr[0:2], 16) / 255, int(hexstr[2:4], 16) / 255, int(hexstr[4:6], 16) / 255, a)


def mix(c1, c2, t):
    return tuple(c1[i] * (1 - t) + c2[i] * t for i in range(4))


def lighter(c, t=0.35):
    return mix(c, (1, 1, 1, c[3]), t)


def darker(c, t=0.35):
    return mix(c, (0, 0, 0, c[3]), t)


def alpha(c, a):
    return (c[0], c[1], c[2], a)


WHITE = rgb("ffffff")
INK = rgb("5a3347")          # outlines of the girl and of most objects
SKIN = rgb("ffe0cc")
SKIN_SHADE = rgb("f6c2a8")
SKIN_LINE = rgb("d98f7a")
CHEEK = rgb("ff9aa8", 0.35)
BROW = rgb("7a4a35")
LASH = rgb("3a2230")
EYE_WHITE = rgb("ffffff")
EYE_SHADE = rgb("d9e4f5")
MOUTH = rgb("e8587a")

PINK = rgb("ff7eb6")
HOT_PINK = rgb("ff4f9a")
BABY_PINK = rgb("ffc6dd")
LILAC = rgb("c9a7ff")
PURPLE = rgb("9b6bff")
MINT = rgb("8fe3c8")
AQUA = rgb("6fd6ff")
SKY = rgb("a9e2ff")
LEMON = rgb("ffe680")
GOLD = rgb("ffc935")
PEACH = rgb("ffb38a")
CORAL = rgb("ff7f6b")
GREEN = rgb("7ccf5a")
LEAF = rgb("4fae4a")
BLUE = rgb("5b9dff")
RED = rgb("f2455c")
CREAM = rgb("fff4e0")
SILVER = rgb("d8dde8")
BROWN = rgb("9a6444")
