/*
 * Checks how the client reacts to chapter and sweep messages by pushing server packets through the
 * fixture and reading back the resulting events, log lines, sent frames and ChapterDataPool
 * contents. Chapter lists go in first through pushChapters, because the day-change cases refresh
 * whatever the pool holds at that moment. The sweep cases work on the reply alone and let client
 * time run to trigger the delayed resend. Sent frames are shared state: taking them empties the
 * record, so the cases drain it before the step they measure.
 */
#include "game/msgs/MsgsFixture.h"

#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"

namespace {

using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Elite;
using gamedata::eDupType::DT_General;
using gamedata::eDupType::DT_Normal;

pkt::S2C_ChapterInfo chapter(std::uint32_t id, bool tale = false) {
    pkt::S2C_ChapterInfo info;
    info.DefineID = id;
    info.Tale = tale;
    return info;
}

// The first field is 1 in every reward because the sweep case compares only the id and the count.
pkt::CleanUpRewardItem reward(std::uint32_t id, std::uint32_t count) {
    return pkt::CleanUpRewardItem{1, id, count};
}

class ChapterTest : public MsgsTest {
  protected:
    // Fills the pool the way the server would, one list per chapter type. The order of the vector
    // matters, since the day change looks at the end of the list.
    void pushChapters(std::int64_t type, std::vector<pkt::S2C_ChapterInfo> chapters) {
        pkt::S2C_GetChapters msg;
        msg.Type = static_cast<std::uint8_t>(type);
        msg.Container = std::move(chapters);
        push(PktType::S2C_GetChapters, msg);
    }
    // (type, chapter) of every checkpoint request sent since the case began.
    std::vector<std::pair<int, std::uint32_t>> checkpointRequests() {
        std::vector<std::pair<int, std::uint32_t>> result;
        // Taking the frames removes them from the peer, so a second call reports only requests
        // sent after the first. Frames of other types are skipped but are consumed as well.
        for (const engine::net::Frame& frame : client_.peer().takeSentFrames()) {
            if (frame.typeId != packetId(PktType::C2S_GetCheckPoints)) {
                continue;
            }
            pkt::C2S_GetCheckPoints msg;
            std::string error;
            // A payload that fails to decode marks the case as failed, yet the loop goes on and
            // still records a pair for it.
            EXPECT_TRUE(engine::net::decodePayload(frame.payload, msg, error)) << error;
            result.emplace_back(msg.Type, msg.ChapterID);
        }
        return result;
    }
};

// Both messages still have handlers, but these only write a log line: the checkpoint event is not
// raised and nothing is sent back.
TEST_F(ChapterTest, RetiredMessagesAreOnlyReported) {
    events_.listen({EVT::FUBEN_INIT_CHECKPOINT, EVT::TIME_TO_NEW_DAY});
    pkt::S2C_GetCheckPointInfo one;
    one.DefineID = 10101;
    push(PktType::S2C_GetCheckPointInfo, one);
    push(PktType::S2C_SendCheckPointsData, pkt::S2C_SendCheckPointsData{});
    EXPECT_TRUE(client_.log().contains("关卡更新消息"));
    EXPECT_TRUE(client_.log().contains("消息已废弃"));
    EXPECT_EQ(events_.count(EVT::FUBEN_INIT_CHECKPOINT), 0u);
    EXPECT_TRUE(sentSinceStart().empty());
}

TEST_F(ChapterTest, TheDayChangeRefreshesTheLastChaptersThenRaisesTheNewDay) {
    pushChapters(DT_Normal, {chapter(101), chapter(102)});
    pushChapters(DT_Elite, {});
    pushChapters(DT_Daliy, {chapter(301)});
    pushChapters(DT_General, {chapter(401), chapter(402), chapter(499, true)});
    // Discards whatever the chapter pushes caused to be sent, so that the count taken in the reset
    // handler covers the day change alone.
    client_.peer().takeSentFrames();

    std::vector<std::string> order;
    // The handler runs in the middle of the push, so the number it stores is how many checkpoint
    // requests had gone out by the time the reset was raised. Four are expected: one for Normal,
    // one for Daliy, two for General and none for the empty Elite list.
    EventManager::registEvent(EVT::FUBEN_RESET_CACH, EventHandler([&](const EventArgs&) {
                                  order.push_back("reset " + std::to_string(checkpointRequests().size()));
                              }));
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY,
                              EventHandler([&](const EventArgs&) { order.push_back("new day"); }));
    push(PktType::S2C_DupDataNeedUpdate, pkt::S2C_DupDataNeedUpdate{});

    EXPECT_TRUE(client_.log().contains("服务器跨天了"));
    EXPECT_EQ(order, (std::vector<std::string>{"reset 4", "new day"}))
        << "the fresh lists are asked for before the new day is raised";
    EXPECT_EQ(ChapterDataPool::get().getAllChapterInfo(DT_Normal).size(), 2u)
        << "the chapters stay until their replies";
}

TEST_F(ChapterTest, TheDayChangeAsksForTheRightChapters) {
    pushChapters(DT_Normal, {chapter(101), chapter(102)});
    pushChapters(DT_Daliy, {chapter(301)});
    pushChapters(DT_General, {chapter(401), chapter(402), chapter(499, true)});
    client_.peer().takeSentFrames();
    push(PktType::S2C_DupDataNeedUpdate, pkt::S2C_DupDataNeedUpdate{});
    // Only the last chapter of a type is refreshed: 102 for Normal, 301 for Daliy. General ends
    // with the side story 499, so 499 is asked for first and then 402, the chapter before it; 401
    // is left out.
    EXPECT_EQ(checkpointRequests(),
              (std::vector<std::pair<int, std::uint32_t>>{
                  {DT_Normal, 102}, {DT_Daliy, 301}, {DT_General, 499}, {DT_General, 402}}))
        << "a side story at the end brings the chapter before it; an empty type asks nothing";
}

// A finished sweep reaches the listeners with its zero-count rewards removed, while the retry code
// is swallowed and turned into a new request one second later.
TEST_F(ChapterTest, SweepRepliesDropEmptyRewardsAndRetryCode10AfterOneSecond) {
    events_.listen(EVT::FUBEN_CLEANUP_RESULT);
    pkt::S2C_CleanUp done;
    done.RetCode = 0;
    done.CleanUpType = CleanUpType::Dup;
    done.Param = {"1", "10101"};
    // Of the three rewards only id 2 with count 3 survives; ids 1 and 3 have a count of 0 and are
    // dropped before the event is raised.
    done.Reward = {reward(1, 0), reward(2, 3), reward(3, 0)};
    push(PktType::S2C_CleanUp, done);
    ASSERT_EQ(events_.count(EVT::FUBEN_CLEANUP_RESULT), 1u);
    const auto result = events_.calls(EVT::FUBEN_CLEANUP_RESULT).front().get<pkt::S2C_CleanUp>(0);
    ASSERT_EQ(result.Reward.size(), 1u);
    EXPECT_EQ(result.Reward[0].DefineID, 2u);
    EXPECT_EQ(result.Reward[0].Count, 3u);

    struct Case {
        const char* name;
        std::vector<std::string> param;
        // The sweep kind expected in the resent request. The reply leaves its own CleanUpType at
        // the default in all the cases, so the kind has to follow from the parameters: a type and
        // a checkpoint give Dup, a single id gives MonsterUprising.
        std::uint32_t kind;
        std::vector<std::string> resent;
    };
    const Case cases[] = {
        {"a checkpoint sweep", {"2", "20301", "1"}, CleanUpType::Dup, {"2", "20301"}},
        {"the extended sweep's stamina flag is not repeated",
         {"2", "20301", "true"},
         CleanUpType::Dup,
         {"2", "20301"}},
        {"a demon attack", {"owner-77"}, CleanUpType::MonsterUprising, {"owner-77"}},
    };
    for (const Case& c : cases) {
        events_.clear();
        // Clears the record per case, because the check before the one-second mark counts frames
        // of any type.
        client_.peer().takeSentFrames();
        pkt::S2C_CleanUp retry;
        retry.RetCode = kCleanUpRetryCode;
        retry.Param = c.param;
        push(PktType::S2C_CleanUp, retry);
        EXPECT_EQ(events_.count(EVT::FUBEN_CLEANUP_RESULT), 0u) << c.name << ": code 10 goes to no one";
        client_.runFor(0.9);
        EXPECT_EQ(client_.peer().sentFrameCount(), 0u) << c.name << ": not before one second";
        // Brings the total to 1.1 seconds, just past the delay, so exactly one resend is due.
        client_.runFor(0.2);
        const std::vector<engine::net::Frame> frames = client_.peer().takeSentFrames();
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].typeId, packetId(PktType::C2S_CleanUp)) << c.name;
        pkt::C2S_CleanUp sent;
        std::string error;
        ASSERT_TRUE(engine::net::decodePayload(frames[0].payload, sent, error)) << error;
        EXPECT_EQ(sent.CleanUpType, c.kind) << c.name;
        EXPECT_EQ(sent.Param, c.resent) << c.name;
        // The resend also registers the sweep reply as the awaited answer, as a request made by
        // the player would.
        EXPECT_EQ(getTargetRetCmd(), packetId(PktType::S2C_CleanUp)) << c.name;
    }
}

TEST_F(ChapterTest, ARetryWithoutACheckpointIsReportedAndDropped) {
    pkt::S2C_CleanUp retry;
    retry.RetCode = kCleanUpRetryCode;
    // Two parameters look like a type and a checkpoint, but neither is a number, so no request can
    // be rebuilt from them. Running 1.5 seconds proves that no resend was scheduled.
    retry.Param = {"x", "y"};
    push(PktType::S2C_CleanUp, retry);
    client_.runFor(1.5);
    EXPECT_EQ(client_.sentCount(PktType::C2S_CleanUp), 0u);
    EXPECT_TRUE(client_.log().containsError("not a checkpoint"));
}

TEST_F(ChapterTest, SweepRequests) {
    // The two overloads choose the sweep kind: a type with a checkpoint id sends Dup and both
    // numbers as text, with DT_Elite written as "2"; a lone string sends MonsterUprising and that
    // string unchanged.
    ChapterMsg::repDupCleanUp(static_cast<std::uint8_t>(DT_Elite), 20101);
    auto sent = client_.lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->CleanUpType, CleanUpType::Dup);
    EXPECT_EQ(sent->Param, (std::vector<std::string>{"2", "20101"}));
    ChapterMsg::repDupCleanUp("4021");
    sent = client_.lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
    EXPECT_EQ(sent->CleanUpType, CleanUpType::MonsterUprising);
    EXPECT_EQ(sent->Param, (std::vector<std::string>{"4021"}));
}

// Returning to the login scene must reset the initialised flag along with the list; otherwise an
// empty list would pass for one the server had already filled.
TEST_F(ChapterTest, LeavingTheMainSceneClearsTheChapters) {
    pushChapters(DT_Normal, {chapter(101)});
    client_.enterLoginScene();
    EXPECT_TRUE(ChapterDataPool::get().getAllChapterInfo(DT_Normal).empty());
    EXPECT_FALSE(ChapterDataPool::get().isInited(DT_Normal));
}

}  // namespace
