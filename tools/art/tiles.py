"""Cuts a backdrop into tiles, so that the game reads and draws only those that the screen shows."""

import itertools
import struct
import zlib
from dataclasses import dataclass

BACKDROP_SIDE = 960  # in canvas units: as high as the tallest screen
TILE_PIXELS = (320, 160)
# A tile reaches a little into its neighbours, so that filtering finds their pixels and no seam shows.
OVERLAP = 2


@dataclass(frozen=True)
class Tile:
    path: str
    sheet: str
    document: str
    place: list  # left, top, right and bottom as shares of the backdrop
    uv: list  # the same as shares of the tile's own picture


def is_backdrop(sprite):
    return max(sprite.size) >= BACKDROP_SIDE and not sprite.slice


def spans(length, step):
    """Along one side, in pixels: where each tile starts and ends, and the same with its overlap."""
    for start in range(0, length, step):
        end = min(start + step, length)
        yield start, end, max(start - OVERLAP, 0), min(end + OVERLAP, length)


def cropped(document, left, top, width, height):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{left} {top} {width} {height}">{document}</svg>'
    )


def shares(left, top, right, bottom, width, height):
    return [round(share, 6) for share in (left / width, top / height, right / width, bottom / height)]


def cut(sprite):
    width, height = sprite.pixels
    for across, down in itertools.product(spans(width, TILE_PIXELS[0]), spans(height, TILE_PIXELS[1])):
        (x0, x1, left, right), (y0, y1, top, bottom) = across, down
        own_width, own_height = right - left, bottom - top
        yield Tile(
            f"{sprite.path}/{x0}-{y0}",
            sprite.sheet,
            cropped(sprite.document, left, top, own_width, own_height),
            shares(x0, y0, x1, y1, width, height),
            shares(x0 - left, y0 - top, x1 - left, y1 - top, own_width, own_height),
        )


def is_blank(png):
    """Whether every pixel is transparent: then each row is zeros after its filter byte, whichever the filter."""
    width, _, _, colour_type = struct.unpack(">IIBB", png[16:26])
    packed, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at : at + 8])
        packed += png[at + 8 : at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    rows = bytearray(zlib.decompress(packed))
    del rows[:: 4 * width + 1]
    return colour_type == 6 and not any(rows)
