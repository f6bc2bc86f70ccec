#!/usr/bin/env python3
"""scripts/test over stand-ins for cmake and ctest: every configuration runs, and the end names each failure."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "test"

# Each stand-in logs its call; a preset in FAIL_BUILD fails its build, and one in FAIL_TESTS fails two tests
# and ends, as ctest does, with the list of them.
CMAKE = """#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
if [ "$1" = --build ] && [[ " $FAIL_BUILD " == *" $3 "* ]]; then
  echo "FAILED: a unit of $3" >&2
  exit 1
fi
"""
CTEST = """#!/usr/bin/env bash
echo "ctest $*" >>"$CALLS"
if [[ " $FAIL_TESTS " == *" $2 "* ]]; then
  printf '%b\\n' "90% tests passed, 2 tests failed out of 20" "" "The following tests FAILED:" \\
    "\\t  7 - $2_first.Case (Failed)" "\\t 12 - $2_second.Case (Timeout)" "Errors while running CTest"
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 20"
"""


class TestScriptTest(unittest.TestCase):
    def run_script(self, fail_build, fail_tests):
        with tempfile.TemporaryDirectory() as tree:
            root = Path(tree)
            (root / "scripts").mkdir()
            (root / "bin").mkdir()
            shutil.copy(SCRIPT, root / "scripts" / "test")
            stand_ins = {"scripts/setup": "#!/bin/sh\n", "scripts/build-jobs": "#!/bin/sh\necho 2\n",
                         "bin/cmake": CMAKE, "bin/ctest": CTEST}
            for name, text in stand_ins.items():
                (root / name).write_text(text)
                (root / name).chmod(0o755)
            env = dict(os.environ, PATH=f"{root / 'bin'}:{os.environ['PATH']}", CALLS=str(root / "calls"),
                       FAIL_BUILD=fail_build, FAIL_TESTS=fail_tests)
            env.pop("CTEST_PARALLEL_LEVEL", None)
            result = subprocess.run([str(root / "scripts" / "test")], env=env, capture_output=True, text=True)
            calls = (root / "calls").read_text().splitlines()
        return result, calls

    def test_every_configuration_runs_and_each_failure_is_named(self):
        # (failing builds, failing tests, presets whose tests run, lines the end names, exit status)
        cases = [
            ("", "", ["ci", "release"], ["test: every test passed in ci release"], 0),
            ("", "ci", ["ci", "release"], ["test: ci: tests failed:", "ci_first.Case", "ci_second.Case"], 1),
            ("", "ci release", ["ci", "release"],
             ["ci_first.Case", "ci_second.Case", "test: release: tests failed:", "release_second.Case"], 1),
            ("ci", "release", ["release"], ["test: ci: the build failed", "release_first.Case"], 1),
        ]
        for fail_build, fail_tests, tested, named, status in cases:
            with self.subTest(fail_build=fail_build, fail_tests=fail_tests):
                result, calls = self.run_script(fail_build, fail_tests)
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                self.assertEqual([call.split()[2] for call in calls if call.startswith("ctest")], tested)
                self.assertIn("cmake --build --preset release", calls)
                # The names stand at the end, after the last run's own output.
                end = result.stderr if status else result.stdout
                for line in named:
                    self.assertIn(line, end)


if __name__ == "__main__":
    unittest.main()
