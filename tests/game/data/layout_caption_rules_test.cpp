// The captions of every layout are words for the player: a button titled or a text reading like a widget
// name ("Button_PeiYang") is a name left where its caption belongs.

#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Node;

// Latin letters, an underscore and more of them: the shape of this project's widget names. The pinyin word
// after a name's last underscore ("rongyu" of "CheckBox_rongyu") is the name left as a caption too.
bool readsAsWidgetName(const std::string& caption, const std::set<std::string>& names) {
    // regex_match needs the whole caption to fit, so "HP_MAX 1" passes as a caption because of its
    // space. Both patterns are static and compiled once, since this runs for each filled caption
    // of each layout.
    static const std::regex kName(R"([A-Za-z]+_[A-Za-z0-9_]+)");
    static const std::regex kPinyin(R"([a-z]{3,})");
    // Two ways to be caught at once: the caption equals the name of a widget in the same tree,
    // which catches "root" although it has no underscore, or it has the shape of a name, which
    // catches "Label_value" although no widget is called that.
    if (names.contains(caption) || std::regex_match(caption, kName)) {
        return true;
    }
    // A lower-case word alone is not enough; some widget must carry it after an underscore.
    // "rongyu" is caught beside "CheckBox_rongyu" and would pass in a tree without that name.
    // "VIP" fails the pattern by its capitals and "x10" by its digits.
    return std::regex_match(caption, kPinyin) &&
           std::any_of(names.begin(), names.end(), [&caption](const std::string& name) {
               return name.size() > caption.size() && name.ends_with("_" + caption);
           });
}

// Adds to the set without clearing it. The whole tree must be gathered before the first caption is
// judged, because a caption may be the name of a widget that comes later in the walk.
void collectNames(const Node& node, std::set<std::string>& names) {
    names.insert(node.getName());
    for (const Node::Ptr& child : node.getChildren()) {
        collectNames(*child, names);
    }
}

// "widget path: caption" for every button title and text of the tree that reads as a widget name.
void collectNamedCaptions(const Node& node, const std::string& path, const std::set<std::string>& names,
                          std::vector<std::string>& out) {
    // The path starts empty, so the root stands for itself and a nested text reads
    // "root/CheckBox_rongyu/checkText".
    const std::string here = path.empty() ? node.getName() : path + "/" + node.getName();
    std::string caption;
    // A widget that is neither kind leaves the caption empty and is not reported itself. A check
    // box is covered through its child Text, which the walk below reaches.
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        caption = button->getTitleText();
    } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(&node)) {
        caption = text->getString();
    }
    // The empty test comes first: an unnamed widget puts an empty name into the set, and an empty
    // caption would then match it.
    if (!caption.empty() && readsAsWidgetName(caption, names)) {
        out.push_back(here + ": \"" + caption + "\"");
    }
    for (const Node::Ptr& child : node.getChildren()) {
        collectNamedCaptions(*child, here, names, out);
    }
}

// Names first, captions second, both over the same tree, so names of other layouts play no part. A
// null root gives an empty list.
std::vector<std::string> namedCaptions(const Node::Ptr& root) {
    std::vector<std::string> out;
    if (root) {
        std::set<std::string> names;
        collectNames(*root, names);
        collectNamedCaptions(*root, "", names, out);
    }
    return out;
}

class LayoutCaptionRulesTest : public ::testing::Test {
  protected:
    // The search paths belong to the one shared FileUtils, so the old ones are kept before they
    // are replaced. Forgetting the parsed layouts makes the loader parse again under the new
    // paths.
    void SetUp() override {
        const std::string root = std::string(HG_SOURCE_ROOT) + "/";
        savedPaths_ = engine::FileUtils::get().getSearchPaths();
        engine::FileUtils::get().setSearchPaths({root + "res/", root + "res/ui/"});
        engine::ui::LayoutLoader::forgetParsedLayouts();
    }
    // Undoes SetUp, so that neither the layouts parsed here nor the paths reach the tests that run
    // afterwards.
    void TearDown() override {
        engine::ui::LayoutLoader::forgetParsedLayouts();
        engine::FileUtils::get().setSearchPaths(savedPaths_);
    }

    // Filled by SetUp and put back by TearDown.
    std::vector<std::string> savedPaths_;
};

TEST_F(LayoutCaptionRulesTest, AWidgetNameAsACaptionIsReported) {
    struct Case {
        const char* node;
        bool reported;
    };
    // Each node is placed under a Layout named "root", which is why the caption "root" counts as
    // another widget's name. The two check boxes differ in their child's text alone.
    const Case cases[] = {
        {R"({"type": "Button", "name": "Button_PeiYang", "size": [160, 60], "title": "Button_PeiYang"})",
         true},
        // Another widget's name is no caption either.
        {R"({"type": "Text", "name": "Text_a", "text": "root"})", true},
        {R"({"type": "Text", "name": "Text_a", "text": "Label_value"})", true},
        {R"({"type": "CheckBox", "name": "CheckBox_rongyu", "size": [150, 50], "children": [{"type": "Text", "name": "checkText", "text": "rongyu"}]})",
         true},
        {R"({"type": "CheckBox", "name": "CheckBox_rongyu", "size": [150, 50], "children": [{"type": "Text", "name": "checkText", "text": "荣誉"}]})",
         false},
        {R"({"type": "Button", "name": "Button_PeiYang", "size": [160, 60], "title": "培养"})", false},
        {R"({"type": "Text", "name": "Text_a", "text": "VIP"})", false},
        {R"({"type": "Text", "name": "Text_a", "text": "x10"})", false},
        {R"({"type": "Text", "name": "Text_a", "text": "HP_MAX 1"})", false},
        {R"({"type": "Text", "name": "Text_a", "text": ""})", false},
    };
    for (const Case& entry : cases) {
        const std::string layout =
            std::string(R"({"type": "Layout", "name": "root", "size": [640, 960], "children": [)") +
            entry.node + "]}";
        const std::vector<std::string> found =
            namedCaptions(engine::ui::LayoutLoader::loadFromJsonText(layout));
        // The exact count matters: a caption that is both a known name and name-shaped, like the
        // first case, must still be reported once.
        EXPECT_EQ(found.size(), entry.reported ? 1U : 0U) << entry.node;
    }
}

// The coupons are 礼券 in every window; 点券 is only the arena's own 竞技点券.
TEST_F(LayoutCaptionRulesTest, TheCouponsHaveOneNameInEveryLayout) {
    std::vector<std::string> faults;
    for (const auto& entry : fs::directory_iterator(fs::path(HG_SOURCE_ROOT) / "res/ui")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // The raw file is searched, not the loaded tree, so the word counts wherever it stands in
        // the JSON. A file that gives no text is searched as an empty one.
        const std::string text =
            engine::FileUtils::get().getStringFromFile(entry.path().string()).value_or("");
        for (std::size_t at = text.find("点券"); at != std::string::npos; at = text.find("点券", at + 1)) {
            // In UTF-8 the two characters before the word take three bytes each, hence 6. With the
            // arena's name at the very start the word is found at 6 and bytes 0 to 5 are compared;
            // below 6 there is no room for the prefix, and the unsigned subtraction would wrap.
            if (at < 6 || text.compare(at - 6, 6, "竞技") != 0) {
                faults.push_back(entry.path().filename().string());
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(LayoutCaptionRulesTest, NoLayoutShowsAWidgetNameAsACaption) {
    std::vector<fs::path> layouts;
    for (const auto& entry : fs::directory_iterator(fs::path(HG_SOURCE_ROOT) / "res/ui")) {
        if (entry.path().extension() == ".json") {
            layouts.push_back(entry.path());
        }
    }
    // A directory is listed in no fixed order; sorting keeps the report the same from run to run.
    std::sort(layouts.begin(), layouts.end());
    // With a wrong or empty folder the loop below would find no faults and pass, so a plausible
    // number of layouts is required first.
    ASSERT_GT(layouts.size(), 100U);
    std::vector<std::string> faults;
    for (const fs::path& file : layouts) {
        const std::string name = file.filename().string();
        // The bare file name is enough, because SetUp put res/ui/ among the search paths.
        for (const std::string& found : namedCaptions(engine::ui::LayoutLoader::load(name))) {
            faults.push_back(name + " " + found);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
