"""The one limited, warm palette every picture draws from."""


def hex_color(text):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), 255)


_NAMES = {
    # outlines and wood
    "ink": "2b1d16", "umber": "4a2f22", "brown": "7a4a2e", "tan": "b07a47",
    "sand": "d9a866", "cream": "f3dfb3", "paper": "fff6e3",
    # the mascot's and the brand's warm colours
    "rust": "a9521f", "orange": "d8702f", "apricot": "f09a4a", "amber": "f2a93b",
    "gold": "ffd15c", "butter": "ffe9a0", "crimson": "8f2a2a", "red": "c8412f",
    "coral": "e86a4f", "rose": "e9747a",
    # nature
    "pine": "22402a", "moss": "2f5a2a", "leaf": "4f8a35", "grass": "6fa83f",
    "lime": "a6cf5a", "mint": "c9e69a",
    # sky and water
    "night": "1f2a44", "navy": "2a3f66", "blue": "3f6fa8", "sky": "8cc3e0",
    "ice": "c4e4ef", "teal": "2e7f7a", "aqua": "5fc8b4", "glow": "9ff5e0",
    # dusk and pastel
    "plum": "4b2e5c", "purple": "6e4a8a", "lavender": "b49ad6", "pink": "f4b9c6",
    "peach": "f7cfa3", "lilac": "dcc8ef",
    # warm greys (stone)
    "stone0": "231e1c", "stone1": "332b28", "stone2": "463c37", "stone3": "5d514a",
    "stone4": "7b6d63", "stone5": "9d8f84", "stone6": "c2b6aa",
    # steel and gold armour
    "steel0": "3c4650", "steel1": "66727d", "steel2": "9aa6b0", "steel3": "d3dce2",
    "white": "ffffff",
}

P = {name: hex_color(value) for name, value in _NAMES.items()}
