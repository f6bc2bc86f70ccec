/*
 * Runs one tap-through twice, once per FrameCase, over two windows that share node names such as
 * Button_get and Text_rank. Each run pushes an ended info record, opens the window, then taps
 * reward, help, ranking and close in turn, comparing what each tap leaves behind with the values
 * held in the case. The steps use one client and build on each other, so an ASSERT ends the run
 * where a later check would have nothing to work on.
 */
#include "game/mysterygames/MysteryGamesFixture.h"

#include "app/public/CommonPacketCore.h"
#include "app/public/MysteryPacket.h"
#include "app/public/enum/SortType.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/HelpUI.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/explore/MysteryExploreUI.h"
#include "app/ui/mystery/match/MysteryMatchUI.h"

#include <functional>

// The explore board and the match draw bind one frame: each of its buttons must reach the window's own
// game, not the other one's.
namespace mysterygamestest {
namespace {

struct FrameCase {
    const char* name;
    WindowId window;
    // Pushes the game's info record: play over, ranked 3rd, reward not claimed.
    std::function<void(TestClient&)> pushEnded;
    g_qzmztype game;
    std::int64_t help;
    SortType ranking;
};

class GameFrameTest : public MysteryGamesTest, public ::testing::WithParamInterface<FrameCase> {
  protected:
    // The record goes in before the window opens, so the window is first built from the ended
    // state. clearCover comes last, after the step that follows the open.
    void open() {
        GetParam().pushEnded(*client_);
        client_->step();
        client_->open(GetParam().window);
        client_->step();
        clearCover();
    }
};

// Fits any info packet with these four field names. An endtime of 0 with encendtime still at 7200
// is the span after play in which the reward can be claimed.
template <class Info>
void pushEnded(TestClient& client, PacketId type) {
    Info info;
    info.endtime = 0;
    info.encendtime = 7200;
    info.normalsortno = 3;
    info.getenc = 1;
    client.push(type, info);
}

TEST_P(GameFrameTest, ButtonsReachTheWindowsOwnGame) {
    const FrameCase& game = GetParam();
    open();
    ASSERT_TRUE(client_->isOpen(game.window));
    EXPECT_EQ(client_->text("//Text_rank"), "普通排名：3");
    EXPECT_EQ(client_->text("//Text_ex"), "普通排名第3名");

    ASSERT_TRUE(client_->tap("//Button_get"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_MysterEndReward));
    EXPECT_EQ(MysteryDataPool::get().getRewardType(), game.game);

    ASSERT_TRUE(client_->tap("//Button_ask"));
    client_->step();
    const auto help = client_->window<ProbeWindowUI>(eUI::UI_HELP);
    ASSERT_TRUE(help);
    const HelpUI::Args shown = help->opened.get<HelpUI::Args>(0);
    ASSERT_FALSE(shown.entries.empty());
    EXPECT_EQ(shown.entries.front().group, game.help);

    ASSERT_TRUE(client_->tap("//Button_rank"));
    client_->step();
    // Both windows send the same packet type here, so only its index tells which game's ranking
    // was asked for.
    const auto asked = client_->lastSent<pkt::CS_GetSortData>(PktType::CS_GetSortData);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->index, toIndex(game.ranking));
    clearCover();

    ASSERT_TRUE(client_->tap("//Button_close"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(game.window));
    EXPECT_TRUE(client_->isOpen(eUI::UI_MysteryMain));
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, GameFrameTest,
    ::testing::Values(
        FrameCase{"Explore", eUI::UI_MysteryExplore,
                  [](TestClient& c) { pushEnded<pkt::SC_XDTM_OpenDlg>(c, PktType::SC_XDTM_OpenDlg); },
                  g_qzmztype::XDTM, MysteryExploreUI::kHelp, SortType::XDTMScore},
        FrameCase{"Match", eUI::UI_MysteryMatch,
                  [](TestClient& c) { pushEnded<pkt::SC_HSDB_OpenDlg>(c, PktType::SC_HSDB_OpenDlg); },
                  g_qzmztype::HSDB, MysteryMatchUI::kHelp, SortType::HSDBScore}),
    [](const ::testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mysterygamestest
