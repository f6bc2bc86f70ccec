// The sectioned drop-down list on its own: a scroll view in the running scene, header 80 and row 100 high,
// and a host whose answers each case chooses.

#include "app/scene/GameScene.h"
#include "app/ui/designation/DropDownUI.h"
#include "support/TestClient.h"

#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds real DropDownUI lists in a scroll view and checks where headers and row blocks end up.
// make() answers the list's questions from a vector of row counts, sets the sizes and has the list
// build itself; tests then call showSection, which flips a section and returns whether it is now
// open. The moves are animated, so settle() must run before final positions are read. Sections and
// rows count from 1, and y grows upwards, so the first header has the largest y.
constexpr float kHeader = 80;
constexpr float kRow = 100;
// The content is never shorter than the view: three closed headers need 240 and still get 500.
constexpr float kVisible = 500;

class DropDownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scroll view has to hang in the running scene, or the slides would not advance when
        // the client runs.
        client_.enterLoginScene();
        scroll_ = engine::ui::ScrollView::create();
        scroll_->setContentSize({600, kVisible});
        scroll_->setInnerContainerSize({600, kVisible});
        client_.scene().addChild(scroll_);
    }

    // A list of sections with these row counts.
    std::unique_ptr<DropDownUI> make(const std::vector<std::int64_t>& rows) {
        auto list = DropDownUI::create(*scroll_);
        DropDownUI::Delegate host;
        host.numberOfSections = [rows](DropDownUI&) { return static_cast<std::int64_t>(rows.size()); };
        // The list asks with sections from 1, while the vector starts at 0. The counts are
        // captured by value because the host is kept after make() has returned and its argument
        // may be gone.
        host.numberOfRowsInSection = [rows](DropDownUI&, std::size_t s) { return rows[s - 1]; };
        host.cellForSection = [](DropDownUI&, std::size_t) { return engine::ui::Layout::create(); };
        host.cellForRowAtIndexPath = [](DropDownUI&, const DropDownUI::IndexPath&) {
            return engine::ui::Layout::create();
        };
        host.updateRowCell = [this](engine::Node&, const DropDownUI::IndexPath& path) {
            redrawn_.push_back(path);
        };
        list->setDelegate(std::move(host));
        // Heights and models have to be in place before reloadData, which lays out the headers and
        // blocks from them.
        setUp(*list);
        list->reloadData();
        return list;
    }
    void setUp(DropDownUI& list) {
        auto bg = engine::ui::Layout::create();
        bg->setContentSize({590, 10});
        // Anchored at the top centre, like the clipper, so a block given its real height extends
        // downwards from its header.
        bg->setAnchorPoint({0.5f, 1});
        auto clipper = engine::ui::Layout::create();
        clipper->setContentSize({600, 10});
        clipper->setAnchorPoint({0.5f, 1});
        clipper->setClippingEnabled(true);
        list.setSectionCellHeight(kHeader);
        list.setRowCellHeight(kRow);
        list.setRowBgModel(bg);
        list.setRowClipper(clipper);
    }
    std::vector<float> headerYs(const DropDownUI& list) const {
        std::vector<float> ys;
        for (std::size_t s = 1; s <= list.sections(); ++s) {
            ys.push_back(list.sectionCell(s)->getPositionY());
        }
        return ys;
    }
    void settle() { client_.runFor(0.5); }

    TestClient client_;
    engine::ui::ScrollView::Ptr scroll_;
    std::vector<DropDownUI::IndexPath> redrawn_;
};

TEST_F(DropDownTest, AHostWithoutSectionsOrWithANegativeCountGivesAnEmptyList) {
    // The first pass leaves the section question unanswered and the second answers -2. Both must
    // count as zero: a negative number turned into an unsigned size would be enormous.
    for (const bool answers : {false, true}) {
        auto list = DropDownUI::create(*scroll_);
        DropDownUI::Delegate host;
        if (answers) {
            host.numberOfSections = [](DropDownUI&) { return std::int64_t{-2}; };
        }
        list->setDelegate(host);
        list->setDelegate(std::nullopt);
        setUp(*list);
        list->reloadData();
        EXPECT_EQ(list->sections(), 0u);
        EXPECT_FLOAT_EQ(scroll_->getInnerContainerSize().height, kVisible);
        EXPECT_FALSE(list->showSection(1)) << "no section to open";
        EXPECT_EQ(list->getRowCellWithIndexPath(std::nullopt), nullptr);
    }
}

TEST_F(DropDownTest, OpeningTheMiddleSectionSlidesOnlyTheSectionsBelowAndClosingPutsThemBack) {
    auto list = make({2, 3, 1});
    ASSERT_EQ(list->sections(), 3u);
    EXPECT_FLOAT_EQ(scroll_->getInnerContainerSize().height, kVisible) << "three headers fit the view";
    const std::vector<float> closed = headerYs(*list);
    // Each header's y is its lower edge, measured from the top of the content: 420, 340 and 260.
    EXPECT_EQ(closed,
              (std::vector<float>{kVisible - kHeader, kVisible - 2 * kHeader, kVisible - 3 * kHeader}));
    ASSERT_NE(list->rowBlock(2), nullptr);
    // The block has its full height of 310 even while closed; folding hides the rows and does not
    // shrink it.
    EXPECT_FLOAT_EQ(list->rowBlock(2)->clipper->getContentSize().height, 3 * kRow + 10) << "rows and margins";

    // Three rows of section 2: 80 * 3 + 300 = 540 exceeds the view, so the content grows by 40.
    EXPECT_TRUE(list->showSection(2));
    EXPECT_FLOAT_EQ(scroll_->getInnerContainerSize().height, 3 * kHeader + 3 * kRow);
    EXPECT_EQ(list->sectionCell(1)->getNumberOfRunningActions(), 0u) << "the header above is not animated";
    EXPECT_EQ(list->sectionCell(3)->getNumberOfRunningActions(), 1u);
    settle();
    const std::vector<float> open = headerYs(*list);
    const float top = 3 * kHeader + 3 * kRow;
    // With the content at 540 the headers sit at 460, 380 and 0. The third lies 380 below the
    // second: its own 80 plus the 300 of the open rows.
    EXPECT_EQ(open, (std::vector<float>{top - kHeader, top - 2 * kHeader, top - 3 * kHeader - 3 * kRow}));
    const DropDownUI::RowBlock* block = list->rowBlock(2);
    EXPECT_FLOAT_EQ(block->clipper->getPositionY(), open[1] + 5) << "the block hangs under its header";
    EXPECT_TRUE(block->bgModel->isVisible());
    // The model's top edge is at 310, the clipper's full height, so the rows are entirely in view.
    EXPECT_FLOAT_EQ(block->bgModel->getPositionY(), 3 * kRow + 10) << "the rows slid into the block";

    // Section 3 open as well: closing section 2 carries section 3's block up with its header.
    EXPECT_TRUE(list->showSection(3));
    settle();
    const float block3 = list->rowBlock(3)->clipper->getPositionY();
    EXPECT_FALSE(list->showSection(2));
    settle();
    // The header and its block are separate nodes, so both are checked: the offset of 5 must hold
    // and the block must really have moved. Moving only the header would leave the block behind.
    EXPECT_FLOAT_EQ(list->rowBlock(3)->clipper->getPositionY() - list->sectionCell(3)->getPositionY(), 5);
    EXPECT_NE(list->rowBlock(3)->clipper->getPositionY(), block3);
    EXPECT_FALSE(list->rowBlock(2)->bgModel->isVisible()) << "the folded rows hide";
    EXPECT_FALSE(list->showSection(3));
    settle();
    EXPECT_EQ(headerYs(*list), closed) << "opening and closing puts every header back";
}

TEST_F(DropDownTest, AnEmptySectionOpensToTheMarginsAndMovesNothing) {
    auto list = make({0, 2});
    ASSERT_NE(list->rowBlock(1), nullptr);
    EXPECT_FLOAT_EQ(list->rowBlock(1)->clipper->getContentSize().height, 10);
    const std::vector<float> before = headerYs(*list);
    EXPECT_TRUE(list->showSection(1));
    settle();
    // The margins of 10 are not added to the layout, so only row heights push the sections below.
    EXPECT_EQ(headerYs(*list), before);
    EXPECT_TRUE(list->isOpen(1));
}

TEST_F(DropDownTest, RowsAreFoundByPathAndRedrawnInRowOrder) {
    auto list = make({1, 3});
    EXPECT_NE(list->getRowCellWithIndexPath(DropDownUI::IndexPath{2, 3}), nullptr);
    // One past the last row, and then one past the last section: both give null.
    EXPECT_EQ(list->getRowCellWithIndexPath(DropDownUI::IndexPath{2, 4}), nullptr);
    EXPECT_EQ(list->getRowCellWithIndexPath(DropDownUI::IndexPath{3, 1}), nullptr);
    engine::Node* row = list->getRowCellWithIndexPath(DropDownUI::IndexPath{2, 1});
    // With H = 300, row 1 sits at 200, row 2 at 100 and row 3 at 0.
    EXPECT_FLOAT_EQ(row->getPositionY(), 3 * kRow - kRow) << "row j sits at H - row height x j";
    // Redraws section 2 alone; the single row of section 1 must not appear among the recorded
    // paths.
    list->updateRowCell(2);
    EXPECT_EQ(redrawn_, (std::vector<DropDownUI::IndexPath>{{2, 1}, {2, 2}, {2, 3}}));
}

}  // namespace
