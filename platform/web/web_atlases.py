"""Which atlas pages the web build ships, and the manifest that goes with them.

A page ships when palette quantisation keeps it above the quality floor; a page whose pictures are
too varied for one palette, and every page of a group the pack rules mark "loose", ships as its
pictures' own files instead (each with a palette of its own), and its lines leave the manifest, so
the engine loads those pictures singly.
"""
MANIFEST = "atlas.txt"


def read_pages(text):
    """[(group, page file, [lines of the page: its 'page' line and 'pic' lines], [picture names])]
    in file order."""
    pages = []
    group = ""
    for raw in text.splitlines():
        words = raw.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "group" and len(words) == 2:
            group = words[1]
        elif words[0] == "page" and len(words) == 4:
            pages.append((group, words[3], [raw], []))
        elif words[0] == "pic" and pages and len(words) >= 11:
            pages[-1][2].append(raw)
            # the name is the rest of the line after ten numbers, and may hold spaces
            pages[-1][3].append(raw.split(None, 10)[10])
    return pages


def choose(text, loose_groups, page_fits):
    """Returns (manifest text to ship, page files to ship, picture names that ship singly).
    `page_fits(page file)` says whether the page keeps its quality quantised."""
    kept, single = [], set()
    lines = ["# Atlas pages of the web build (the rest of the pictures ship as their own files)."]
    last_group = None
    for group, page, page_lines, names in read_pages(text):
        if group in loose_groups or not page_fits(page):
            single.update(names)
            continue
        if group != last_group:
            lines.append("group " + group)
            last_group = group
        lines.extend(page_lines)
        kept.append(page)
    return "\n".join(lines) + "\n", kept, single
