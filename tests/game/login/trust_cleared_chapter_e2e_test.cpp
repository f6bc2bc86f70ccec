// Trust mode over the devserver where nothing is left to fight: with every open checkpoint cleared it ends
// at once with its tip instead of waiting for ever behind "自动托管中……"; and after a won battle the win
// window goes by itself when the trust countdown ends, untouched.

#include "game/login/LoginRoadFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Director.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

class TrustClearedChapterRoad : public LoginRoadFixture {
  protected:
    devserver::RoleState& role() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        EXPECT_NE(session, nullptr);
        return *server.roleState(*session);
    }

    // The chapter book from the server, trust mode started from its start panel.
    void startTrust() {
        client.open(eUI::UI_CHAPTER);
        ASSERT_TRUE(waitFor([&] {
            const auto book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
            return book && book->curPageIndex() == 1;
        })) << "the chapters came from the server";
        // What the book's trust button opens (the main scene's bottom bar lies over that button).
        client.open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = eTrustState::eStartTrust});
        ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_FubenTrustUI); }, 5));
        ASSERT_TRUE(client.tap("//Button_start"));
        ASSERT_TRUE(ChapterDataPool::get().getIsOpenTrust());
    }
};

TEST_F(TrustClearedChapterRoad, EveryOpenCheckpointClearedEndsTrustModeWithItsTip) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    for (const std::uint32_t checkpoint : {101, 102, 103, 201, 203}) {
        role().dungeon.checkpoints[checkpoint].star = 3;
    }
    ASSERT_NO_FATAL_FAILURE(startTrust());
    const bool ended = client.runUntil(
        [&] { return !ChapterDataPool::get().getIsOpenTrust() && !client.isOpen(eUI::UI_FubenTrustUI); }, 30);
    EXPECT_TRUE(ended) << "trust mode still on with nothing to fight; trust window open: "
                       << client.isOpen(eUI::UI_FubenTrustUI);
    ASSERT_TRUE(client.isShown(eUI::UI_CommonUIShowTips));
    EXPECT_EQ(client.text("//Text_1"), ChapterCartonUI::kAllPassedTrustEnds);
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_EnterDup)), 0)
        << "no cleared checkpoint is fought again";
}

TEST_F(TrustClearedChapterRoad, AfterAWonBattleTheWinWindowGoesWhenTheCountdownEnds) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    role().dungeon.checkpoints[101].star = 3;
    ASSERT_NO_FATAL_FAILURE(startTrust());
    // The talks are the player's to tap; the win window is left alone.
    double winShown = -1;
    double winGone = -1;
    const bool reached = client.runUntil(
        [&] {
            const double now = engine::Director::get().totalSeconds();
            if (client.isShown(eUI::UI_StoryTalk)) {
                client.tap("//Panel_click");
            }
            const bool win = client.isOpen(eUI::UI_DUP_NORMAL_WIN);
            if (win && winShown < 0) {
                winShown = now;
            }
            if (!win && winShown >= 0 && winGone < 0) {
                winGone = now;
            }
            return winGone >= 0;
        },
        300);
    ASSERT_TRUE(reached) << "win window shown at " << winShown;
    RecordProperty("winWindowSeconds", std::to_string(winGone - winShown));
    // Its cells play for a few seconds, then the 3 s countdown of the trust window.
    EXPECT_LT(winGone - winShown, 10) << "the win window waited " << winGone - winShown << " s";
    EXPECT_FALSE(client.isOpen(eUI::UI_DROP_REWARD)) << "trust goes on without the drop window";
}

}  // namespace
