#!/usr/bin/env python3
"""scripts/startup-order-check over a small symbol table: which unlisted functions cost a block of code."""

import io
import re
import subprocess
import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "startup-order-check"
check_module = SourceFileLoader("startup_order_check", str(SCRIPT)).load_module()

# As `nm -S --defined-only` prints them: two functions in block 1, one of two blocks (3 and 4), a local name
# defined twice (blocks 5 and 7), one across the edge of blocks 0x1f and 0x20, and a data symbol.
SYMBOLS = """\
0000000000010000 0000000000000100 T first
0000000000010100 0000000000000100 T neighbour
0000000000030000 0000000000020000 T large
0000000000050000 0000000000000010 t twice
0000000000070000 0000000000000010 t twice
00000000001ffff0 0000000000000020 W straddling
0000000000090000 0000000000000040 D table
"""


def places():
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as file:
        file.write(SYMBOLS)
    try:
        return check_module.read_places(file.name)
    finally:
        Path(file.name).unlink()


def run_check(ran, listed, allowed_mb):
    out, err = io.StringIO(), io.StringIO()
    ok = check_module.check(set(ran), set(listed), places(), allowed_mb, out, err)
    found = re.search(r"in (\d+) blocks no listed one shares", out.getvalue())
    return ok, int(found.group(1)) if found else None, out.getvalue(), err.getvalue()


class StartupOrderCheckTest(unittest.TestCase):
    def test_blocks_of_the_unlisted_functions(self):
        # (road, list, allowed MB, passes, blocks of the unlisted functions alone)
        cases = [
            (["first", "large"], ["first", "large"], 0, True, 0),
            # Its block is mapped anyway for the listed function beside it.
            (["first", "neighbour"], ["first"], 0, True, 0),
            (["first", "large"], ["first"], 0.1, False, 2),
            # Two blocks are 0.125 MB: at the limit it passes.
            (["first", "large"], ["first"], 0.125, True, 2),
            (["first", "twice"], ["first"], 0.1, False, 2),
            (["first", "straddling"], ["first"], 0.1, False, 2),
            # A name with no code symbol (data, or no symbol at all) costs nothing it can count.
            (["first", "table", "unknown"], ["first"], 0, True, 0),
            # A listed function that no longer runs holds no block of the road.
            (["large"], ["first"], 0.1, False, 2),
        ]
        for ran, listed, allowed, passes, count in cases:
            with self.subTest(ran=ran, listed=listed, allowed=allowed):
                ok, blocks, out, _ = run_check(ran, listed, allowed)
                self.assertEqual(ok, passes, out)
                self.assertEqual(blocks, count, out)

    def test_a_stale_list_names_its_largest_missing_functions_and_the_command(self):
        ok, _, out, err = run_check(["first", "large", "twice", "straddling"], ["first"], 0)
        self.assertFalse(ok)
        names = re.findall(r"^\s+\d+\s+(\S+)$", out, re.MULTILINE)
        self.assertEqual(names, ["large", "straddling", "twice"])
        self.assertIn("run scripts/startup-order and commit the list", err)

    def test_a_road_that_ran_nothing_fails(self):
        ok, _, _, err = run_check([], ["first"], 1)
        self.assertFalse(ok)
        self.assertIn("ran no function", err)

    def test_the_command_exits_non_zero_on_a_stale_list(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "ran").write_text("first\nlarge\n")
            (root / "list").write_text("first\n")
            (root / "symbols").write_text(SYMBOLS)
            args = [sys.executable, str(SCRIPT), str(root / "ran"), str(root / "list"), str(root / "symbols")]
            stale = subprocess.run(args + ["0.1"], capture_output=True, text=True)
            self.assertEqual(stale.returncode, 1, stale.stdout + stale.stderr)
            fresh = subprocess.run(args + ["1"], capture_output=True, text=True)
            self.assertEqual(fresh.returncode, 0, fresh.stdout + fresh.stderr)


if __name__ == "__main__":
    unittest.main()
