// A star box of the checkpoint map claimed over the devserver: the silver it pays shows in the map's own
// status bar, which the book under the map must not take when the wait for the map's checkpoints ends.

#include "game/login/LoginRoadFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class ChapterStarBoxRoad : public LoginRoadFixture {
  protected:
    devserver::RoleState& role() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        EXPECT_NE(session, nullptr);
        return *server.roleState(*session);
    }
    // The silver slot of the bound bar (the fourth of the chapter maps' style).
    std::string barSilver() {
        engine::Node* root = TopBarUI::get().boundRoot();
        const auto* value = root == nullptr ? nullptr
                                            : dynamic_cast<const engine::ui::Text*>(
                                                  engine::ui::findByName(root, "//Content_4/Label_value"));
        return value == nullptr ? std::string("(no bar)") : value->getString();
    }
};

TEST_F(ChapterStarBoxRoad, TheSilverAStarBoxPaysShowsInTheMapsBar) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    for (const std::uint32_t checkpoint : {101, 102, 103}) {
        role().dungeon.checkpoints[checkpoint].star = 3;
    }
    const std::shared_ptr<CheckpointUI> map = openFirstChapterMap();
    ASSERT_TRUE(map);
    if (client.isOpen(eUI::UI_DUP_STORY)) {
        ASSERT_TRUE(tapAway(eUI::UI_DUP_STORY, "Panel_Bg"));
    }
    ASSERT_TRUE(idle());
    client.runFor(1);
    ASSERT_EQ(TopBarUI::get().host(), map.get())
        << "the bar is held by " << (TopBarUI::get().host() ? TopBarUI::get().host()->className() : "none")
        << " (the waiting layer's close raised the book under the map)";
    const double before = PlayerData::get().getBind();
    ASSERT_EQ(barSilver(), GlobalFun::GetWan(before));

    ASSERT_TRUE(client.tap("//copperbox"));
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_BOX); }, 5));
    ASSERT_TRUE(client.tap("//getbounsbtn"));
    ASSERT_TRUE(waitFor([&] { return PlayerData::get().getBind() > before; })) << "the box paid nothing";
    ASSERT_TRUE(idle());
    client.runFor(2);
    EXPECT_EQ(barSilver(), GlobalFun::GetWan(PlayerData::get().getBind()))
        << "bound to " << (TopBarUI::get().host() == map.get() ? "the map" : "another window");
}

}  // namespace
