"""Reads the SVG sheets and turns each sprite into a stand-alone SVG document.

The format is described in assets/art/README.md.
"""

import itertools
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
DEFAULT_DENSITY = 1.5
DEFAULT_LIGHT_OFFSET = ("-3", "-4")
SHARED_SHEET_PREFIX = "pieces"

PLACEHOLDER = re.compile(r"\{(\w+)(?::([^{}]*))?\}")
URL_REFERENCE = re.compile(r"url\(#([^)]+)\)")
SPRITE_PATH = re.compile(r"[\w(][\w ().+-]*(/[\w(][\w ().+-]*)*")
SYMBOL_ONLY = ("viewBox", "id", "overflow", "preserveAspectRatio")
SHAPES = ("path", "rect", "circle", "ellipse", "polygon")
PEN = ("fill", "stroke", "stroke-width", "stroke-linejoin", "stroke-linecap")
GROUP_ATTRIBUTES = ("transform", "opacity", "clip-path", "mask", "filter")


class ArtError(Exception):
    """A fault in the sheets, worded for the person who draws them."""


@dataclass(frozen=True)
class Sprite:
    path: str
    sheet: str
    size: tuple
    pixels: tuple
    slice: tuple | None
    document: str


def parse_numbers(text, count, what):
    try:
        numbers = [float(word) for word in text.replace(",", " ").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise ArtError(f'{what} needs {count} number(s), not "{text}"')
    return tuple(int(number) if number.is_integer() else number for number in numbers)


def parse_pairs(text):
    """'a=1 b=2' as a dictionary."""
    words = text.split()
    if not all("=" in word for word in words):
        raise ArtError(f'expected name=value pairs, not "{text}"')
    return dict(word.split("=", 1) for word in words)


def parse_values(text):
    """'1..3' or 'raw,cooked' as a list of texts."""
    span = re.fullmatch(r"(\d+)\.\.(\d+)", text)
    if span:
        return [str(number) for number in range(int(span[1]), int(span[2]) + 1)]
    return text.split(",")


def combinations(each):
    """Every assignment of the variables that a data-each attribute lists."""
    ranges = {name: parse_values(values) for name, values in parse_pairs(each).items()}
    return [dict(zip(ranges, values)) for values in itertools.product(*ranges.values())]


def value_of(name, variables):
    if name not in variables:
        raise ArtError(f'the variable "{name}" has no value')
    return variables[name]


def substitute(text, variables):
    """Fills in {name}, and {name:a|b|c}, which picks a choice by a value that counts from 1."""

    def fill(match):
        value = value_of(match[1], variables)
        if match[2] is None:
            return value
        choices = match[2].split("|")
        if not value.isdigit() or not 1 <= int(value) <= len(choices):
            raise ArtError(f"{match[0]} has no choice for {value}")
        return choices[int(value) - 1]

    while PLACEHOLDER.search(text):
        text = PLACEHOLDER.sub(fill, text)
    return text


def is_wanted(element, variables):
    conditions = parse_pairs(element.get("data-when", ""))
    return all(value_of(name, variables) in parse_values(values) for name, values in conditions.items())


class Library:
    """All sheets of a folder, and the pieces they offer each other."""

    def __init__(self, folder):
        self.sheets = {}
        self.pieces = {}
        for file in sorted(Path(folder).rglob("*.svg")):
            self._read(file, file.relative_to(folder).as_posix())
        if not self.sheets:
            raise ArtError(f"{folder} holds no SVG sheet")

    def _read(self, file, sheet):
        try:
            root = ET.parse(file).getroot()
        except ET.ParseError as error:
            raise ArtError(f"{sheet}: {error}") from error
        self.sheets[sheet] = root
        for element in root.iter():
            element.tag = element.tag.rpartition("}")[2]
            element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
            if "id" in element.attrib:
                homes = self.pieces.setdefault(element.get("id"), {})
                if sheet in homes:
                    raise ArtError(f'{sheet}: the id "{element.get("id")}" is used twice')
                homes[sheet] = element

    def find(self, piece, sheet):
        """The home and element of a piece: the asking sheet's own, else a shared sheet's, else any other's."""
        homes = self.pieces.get(piece, {})
        if sheet in homes:
            return sheet, homes[sheet]
        candidates = [home for home in homes if home.startswith(SHARED_SHEET_PREFIX)] or list(homes)
        if not candidates:
            raise ArtError(f'unknown id "{piece}"')
        if len(candidates) > 1:
            raise ArtError(f'the id "{piece}" is ambiguous: it is in {" and ".join(candidates)}')
        return candidates[0], homes[candidates[0]]

    def sprites(self):
        """Every sprite, or one error that lists all that is wrong."""
        found, problems = {}, []
        for sheet, root in self.sheets.items():
            for symbol in root.iterfind(".//symbol[@data-sprite]"):
                try:
                    for variables in combinations(symbol.get("data-each", "")):
                        sprite = self._sprite(symbol, sheet, variables)
                        first = found.setdefault(sprite.path.lower(), sprite)
                        if first is not sprite:
                            raise ArtError(f'duplicate sprite path "{sprite.path}", first seen in {first.sheet}')
                except ArtError as error:
                    problems.append(f'{sheet}: {symbol.get("data-sprite")}: {error}')
        if problems:
            raise ArtError("\n".join(problems))
        return list(found.values())

    def _sprite(self, symbol, sheet, variables):
        def attribute(name, default=""):
            return substitute(symbol.get(name, default), variables)

        path = attribute("data-sprite")
        if not SPRITE_PATH.fullmatch(path):
            raise ArtError(f'"{path}" is not a valid sprite path')
        box = parse_numbers(attribute("viewBox"), 4, "viewBox")
        (density,) = parse_numbers(attribute("data-density", str(DEFAULT_DENSITY)), 1, "data-density")
        borders = parse_numbers(attribute("data-slice"), 4, "data-slice") if symbol.get("data-slice") else None
        pixels = tuple(max(1, round(side * density)) for side in box[2:])
        document = Composer(self).document(symbol, sheet, variables, box, pixels)
        return Sprite(path, sheet, box[2:], pixels, borders, document)


class Composer:
    """Builds one sprite's document, with a copy of each piece that it needs."""

    def __init__(self, library):
        self.library = library
        self.definitions = {}
        self.copied = {}
        self.open_pieces = []

    def document(self, symbol, sheet, variables, box, pixels):
        body = self._expand(symbol, sheet, variables)
        body.tag = "g"
        for name in SYMBOL_ONLY:
            body.attrib.pop(name, None)
        root = ET.Element("svg", xmlns=SVG_NAMESPACE, viewBox=" ".join(map(str, box)), preserveAspectRatio="none")
        root.attrib.update({name: value for name, value in self.library.sheets[sheet].items() if name in PEN})
        root.set("width", str(pixels[0]))
        root.set("height", str(pixels[1]))
        ET.SubElement(root, "defs").extend(self.definitions.values())
        root.append(body)
        return ET.tostring(root, encoding="unicode")

    def _define(self, element):
        """Ids follow the content, so that equal pictures give equal documents."""
        content = ET.tostring(element)
        if content not in self.definitions:
            element.set("id", f"d{len(self.definitions)}")
            self.definitions[content] = element
        return self.definitions[content].get("id")

    def _link(self, piece, sheet, variables):
        home, element = self.library.find(piece, sheet)
        key = (home, piece, frozenset(variables.items()))
        if key in self.open_pieces:
            raise ArtError(f'the piece "{piece}" uses itself')
        if key not in self.copied:
            self.open_pieces.append(key)
            copy = self._expand(element, home, variables)
            self.open_pieces.pop()
            if "data-sprite" in element.attrib:
                # Used as a piece, a sprite keeps its own origin and is neither scaled nor cropped.
                copy.tag = "g"
                copy.attrib.pop("viewBox", None)
            self.copied[key] = self._define(copy)
        return self.copied[key]

    def _expand(self, source, sheet, variables):
        variables = variables | parse_pairs(substitute(source.get("data-with", ""), variables))
        element = ET.Element(source.tag)
        for name, value in source.attrib.items():
            if name == "id" or (name.startswith("data-") and name != "data-shade"):
                continue
            value = substitute(value, variables)
            if name == "href" and value.startswith("#"):
                value = "#" + self._link(value[1:], sheet, variables)
            element.set(name, URL_REFERENCE.sub(lambda m: f"url(#{self._link(m[1], sheet, variables)})", value))
        if source.tag in ("text", "tspan", "textPath"):
            element.text = substitute(source.text or "", variables)
            element.tail = source.tail if source.tag != "text" else None
        elif source.tag == "style":
            element.text = source.text
        drawn = [child for child in source if child.tag != "clipPath" and is_wanted(child, variables)]
        children = [self._expand(child, sheet, variables) for child in drawn]
        if source.tag in SHAPES and (children or "data-shade" in source.attrib):
            return self._paint(element, children)
        element.extend(children)
        return element

    def _paint(self, shape, details):
        """The house style: shade, base colour shifted towards the light, details, all clipped, then the outline."""
        shade = shape.attrib.pop("data-shade", "").split()
        group = ET.Element("g", {name: shape.attrib.pop(name) for name in GROUP_ATTRIBUTES if name in shape.attrib})
        clip = ET.Element("clipPath")
        ET.SubElement(clip, shape.tag, shape.attrib)
        inside = ET.SubElement(group, "g", {"clip-path": f"url(#{self._define(clip)})"})
        base = shape.attrib | {"stroke": "none"}
        if shade:
            ET.SubElement(inside, shape.tag, base | {"fill": shade[0]})
            base["transform"] = f"translate({' '.join(shade[1:] or DEFAULT_LIGHT_OFFSET)})"
        ET.SubElement(inside, shape.tag, base)
        inside.extend(details)
        ET.SubElement(group, shape.tag, shape.attrib | {"fill": "none"})
        return group
