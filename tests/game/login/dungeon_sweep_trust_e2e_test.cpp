// The main-line sweep and trust mode over the devserver: a three-star checkpoint with three attempts left is
// swept from its info panel three times, one row a second; then trust mode fights the chapter's remaining
// checkpoints by itself, passes the chapter-end story and goes on in the next chapter.

#include "game/login/LoginRoadFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/ui/FubenModule/ChapterCartonUI.h"
#include "app/ui/FubenModule/CheckpointInfoUI.h"
#include "app/ui/FubenModule/CheckpointUI.h"
#include "app/ui/FubenModule/CleanUpUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/TrustUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"

#include <gtest/gtest.h>

namespace {

constexpr double kSweepVirtualLimit = 600;

class DungeonSweepTrustRoad : public LoginRoadFixture {
  protected:
    devserver::RoleState& role() {
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        EXPECT_NE(session, nullptr);
        return *server.roleState(*session);
    }

    // The chapter book from the server, and the map of its first chapter (past its opening story).
    std::shared_ptr<CheckpointUI> openFirstChapter() {
        client.open(eUI::UI_CHAPTER);
        std::shared_ptr<ChapterCartonUI> book;
        EXPECT_TRUE(waitFor([&] {
            book = client.window<ChapterCartonUI>(eUI::UI_CHAPTER);
            return book && book->curPageIndex() == 1;
        })) << "the chapters came from the server";
        const std::optional<engine::Vec2> first = book ? book->slotCentre(1, 1) : std::nullopt;
        if (!first || !client.tapAt(*first)) {
            ADD_FAILURE() << "no first chapter to tap";
            return nullptr;
        }
        std::shared_ptr<CheckpointUI> map;
        EXPECT_TRUE(waitFor([&] {
            map = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            return map && map->figureCount() > 0;
        })) << "the checkpoint list came from the server";
        if (client.isOpen(eUI::UI_DUP_STORY)) {
            EXPECT_TRUE(tapAway(eUI::UI_DUP_STORY, "Panel_Bg"));
        }
        return map;
    }
};

TEST_F(DungeonSweepTrustRoad, AThreeStarCheckpointSweepsThreeTimesThenTrustModeRunsIntoTheNextChapter) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    // Checkpoint 101 was cleared with three stars on an earlier day and has three attempts left today.
    role().dungeon.checkpoints[101].star = 3;
    role().dungeon.checkpoints[101].usedCount = 12;
    // Sweeping opens at level 16 or VIP 2; the stored character is level 12.
    PlayerData::get().vip = VipRecord{2};
    const std::shared_ptr<CheckpointUI> map = openFirstChapter();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->currentTarget(), 2);

    // --- the sweep ---
    engine::Node* figure = map->getEnemyWidget(101);
    ASSERT_NE(figure, nullptr);
    engine::ui::tap(*figure);
    // The checkpoint's talk, not yet seen on this device, plays before the panel.
    ASSERT_TRUE(tapThroughTalksUntil([&] { return client.isShown(eUI::UI_CHECKPOINT_INFO); }, 30));
    // Once the sweep settings have come back (their waiting layer takes the touches until then).
    ASSERT_TRUE(waitFor([&] { return client.tap("//Button_Seckill"); }));
    // The first sweep asks whether white heroes are sold: not.
    ASSERT_TRUE(client.tap("//Panel_TagBack//Button_02"));
    std::shared_ptr<CleanUpUI> sweep;
    std::vector<double> rowTimes;
    ASSERT_TRUE(client.runUntil(
        [&] {
            sweep = client.window<CleanUpUI>(eUI::UI_CLEANUP);
            if (sweep && sweep->rowCount() > rowTimes.size()) {
                rowTimes.push_back(engine::Director::get().totalSeconds());
            }
            return sweep && sweep->isFinished();
        },
        10))
        << "rows so far: " << rowTimes.size();
    EXPECT_EQ(sweep->plannedTimes(), 3) << "three attempts left";
    ASSERT_EQ(rowTimes.size(), 3U);
    for (std::size_t k = 1; k < rowTimes.size(); ++k) {
        EXPECT_NEAR(rowTimes[k] - rowTimes[k - 1], CleanUpUI::kNextSweepDelay, 0.2) << "row " << k + 1;
    }
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_CleanUp)), 3);
    EXPECT_EQ(role().dungeon.of(101).usedCount, 15U);
    EXPECT_EQ(PlayerData::get().getTiLi(), 80 - 3 * 6);
    client.close(eUI::UI_CLEANUP);
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_CHECKPOINT); }, 5));

    // --- trust mode, started over the book behind the map ---
    client.close(eUI::UI_CHECKPOINT);
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_CHAPTER); }, 5));
    // What the book's trust button opens (the main scene's bottom bar lies over that button in this layout).
    client.open(eUI::UI_FubenTrustUI, FubenTrustUI::Args{.state = eTrustState::eStartTrust});
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_FubenTrustUI); }, 5));
    ASSERT_TRUE(client.tap("//Button_start"));
    ASSERT_TRUE(ChapterDataPool::get().getIsOpenTrust());

    std::vector<std::uint32_t> fought;
    bool endStoryShown = false;
    const bool reached = client.runUntil(
        [&] {
            const std::optional<pkt::C2S_EnterDup> entered =
                server.lastReceived<pkt::C2S_EnterDup>(packetId(PktType::C2S_EnterDup));
            if (entered && (fought.empty() || fought.back() != entered->DefineID)) {
                fought.push_back(entered->DefineID);
            }
            endStoryShown = endStoryShown || (client.isShown(eUI::UI_DUP_STORY) && fought.size() >= 2);
            // The player's taps trust mode leaves to them: the talks and the win windows.
            if (client.isShown(eUI::UI_StoryTalk)) {
                client.tap("//Panel_click");
            }
            for (const auto& [id, panel] :
                 {std::pair<WindowId, const char*>{eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"},
                  std::pair<WindowId, const char*>{eUI::UI_DROP_REWARD, "Panel_bg"}}) {
                if (auto window = client.window(id); window && client.isShown(id)) {
                    if (engine::Node* node =
                            engine::ui::findByName(window->frameNode.get(), std::string("//") + panel)) {
                        engine::ui::tap(*node);
                    }
                }
            }
            const auto current = client.window<CheckpointUI>(eUI::UI_CHECKPOINT);
            return current && current->chapterId() == 11002 && client.isOpen(eUI::UI_CHECKPOINT_INFO);
        },
        kSweepVirtualLimit);
    ASSERT_TRUE(reached) << "fought " << fought.size() << ", battle step " << BattleManager::getStepIndex()
                         << ", trust " << ChapterDataPool::get().getIsOpenTrust();
    EXPECT_EQ(fought, (std::vector<std::uint32_t>{102, 103}))
        << "the chapter's remaining checkpoints in order";
    EXPECT_TRUE(endStoryShown) << "the chapter-end story came between the chapters";
    EXPECT_TRUE(ChapterDataPool::get().getIsOpenTrust()) << "trust mode goes on in the next chapter";
    EXPECT_GT(role().dungeon.of(103).star, 0);
    ASSERT_TRUE(client.runUntil(
        [&] {
            return server.lastReceived<pkt::C2S_EnterDup>(packetId(PktType::C2S_EnterDup))->DefineID == 201;
        },
        10))
        << "the next chapter's first checkpoint is challenged";
}

}  // namespace
