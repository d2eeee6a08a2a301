#!/usr/bin/env python3
"""Takes the driver's tour at 4:3, 16:9 and 21:9, and lays the pictures of each shape out on one contact sheet."""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

SHAPES = {"4x3": (1024, 768), "16x9": (1280, 720), "21x9": (1680, 720)}
GAP = 8
LABEL_HEIGHT = 20


def take_tour(options, size, folder):
    """Fills the folder with pictures, and returns the screens' names in order."""
    with tempfile.TemporaryDirectory() as save:
        command = [options.driver, "--save-dir", save, "--screen", "{}x{}".format(*size), "--locale", options.locale]
        run = subprocess.run(command, input=f"tour {options.leg} {folder}\n", stdout=subprocess.PIPE, text=True, check=True)
    answer = json.loads(run.stdout)
    if not answer["ok"]:
        raise RuntimeError(answer["error"])
    return answer["screens"]


def lay_out(pictures, size, options):
    width, height = options.cell, options.cell * size[1] // size[0]
    step_x, step_y = width + GAP, height + LABEL_HEIGHT + GAP
    cells = []
    for place, (name, file) in enumerate(pictures):
        row, column = divmod(place, options.columns)
        cells.append(
            f'<g transform="translate({GAP + column * step_x} {GAP + row * step_y})">'
            f'<image width="{width}" height="{height}" href={quoteattr(file)}/>'
            f'<text y="{height + 15}">{escape(name)}</text></g>'
        )
    rows = -(-len(cells) // options.columns)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + options.columns * step_x}" height="{GAP + rows * step_y}" '
        f'font-family="sans-serif" font-size="14"><rect width="100%" height="100%" fill="#E9DFCB"/>{"".join(cells)}</svg>'
    )


def make_sheet(options, shape):
    screens = take_tour(options, SHAPES[shape], options.folder / shape)
    drawing = options.folder / f"{shape}.svg"
    drawing.write_text(lay_out([(name, f"{shape}/{name}.png") for name in screens], SHAPES[shape], options))
    subprocess.run(["rsvg-convert", drawing, "--output", drawing.with_suffix(".png")], check=True)
    return f"{drawing.with_suffix('.png')}: {len(screens)} screens"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="gets a sheet and a folder of full-size pictures for each shape")
    parser.add_argument("--driver", default="build/release/dunelark-driver")
    parser.add_argument("--leg", default="all", help="only this part of the tour")
    parser.add_argument("--locale", default="en_US")
    parser.add_argument("--cell", type=int, default=480, help="width of a picture on the sheet")
    parser.add_argument("--columns", type=int, default=8)
    options = parser.parse_args()
    try:
        with ThreadPoolExecutor() as pool:
            print(*pool.map(lambda shape: make_sheet(options, shape), SHAPES), sep="\n")
    except (OSError, RuntimeError, subprocess.CalledProcessError) as error:
        sys.exit(f"screens: {error}")


if __name__ == "__main__":
    main()
