"""The art build, run as the CMake build runs it, on small sheets."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "art" / "build_art.py"


def sprite(path, body='<use href="#dot"/>', attributes=""):
    return f'<symbol data-sprite="{path}" viewBox="-10 -5 20 10" {attributes}>{body}</symbol>'


def dot(colour):
    return f'<defs><circle id="dot" r="4" fill="{colour}"/></defs>'


class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.root = Path(scratch.name)
        self.out = self.root / "out"

    def build(self, options=(), **sheets):
        source = Path(tempfile.mkdtemp(dir=self.root))
        for name, body in sheets.items():
            (source / f"{name}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')
        environment = os.environ | {"DUNELARK_ART_CACHE": str(self.root / "cache")}
        command = [sys.executable, BUILDER, source, self.out, *options]
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def index(self):
        return json.loads((self.out / "index.json").read_text())

    def picture(self, path):
        return (self.out / self.index()[path]["file"]).read_bytes()

    def test_a_family_gives_a_sprite_for_each_level_and_equal_pictures_share_a_file(self):
        family = sprite("Food/Up{n}", attributes='data-each="n=1..3" data-slice="1 2 3 4"')
        self.build(pieces=dot("{n:red|blue|red}"), food=family)
        index = self.index()
        self.assertEqual(index["Food/Up2"], {"file": "food/up2.png", "size": [20, 10], "slice": [1, 2, 3, 4]})
        self.assertEqual(index["Food/Up3"]["file"], "food/up1.png")
        self.assertNotEqual(self.picture("Food/Up1"), self.picture("Food/Up2"))
        self.assertEqual(struct.unpack(">II", self.picture("Food/Up1")[16:24]), (30, 15))

    def test_editing_a_shared_piece_redraws_its_users_but_not_a_sheet_with_its_own(self):
        sheets = {"borrower": sprite("borrowed"), "owner": dot("green") + sprite("own")}
        self.build(pieces=dot("red"), **sheets)
        borrowed, own = self.picture("borrowed"), self.picture("own")
        self.build(pieces=dot("blue"), **sheets)
        self.assertNotEqual(self.picture("borrowed"), borrowed)
        self.assertEqual(self.picture("own"), own)
        self.assertEqual(len(list((self.root / "cache").iterdir())), 3)

    def test_a_backdrop_is_cut_into_overlapping_tiles_without_the_empty_ones(self):
        shape = '<rect x="-100" y="180" width="400" height="100"/>'
        self.build(a=f'<symbol data-sprite="wall" viewBox="-480 0 1280 320" data-density="1">{shape}</symbol>')
        tiles = self.index()["wall"]["tiles"]
        self.assertEqual([tile["place"] for tile in tiles], [[0.25, 0.5, 0.5, 1], [0.5, 0.5, 0.75, 1]])
        pixels = struct.unpack(">II", (self.out / tiles[0]["file"]).read_bytes()[16:24])
        self.assertEqual([round(share * side) for share, side in zip(tiles[0]["uv"], pixels * 2)], [2, 2, 322, 162])

    def test_an_exported_document_draws_the_sprite_as_the_build_rendered_it(self):
        sheets = {"pieces": dot("red"), "a": sprite("cup") + sprite("saucer", "<circle r='2'/>")}
        exported = self.root / "cup.svg"
        self.assertEqual(self.build(["--export-svg", "cup", exported], **sheets).returncode, 0)
        drawn = subprocess.run(["rsvg-convert", exported], capture_output=True, check=True).stdout
        self.assertEqual(drawn, self.picture("cup"))

        failed = self.build(["--export-svg", "mug", self.root / "mug.svg"], **sheets)
        self.assertIn('no sprite "mug"', failed.stderr)
        self.assertFalse((self.root / "mug.svg").exists())

    def test_a_faulty_sheet_fails_the_build_and_says_why(self):
        cases = {
            'a.svg: cup: unknown id "dot"': {"a": sprite("cup")},
            'duplicate sprite path "CUP"': {"a": dot("red") + sprite("cup"), "b": sprite("CUP")},
            "is ambiguous": {"a": sprite("cup"), "b": dot("red"), "c": dot("blue")},
            "uses itself": {"a": '<g id="dot"><use href="#dot"/></g>' + sprite("cup")},
            '"n" has no value': {"a": dot("{n:red|blue}") + sprite("cup")},
            "not a valid sprite path": {"a": dot("red") + sprite("../cup")},
        }
        for message, sheets in cases.items():
            with self.subTest(message):
                result = self.build(**sheets)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertFalse((self.out / "index.json").exists())


if __name__ == "__main__":
    unittest.main()
