// The not-enough-goods window: its pages, its shortcuts into the jump table, and how it shows and hides.

#include "game/jumps/JumpsFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/NoGoodsUI.h"
#include "app/ui/shenHe/ShenHeWindowIds.h"

#include "engine/ui/LayoutLoader.h"

namespace jumps {
namespace {

// Shows the window by page number and item count, then reads its slots, tips and jumps back from
// the client. Each test starts at the gate level, with the windows a shortcut may open recorded
// and the jump event watched. The slot helpers search the current window on each call, so they
// give what the latest page drew. Steps within a test build on each other: a page shown early is
// the state that a later event must leave alone.
class NoGoodsTest : public JumpsTest {
  protected:
    void SetUp() override {
        JumpsTest::SetUp();
        setLevel(kGateLevel);
        recordWindows({eUI::UI_SHENHE_ALTAR_UI, eUI::UI_SHENHE_CHALLENGEUI, eUI::UI_STORE});
        watch({EVT::NOGOODS_NITIFY_JUMPTO});
    }

    // Slots count from 1. The result is null while the window is not open, and the tests
    // dereference it unchecked, so show a page first.
    engine::Node* slot(int number) {
        auto window = client->window(eUI::UI_NoGoods);
        return window
                   ? engine::ui::findByName(window->frameNode.get(), "//Image_func_" + std::to_string(number))
                   : nullptr;
    }
    std::string slotName(int number) {
        auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(slot(number), "//Text_name"));
        return name != nullptr ? name->getString() : "";
    }
};

TEST_F(NoGoodsTest, EveryPageHasItsTipAndAtMostTwoShortcuts) {
    // Pages run from 1 to 10, and the 0 and 11 below test both sides of that range for null.
    for (std::int64_t page = 1; page <= 10; ++page) {
        const NoGoodsUI::Page* shown = NoGoodsUI::page(page);
        ASSERT_NE(shown, nullptr) << page;
        EXPECT_FALSE(shown->shortcuts.empty());
        EXPECT_LE(shown->shortcuts.size(), NoGoodsUI::kSlots);
    }
    EXPECT_EQ(NoGoodsUI::page(0), nullptr);
    EXPECT_EQ(NoGoodsUI::page(11), nullptr);
    EXPECT_EQ(NoGoodsUI::page(6)->tip, "Vashtor，当前没有任何天启道具，\n可以前往下面玩法获取哦！");
}

TEST_F(NoGoodsTest, AnEmptyListShowsItsPageAndAFilledOneHidesIt) {
    GlobalFun::showNoGoodsUI(4, 0);
    ASSERT_TRUE(client->isShown(eUI::UI_NoGoods));
    EXPECT_EQ(client->text("//Text_tips"), "Vashtor，当前没有任何灵宝，\n可以前往下面玩法获取哦！");
    EXPECT_TRUE(slot(1)->isVisible());
    EXPECT_EQ(slotName(1), "灵宝争夺");
    EXPECT_FALSE(slot(2)->isVisible()) << "page 4 has one shortcut";
    auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(slot(1), "//Image_icon"));
    EXPECT_EQ(icon->getRenderFile(), "icon/basic/117.png");

    // The second argument decides: count 0 showed page 4, count 1 now hides it.
    GlobalFun::showNoGoodsUI(4, 1);
    EXPECT_FALSE(client->isShown(eUI::UI_NoGoods));
    EXPECT_TRUE(client->isOpen(eUI::UI_NoGoods)) << "hidden, not closed";

    GlobalFun::showNoGoodsUI(2, 0);
    EXPECT_TRUE(client->isShown(eUI::UI_NoGoods));
    EXPECT_EQ(slotName(1), "主线副本");
    EXPECT_TRUE(slot(2)->isVisible());
    EXPECT_EQ(slotName(2), "神禁之地");

    // Page 12 is out of range and the second event carries no page at all; both must leave page 2
    // drawn.
    EventManager::sendEvent(EVT::NOGOODS_NOTIFY_PAGETYPE, 12);
    EventManager::sendEvent(EVT::NOGOODS_NOTIFY_PAGETYPE);
    EXPECT_EQ(client->window<NoGoodsUI>(eUI::UI_NoGoods)->pageType(), 2)
        << "an unknown page draws nothing new";
    EXPECT_EQ(slotName(2), "神禁之地");
}

TEST_F(NoGoodsTest, AShortcutJumpsHidesTheWindowAndTellsTheListWindows) {
    GlobalFun::showNoGoodsUI(10, 0);
    EXPECT_EQ(slotName(1), "英雄挑战");
    EXPECT_EQ(slotName(2), "神核祭坛");
    ASSERT_TRUE(client->tap("//Image_func_2//Text_name"));
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_SHENHE_ALTAR_UI});
    EXPECT_FALSE(client->isShown(eUI::UI_NoGoods));
    // The event list is not emptied by reading it, so the second jump below expects a count of 2,
    // not 1.
    EXPECT_EQ(eventsOf(EVT::NOGOODS_NITIFY_JUMPTO).size(), 1u);

    // A closed feature shows its tip; the window hides all the same.
    setLevel(kGateLevel - 1);
    GlobalFun::showNoGoodsUI(10, 0);
    ASSERT_TRUE(client->tap("//Image_func_2//Text_name"));
    EXPECT_EQ(takeTips().size(), 1u);
    EXPECT_TRUE(takeOpened().empty());
    EXPECT_FALSE(client->isShown(eUI::UI_NoGoods));
    EXPECT_EQ(eventsOf(EVT::NOGOODS_NITIFY_JUMPTO).size(), 2u);
}

}  // namespace
}  // namespace jumps
