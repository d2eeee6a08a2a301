#!/usr/bin/env python3
"""Lays out sprites side by side, each with its path and size, in one PNG file to look over."""

import argparse
import base64
import sys
import tempfile
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

sys.dont_write_bytecode = True
from build_art import cache_folder, rasterise, render_all  # noqa: E402
from sheets import SVG_NAMESPACE, ArtError, Library  # noqa: E402

GAP = 10
LABEL_HEIGHT = 36
LETTER_WIDTH = 5.6


def cell(sprite, picture, options):
    """A labelled sprite: its markup, width and height."""
    scale = min(options.zoom, options.largest / max(sprite.size))
    width, height = (side * scale for side in sprite.size)
    folder, _, name = sprite.path.rpartition("/")
    labels = (name, folder[-20:], "{} x {}".format(*sprite.size))
    data = base64.b64encode(picture.read_bytes()).decode()
    markup = f'<image width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
    markup += f'<rect width="{width}" height="{height}" fill="none" stroke="#000" stroke-opacity="0.12"/>'
    for line, label in enumerate(labels, start=1):
        markup += f'<text y="{height + 11 * line}" opacity="{1 if line == 1 else 0.55}">{escape(label)}</text>'
    return markup, max(width, LETTER_WIDTH * max(map(len, labels))), height + LABEL_HEIGHT


def lay_out(cells, options):
    placed, x, y, row_height = [], GAP, GAP, 0
    for markup, width, height in cells:
        if x > GAP and x + width > options.width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        placed.append(f'<g transform="translate({round(x)} {round(y)})">{markup}</g>')
        x, row_height = x + width + GAP, max(row_height, height)
    return (
        f'<svg xmlns="{SVG_NAMESPACE}" width="{options.width}" height="{round(y + row_height + GAP)}" '
        f'font-family="sans-serif" font-size="10">'
        f'<rect width="100%" height="100%" fill={quoteattr(options.background)}/>{"".join(placed)}</svg>'
    )


def make_sheet(options):
    prefixes = tuple(prefix.lower() for prefix in options.prefixes) or ("",)
    sprites = [sprite for sprite in Library(options.source_dir).sprites() if sprite.path.lower().startswith(prefixes)]
    if not sprites:
        raise ArtError(f"no sprite path starts with {' or '.join(options.prefixes)}")
    with tempfile.TemporaryDirectory() as scratch:
        pictures = render_all(sprites, cache_folder(scratch))
        cells = [cell(sprite, picture, options) for sprite, picture in zip(sprites, pictures)]
    options.output.write_bytes(rasterise(lay_out(cells, options), "contact sheet"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path, help="the folder of SVG sheets")
    parser.add_argument("output", type=Path, help="the PNG file to write")
    parser.add_argument("prefixes", nargs="*", help="only sprites whose path starts with one of these")
    parser.add_argument("--zoom", type=float, default=1, help="pixels to a canvas unit")
    parser.add_argument("--largest", type=int, default=640, help="bigger sprites are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1600, help="width of the sheet in pixels")
    parser.add_argument("--background", default="#E9DFCB")
    try:
        make_sheet(parser.parse_args())
    except (ArtError, OSError) as error:
        sys.exit(f"art: {error}")


if __name__ == "__main__":
    main()
