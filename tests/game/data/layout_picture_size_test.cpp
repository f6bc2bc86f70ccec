// No art is shipped, so a picture is drawn at the size its layout gives it or at the size texture_sizes.json
// lists; one with neither takes the table's default and covers its neighbours with a 100 x 100 placeholder.

#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Size;
using engine::ui::TextureSizes;

// Taken by a picture only when nothing gave it a size; no layout names it.
constexpr Size kNoSize{7.25f, 3.5f};

// Gives the one picture whose size decides the widget's own, for a button the normal state's.
// Other kinds of widget give an empty text, which collectUnsized takes as nothing to check.
std::string pictureOf(const Node& node) {
    if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(&node)) {
        return image->getRenderFile();
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node)) {
        return button->getNormalFile();
    }
    if (const auto* box = dynamic_cast<const engine::ui::CheckBox*>(&node)) {
        return box->getBackgroundFile();
    }
    if (const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(&node)) {
        return bar->getTextureFile();
    }
    if (const auto* sprite = dynamic_cast<const engine::ui::Sprite*>(&node)) {
        return sprite->getTexture();
    }
    return {};
}

// "widget path: picture" for every picture of the tree drawn at the default size.
void collectUnsized(const Node& node, const std::string& path, std::vector<std::string>& out) {
    // Builds the path from the root down, so the test's node "w" is reported as "root/w: " and its
    // picture.
    const std::string here = path.empty() ? node.getName() : path + "/" + node.getName();
    const std::string picture = pictureOf(node);
    // Exact comparison works for the marker because 7.25 and 3.5 have exact binary forms; a marker
    // such as 7.1 could differ after a conversion between float and double.
    if (!picture.empty() && node.getContentSize() == kNoSize) {
        out.push_back(here + ": " + picture);
    }
    // Children are visited whether or not their parent has a size, since a sized panel can hold an
    // unsized picture.
    for (const Node::Ptr& child : node.getChildren()) {
        collectUnsized(*child, here, out);
    }
}

class LayoutPictureSizeTest : public ::testing::Test {
  protected:
    // The order counts. Paths and parsed layouts are settled first, then the size table is
    // emptied, read from the new paths, and given the marker as its default at the very end.
    void SetUp() override {
        const std::string root = std::string(HG_SOURCE_ROOT) + "/";
        savedPaths_ = engine::FileUtils::get().getSearchPaths();
        engine::FileUtils::get().setSearchPaths({root + "res/", root + "res/ui/"});
        engine::ui::LayoutLoader::forgetParsedLayouts();
        // Drops the sizes and the default that earlier tests may have left in the shared table.
        TextureSizes::get().reset();
        // Reads the table first, so that a default it names does not replace the marker.
        TextureSizes::get().contains("");
        // From here on a picture without a size of its own or a listed one comes out as 7.25 x
        // 3.5, which collectUnsized can tell from a real 100 x 100.
        TextureSizes::get().setDefaultSize(kNoSize);
    }

    // The reset takes away the marker and the sizes a test has set; left in the shared table, they
    // would size the pictures of later tests.
    void TearDown() override {
        TextureSizes::get().reset();
        engine::ui::LayoutLoader::forgetParsedLayouts();
        engine::FileUtils::get().setSearchPaths(savedPaths_);
    }

    // A null root gives an empty list, the same as a tree with all sizes known, so a caller for
    // whom a failed load matters has to test the root itself.
    static std::vector<std::string> unsized(const Node::Ptr& root) {
        std::vector<std::string> out;
        if (root) {
            collectUnsized(*root, "", out);
        }
        return out;
    }

    // The paths found by SetUp, restored by TearDown.
    std::vector<std::string> savedPaths_;
    engine::LogCapture log_;
};

TEST_F(LayoutPictureSizeTest, APictureIsSizedByItsLayoutOrTheListOrReported) {
    TextureSizes::get().set("listed/frame.png", {90, 90});
    // The star covers the files directly in the folder: listed/folder/7.png takes 40 x 40, while
    // listed/folder/deeper/7.png is not matched and is expected to be reported.
    TextureSizes::get().set("listed/folder/*", {40, 40});
    struct Case {
        const char* node;
        bool reported;
    };
    // "reported" is true where neither source gives a size. The same button picture appears
    // without and with a size, so the layout's "size" alone changes the answer.
    const Case cases[] = {
        {R"({"type": "ImageView", "name": "w", "texture": "unlisted/a.png"})", true},
        {R"({"type": "ImageView", "name": "w", "texture": "unlisted/a.png", "size": [50, 50]})", false},
        // A size the layout tells the widget to ignore gives it none.
        {R"({"type": "ImageView", "name": "w", "texture": "unlisted/a.png", "size": [50, 50],
             "ignoreSize": true})",
         true},
        {R"({"type": "ImageView", "name": "w", "texture": "listed/frame.png"})", false},
        {R"({"type": "ImageView", "name": "w", "texture": "listed/folder/7.png"})", false},
        {R"({"type": "ImageView", "name": "w", "texture": "listed/folder/deeper/7.png"})", true},
        {R"({"type": "Button", "name": "w", "texture": "unlisted/b.png"})", true},
        {R"({"type": "Button", "name": "w", "texture": "unlisted/b.png", "size": [120, 56]})", false},
        {R"({"type": "CheckBox", "name": "w", "texture": "unlisted/c.png"})", true},
        {R"({"type": "LoadingBar", "name": "w", "texture": "unlisted/d.png", "size": [200, 16]})", false},
        {R"({"type": "Sprite", "name": "w", "texture": "unlisted/e.png"})", true},
    };
    for (const Case& entry : cases) {
        const std::string layout =
            std::string(R"({"type": "Layout", "name": "root", "size": [640, 960], "children": [)") +
            entry.node + "]}";
        const std::vector<std::string> found = unsized(engine::ui::LayoutLoader::loadFromJsonText(layout));
        // The wrapping Layout is not one of the kinds pictureOf knows, so the count is that of the
        // case's own node.
        EXPECT_EQ(found.size(), entry.reported ? 1U : 0U) << entry.node;
        if (entry.reported && found.size() == 1) {
            // rfind with position 0 tests for a prefix: it can match at the start and nowhere
            // else. The size check above keeps front() off an empty list.
            EXPECT_EQ(found.front().rfind("root/w: ", 0), 0U) << found.front();
        }
    }
}

TEST_F(LayoutPictureSizeTest, EveryPictureOfEveryLayoutHasASize) {
    std::vector<fs::path> layouts;
    for (const auto& entry : fs::directory_iterator(fs::path(HG_SOURCE_ROOT) / "res/ui")) {
        if (entry.path().extension() == ".json") {
            layouts.push_back(entry.path());
        }
    }
    // Directory order is not fixed, so the files are sorted to give a stable report.
    std::sort(layouts.begin(), layouts.end());
    // Keeps the test from passing on an empty folder, where there would be nothing to miss.
    ASSERT_GT(layouts.size(), 100U);
    std::vector<std::string> misses;
    for (const fs::path& file : layouts) {
        const std::string name = file.filename().string();
        const Node::Ptr root = engine::ui::LayoutLoader::load(name);
        if (!root) {
            // A layout that fails to load is noted here, because unsized() would return an empty
            // list for it and the file would count as good.
            misses.push_back(name + ": does not load");
            continue;
        }
        for (const std::string& miss : unsized(root)) {
            misses.push_back(name + " " + miss);
        }
    }
    // All misses are gathered and printed one to a row, so a single run shows everything there is
    // to size.
    std::string report;
    for (const std::string& miss : misses) {
        report += "\n  " + miss;
    }
    EXPECT_TRUE(misses.empty()) << misses.size()
                                << " pictures have no size in their layout nor in res/texture_sizes.json"
                                << " (layout widget: picture):" << report;
}

}  // namespace
