#!/usr/bin/python3
"""Draws one module's pictures into a folder.

Usage: build.py MODULE OUT_DIR [STAMP]
MODULE is one of the belvia_art modules with a build(sheet) function. With STAMP, the list of
written files is saved there (the build system's proof that the module ran).
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from belvia_art.canvas import Sheet  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: build.py MODULE OUT_DIR [STAMP]")
    module, outdir = sys.argv[1], sys.argv[2]
    try:
        mod = importlib.import_module("belvia_art." + module)
    except ModuleNotFoundError:
        sys.exit("build.py: no drawing module named '%s'" % module)
    sheet = Sheet(outdir)
    mod.build(sheet)
    if len(sys.argv) == 4:
        with open(sys.argv[3], "w") as f:
            f.write("\n".join(sheet.written) + "\n")
    print("%s: %d files" % (module, len(sheet.written)))


if __name__ == "__main__":
    main()
