// The forging road over the devserver: the pavilion opens on its forging page, the open reply names the
// current craftsman, twenty forgings come back and play back for 10.45 s, and the forged iron sells.

#include "devserver/DevServerEquipDev.h"
#include "game/login/LoginRoadFixture.h"

#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiangge/SJGManageUI.h"
#include "app/ui/shenjiangge/ShenJiangGeMainUI.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"

#include "engine/base/Director.h"

#include <gtest/gtest.h>

namespace {

// Drives the forging page with the devserver's own replies, so the test waits for an answer
// wherever the next step depends on it. The current craftsman and the money must have arrived
// before the forging is sent, because the page checks the price first. Playback must end before
// the results and the iron are counted.
class ForgingRoadTest : public LoginRoadFixture {};

TEST_F(ForgingRoadTest, TwentyForgingsPlayBackAndTheIronSells) {
    ASSERT_NE(logInToMainCity(), nullptr);
    ASSERT_TRUE(devserver::equipDev::pushKit(server, {}, 1e6));
    PlayerData::get().level = 80;
    client.open(eUI::UI_SHENJIANGGEMANAGEUI, SJGManageUI::Args{.page = 1});
    auto window = client.window<SJGManageUI>(eUI::UI_SHENJIANGGEMANAGEUI);
    ASSERT_NE(window, nullptr);
    ShenJiangGeMainUI* page = window->forging();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([page] { return page->current() == 1; }));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getBind() >= 1e6; }));

    page->sendForgingMsg(ShenJiangGeMainUI::kForgeTwenty);
    ASSERT_TRUE(waitFor([page] { return page->playing(); }));
    const double started = engine::Director::get().totalSeconds();
    ASSERT_TRUE(waitFor([page] { return !page->playing(); }, 20));
    const double seconds = engine::Director::get().totalSeconds() - started;
    // The clock is read after playback was seen to start, so the measured time can fall slightly
    // short of 10.45 s.
    EXPECT_GE(seconds, 10.3) << "the twentieth result runs 10.45 s after the first";
    EXPECT_LT(seconds, 13.0);
    EXPECT_EQ(page->results().size(), 20u);
    EXPECT_EQ(page->current(), 1) << "twenty steps round five craftsmen";
    const std::int64_t iron = page->sellCount();
    // Twenty steps give each of the five craftsmen four turns, and three of them forge iron: 3 * 4
    // = 12.
    EXPECT_EQ(iron, 12) << "craftsmen 1 to 3 forge iron";

    page->sell();
    ASSERT_TRUE(idle());
    EXPECT_EQ(page->sellCount(), 0);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, ShenJiangGeMainUI::kForgedItem), 0);
}

}  // namespace
