#!/usr/bin/env python3
"""Writes the web game's site folder: the page, the compiled belvia.js and belvia.wasm, the
download packs, the icons and the offline copy's service worker.

The pictures are palette-quantised (pngquant, a quality floor keeps the loss invisible) and the
assets are grouped into download packs by asset_packs.txt. Every file the page loads (packs, code,
style) is named by its content hash, so no two versions of the site ever share a name for different
bytes, and the page checks each against the SHA-256 its table carries (in the subresource-integrity
form, "sha256-" and base64). The table is written into index.html, so the title's pack can be
fetched before any script has run. The service worker gets every file with its hash and a version
that changes whenever one of them does.

Usage: make_site.py --assets DIR --names FILE --packs FILE --page DIR --icons DIR --engine DIR
                    --site DIR --cache DIR
"""
import argparse
import base64
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

import web_atlases

PAGE_FILES = ["belvia.css", "belvia_common.js", "belvia_loader.js", "belvia_update.js",
              "belvia_page.js"]
ENGINE_FILES = ["belvia.js", "belvia.wasm"]
# Kept below where the palette would show (banding in the sky gradients starts near 70).
QUALITY = "80-95"


class BuildError(Exception):
    pass


def read_rules(path):
    """Returns (packs, screens, loose): packs as [(name, [patterns])] in file order, screens as
    {screen: [pack names]}, loose the atlas groups whose pictures ship singly."""
    packs, screens, loose = [], {}, set()
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = "%s:%d" % (path, number)
            word, _, rest = line.partition(" ")
            if word == "pack" and rest.strip():
                packs.append((rest.strip(), []))
            elif word == "loose" and rest.strip():
                loose.add(rest.strip())
            elif word == "screen":
                parts = rest.split()
                if len(parts) < 2:
                    raise BuildError("%s: 'screen' needs a screen id and at least one pack" % where)
                screens[parts[0]] = parts[1:]
            elif packs:
                packs[-1][1].append(line)
            else:
                raise BuildError("%s: pattern '%s' comes before any 'pack' line" % (where, line))
    names = [name for name, _ in packs]
    if not packs:
        raise BuildError("%s: no packs" % path)
    for screen, needed in screens.items():
        for pack in needed:
            if pack not in names:
                raise BuildError("%s: screen %s needs unknown pack '%s'" % (path, screen, pack))
    return packs, screens, loose


def assign(files, packs):
    """Maps each pack name to the files it holds; unmatched files go to 'rest'."""
    members = {name: [] for name, _ in packs}
    rest = []
    for f in files:
        for name, patterns in packs:
            if any(fnmatch.fnmatchcase(f, p) for p in patterns):
                members[name].append(f)
                break
        else:
            rest.append(f)
    return members, rest


def quantised(source, cache):
    """(bytes to ship, whether quantisation kept the quality floor) for a picture: pngquant's
    output when it keeps the floor and is smaller, else the original. Results are kept in `cache`
    by the source's content hash, so rebuilds redo only what changed."""
    with open(source, "rb") as f:
        data = f.read()
    key = hashlib.sha256(data).hexdigest()[:32]
    cached = os.path.join(cache, key + ".png")
    below = os.path.join(cache, key + ".below-floor")
    if not os.path.exists(cached) and not os.path.exists(below):
        work = cached + ".tmp.png"
        result = subprocess.run(
            ["pngquant", "--quality", QUALITY, "--speed", "1", "--strip", "--force",
             "--output", work, "--", source],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if result.returncode == 99:  # the palette would show: keep the original
            open(below, "w").close()
        elif result.returncode == 98 or (result.returncode == 0 and os.path.exists(work)):
            if result.returncode == 98:  # no smaller than the original
                shutil.copyfile(source, work)
            os.replace(work, cached)
        else:
            raise BuildError("pngquant failed on %s: %s" % (source, result.stderr.decode().strip()))
    if os.path.exists(below):
        return data, False
    with open(cached, "rb") as f:
        small = f.read()
    return (small if len(small) < len(data) else data), True


def shipped_bytes(assets, files, cache):
    """{file: bytes as shipped}, pictures quantised in parallel."""
    def one(name):
        path = os.path.join(assets, name)
        if name.lower().endswith(".png"):
            return name, quantised(path, cache)[0]
        with open(path, "rb") as f:
            return name, f.read()

    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        return dict(pool.map(one, files))


def shipped_files(assets, files, loose_groups, cache):
    """The asset files the site ships and the manifest text to ship (None without atlases): the
    atlas pages that keep their quality, and singly every picture on no such page."""
    if web_atlases.MANIFEST not in files:
        return files, None
    with open(os.path.join(assets, web_atlases.MANIFEST), encoding="utf-8") as f:
        text = f.read()
    pages = web_atlases.read_pages(text)

    def fits(page):
        return quantised(os.path.join(assets, page), cache)[1]

    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(workers) as pool:
        verdicts = dict(zip([p[1] for p in pages], pool.map(fits, [p[1] for p in pages])))
    manifest, kept, single = web_atlases.choose(text, loose_groups, verdicts.get)
    on_pages = {name for _, page, _, names in pages if page in kept for name in names}
    all_pages = {p[1] for p in pages}
    shipped = [f for f in files if f not in on_pages and (f not in all_pages or f in kept)]
    for group, page, _, _ in pages:
        if page not in kept and group not in loose_groups:
            print("make_site: atlas page %s loses too much in one palette; its pictures ship "
                  "singly" % page, file=sys.stderr)
    return shipped, manifest


def game_files(assets, names_file):
    """The built files the game loads: those the names list gives, and the atlas pages with their
    manifest. Whatever else lies in the folder (a page an older build left) stays home."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(names_file)))
    import asset_list  # the same reader as the asset check's
    try:
        wanted = set(asset_list.load(names_file))
    except ValueError as e:
        raise BuildError(str(e))
    present = {f for f in os.listdir(assets) if os.path.isfile(os.path.join(assets, f))}
    if web_atlases.MANIFEST in present:
        with open(os.path.join(assets, web_atlases.MANIFEST), encoding="utf-8") as f:
            wanted |= {page for _, page, _, _ in web_atlases.read_pages(f.read())}
        wanted.add(web_atlases.MANIFEST)
    missing = sorted(wanted - present)
    if missing:
        print("make_site: %d asset(s) are not built and will be missing: %s"
              % (len(missing), ", ".join(missing)), file=sys.stderr)
    files = sorted(wanted & present)
    if not files:
        raise BuildError("no assets in %s" % assets)
    return files


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def integrity(data):
    """The SHA-256 of `data` as subresource integrity writes it."""
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode("ascii")


def write_hashed(site, folder, name, data):
    """Writes `data` as FOLDER/STEM.HASH.EXT and returns its entry for the page's tables."""
    stem, ext = os.path.splitext(name)
    url = "%s/%s.%s%s" % (folder, stem, short_hash(data), ext)
    os.makedirs(os.path.join(site, folder), exist_ok=True)
    with open(os.path.join(site, url), "wb") as out:
        out.write(data)
    return {"url": url, "bytes": len(data), "sha256": integrity(data)}


def write_packs(site, members, order, payload):
    """Writes packs/NAME.HASH.pack (the files back to back) and returns the page's pack table."""
    table = []
    for name in order:
        files = sorted(members.get(name, []))
        if not files:
            continue
        blob, entries = bytearray(), []
        for f in files:
            entries.append([f, len(blob), len(payload[f])])
            blob += payload[f]
        entry = write_hashed(site, "packs", name + ".pack", bytes(blob))
        table.append(dict(entry, name=name, files=entries))
    return table


def fill(text, values, where, optional=None):
    """`text` with each @KEY@ of `values` replaced (each must be there) and those of `optional`
    that are there."""
    for key, value in values.items():
        if "@" + key + "@" not in text:
            raise BuildError("%s has no @%s@" % (where, key))
    for key, value in dict(values, **(optional or {})).items():
        text = text.replace("@" + key + "@", value)
    left = re.search(r"@\w+\.[\w. ]+@", text)  # a page file's marker nothing filled
    if left:
        raise BuildError("%s names %s, which is no file of the site" % (where, left.group(0)))
    return text


def read_text(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as f:
        return f.read()


def write_site(args, site):
    """Writes the whole site into the empty folder `site`."""
    packs, screens, loose = read_rules(args.packs)
    if args.rename_packs:
        packs = [(args.rename_packs + name, patterns) for name, patterns in packs]
        screens = {s: [args.rename_packs + p for p in needed] for s, needed in screens.items()}
    files = game_files(args.assets, args.names)
    os.makedirs(args.cache, exist_ok=True)
    files, manifest = shipped_files(args.assets, files, loose, args.cache)
    members, rest = assign(files, packs)
    order = [name for name, _ in packs]
    if rest:
        print("make_site: %d asset(s) match no pack in %s and go to 'rest': %s"
              % (len(rest), args.packs, ", ".join(rest)), file=sys.stderr)
        members["rest"] = rest
        order.append("rest")
        for needed in screens.values():
            needed.append("rest")

    payload = shipped_bytes(args.assets, files, args.cache)
    if manifest is not None:
        payload[web_atlases.MANIFEST] = manifest.encode("utf-8")
    table = write_packs(site, members, order, payload)
    screens = {s: [p for p in needed if members.get(p)] for s, needed in screens.items()}

    code = {}
    for folder, names in ((args.page, PAGE_FILES), (args.engine, ENGINE_FILES)):
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
                code[name] = write_hashed(site, "code", name, f.read())
    icon_dir = os.path.join(site, "icons")
    shutil.copytree(args.icons, icon_dir)
    icons = sorted(os.listdir(icon_dir))
    shutil.copyfile(os.path.join(args.page, "manifest.webmanifest"),
                    os.path.join(site, "manifest.webmanifest"))

    # The page's table; its version is filled in once every file is known.
    table_json = json.dumps({"version": "@VERSION@", "code": code["belvia.wasm"],
                             "packs": table, "screens": screens}, separators=(",", ":"))
    names = {}
    for name, entry in code.items():
        names[name] = entry["url"]
        names[name + " integrity"] = entry["sha256"]
    index = fill(read_text(args.page, "index.html"), {"SITE": table_json,
                 "FIRST_PACK": table[0]["url"]}, "index.html", names)

    # Everything the game needs offline with its hash, and a version that follows their contents.
    offline = ["manifest.webmanifest"] + ["icons/" + i for i in icons]
    offline += [e["url"] for e in code.values()] + [p["url"] for p in table]
    digest = hashlib.sha256(index.encode("utf-8"))
    hashes = {}
    for url in sorted(offline):
        with open(os.path.join(site, url), "rb") as f:
            data = f.read()
        digest.update(url.encode() + b"\0" + data)
        hashes[url] = integrity(data)
    version = digest.hexdigest()[:16]
    index = index.replace("@VERSION@", version).encode("utf-8")
    with open(os.path.join(site, "index.html"), "wb") as f:
        f.write(index)
    hashes["./"] = hashes["index.html"] = integrity(index)
    worker = fill(read_text(args.page, "belvia_sw.js"),
                  {"VERSION": version, "FILES": json.dumps(hashes, sort_keys=True)}, "belvia_sw.js",
                  names)
    with open(os.path.join(site, "belvia_sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


def build(args):
    if shutil.which("pngquant") is None:
        raise BuildError("pngquant is needed to make the pictures small (scripts/deps.sh web "
                         "installs it)")
    for f in ENGINE_FILES:
        if not os.path.exists(os.path.join(args.engine, f)):
            raise BuildError("%s is missing from %s: link the game first" % (f, args.engine))
    # Written beside the old site and swapped in whole, so a server never shows half of each.
    site = os.path.abspath(args.site)
    fresh, old = site + ".new", site + ".old"
    for folder in (fresh, old):
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(fresh)
    try:
        write_site(args, fresh)
    except BaseException:
        shutil.rmtree(fresh, ignore_errors=True)
        raise
    if os.path.exists(site):
        os.rename(site, old)
    os.rename(fresh, site)
    shutil.rmtree(old, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    for name in ("assets", "names", "packs", "page", "icons", "engine", "site", "cache"):
        parser.add_argument("--" + name, required=True)
    # A second site of the same game with every pack under another name, as a new version would
    # have them (the browser test deploys it while a page plays the first).
    parser.add_argument("--rename-packs", metavar="PREFIX", default="")
    args = parser.parse_args()
    try:
        build(args)
    except (BuildError, OSError) as e:
        print("make_site: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
