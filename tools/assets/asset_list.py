"""Reads asset_names.txt: every file name the game loads, with the %d patterns expanded."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES_FILE = os.path.join(HERE, "asset_names.txt")
_RANGE = re.compile(r"^(.*%d.*?)\s+(-?\d+)\s+(-?\d+)$")


def load(path=NAMES_FILE):
    """Returns the expanded names in file order; raises ValueError naming a bad line."""
    names = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = _RANGE.match(line)
            if m:
                first, last = int(m.group(2)), int(m.group(3))
                if first > last:
                    raise ValueError("%s:%d: range %d..%d is empty" % (path, number, first, last))
                names += [m.group(1).replace("%d", str(i)) for i in range(first, last + 1)]
            elif "%d" in line:
                raise ValueError("%s:%d: pattern '%s' has no range" % (path, number, line))
            else:
                names.append(line)
    return names
