#!/usr/bin/env python3
"""Renders every sprite of the SVG sheets to a PNG file and writes index.json.

Renders are cached by content, in OUT_DIR/.cache or the folder that DUNELARK_ART_CACHE names.
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from sheets import ArtError, Library  # noqa: E402
from tiles import cut, is_backdrop, is_blank  # noqa: E402


def cache_folder(default):
    folder = Path(os.environ.get("DUNELARK_ART_CACHE") or default)
    folder.mkdir(parents=True, exist_ok=True)
    return folder


def rasterise(document, name):
    try:
        result = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=False)
    except FileNotFoundError as error:
        raise ArtError("rsvg-convert is not installed (Debian package librsvg2-bin)") from error
    if result.returncode != 0:
        raise ArtError(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def render(sprite, cache):
    """The sprite's picture in the cache, rendered first if it is not there."""
    picture = cache / f"{hashlib.sha256(sprite.document.encode()).hexdigest()[:32]}.png"
    if not picture.exists():
        pixels = rasterise(sprite.document, f"{sprite.sheet}: {sprite.path}")
        # Several builds may share the cache, so a file appears there whole or not at all.
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as partial:
            partial.write(pixels)
        os.replace(partial.name, picture)
    return picture


def render_all(sprites, cache):
    """The cached picture of each sprite, in the same order."""
    distinct = {sprite.document: sprite for sprite in sprites}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        pictures = dict(zip(distinct, pool.map(lambda sprite: render(sprite, cache), distinct.values())))
    return [pictures[sprite.document] for sprite in sprites]


def copy_if_changed(source, target):
    if not target.exists() or target.read_bytes() != source.read_bytes():
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)


def build(source_dir, out_dir, exports=()):
    sprites = Library(source_dir).sprites()
    export_documents(sprites, exports)
    out_dir.mkdir(parents=True, exist_ok=True)
    tiles = {sprite.path: list(cut(sprite)) for sprite in sprites if is_backdrop(sprite)}
    parts = [part for sprite in sprites for part in tiles.get(sprite.path, [sprite])]
    pictures = dict(zip((part.path for part in parts), render_all(parts, cache_folder(out_dir / ".cache"))))
    files, index = {}, {}

    def file_of(part):
        picture = pictures[part.path]
        if picture not in files:
            files[picture] = f"{part.path.lower()}.png"
            copy_if_changed(picture, out_dir / files[picture])
        return files[picture]

    for sprite in sprites:
        if sprite.path in tiles:
            shown = [tile for tile in tiles[sprite.path] if not is_blank(pictures[tile.path].read_bytes())]
            entry = {"tiles": [{"file": file_of(tile), "place": tile.place, "uv": tile.uv} for tile in shown]}
        else:
            entry = {"file": file_of(sprite)}
        index[sprite.path] = entry | {"size": sprite.size}
        if sprite.slice:
            index[sprite.path]["slice"] = sprite.slice
    rows = ",\n".join(f"  {json.dumps(path)}: {json.dumps(index[path])}" for path in sorted(index))
    (out_dir / "index.json").write_text(f"{{\n{rows}\n}}\n", encoding="utf-8")
    print(f"art: {len(index)} sprites in {len(files)} files")


def export_documents(sprites, exports):
    """Writes the stand-alone SVG document of each named sprite, for those who draw it at a size of their own."""
    documents = {sprite.path: sprite.document for sprite in sprites}
    for path, file in exports:
        if path not in documents:
            raise ArtError(f'--export-svg: there is no sprite "{path}"')
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(documents[path], encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path, help="the folder of SVG sheets")
    parser.add_argument("out_dir", type=Path, help="where the pictures and index.json go")
    parser.add_argument("--export-svg", nargs=2, action="append", default=[], metavar=("SPRITE", "FILE"),
                        help="also write the sprite's SVG document to FILE")
    options = parser.parse_args()
    try:
        build(options.source_dir, options.out_dir, [(path, Path(file)) for path, file in options.export_svg])
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
