// The result banner's letter pictures are made in code with no size, so without art they take the size
// res/texture_sizes.json lists; one it misses is a 100 x 100 placeholder over the result window.

#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/SourceRoot.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TextureSizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::ui::TextureSizes;

// Search paths, parsed layouts and the size list are shared by the whole test process, so each
// case points them at the source tree's own res folder and puts the paths back afterwards.
class BannerLetterSizeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string root = std::string(HG_SOURCE_ROOT) + "/";
        savedPaths_ = engine::FileUtils::get().getSearchPaths();
        engine::FileUtils::get().setSearchPaths({root + "res/", root + "res/ui/"});
        // Layouts and sizes may have been read through other search paths, so both are dropped
        // once the new paths are set, and again in TearDown for the tests that follow.
        engine::ui::LayoutLoader::forgetParsedLayouts();
        TextureSizes::get().reset();
    }
    void TearDown() override {
        TextureSizes::get().reset();
        engine::ui::LayoutLoader::forgetParsedLayouts();
        engine::FileUtils::get().setSearchPaths(savedPaths_);
    }

    std::vector<std::string> savedPaths_;
};

TEST_F(BannerLetterSizeTest, EveryGradesLettersAreListedAndFitTheResultCellSideBySide) {
    const engine::Node::Ptr cell = engine::ui::LayoutLoader::load("fightend_cell_result.json");
    ASSERT_TRUE(cell);
    const engine::Node* banner = cell->getChildByName("Panel_Bg");
    ASSERT_NE(banner, nullptr);
    const Size room = banner->getContentSize();
    ASSERT_GT(room.width, 0);

    std::size_t grades = 0;
    for (int grade = eFightResult::FR_WanSheng; grade <= eFightResult::FR_XiBai; ++grade) {
        const std::optional<FightEndCells::BannerImages> images = FightEndCells::bannerImages(grade);
        ASSERT_TRUE(images.has_value()) << "grade " << grade;
        ++grades;
        Size sizes[2];
        const std::string names[2] = {"fightend/" + images->left, "fightend/" + images->right};
        for (int side = 0; side < 2; ++side) {
            // Checked apart from the fit: two 100 x 100 placeholders would pass the size checks in
            // any banner at least 200 wide and 100 high.
            EXPECT_TRUE(TextureSizes::get().contains(names[side])) << names[side] << " of grade " << grade;
            sizes[side] = TextureSizes::get().sizeOf(names[side]);
            EXPECT_LE(sizes[side].height, room.height) << names[side];
        }
        EXPECT_LE(sizes[0].width + sizes[1].width, room.width) << "grade " << grade;
    }
    // The loop runs between two enum values, so the count notices when that range grows or
    // shrinks, and the next line pins XiBai as the last grade with letters.
    EXPECT_EQ(grades, 7U);
    EXPECT_FALSE(FightEndCells::bannerImages(eFightResult::FR_XiBai + 1).has_value());
}

}  // namespace
