/*
 * Checks how draw results are laid out on the twelve-panel board, how a large draw is split into
 * pages, and how both result windows handle the recruit flag. The flag is set by hand before the
 * result packet is pushed, because the tests skip the draw request that would come first, and each
 * window has to clear it on closing.
 */
#include "game/store/StoreFixture.h"

#include "app/ui/shenjiang_shop/ResultWindows.h"

#include <set>

namespace {

TEST(TenResultBoard, APageOfTenLeavesPanelsFourAndFiveEmpty) {
    // Collecting into a set proves that ten ranks get ten different panels: two ranks on one panel
    // would leave fewer than ten entries.
    std::set<std::size_t> ten;
    for (std::size_t rank = 1; rank <= 10; ++rank) {
        ten.insert(TenResultUI::panelFor(rank, 10));
    }
    EXPECT_EQ(ten, (std::set<std::size_t>{1, 2, 3, 6, 7, 8, 9, 10, 11, 12}));
    for (std::size_t rank = 1; rank <= 12; ++rank) {
        EXPECT_EQ(TenResultUI::panelFor(rank, 12), rank);
    }
    // The gap belongs to the page of ten: on a page of 8, rank 5 stays on panel 5.
    EXPECT_EQ(TenResultUI::panelFor(5, 8), 5U);
}

class ResultWindowsTest : public StoreTest {
  protected:
    // Counts panels by their own visible flag; a panel that is not found counts as hidden, so a
    // closed board gives 0.
    std::size_t shownPanels() {
        std::size_t count = 0;
        for (std::size_t i = 1; i <= TenResultUI::kPanels; ++i) {
            engine::Node* panel = client_.find("//Panel_" + std::to_string(i));
            count += panel != nullptr && panel->isVisible() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ResultWindowsTest, ATwentyDrawFillsOnePageThenTheRestAndClosingClearsTheRecruitFlag) {
    ASSERT_TRUE(client_.open(eUI::UI_ZhaoJiang));
    StoreUI::setIsZhaoJiang(true);
    // All twenty heroes share one id, yet each takes its own panel. With 12 panels the pages hold
    // 12 and 20 - 12 = 8.
    std::vector<std::uint32_t> heroes(20, 21001);
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{heroes});
    client_.step();
    ASSERT_TRUE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(client_.isOpen(eUI::UI_ZhaoJiang)) << "the result closes the recruitment window";
    EXPECT_EQ(shownPanels(), 12U);
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_EQ(shownPanels(), 8U) << "the second page";
    EXPECT_TRUE(StoreUI::isZhaoJiang());
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(StoreUI::isZhaoJiang());
}

TEST_F(ResultWindowsTest, TheSingleResultDrawsAgainFromTheLastPool) {
    pkt::SC_XBBaseInfo pools;
    pools.xblist.resize(3);
    push(PktType::SC_XBBaseInfo, pools);
    // The pool of the last draw is kept in the shop, and the again button reads it from there, as
    // the result packet names heroes only.
    shop().zhaojiangtype = PoolType::LiangPin;
    StoreUI::setIsZhaoJiang(true);
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{21001}});
    client_.step();
    ASSERT_TRUE(client_.isOpen(eUI::UI_ZhaoJiangResult));
    ASSERT_TRUE(client_.tap("//Panel_bottom//Button_again"));
    const auto sent = client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->zjtype, 1);
    EXPECT_EQ(sent->pooltype, PoolType::LiangPin);
    EXPECT_FALSE(client_.find("//Panel_bottom")->isVisible()) << "hidden until the next result";
    client_.close(eUI::UI_ZhaoJiangResult);
    EXPECT_FALSE(StoreUI::isZhaoJiang());
}

}  // namespace
