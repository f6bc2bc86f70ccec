#!/usr/bin/env python3
"""scripts/feature-readmes over a small tree: what it reads from each kind of code, and what --check reports."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "feature-readmes"

# One feature folder (`foo`) with every form the script must read, a second one (`bar`) that shares a schema
# with it, the login rows added in code, a devserver file and three test folders.
TREE = {
    "game/app/ui/GameUI/eUI.h": """
        HG_WINDOW_ID(UI_Foo, 20001);
        // HG_WINDOW_ID(UI_Commented, 20003);
        HG_WINDOW_ID(UI_Login, 1);
        """,
    "game/app/ui/foo/FooWindowIds.h": "HG_WINDOW_KEY(UI_FooTwo, 20002);\n",
    "game/app/ui/GameUI/UIFactory.h": """
        #define HG_REGISTER_WINDOW(Class) static_assert(true)
        """,
    "data/ui.json": """
        {"20001": {"defineid": 20001, "ClassName": "FooUI"},
         "20002": {"defineid": 20002, "ClassName": "FooUI"}}
        """,
    "data/foo_table.json": "{}",
    "data/bar_rows.json": "{}",
    "data/wrapped.json": "{}",
    "data/named.json": "{}",
    "game/app/public/FooPacket.h": """
        namespace pkt {
        HG_MESSAGE(CS_Foo, ClientToServer, 600, (std::uint32_t, id));
        HG_MESSAGE(CS_Shared, ClientToServer, 601);
        HG_MESSAGE(CS_Unanswered, ClientToServer, 602);
        HG_MESSAGE(CS_Commented, ClientToServer, 606);
        HG_MESSAGE(CS_AfterString, ClientToServer, 607);
        HG_SCHEMA(CS_Quiet);
        HG_ROUTES(CS_Quiet, (ClientToServer, C2S_Quiet, 608));
        HG_MESSAGE(SC_Foo, ServerToClient, 603, (std::uint32_t, id),
                   (std::string, name));
        HG_SCHEMA(SC_Lambda, (std::uint8_t, err));
        HG_ROUTES(SC_Lambda,
                  (ServerToClient, S2C_Lambda, 604));
        HG_MESSAGE(SC_Template, ServerToClient, 605);
        }  // namespace pkt
        """,
    "game/app/ui/LoginModule/Init.cpp": """
        constexpr WindowRow kWindowRows[] = {
            {eUI::UI_Login, "LoginUI", 1, 0, "登录界面"},
        };
        void addWindowRows() { UiTable::setRow(row); }
        """,
    "game/app/ui/LoginModule/LoginUI.cpp": "HG_REGISTER_WINDOW(LoginUI);\n",
    "game/app/ui/foo/FooUI.cpp": """
        HG_REGISTER_WINDOW(FooUI);
        HG_REGISTER_WINDOW(FooUnlistedUI);
        """,
    "game/app/ui/foo/FooTables.h": """
        struct BarRow {
            static constexpr std::string_view kTable = "bar_rows";
            int defineid = 0;
        };
        constexpr std::string_view kNamedTable = "named";
        """,
    "game/app/ui/foo/FooMsg.cpp": """
        namespace {
        void RecvSC_Foo(const pkt::SC_Foo& msg) { use(msg); }
        }  // namespace
        void registerHandlers() {
            ScriptPacketManager::RegistScriptPacket(RecvSC_Foo);
            ScriptPacketManager::RegistScriptPacket([](const pkt::SC_Lambda& reply) { use(reply); });
            ScriptPacketManager::RegistScriptPacket<pkt::SC_Template>(605, handler);
        }
        void send() {
            SendGamePacket(pkt::CS_Foo{}, awaits<pkt::SC_Foo>);
            SendGamePacket(pkt::CS_Shared{});
            SendGamePacket(pkt::CS_Unanswered{});
            SendGamePacket(pkt::CS_Quiet{});
            // SendGamePacket(pkt::CS_Commented{});
            /* SendGamePacket(pkt::CS_Commented{}); */
            const char* url = "http://host/"; SendGamePacket(pkt::CS_AfterString{});
        }
        void read() {
            gamedata::loader().getConfigByID("foo_table", 1);
            gamedata::loader().row<BarRow>(2);
            vipRow("wrapped", 3);
            labelOf("not_a_sample_table");
        }
        """,
    "game/app/ui/bar/BarMsg.cpp": "void send() { SendGamePacket(pkt::CS_Shared{}); }\n",
    # Windows opened by a pool (by its registration), in a function and in a lambda it makes, and by a message
    # module of a subfolder; a window's own file, a file of no module and a comment are not listed.
    "game/app/ui/foo/Ledger.cpp": """
        HG_REGISTER_POOL("Ledger", [] {});
        void Ledger::onReply(const pkt::SC_Foo& reply) const {
            if (reply.id > 0) {
                openWindow(eUI::UI_Foo, FooUI::Args{.id = reply.id, .name = f(1, 2)});
            }
            later([] { openWindowWithArgs(eUI::UI_FooTwo, {}); });
        }
        // openWindow(eUI::UI_Commented);
        """,
    "game/app/ui/foo/deep/DeepMsg.cpp": "void onDeep(int id) { openWindow(static_cast<WindowId>(id)); }\n",
    "game/app/ui/foo/ShowData.h": "class ShowData : public GameUI {};\n",
    "game/app/ui/foo/ShowData.cpp": "void ShowData::more() { openWindow(eUI::UI_FooOwn); }\n",
    "game/app/ui/foo/FooJumps.cpp": "void jump() { openWindow(eUI::UI_FooJump); }\n",
    "tools/devserver/DevServerFoo.cpp": """
        void FooFeature::add() {
            builtIn<pkt::CS_Foo>(packetId(PktType::CS_Foo), handler);
            addRoute(packetId(PktType::CS_Shared), other);
            takeQuietly(packetId(PktType::CS_Quiet));
        }
        """,
    "tests/game/foosuite/foo_window_test.cpp": '#include "app/ui/foo/FooUI.h"\n',
    "tests/game/foosuite/unrelated_test.cpp": "TEST(A, B) {}\n",
    "tests/game/road/road_test.cpp": "void f() { openWindow(eUI::UI_FooTwo); push(pkt::SC_Lambda{}); }\n",
    "tests/game/shared/shared_test.cpp": "void f() { push(pkt::CS_Shared{}); }\n",
    "tests/support/TestClient.cpp": '#include "app/ui/foo/FooMsg.h"\n',
}


def run(root, *args):
    env = dict(os.environ, HG_FEATURE_READMES_ROOT=str(root))
    return subprocess.run([sys.executable, str(SCRIPT), *args], env=env, capture_output=True, text=True)


class FeatureReadmes(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.root = Path(self.temp.name)
        for name, text in TREE.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text).lstrip("\n"), encoding="utf-8")
        self.assertEqual(run(self.root).returncode, 0)
        self.readme = self.root / "game/app/ui/foo/README.md"

    def tearDown(self):
        self.temp.cleanup()

    def describe(self, folder, text="What it shows."):
        path = self.root / "game/app/ui" / folder / "README.md"
        body = path.read_text(encoding="utf-8")
        path.write_text(body.replace(f"# {folder}\n\n", f"# {folder}\n\n{text}\n\n", 1), encoding="utf-8")

    def test_the_lists_come_from_each_form_of_the_code(self):
        body = self.readme.read_text(encoding="utf-8")
        expected = [
            "| `FooUI` | `UI_Foo` (20001), `UI_FooTwo` (20002) |",
            "| `FooUnlistedUI` | no registry row |",
            "Handles: `SC_Foo`, `SC_Lambda`, `SC_Template`",
            "Sends: `CS_AfterString`, `CS_Foo`, `CS_Quiet`, `CS_Shared`, `CS_Unanswered`",
            "Config tables: `bar_rows`, `foo_table`, `named`, `wrapped`",
            "- `DevServerFoo.cpp`: `CS_Foo`, `CS_Shared`",
            "- taken without an answer (the client awaits none): `CS_Quiet`",
            "- not answered: `CS_AfterString`, `CS_Unanswered`",
            "- `tests/game/foosuite/`: `foo_window_test.cpp`",
            "- `tests/game/road/`\n",
            "by the function that opens them:\n\n- `Ledger.cpp`: `Ledger::onReply`: `UI_Foo`, `UI_FooTwo`\n"
            "- `deep/DeepMsg.cpp`: `onDeep`: `static_cast<WindowId>(id)`\n\n",
        ]
        for line in expected:
            self.assertIn(line, body, f"missing from the generated lists:\n{line}\n\n{body}")
        for absent in ["CS_Commented", "not_a_sample_table", "tests/game/shared/", "tests/support", "UI_Commented",
                       "UI_FooOwn", "UI_FooJump"]:
            self.assertNotIn(absent, body, f"{absent} should not be listed:\n{body}")
        bar = (self.root / "game/app/ui/bar/README.md").read_text(encoding="utf-8")
        self.assertIn("by the function that opens them:\n\n- none\n", bar)
        login = (self.root / "game/app/ui/LoginModule/README.md").read_text(encoding="utf-8")
        self.assertIn("| `LoginUI` | `UI_Login` (1) |", login, "a row added in code names the window's id")
        self.assertNotIn("`Class`", (self.root / "game/app/ui/GameUI/README.md").read_text(encoding="utf-8"),
                         "the macro's own definition is no window")

    def test_check_asks_for_a_description_and_then_passes(self):
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("game/app/ui/foo/README.md: no description above the lists", result.stdout)
        for folder in ["foo", "bar", "GameUI", "LoginModule"]:
            self.describe(folder)
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_check_names_the_readme_and_the_line_that_drifted_and_a_rewrite_keeps_the_description(self):
        for folder in ["foo", "bar", "GameUI", "LoginModule"]:
            self.describe(folder, "The foo feature: a window.")
        msg = self.root / "game/app/ui/foo/FooMsg.cpp"
        msg.write_text(msg.read_text(encoding="utf-8").replace("read() {", "read() {\n    getTable(\"added\");"),
                       encoding="utf-8")
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("game/app/ui/foo/README.md: the lists differ from the code", result.stdout)
        self.assertIn("+Config tables: `added`, `bar_rows`", result.stdout)
        self.assertNotIn("bar/README.md", result.stdout, "only the README that drifted is named")

        self.assertEqual(run(self.root).returncode, 0)
        body = self.readme.read_text(encoding="utf-8")
        self.assertTrue(body.startswith("# foo\n\nThe foo feature: a window.\n\n<!-- generated"), body[:80])
        self.assertEqual(run(self.root, "--check").returncode, 0)

    def test_check_fails_on_a_missing_readme_or_missing_markers(self):
        for folder in ["foo", "bar", "GameUI", "LoginModule"]:
            self.describe(folder)
        (self.root / "game/app/ui/bar/README.md").unlink()
        self.readme.write_text("# foo\n\nNo lists here.\n", encoding="utf-8")
        result = run(self.root, "--check")
        self.assertEqual(result.returncode, 1)
        self.assertIn("game/app/ui/bar/README.md: missing", result.stdout)
        self.assertIn("game/app/ui/foo/README.md: no <!-- generated", result.stdout)


if __name__ == "__main__":
    unittest.main()
