"""Reads asset_names.txt: every file name the game loads, with the %d patterns expanded.

The file is split into screen groups by "[name]" lines; load() gives every name, groups() the
names of each group (the atlas packer packs each group's pictures into pages of its own, and the
web build downloads by the same groups).
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES_FILE = os.path.join(HERE, "asset_names.txt")
_RANGE = re.compile(r"^(.*%d.*?)\s+(-?\d+)\s+(-?\d+)$")
_GROUP = re.compile(r"^\[([A-Za-z0-9_-]+)\]$")
UNGROUPED = ""


def _expand(path, number, line):
    m = _RANGE.match(line)
    if m:
        first, last = int(m.group(2)), int(m.group(3))
        if first > last:
            raise ValueError("%s:%d: range %d..%d is empty" % (path, number, first, last))
        return [m.group(1).replace("%d", str(i)) for i in range(first, last + 1)]
    if "%d" in line:
        raise ValueError("%s:%d: pattern '%s' has no range" % (path, number, line))
    return [line]


def groups(path=NAMES_FILE):
    """Returns [(group, [names])] in file order; names before any group line are UNGROUPED.
    Raises ValueError naming a bad line or a group named twice."""
    result = []
    seen = set()
    current = (UNGROUPED, [])
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = _GROUP.match(line)
            if m:
                if m.group(1) in seen:
                    raise ValueError("%s:%d: group '%s' comes twice" % (path, number, m.group(1)))
                seen.add(m.group(1))
                if current[1] or current[0] != UNGROUPED:
                    result.append(current)
                current = (m.group(1), [])
                continue
            if line.startswith("["):
                raise ValueError("%s:%d: bad group line '%s'" % (path, number, line))
            current[1].extend(_expand(path, number, line))
    if current[1] or current[0] != UNGROUPED:
        result.append(current)
    return result


def load(path=NAMES_FILE):
    """Returns the expanded names in file order; raises ValueError naming a bad line."""
    return [name for _, names in groups(path) for name in names]
