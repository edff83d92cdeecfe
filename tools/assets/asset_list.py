"""Reads asset_names.txt: every file name the game loads, with the %d patterns expanded.

The file is split into screen groups by "[name]" lines; load() gives every name, groups() the
names of each group (the atlas packer packs each group's pictures into pages of its own, and the
web build downloads by the same groups). The list is UTF-8 without a byte-order mark; each name
comes once and is a plain file name (no folder, no "..", no control character). A bad line raises
NameListError naming the file and the line; checked() turns that into a tool's clear stop.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES_FILE = os.path.join(HERE, "asset_names.txt")
_RANGE = re.compile(r"^(.*%d.*?)\s+(-?\d+)\s+(-?\d+)$")
_GROUP = re.compile(r"^\[([A-Za-z0-9_-]+)\]$")
UNGROUPED = ""


class NameListError(ValueError):
    """A bad line of the name list: the message starts with "FILE:LINE:"."""


def _plain_file_name(name):
    """What makes `name` more than a file name of the asset folder, or None."""
    if name in (".", ".."):
        return "is '%s', a folder" % name
    if "/" in name or "\\" in name:
        return "names a folder (a '/' or '\\' in it); asset names are plain file names"
    bad = next((c for c in name if ord(c) < 0x20 or ord(c) == 0x7f), None)
    if bad is not None:
        return "holds the control character %s" % ("NUL" if bad == "\0" else "U+%04X" % ord(bad))
    return None


def _lines(path):
    """(number, text) of each line, decoded one by one so that a bad byte is named by its line."""
    with open(path, "rb") as f:
        for number, raw in enumerate(f, 1):
            if number == 1 and raw.startswith(b"\xef\xbb\xbf"):
                raise NameListError("%s:1: starts with a byte-order mark; save the list as UTF-8 "
                                    "without one" % path)
            try:
                yield number, raw.decode("utf-8")
            except UnicodeDecodeError as e:
                raise NameListError("%s:%d: not UTF-8 (byte 0x%02x at column %d)"
                                    % (path, number, raw[e.start], e.start + 1)) from None


def _expand(path, number, line):
    m = _RANGE.match(line)
    if m:
        first, last = int(m.group(2)), int(m.group(3))
        if first > last:
            raise NameListError("%s:%d: range %d..%d is empty" % (path, number, first, last))
        return [m.group(1).replace("%d", str(i)) for i in range(first, last + 1)]
    if "%d" in line:
        raise NameListError("%s:%d: pattern '%s' has no range" % (path, number, line))
    return [line]


def groups(path=NAMES_FILE):
    """Returns [(group, [names])] in file order; names before any group line are UNGROUPED.
    Raises NameListError naming a bad line: its encoding, a byte-order mark, a name listed twice
    or one that is a path, a group named twice."""
    result = []
    seen = set()
    lines_of = {}  # name -> the line that listed it first
    current = (UNGROUPED, [])
    for number, raw in _lines(path):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        m = _GROUP.match(line)
        if m:
            if m.group(1) in seen:
                raise NameListError("%s:%d: group '%s' comes twice" % (path, number, m.group(1)))
            seen.add(m.group(1))
            if current[1] or current[0] != UNGROUPED:
                result.append(current)
            current = (m.group(1), [])
            continue
        if line.startswith("["):
            raise NameListError("%s:%d: bad group line '%s'" % (path, number, line))
        for name in _expand(path, number, line):
            wrong = _plain_file_name(name)
            if wrong:
                raise NameListError("%s:%d: %r %s" % (path, number, name, wrong))
            if name in lines_of:
                raise NameListError("%s:%d: '%s' is listed twice (first on line %d)"
                                    % (path, number, name, lines_of[name]))
            lines_of[name] = number
            current[1].append(name)
    if current[1] or current[0] != UNGROUPED:
        result.append(current)
    return result


def load(path=NAMES_FILE):
    """Returns the expanded names in file order; raises NameListError naming a bad line."""
    return [name for _, names in groups(path) for name in names]


def checked(tool, read, *args):
    """read(*args) (groups or load); a bad list stops `tool` with one line naming file and line."""
    try:
        return read(*args)
    except NameListError as e:
        sys.exit("%s: %s" % (tool, e))
