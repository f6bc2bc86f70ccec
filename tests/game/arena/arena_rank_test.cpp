// The arena ranking and the best-rank cue.

#include "game/arena/ArenaFixture.h"

#include "app/global/EVT.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/arena/ArenaEvents.h"
#include "app/ui/arena/ArenaRankUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Director.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

using arenatest::entry;

// Opens the real ranking and best-rank cue windows and reads their nodes after feeding the pool.
// For the ranking, a list is stored with updateRankingList and then announced with
// ARENA_UPDATERANKLIST; storing alone is not relied on to redraw, and the frame run afterwards
// lets the table build its rows. The cue works the same way: the pool keeps the information, the
// event carries a copy to the open window, and closing the window clears the pool's copy.
class ArenaRankTest : public arenatest::ArenaFixture {
  protected:
    // Both name and player id are made from the rank, which travels in value; colour and level are
    // the same for all rows.
    pkt::SortData row(std::uint32_t rank, std::uint32_t avatarbox) {
        pkt::SortData data;
        data.name = "p" + std::to_string(rank);
        data.playerid = data.name;
        data.value = rank;
        data.avatarbox = avatarbox;
        data.color = 4;
        data.level = 60;
        return data;
    }
    // Gives the first child of the table cell, which is the root of the row's layout, or null when
    // the table has no cell at that index or the cell is still empty.
    engine::Node* cellRow(ArenaRankUI& window, std::size_t index) {
        engine::ui::TableViewCell* cell = window.table()->cellAtIndex(index);
        return cell != nullptr && !cell->getChildren().empty() ? cell->getChildren().front().get() : nullptr;
    }
    bool visible(engine::Node* root, const std::string& name) {
        engine::Node* node = engine::ui::findByName(root, "//" + name);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(ArenaRankTest, RowsShowTheirHighlightFrameAndRewardAndAnUnrewardedRankTheNote) {
    // Pushed before the window opens, so the own rank is already in the pool; 1001 is one past the
    // last rewarded rank, which swaps the award panel for the note.
    push(PktType::S2C_ArenaPlayerList, pkt::S2C_ArenaPlayerList{{entry("me", 1001)}});
    client_.open(eUI::UI_ArenaRankUI);
    client_.step();
    const auto request = client_.lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData);
    ASSERT_TRUE(request.has_value()) << "the window asks for the ranking";
    EXPECT_EQ(request->index, toIndex(SortType::Arena));

    pkt::SC_GetSortData reply;
    reply.index = toIndex(SortType::Arena);
    // Ranks 1 and 4 are checked with and without the highlight, and avatar boxes 0 and 3 without
    // and with a frame. Box 3 also fixes the picture's name, vip3.png.
    reply.sortlist = {row(1, 0), row(3, 3), row(4, 1)};
    pool().updateRankingList(reply);
    EventManager::sendEvent(EVT::ARENA_UPDATERANKLIST);
    client_.step();
    const auto window = client_.window<ArenaRankUI>(eUI::UI_ArenaRankUI);
    ASSERT_EQ(window->table()->numberOfCells(), 3u);
    EXPECT_TRUE(visible(cellRow(*window, 0), "Image_bg")) << "rank 1 is highlighted";
    EXPECT_FALSE(visible(cellRow(*window, 0), "Image_vipframe")) << "avatar box 0 has no frame";
    EXPECT_TRUE(visible(cellRow(*window, 1), "Image_vipframe"));
    EXPECT_EQ(
        dynamic_cast<engine::ui::ImageView*>(engine::ui::findByName(cellRow(*window, 1), "//Image_vipframe"))
            ->getRenderFile(),
        "vipframe/vip3.png");
    EXPECT_FALSE(visible(cellRow(*window, 2), "Image_bg")) << "rank 4 is not";
    EXPECT_EQ(client_.text("//Label_myrank"), "1001");
    EXPECT_TRUE(client_.find("//Label_noAwardTips")->isVisible()) << "rank 1001 has no reward";
    EXPECT_FALSE(client_.find("//Panel_award")->isVisible());
}

TEST_F(ArenaRankTest, ARowRedrawnForAnUnrewardedRankLosesTheRewardItShowedBefore) {
    client_.open(eUI::UI_ArenaRankUI);
    client_.step();
    const auto window = client_.window<ArenaRankUI>(eUI::UI_ArenaRankUI);
    // Each call replaces the list by a single row, so index 0 is filled again with another rank
    // and anything left from the earlier one would show.
    const auto show = [&](std::uint32_t rank) {
        pkt::SC_GetSortData reply;
        reply.index = toIndex(SortType::Arena);
        reply.sortlist = {row(rank, 0)};
        pool().updateRankingList(reply);
        EventManager::sendEvent(EVT::ARENA_UPDATERANKLIST);
        client_.step();
    };
    const auto prestige = [&] {
        auto* text = dynamic_cast<engine::ui::Text*>(
            engine::ui::findByName(cellRow(*window, 0), "//Label_shengwangm"));
        // A missing label reads as "(none)" and not as "0", so it cannot pass the last check.
        return text != nullptr ? text->getString() : std::string("(none)");
    };
    // Rank 1 goes first to put a real amount in the label; without it, the later "0" could be the
    // layout's own text.
    show(1);
    ASSERT_NE(prestige(), "0") << "rank 1 earns prestige";
    show(1001);
    EXPECT_EQ(prestige(), "0") << "as the model reads";
}

TEST_F(ArenaRankTest, TheCueTellsTheNewBestRankAndThePlacesGainedAndClosesOnceIn) {
    pool().saveCueInfo(pkt::S2C_ArenaHighestRankReward{120, 80, {{RewardType::unbind, 0, 200}}});
    client_.open(eUI::UI_ArenaUpCueUI);
    EventManager::sendEvent(evt::ARENA_UPCUE{*pool().getCurInfo()});
    EXPECT_EQ(client_.text("//Label_newRank"), "80");
    // The cue was saved with an old best rank of 120 and a new one of 80, so the text must name
    // 120 - 80 = 40 places.
    EXPECT_EQ(client_.text("//Label_breakRank"), gamedata::getConsStr(110232, {40}));
    EXPECT_EQ(client_.text("//Label_breakaward"), "200");

    // The tap lands on the panel but comes before the entrance has finished, so it must be
    // ignored, not remembered: the window is still open 0.1 seconds later, and entered() is
    // checked after 0.5 more.
    ASSERT_TRUE(client_.tap("//Panel_root"));
    client_.runFor(0.1);
    EXPECT_TRUE(client_.isOpen(eUI::UI_ArenaUpCueUI)) << "a tap while it moves in does nothing";
    client_.runFor(0.5);
    const auto cue = client_.window<ArenaUpCueUI>(eUI::UI_ArenaUpCueUI);
    ASSERT_TRUE(cue->entered());
    // The cue stands in the middle of the screen both ways.
    engine::Node* panel = client_.find("//Panel_bg");
    ASSERT_NE(panel, nullptr);
    const engine::Vec2 middle = engine::ui::worldCenter(*panel);
    EXPECT_NEAR(middle.x, engine::Director::get().visibleWidth() / 2, 1);
    EXPECT_NEAR(middle.y, engine::Director::get().visibleHeight() / 2, 1);
    // The same tap now closes the cue, since entered() is true; the half second leaves time for it
    // to go.
    ASSERT_TRUE(client_.tap("//Panel_root"));
    client_.runFor(0.5);
    EXPECT_FALSE(client_.isOpen(eUI::UI_ArenaUpCueUI));
    EXPECT_FALSE(pool().getCurInfo().has_value()) << "shown once";
}

}  // namespace
