/*
 * Loads layouts from JSON, by file name or from text, and checks the node trees, the lookups in
 * them and the errors logged. The fixture loads one sample window before each case, so cases can
 * read the tree in root or ignore it and load their own. Failed loads and lookups show up as a
 * null result plus a log line, which is why many cases clear the captured log first and then check
 * both. The later cases cover rereading a changed file, unusual JSON and cloning.
 */
#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using namespace engine::ui;

class LayoutLoaderTest : public UiTest {
  protected:
    // The base SetUp has to run first: it resets the engine and puts the fixtures folder on the
    // search path that the load relies on. A failed ASSERT here makes GoogleTest skip the test
    // body, so the cases can use root without checking it for null.
    void SetUp() override {
        UiTest::SetUp();
        root =
            LayoutLoader::load("sample_window.csb", [this](Node& node) { made.push_back(node.getName()); });
        ASSERT_NE(root, nullptr);
    }

    Node::Ptr root;
    // Node names in the order the loader's callback reported them, so both the order and the total
    // can be checked.
    std::vector<std::string> made;
};

TEST_F(LayoutLoaderTest, BuildsTheTreeWithItsTypesAndProperties) {
    EXPECT_EQ(root->getName(), "Panel_Root");
    EXPECT_EQ(root->getContentSize(), Size(640, 960));
    EXPECT_EQ(made.front(), "Panel_Root") << "parents are reported before their children";
    EXPECT_EQ(made.size(), 15u);

    auto* background = seek<ImageView>(root, "Image_bg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), Size(640, 960)) << "a picture takes its natural size";

    auto* dialog = seek<Layout>(root, "Panel_dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isClippingEnabled());
    EXPECT_EQ(dialog->getBackGroundColor(), (engine::Color3B{0x20, 0x20, 0x20}));

    auto* title = seek<Text>(root, "//Label_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "设置");
    // A full-width character is as wide as the font size, so two of them give 2 * 30 = 60 across
    // and one line gives 30 in height.
    EXPECT_EQ(title->getContentSize(), Size(60, 30)) << "two full-width characters at size 30";
    EXPECT_EQ(title->getTextColor(), (engine::Color4B{0xFF, 0xE5, 0x6C, 255}));
    EXPECT_TRUE(title->isOutlineEnabled());
    EXPECT_EQ(title->getOutlineSize(), 2);

    auto* close = seek<Button>(root, "//Button_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getContentSize(), Size(64, 64));
    EXPECT_EQ(close->getPressedFile(), "common/btn_close_down.png");
    EXPECT_EQ(close->getTitleText(), "关闭");
    EXPECT_EQ(close->getLocalZOrder(), 3);
    auto* ok = seek<Button>(root, "//Button_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getContentSize(), Size(160, 60)) << "a nine-slice button keeps its size";
    EXPECT_FALSE(ok->isEnabled());

    auto* list = seek<ListView>(root, "//ListView_items");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItemCount(), 2u) << "a list's children are its items";
    // Positions count up from the bottom: the first item sits at 300 - 80 = 220, the second at 220
    // - 10 - 80 = 130.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 220))
        << "two 80-point items 10 apart from the top of 300";
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 130));

    auto* field = seek<TextField>(root, "//TextField_name");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "请输入名字");
    EXPECT_EQ(field->getMaxLength(), 0);
    EXPECT_EQ(field->getContentSize(), Size(300, 40));

    auto* project = seekByName(root, "//ProjectNode_1");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->getPosition(), Vec2(10, 10));
    // This lookup starts at the project node and uses a plain name, so it passes only if Panel_sub
    // is a direct child of that node. The Text_sub lookup below starts at the root and shows that
    // a deep search also goes into the embedded layout.
    auto* sub = seek<Layout>(project, "Panel_sub");
    ASSERT_NE(sub, nullptr) << "a project node holds the other layout's nodes";
    EXPECT_FALSE(sub->isVisible());
    EXPECT_NE(seekByName(root, "//Text_sub"), nullptr);

    // A type the loader doesn't know still yields a node, built as a plain Layout under its own
    // name, with the type reported in the log.
    auto* unknown = seekByName(root, "//Fancy_1");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->typeName(), "Layout");
    EXPECT_TRUE(logs.contains("unknown type 'FancyThing'"));
}

TEST_F(LayoutLoaderTest, LooksUpOneLevelAtAnyDepthAndByPath) {
    struct Case {
        const char* path;
        const char* found;  // nullptr: not found
    };
    // A plain name matches direct children only, a single slash goes down exactly one level, and a
    // double slash searches at any depth, at the start or in the middle of a path. So
    // Panel_dialog/Button_ok finds nothing, because Node_buttons lies between the two, while
    // Panel_dialog//Button_ok skips over it.
    const Case cases[] = {
        {"Panel_dialog", "Panel_dialog"},
        {"Button_close", nullptr},  // three levels down: not a direct child
        {"//Button_close", "Button_close"},
        {"Panel_dialog/Node_buttons/Button_ok", "Button_ok"},
        {"Panel_dialog//Button_ok", "Button_ok"},
        {"//Node_buttons/Button_close", "Button_close"},
        {"Panel_dialog/Button_ok", nullptr},
        {"//Panel_item", "Panel_item"},
        {"//Nope", nullptr},
    };
    for (const Case& testCase : cases) {
        Node* found = findByName(root.get(), testCase.path);
        if (testCase.found == nullptr) {
            EXPECT_EQ(found, nullptr) << testCase.path;
        } else {
            ASSERT_NE(found, nullptr) << testCase.path;
            EXPECT_EQ(found->getName(), testCase.found) << testCase.path;
        }
    }
    // Two nodes share this name: the single lookup above returns one of them, this one collects
    // both.
    EXPECT_EQ(findAllByName(root.get(), "Panel_item").size(), 2u);

    // A list's items are its direct children for lookups, as in the layout file.
    auto* list = seek<ListView>(root, "//ListView_items");
    EXPECT_NE(findByName(list, "Panel_item"), nullptr);

    logs.clear();
    EXPECT_EQ(seekByName(root, "Button_close"), nullptr);
    EXPECT_TRUE(logs.containsError("no node 'Button_close' under 'Panel_Root'"));
    // The node exists, but seek also checks its type, so a mismatch gives null and an error of its
    // own, distinct from the one for a missing node.
    EXPECT_EQ(seek<Button>(root, "//Label_title"), nullptr);
    EXPECT_TRUE(logs.containsError("'//Label_title' under 'Panel_Root' is a Text, not a engine::ui::Button"));
}

TEST_F(LayoutLoaderTest, BadFilesAndBadFieldsAreLoggedNotFatal) {
    logs.clear();
    EXPECT_EQ(LayoutLoader::load("broken.csb"), nullptr);
    EXPECT_TRUE(logs.containsError("broken.json: not valid JSON"));
    EXPECT_EQ(LayoutLoader::load("ui/missing_window.csb"), nullptr);
    EXPECT_TRUE(logs.containsError("layout 'ui/missing_window.csb' not found"));

    // One text carries three separate faults: a string for a number, one coordinate instead of
    // two, and a project node whose file can't be found. Each is logged under its node's name, and
    // the root is still returned.
    const Node::Ptr odd = LayoutLoader::loadFromJsonText(
        R"({"type": "Text", "name": "Label_x", "fontSize": "big", "position": [1], "text": "ok",
            "children": [{"type": "ProjectNode", "name": "Loop", "file": "missing_part.csb"}]})");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(logs.containsError("node 'Label_x': 'fontSize' should be a number"));
    EXPECT_TRUE(logs.containsError("node 'Label_x': 'position' should be two numbers"));
    EXPECT_TRUE(logs.containsError("layout 'missing_part.csb' of project node 'Loop' not found"));
    EXPECT_EQ(static_cast<Text*>(odd.get())->getString(), "ok") << "the good fields still apply";

    EXPECT_EQ(LayoutLoader::jsonNameFor("ui/a.csb"), "ui/a.json");
    // The dot belongs to the folder name, so there is no extension to replace and .json is
    // appended.
    EXPECT_EQ(LayoutLoader::jsonNameFor("ui.d/a"), "ui.d/a.json");
    EXPECT_EQ(LayoutLoader::jsonNameFor("a.json"), "a.json");
}

// Layouts are parsed once and kept; what is kept must follow the file, which a hot update may replace
// (with text of another length or of the same length), and every load must give a tree of its own.
TEST_F(LayoutLoaderTest, AReplacedFileIsReadAgainAndEveryLoadGivesItsOwnTree) {
    // The process id in the folder name keeps test runs going on at the same time from overwriting
    // each other's file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hg_layout_cache_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::FileUtils::get().setSearchPaths({folder.string() + "/"});
    // The stream is a temporary that is destroyed at the end of the statement, which flushes and
    // closes the file before the next load reads it.
    const auto write = [&](const std::string& text) { std::ofstream(folder / "swapped.json") << text; };
    const auto label = [](const Node::Ptr& node) {
        return node == nullptr ? std::string("<null>") : static_cast<Text*>(node.get())->getString();
    };

    write(R"({"type": "Text", "name": "Label", "text": "one"})");
    const Node::Ptr first = LayoutLoader::load("swapped.csb");
    ASSERT_EQ(label(first), "one");
    // Changing the first tree must not reach what the loader keeps, or the second load would
    // return the changed text instead of "one".
    static_cast<Text*>(first.get())->setString("changed in the first tree");
    EXPECT_EQ(label(LayoutLoader::load("swapped.csb")), "one");

    // "two" and "six" are as long as "one", so the file size stays the same and can't reveal the
    // change; "a longer text" covers a change in size.
    for (const char* text : {"two", "six", "a longer text"}) {
        write(std::string(R"({"type": "Text", "name": "Label", "text": ")") + text + R"("})");
        EXPECT_EQ(label(LayoutLoader::load("swapped.csb")), text);
    }
    logs.clear();
    // The text stops before its value. The load has to fail here and not fall back on the last
    // good layout it kept.
    write(R"({"type": "Text", "name": "Label", "text": )");
    EXPECT_EQ(LayoutLoader::load("swapped.csb"), nullptr);
    EXPECT_TRUE(logs.containsError("swapped.json: not valid JSON"));
    std::filesystem::remove_all(folder);
}

// Texts that any JSON reader takes but that the fast parser refuses or reads its own way.
TEST_F(LayoutLoaderTest, ReadsWhatAnyJsonReaderTakes) {
    // The dynamic_cast gives null both for a failed load and for a node of another type, so either
    // shows up as a readable mismatch, not a crash.
    const auto label = [](const Node::Ptr& node) {
        auto* text = dynamic_cast<Text*>(node.get());
        return text == nullptr ? std::string("<no text>") : text->getString();
    };
    struct Case {
        const char* what;
        std::string json;
        std::string text;
    };
    const Case cases[] = {
        {"a repeated field counts once, as its last", R"({"type": "Text", "text": "first", "text": "last"})",
         "last"},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         R"({"type": "Text", "text": "marked"})",
         "marked"},
        {"a whole number past 64 bits",
         R"({"type": "Text", "text": "big", "rotation": 123456789012345678901234})", "big"},
        {"the node under \"root\"", R"({"root": {"type": "Text", "text": "under root"}})", "under root"},
    };
    for (const Case& testCase : cases) {
        // Cleared for each case, so that an error logged by one input can't count against the
        // next.
        logs.clear();
        EXPECT_EQ(label(LayoutLoader::loadFromJsonText(testCase.json)), testCase.text) << testCase.what;
        EXPECT_FALSE(logs.containsError("not valid JSON")) << testCase.what;
    }
    // The number is far above the 64-bit limit of about 1.8e19, so it has to be read as floating
    // point; the loop above only shows that the text survives beside it.
    const Node::Ptr big =
        LayoutLoader::loadFromJsonText(R"({"type": "Text", "rotation": 123456789012345678901234})");
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(big->getRotation(), 1.2345679e23f);

    // In order: no text at all, an unclosed object, a trailing comma, an unclosed array, and a
    // string holding the byte 0xFF, which never occurs in UTF-8. The second argument of the load
    // is the name the error message uses.
    for (const char* broken : {"", "{", R"({"type": "Text",})", "[1, 2", "{\"text\": \"\xFF\"}"}) {
        logs.clear();
        EXPECT_EQ(LayoutLoader::loadFromJsonText(broken, "bad.json"), nullptr) << broken;
        EXPECT_TRUE(logs.containsError("bad.json: not valid JSON")) << broken;
    }
}

TEST_F(LayoutLoaderTest, ClonedLayoutsKeepNamesAndTypes) {
    auto* list = seek<ListView>(root, "//ListView_items");
    ASSERT_NE(list, nullptr);
    auto copy = cloneAs<ListView>(*list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getItemCount(), 2u);
    EXPECT_EQ(copy->getItem(0)->getName(), "Panel_item");
    // Compares pointers: the copy must own new items, not share those of the source list.
    EXPECT_NE(copy->getItem(0), list->getItem(0));
    copy->pushBackCustomItem(Layout::create());
    EXPECT_EQ(copy->getItemCount(), 3u);
    EXPECT_EQ(list->getItemCount(), 2u);
    // Two cloned items and the pushed one make three. The inner container is checked directly
    // because getItemCount alone wouldn't show an extra child in it.
    EXPECT_EQ(copy->getInnerContainer()->getChildrenCount(), 3u) << "one inner container, not two";
}

}  // namespace
