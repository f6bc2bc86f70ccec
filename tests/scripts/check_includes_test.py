#!/usr/bin/env python3
"""scripts/check-includes' record of the files that compiled on their own, over a small tree compiled here."""

import subprocess
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes"
check_includes = SourceFileLoader("check_includes", str(SCRIPT)).load_module()


class CheckedFilesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        # A source reaching one header through another, in a folder whose name has a space.
        (self.root / "in here").mkdir()
        self.files = {"unit.cpp": '#include "in here/outer.h"\nint main() { return inner; }\n',
                      "in here/outer.h": '#include "inner.h"\n', "in here/inner.h": "inline int inner = 0;\n"}
        for name, text in self.files.items():
            (self.root / name).write_text(text)
        self.source = self.root / "unit.cpp"
        self.command = ["c++", "-std=c++20", "-fsyntax-only", str(self.source)]
        self.record = self.root / "checked.json"

    def tearDown(self):
        self.folder.cleanup()

    def compile_and_keep(self):
        depfile = self.root / "unit.d"
        subprocess.run(self.command + ["-MD", "-MF", str(depfile)], cwd=self.root, check=True)
        deps = check_includes.read_deps(depfile, self.root)
        checked = check_includes.Checked(self.record, "compiler 1")
        checked.passed(self.source, self.command, deps)
        checked.save()
        return deps

    def test_the_dependency_list_names_every_header_reached(self):
        deps = self.compile_and_keep()
        for name in self.files:
            self.assertIn(str((self.root / name).resolve()), deps)

    def test_a_file_is_compiled_again_when_anything_it_read_or_its_command_changed(self):
        # (what changes before the next run, whether the file is still taken as compiled)
        cases = [
            (None, "compiler 1", True),
            ("in here/inner.h", "compiler 1", False),
            ("in here/outer.h", "compiler 1", False),
            ("unit.cpp", "compiler 1", False),
            ("command", "compiler 1", False),
            ("gone", "compiler 1", False),
            (None, "compiler 2", False),
        ]
        for change, compiler, unchanged in cases:
            with self.subTest(change=change, compiler=compiler):
                self.setUp()
                self.compile_and_keep()
                command = self.command
                if change == "command":
                    command = self.command + ["-DNEW"]
                elif change == "gone":
                    (self.root / "in here/inner.h").unlink()
                elif change:
                    with open(self.root / change, "a") as file:
                        file.write("// edited\n")
                checked = check_includes.Checked(self.record, compiler)
                self.assertEqual(checked.unchanged(self.source, command), unchanged)
                self.tearDown()

    def test_a_file_that_failed_is_compiled_again(self):
        self.compile_and_keep()
        checked = check_includes.Checked(self.record, "compiler 1")
        checked.failed(self.source)
        checked.save()
        self.assertFalse(check_includes.Checked(self.record, "compiler 1").unchanged(self.source, self.command))

    def test_an_unreadable_record_checks_every_file(self):
        self.record.write_text('{"files": ["a"], "checked": {"x": {"digest": "d", "deps": [4]}}}')
        self.assertFalse(check_includes.Checked(self.record, "compiler 1").unchanged(self.source, self.command))


if __name__ == "__main__":
    unittest.main()
