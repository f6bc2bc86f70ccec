// The chapter data pool as the dungeon replies fill it: chapter order and navigation, stars and boxes,
// battle results, attempts and their purchase, red points and the day change.

#include "DungeonDataFixture.h"

#include <algorithm>

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"

using dungeondatatest::DungeonDataProbeUI;

namespace dungeondatatest {
namespace {

// Adds nothing to the fixture; it gives these cases a suite name of their own.
class ChapterDataPoolTest : public DungeonDataTest {};

// Twelve story chapters, a side story after the 5th and after the 10th story chapter.
std::vector<pkt::S2C_ChapterInfo> storyChapters() {
    // Ids run on without a gap, so a side story takes the id after its chapter: 14001 to 14005,
    // side story 14006, 14007 to 14011, side story 14012.
    std::vector<pkt::S2C_ChapterInfo> list;
    std::uint32_t id = 14001;
    for (int story = 1; story <= 10; ++story) {
        list.push_back(DungeonDataTest::chapter(id++, DT_General));
        if (story == 5 || story == 10) {
            list.push_back(DungeonDataTest::chapter(id++, DT_General, true));
        }
    }
    return list;
}

// Two ways of counting meet here. The chapter index skips side stories, so 14006 shares index 5
// with 14005 and 14007 has index 6, while getChpaterInfo gives the place in the full list, which
// is 7 for 14007.
TEST_F(ChapterDataPoolTest, StoryChaptersCountSideStoriesWithTheChapterBeforeThem) {
    pushChapters(DT_General, storyChapters());
    EXPECT_TRUE(pool().isInited(DT_General));
    EXPECT_EQ(pool().getChapterOpenNum(DT_General), 10);
    EXPECT_EQ(pool().getChpaterIdx(DT_General, 14006), 5) << "the side story after the 5th story chapter";
    EXPECT_EQ(pool().getChpaterIdx(DT_General, 14007), 6);

    const ChapterDataPool::ChapterInfo* tale = nullptr;
    const ChapterDataPool::ChapterInfo* fifth = pool().getChpaterInfoByIndex(DT_General, 5, &tale);
    ASSERT_NE(fifth, nullptr);
    ASSERT_NE(tale, nullptr);
    EXPECT_EQ(fifth->DefineID, 14005u);
    EXPECT_EQ(tale->DefineID, 14006u);
    // Starts out pointing at a real chapter, so the null afterwards proves that the call clears
    // the pointer when there is no side story.
    const ChapterDataPool::ChapterInfo* noTale = tale;
    pool().getChpaterInfoByIndex(DT_General, 4, &noTale);
    EXPECT_EQ(noTale, nullptr) << "no side story follows the 4th";

    const auto after = pool().getChpaterInfo(DT_General, 14007);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->second, 7);
    // Both walks are checked around the side story 14006: backward from 14007 lands on 14005,
    // forward from 14005 lands on 14006. At either end of the list the result is null.
    EXPECT_EQ(pool().getPreChapter(*after->first)->DefineID, 14005u) << "the side story is stepped over";
    EXPECT_EQ(pool().getNextChapter(*fifth)->DefineID, 14006u) << "but not when walking forward";
    EXPECT_EQ(pool().getFatherChapterInfo(*tale)->DefineID, 14005u);
    EXPECT_EQ(pool().getPreChapter(pool().getAllChapterInfo(DT_General).front()), nullptr);
    EXPECT_EQ(pool().getNextChapter(pool().getAllChapterInfo(DT_General).back()), nullptr);
    EXPECT_EQ(pool().getLatestChapterId(DT_General), 14011u) << "the last story chapter, not the side story";

    // Wrong use gives an empty result and a log line instead of a crash: a plain chapter has no
    // father, and 19999 is in no list.
    EXPECT_EQ(pool().getFatherChapterInfo(*fifth), nullptr);
    EXPECT_TRUE(client().log().containsError("仅特殊故事章节适用"));
    EXPECT_FALSE(pool().getChpaterIdx(DT_General, 19999));
    EXPECT_TRUE(client().log().containsError("cuo wu cha xun can shu"));
}

// The boxes are pushed out of order on purpose. Each entry is a star limit and its claimed flag,
// and with 20 stars received only the box at 20 counts, which shows that the limit itself is
// enough.
TEST_F(ChapterDataPoolTest, StarBoxesAreSortedAndCountedWhenReachedAndUnclaimed) {
    pkt::S2C_ChapterInfo info = chapter(kChapter, DT_Normal);
    info.ReceivedStar = 20;
    info.StarEncList = {{30, false}, {10, true}, {20, false}};
    pushChapters(DT_Normal, {info});
    const auto stored = pool().getChpaterInfo(DT_Normal, kChapter);
    ASSERT_TRUE(stored);
    std::vector<std::uint32_t> limits;
    // Reads the order back from the stored record, so it is the pool's own list that must be
    // sorted.
    for (const auto& entry : stored->first->StarEncList) {
        limits.push_back(entry.StarLimit);
    }
    EXPECT_EQ(limits, (std::vector<std::uint32_t>{10, 20, 30}));
    EXPECT_EQ(pool().counters(DT_Normal)->starBox, 1)
        << "20 reached and unclaimed; 10 claimed; 30 not reached";
}

// The reply names the box by its star limit, not by its place in the list. Claiming the box at 10
// lowers the counter from 2 to 1 and keeps the reply's rewards on that entry.
TEST_F(ChapterDataPoolTest, AStarClaimMarksTheBoxSendsTheChapterAndShowsTheRewardsInOrder) {
    pkt::S2C_ChapterInfo info = chapter(kChapter, DT_Normal);
    info.ReceivedStar = 20;
    info.StarEncList = {{10, false}, {20, false}};
    pushChapters(DT_Normal, {info});
    ASSERT_EQ(pool().counters(DT_Normal)->starBox, 2);
    listen({EVT::FUBEN_UPDATE_STAR_BOX});

    pkt::S2C_DupStarEnc reply;
    reply.Type = DT_Normal;
    reply.DefineID = kChapter;
    reply.Star = 10;
    reply.List = {{52, 0, 10000}, {4, 40100, 2}};
    push(PktType::S2C_DupStarEnc, reply);

    const auto& entry = pool().getChpaterInfo(DT_Normal, kChapter)->first->StarEncList.front();
    EXPECT_TRUE(entry.Received);
    EXPECT_EQ(entry.List.size(), 2u);
    EXPECT_EQ(pool().counters(DT_Normal)->starBox, 1);
    ASSERT_EQ(count(EVT::FUBEN_UPDATE_STAR_BOX), 1u);
    // The event's first argument is the chapter id, which is what a listener has to go by.
    EXPECT_EQ(calls(EVT::FUBEN_UPDATE_STAR_BOX)[0].get<std::int64_t>(0), kChapter);
    const auto rewards = probe(eUI::UI_CommonAwardTips).get<CommonAwardTips::Args>(0).rewards;
    EXPECT_EQ(rewards, (std::vector<RewardEntry>{{52, 0, 10000}, {4, 40100, 2}}));
    // Closed here so that the isOpen check below can only be true if the second reply opened the
    // window again.
    client().close(eUI::UI_CommonAwardTips);

    // 15 lies between the limits 10 and 20 and matches neither, so the pool must look for an exact
    // limit rather than the nearest one reached.
    reply.Star = 15;
    push(PktType::S2C_DupStarEnc, reply);
    EXPECT_TRUE(client().log().containsError(" why ? "));
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_STAR_BOX), 1u) << "an unknown star limit sends nothing";
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(pool().counters(DT_Normal)->starBox, 1);
}

// A gate box counts when the table gives the checkpoint a box, the checkpoint has stars and the
// box is not taken. After (3, 3, 0) that leaves 9101 alone: 9102 has no box and 9103 has no stars.
TEST_F(ChapterDataPoolTest, GateBoxesOfPassedCheckpointsCountAndAClaimCannotComeTwice) {
    mainChapter(3, 3, 0);
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, 1) << "9101 passed with its box; 9103 not passed";
    listen({EVT::FUBEN_UPDATE_GAGE_BOX});
    pkt::S2C_GetCheckPointBox reply;
    reply.Type = DT_Normal;
    reply.DefineID = kBoxed;
    reply.List = {{4, 40100, 1}};
    // The reply is filled with type and checkpoint id but no chapter id, so the pool has to find
    // the record from the checkpoint alone.
    push(PktType::S2C_GetCheckPointBox, reply);
    EXPECT_TRUE(pool().getCheckpointInfo(DT_Normal, kChapter, kBoxed)->TakeBoxReward);
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, 0);
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_GAGE_BOX), 1u);
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonAwardTips));
    client().close(eUI::UI_CommonAwardTips);

    for (const std::uint32_t id : {kBoxed, kPlain}) {  // claimed already; no box at all
        // Cleared in each round, so the second id must produce its own error and cannot pass on
        // the first one's.
        client().log().clear();
        reply.DefineID = id;
        push(PktType::S2C_GetCheckPointBox, reply);
        EXPECT_TRUE(client().log().containsError("服务器肯定有问题, 不能领2次")) << id;
    }
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_GAGE_BOX), 1u);
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonAwardTips));

    // An id without a record takes a different path from a refused claim: there is no flag to set,
    // yet the event is sent and the rewards are shown.
    reply.DefineID = 5555;
    push(PktType::S2C_GetCheckPointBox, reply);
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_GAGE_BOX), 2u) << "a record the pool lacks still tells and shows";
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonAwardTips));
}

// The day change asks for the newest chapter's list again: its boxes replace the chapter's earlier count.
TEST_F(ChapterDataPoolTest, AListThatArrivesAgainRecountsItsChaptersGateBoxes) {
    // 9201 belongs to another chapter, 91002, so its box must stay in the count while the lists of
    // 91001 are replaced.
    merge("dup_check_point", R"({
        "9201": {"defineid": 9201, "Type": 1, "EnterChapter": 91002, "Stamina": 6, "Box": true}})");
    mainChapter(3, 3, 0);
    pushCheckpoints(DT_Normal, 91002, {checkpoint(9201, DT_Normal, 2)});
    ASSERT_EQ(pool().counters(DT_Normal)->gateBox, 2) << "9101 and 9201";
    struct Case {
        const char* what;
        std::vector<pkt::S2C_GetCheckPointInfo> list;
        std::int64_t gateBox;
    };
    // The cases run in order on one pool, each list replacing the one before. 9201 adds 1
    // throughout, so the expected values are 1+1, 0+1, 1+1 and 0+1. A count that only added would
    // already reach 3 at the first case.
    const std::vector<Case> cases = {
        {"the same list again", {checkpoint(kBoxed, DT_Normal, 3), checkpoint(kPlain, DT_Normal, 3)}, 2},
        {"its box claimed meanwhile",
         {checkpoint(kBoxed, DT_Normal, 3, true), checkpoint(kLastBoxed, DT_Normal, 0)},
         1},
        {"its last checkpoint passed since",
         {checkpoint(kBoxed, DT_Normal, 3, true), checkpoint(kLastBoxed, DT_Normal, 1)},
         2},
        {"an empty list", {}, 1},
    };
    for (const Case& c : cases) {
        pushCheckpoints(DT_Normal, kChapter, c.list);
        EXPECT_EQ(pool().counters(DT_Normal)->gateBox, c.gateBox) << c.what;
    }

    // A first pass counted by the battle result and then listed by the day change counts once.
    pushCheckpoints(DT_Normal, kChapter, {checkpoint(kLastBoxed, DT_Normal, 0)});
    // Takes 9103 from 0 to 2 stars, which counts its box and makes 2 with 9201. The list below
    // reports the same pass, and the count must not become 3.
    push(PktType::S2C_DupResult, result(kLastBoxed, true, 2));
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, 2);
    pushCheckpoints(DT_Normal, kChapter, {checkpoint(kLastBoxed, DT_Normal, 2)});
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, 2);

    // Every claim taken: the red point goes out although the lists came twice.
    listen({EVT::FUBEN_UPDATE_REDPOINT});
    // The suffix on 9201U gives both values the same type, which a braced list in a range loop
    // needs.
    for (const std::uint32_t id : {kLastBoxed, 9201U}) {
        pkt::S2C_GetCheckPointBox claim;
        claim.Type = DT_Normal;
        claim.DefineID = id;
        push(PktType::S2C_GetCheckPointBox, claim);
    }
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, 0);
    // Asserted first because back() on an empty vector is undefined. The event's second argument
    // is the on or off state, and only the last one sent matters here.
    ASSERT_FALSE(calls(EVT::FUBEN_UPDATE_REDPOINT).empty());
    EXPECT_FALSE(calls(EVT::FUBEN_UPDATE_REDPOINT).back().get<bool>(1));
}

// The record of 9101 starts at 2 stars. A loss with 3, a win with 2 and a win with 1 leave it
// alone; the win with 3 raises it.
TEST_F(ChapterDataPoolTest, OnlyAWonBattleWithMoreStarsChangesTheRecord) {
    mainChapter(2, 0, 0);
    listen({EVT::FUBEN_FIRST_PASS, EVT::FUBEN_UPDATE_CHECKPOINT_STAR, EVT::FUBEN_UPDATE_CHAPTER_STAR,
            EVT::FUBEN_NEW_CHECKPOINT_OPEN, EVT::FUBEN_UPDATE_GAGE_BOX});
    struct Case {
        std::uint32_t id;
        bool win;
        std::uint8_t star;
        std::uint8_t expectStar;
        std::size_t events;
    };
    // The improving battle comes last, because the three before it expect the record still at 2.
    // Its two events are the sum of the checkpoint and chapter star events.
    for (const Case& c : {Case{kBoxed, false, 3, 2, 0}, Case{kBoxed, true, 2, 2, 0},
                          Case{kBoxed, true, 1, 2, 0}, Case{kBoxed, true, 3, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.win) + " with " + std::to_string(c.star));
        forget();
        push(PktType::S2C_DupResult, result(c.id, c.win, c.star));
        ASSERT_NE(pool().getDupResult(), nullptr) << "every reply is kept for the result window";
        EXPECT_EQ(pool().getDupResult()->Star, c.star);
        EXPECT_EQ(pool().getCheckpointInfo(DT_Normal, kChapter, c.id)->Star, c.expectStar);
        EXPECT_EQ(count(EVT::FUBEN_UPDATE_CHECKPOINT_STAR) + count(EVT::FUBEN_UPDATE_CHAPTER_STAR), c.events);
        EXPECT_EQ(count(EVT::FUBEN_FIRST_PASS), 0u) << "the checkpoint was passed before";
    }
    // The chapter gains the difference and not the full result: 2 received stars plus 1 make 3.
    EXPECT_EQ(pool().getChpaterInfo(DT_Normal, kChapter)->first->ReceivedStar, 3u);
}

// What a first pass does is split in time. Events and counters change as soon as the result
// arrives, while the guide is held back by a handler that waits for BATTLE_OVER and, after the
// chapter's last checkpoint, for the story to close.
TEST_F(ChapterDataPoolTest, AFirstPassOpensTheBoxAtOnceAndTheGuideAfterTheBattle) {
    mainChapter(3, 0, 0);
    listen({EVT::FUBEN_FIRST_PASS, EVT::FUBEN_NEW_CHECKPOINT_OPEN, EVT::FUBEN_UPDATE_GAGE_BOX});
    // Other code may listen to BATTLE_OVER as well, so the checks compare with this starting
    // number instead of expecting 0 or 1.
    const std::size_t battleOverBefore = EventManager::handlerCount(EVT::BATTLE_OVER);

    push(PktType::S2C_DupResult, result(kPlain, true, 2));
    EXPECT_EQ(count(EVT::FUBEN_FIRST_PASS), 1u);
    EXPECT_EQ(count(EVT::FUBEN_NEW_CHECKPOINT_OPEN), 1u);
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_GAGE_BOX), 0u) << "9102 has no box";
    // mainChapter(3, 0, 0) began with one pass, and 9102 makes it two.
    EXPECT_EQ(pool().getChpaterInfo(DT_Normal, kChapter)->first->TotalPassCount, 2u);
    EXPECT_EQ(EventManager::handlerCount(EVT::BATTLE_OVER), battleOverBefore + 1) << "the guide waits";
    EventManager::sendEvent(EVT::BATTLE_OVER, std::int64_t{1});
    EXPECT_EQ(EventManager::handlerCount(EVT::BATTLE_OVER), battleOverBefore) << "once only";
    EXPECT_EQ(EventManager::handlerCount(EventId("dupstoryclose")), 0u) << "the chapter is not finished";

    // Taken before the result so that the check sees only the step of 1 that 9103's box adds.
    const std::int64_t gateBefore = pool().counters(DT_Normal)->gateBox;
    push(PktType::S2C_DupResult, result(kLastBoxed, true, 1));
    ASSERT_EQ(count(EVT::FUBEN_UPDATE_GAGE_BOX), 1u);
    EXPECT_EQ(calls(EVT::FUBEN_UPDATE_GAGE_BOX)[0].get<std::int64_t>(1), kLastBoxed);
    EXPECT_EQ(pool().counters(DT_Normal)->gateBox, gateBefore + 1);
    // Ends the battle for 9103. The waiting handler is used up again, but this time a second one
    // is left for the story's end.
    EventManager::sendEvent(EVT::BATTLE_OVER, std::int64_t{1});
    EXPECT_EQ(EventManager::handlerCount(EventId("dupstoryclose")), 1u)
        << "the chapter's last checkpoint: the guide waits for the end story too";
    EventManager::sendEvent(EventId("dupstoryclose"));
    EXPECT_EQ(EventManager::handlerCount(EventId("dupstoryclose")), 0u);
}

// Flags are merged, never taken back: a record of {1, 1, 0} with a result of {1, 0, 0} stays {1,
// 1, 0}, and the stars are the number of ones, here 2. It is a first pass only when the record had
// no flag set.
TEST_F(ChapterDataPoolTest, SeaTrialStarsComeFromTheirThreeFlags) {
    struct Case {
        std::vector<std::uint32_t> record;
        std::vector<std::uint32_t> result;
        std::vector<std::uint32_t> after;
        std::uint8_t stars;
        std::size_t firstPass;
    };
    const std::vector<Case> cases = {
        {{1, 0, 0}, {1, 1, 1}, {1, 1, 1}, 3, 0},
        {{0, 0, 0}, {0, 1, 0}, {0, 1, 0}, 1, 1},
        {{1, 1, 0}, {1, 0, 0}, {1, 1, 0}, 2, 0},
    };
    for (const Case& c : cases) {
        forget();
        listen({EVT::FUBEN_FIRST_PASS});
        pkt::S2C_GetCheckPointInfo record = checkpoint(7001, DT_Train, 0);
        record.PassedStar = c.record;
        // Derived from the flags so that the pushed record agrees with itself.
        record.Star = static_cast<std::uint8_t>(std::count(c.record.begin(), c.record.end(), 1u));
        pushChapters(DT_Train, {chapter(70001, DT_Train)});
        pushCheckpoints(DT_Train, 70001, {record});
        // The plain star value is 0 on purpose; the stars expected below can only come from the
        // flags.
        pkt::S2C_DupResult msg = result(7001, true, 0, DT_Train);
        msg.PassedStar = c.result;
        push(PktType::S2C_DupResult, msg);
        const auto* stored = pool().getCheckpointInfo2(DT_Train, 7001);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->PassedStar, c.after);
        EXPECT_EQ(stored->Star, c.stars);
        EXPECT_EQ(count(EVT::FUBEN_FIRST_PASS), c.firstPass);
        // Each round calls listen() again, so this round's handler is removed first to keep a
        // single recorder on the event.
        EventManager::removeObjectAllFunc(EVT::FUBEN_FIRST_PASS, this);
    }
}

// The cost follows the number already bought and stays at its last step: 100000 after 3 purchases
// and still 100000 after 7.
TEST_F(ChapterDataPoolTest, PurchaseCostsAndLimitsFollowTheTimeTable) {
    for (const auto& [used, cost] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {0, 20000}, {1, 30000}, {2, 50000}, {3, 100000}, {7, 100000}}) {
        EXPECT_EQ(ChapterDataPool::getCheckpointBugCost(DT_Normal, used), cost) << "bought " << used;
    }
    struct Case {
        std::int64_t type;
        std::int64_t vip;
        std::int64_t most;
        std::int64_t nextVip;
    };
    // The scan stops at the highest VIP level; the sample vip table is shorter than the purchase column.
    const int vipRows = GlobaVar::kGlobalVar_MaxVipLevel();
    const int duanjinRows = GlobaVar::kGlobalVar_MaxDjLevel();
    // Only the VIP maximum is raised; the second value is passed back unchanged because the call
    // sets both.
    GlobaVar::setCountedMaxima(27, duanjinRows);
    // A shared_ptr runs its deleter even for a null pointer, which a unique_ptr would not. The
    // maxima are therefore put back on every way out of the test, and later cases don't see 27.
    const std::shared_ptr<void> restore(nullptr,
                                        [&](void*) { GlobaVar::setCountedMaxima(vipRows, duanjinRows); });
    for (const Case& c : {Case{DT_Normal, 4, 3, 5}, Case{DT_Normal, 21, 6, 0}, Case{DT_Elite, 5, 4, 0},
                          Case{DT_Normal, 0, 1, 1}}) {
        // getDupNextBuyTimeNeedVip takes no level and goes by the player's record, so the record
        // must match the level passed to getDupBuyTimeMax.
        setVip(c.vip);
        EXPECT_EQ(ChapterDataPool::getDupBuyTimeMax(c.type, c.vip), c.most) << c.type << " at VIP " << c.vip;
        EXPECT_EQ(ChapterDataPool::getDupNextBuyTimeNeedVip(c.type), c.nextVip)
            << c.type << " at VIP " << c.vip;
    }
    // A level without a configured entry gives an empty result and a log line, not 0 purchases.
    EXPECT_FALSE(ChapterDataPool::getDupBuyTimeMax(DT_Normal, 40));
    EXPECT_TRUE(client().log().containsError("fuben: 1, 没有配置 vipLevel: 40"));
}

// The counter holds the attempts left out of 5: 3 used leave 2 and light the point, 5 used leave 0
// and put it out.
TEST_F(ChapterDataPoolTest, SharedStoryAttemptsLightTheStoryRedPointAboveItsOpenLevel) {
    PlayerData::get().level = 30;
    listen({EVT::FUBEN_UPDATE_REDPOINT, EVT::FUBEN_UPDATE_ATTACK_TIME});
    pkt::S2C_DupUpdateTime msg;
    msg.Type = DT_General;
    msg.SharedTimes = true;
    msg.Total = true;
    msg.UsedCountLimit = 3;
    push(PktType::S2C_DupUpdateTime, msg);
    EXPECT_EQ(pool().counters(DT_General)->time, 2);
    ASSERT_TRUE(pool().getDupTimeInfo(DT_General));
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_ATTACK_TIME), 1u);
    // Gives the last state sent for the story type, or nothing if none was sent. Comparing with
    // false therefore needs an event that says off, while EXPECT_FALSE on the result needs no
    // event at all.
    const auto storyPoint = [this] {
        std::optional<bool> on;
        for (const EventArgs& args : calls(EVT::FUBEN_UPDATE_REDPOINT)) {
            if (args.get<std::int64_t>(0) == DT_General) {
                on = args.get<bool>(1);
            }
        }
        return on;
    };
    EXPECT_EQ(storyPoint(), true);
    msg.UsedCountLimit = 5;
    push(PktType::S2C_DupUpdateTime, msg);
    EXPECT_EQ(pool().counters(DT_General)->time, 0);
    EXPECT_EQ(storyPoint(), false);

    // Without this the search would still find the states recorded at level 30.
    forget();
    PlayerData::get().level = 10;
    // All 5 attempts are free again, so only the level can keep the story point from being sent.
    msg.UsedCountLimit = 0;
    push(PktType::S2C_DupUpdateTime, msg);
    EXPECT_FALSE(storyPoint()) << "below the story open level the story type is not shown at all";
}

// With a checkpoint id the update goes to that record, and the shared attempts of the story type
// stay unset.
TEST_F(ChapterDataPoolTest, AnAttemptUpdateOfACheckpointChangesOnlyItsRecord) {
    mainChapter(3, 0, 0);
    pkt::S2C_DupUpdateTime msg;
    msg.Type = DT_Normal;
    msg.DefineID = kBoxed;
    msg.UsedCountLimit = 4;
    msg.UsedBuyCount = 1;
    push(PktType::S2C_DupUpdateTime, msg);
    const auto* record = pool().getCheckpointInfo(DT_Normal, kChapter, kBoxed);
    EXPECT_EQ(record->UsedCountLimit, 4u);
    EXPECT_EQ(record->UsedBuyCount, 1u);
    EXPECT_FALSE(pool().getDupTimeInfo(DT_General));
    // An id the pool doesn't hold must not create a record, which the null lookup below confirms.
    msg.DefineID = 4242;
    push(PktType::S2C_DupUpdateTime, msg);  // unknown: ignored
    EXPECT_EQ(pool().getCheckpointInfo2(DT_Normal, 4242), nullptr);
}

TEST_F(ChapterDataPoolTest, DailyAttemptsCountTheGroupsOpenTodayAndNotYetFought) {
    const std::int64_t today = GlobalFun::getTimeData(GlobalFun::getServerTime()).WeekDay;
    // Gives a weekday other than today within 1 to 7: 3 becomes 4, and 7 wraps round to 1. The
    // case thus holds on whichever day it runs.
    const std::int64_t otherDay = today % 7 + 1;
    const std::string groups = R"({"Group": [
        {"Group": 1, "OpenWeekDay": {")" +
                               std::to_string(today) + R"(": )" + std::to_string(today) + R"(},
         "CheckPointAttached": {"301": {"DefineID": 301, "LevelLimit": 16}, "302": {"DefineID": 302, "LevelLimit": 30}}},
        {"Group": 2, "OpenWeekDay": {")" +
                               std::to_string(today) + R"(": )" + std::to_string(today) + R"(},
         "CheckPointAttached": {"311": {"DefineID": 311, "LevelLimit": 20}}},
        {"Group": 3, "OpenWeekDay": {")" +
                               std::to_string(otherDay) + R"(": )" + std::to_string(otherDay) + R"(},
         "CheckPointAttached": {"321": {"DefineID": 321, "LevelLimit": 1}}}]})";
    // Replaces the whole table instead of merging, so no sample group can add to the count.
    table("dup_daliy", groups);
    // At 26 the checkpoints 301 and 311 are within reach and 302, which needs 30, is not. Group 1
    // is used up by the fight on 301, which leaves group 2 as the one counted.
    PlayerData::get().level = 26;
    listen({EVT::FENZHEN_BTNSHOW_NOTICE, EVT::FENZHEN_BTNHIDE_NOTICE});
    pkt::S2C_GetCheckPointInfo fought = checkpoint(301, DT_Daliy, 0);
    fought.UsedCountLimit = 1;
    pushCheckpoints(DT_Daliy, 13001, {fought, checkpoint(311, DT_Daliy, 0)});
    EXPECT_EQ(pool().counters(DT_Daliy)->time, 1) << "group 1 fought today, group 3 closed today";
    EXPECT_TRUE(pool().checkNotify(true));
    ASSERT_EQ(count(EVT::FENZHEN_BTNSHOW_NOTICE), 1u);
    EXPECT_EQ(calls(EVT::FENZHEN_BTNSHOW_NOTICE)[0].get<int>(0), 9);

    // The unfought group is still there, so the hide notice is caused by the level alone.
    PlayerData::get().level = 10;
    EXPECT_FALSE(pool().checkNotify(true)) << "below the daily open level";
    EXPECT_EQ(count(EVT::FENZHEN_BTNHIDE_NOTICE), 1u);
}

// Checks an order as well as a result: the list requests go out first, then the cache reset is
// told, and the new day comes last.
TEST_F(ChapterDataPoolTest, TheDayChangeRefreshesTheNewestChaptersThenTellsTheNewDay) {
    pushChapters(DT_Normal, {chapter(11001, DT_Normal), chapter(11002, DT_Normal)});
    pushChapters(DT_General, {chapter(14001, DT_General), chapter(14002, DT_General, true)});
    // Drops what was sent so far, so the count in the handler covers the day change only. It
    // expects 3: one for 11002, and two for the story, 14002 and its chapter 14001.
    client().peer().takeSentFrames();
    // A camp other than 0 makes the cross-server reset visible; it must be back at 0 by the time
    // the new day is told.
    CrossServerDataPoll::get().initFromServerPackage(pkt::SC_OpenKFDlg{.camp = 2});
    std::vector<std::string> order;
    // Registered by hand because listen() keeps arguments only, while this case needs the order
    // across events and the state at the moment of each send.
    EventManager::registEvent(
        EVT::FUBEN_RESET_CACH, EventHandler([&](const EventArgs&) {
            order.push_back("reset after " + std::to_string(client().sentCount(PktType::C2S_GetCheckPoints)));
        }),
        this);
    EventManager::registEvent(
        EVT::TIME_TO_NEW_DAY, EventHandler([&](const EventArgs&) {
            order.push_back(CrossServerDataPoll::get().getCamp() != 0 ? "new day, cross kept" : "new day");
        }),
        this);
    listened_.insert(listened_.end(), {EVT::FUBEN_RESET_CACH, EVT::TIME_TO_NEW_DAY});
    push(PktType::S2C_DupDataNeedUpdate, pkt::S2C_DupDataNeedUpdate{});
    EXPECT_EQ(order, (std::vector<std::string>{"reset after 3", "new day"}))
        << "elite has no chapters; the story's side story brings its chapter";
}

// Stamina is divided by 5 and the rest dropped: 12 counts as two fives, so level 30 gives 2 x 300
// experience and 2 x 1940 silver, and 4 gives nothing.
TEST_F(ChapterDataPoolTest, ShownGainsGrowInWholeFivesOfStamina) {
    struct Case {
        std::int64_t level;
        std::int64_t stamina;
        std::int64_t exp;
        std::int64_t silver;
    };
    for (const Case& c :
         {Case{1, 5, 10, 370}, Case{30, 5, 300, 1940}, Case{30, 12, 600, 3880}, Case{1, 4, 0, 0}}) {
        PlayerData::get().level = c.level;
        EXPECT_EQ(ChapterDataPool::getDupGainExp(c.stamina), c.exp) << c.level << "/" << c.stamina;
        EXPECT_EQ(ChapterDataPool::getDupGainSiliver(c.stamina), c.silver) << c.level << "/" << c.stamina;
    }
}

// The second push finds the chapter known: it adds no entry and sends no second request, but
// listeners are told both times. A pushed chapter also doesn't mark the type as inited, which only
// the full list does.
TEST_F(ChapterDataPoolTest, APushedChapterIsAddedOnceAndItsCheckpointsAskedFor) {
    listen({EVT::FUBEN_NEW_CHAPTER_OPEN});
    pkt::S2C_ChapterInfo pushed = chapter(kChapter, DT_Normal);
    push(PktType::S2C_ChapterInfo, pushed);
    push(PktType::S2C_ChapterInfo, pushed);
    EXPECT_EQ(pool().getAllChapterInfo(DT_Normal).size(), 1u);
    EXPECT_EQ(pool().getChapterOpenNum(DT_Normal), 1);
    EXPECT_EQ(count(EVT::FUBEN_NEW_CHAPTER_OPEN), 2u) << "told also when known";
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), 1u);
    EXPECT_FALSE(pool().isInited(DT_Normal)) << "the full list has not come";
}

TEST_F(ChapterDataPoolTest, TheFrontierAndLookupsFollowTheReceivedLists) {
    // Before any list has come the answer is 0, not an error.
    EXPECT_EQ(pool().getLatestCheckpointId(DT_Normal), 0);
    mainChapter(3, 0, 0);
    EXPECT_EQ(pool().getLatestChapterId(DT_Normal), kChapter);
    EXPECT_EQ(pool().getLatestCheckpointId(DT_Normal), kPlain) << "the first without stars";
    // Orders count from 1, so 9103 is the third and order 4 runs past the end and gives null. A
    // chapter the pool lacks, such as 99, has no last checkpoint.
    EXPECT_EQ(pool().getCheckpointOrder(DT_Normal, kChapter, kLastBoxed), 3);
    EXPECT_TRUE(pool().isLastCheckpoint(DT_Normal, kChapter, kLastBoxed));
    EXPECT_FALSE(pool().isLastCheckpoint(DT_Normal, 99, kLastBoxed));
    EXPECT_EQ(pool().getCheckpointInfoByOrder(DT_Normal, kChapter, 4), nullptr);
    // The 7 is the stack size in 9102's first drop, merged in by the fixture; 9101 has no first
    // drop and gives 0.
    EXPECT_EQ(ChapterDataPool::getShenGeSuiPianNum(kPlain), 7);
    EXPECT_EQ(ChapterDataPool::getShenGeSuiPianNum(kBoxed), 0);
    mainChapter(3, 3, 3);
    EXPECT_EQ(pool().getLatestCheckpointId(DT_Normal), kLastBoxed) << "a finished chapter: its last";
}

TEST_F(ChapterDataPoolTest, LeavingTheMainSceneClearsProgressButKeepsFoesAndActivity) {
    // Progress is cleared on the way out of the main scene, so the client has to be in it before
    // it returns to the login scene.
    client().enterMainScene();
    mainChapter(3, 0, 0);
    pool().setOpenTrust(true);
    pkt::S2C_DupActivity activity;
    activity.NormalAndEliteRewardRate = 2;
    push(PktType::S2C_DupActivity, activity);
    pkt::S2C_GetFoeInvasionData foes;
    foes.List = {{1001, 12001, 0}};
    push(PktType::S2C_GetFoeInvasionData, foes);
    client().enterLoginScene();
    EXPECT_FALSE(pool().isInited(DT_Normal));
    EXPECT_FALSE(pool().isCheckPointsExsited(DT_Normal, kChapter));
    EXPECT_FALSE(pool().getIsOpenTrust());
    // Asserted so that the read in the next line cannot go through a null pointer.
    ASSERT_NE(pool().getDupActivity(), nullptr);
    EXPECT_EQ(pool().getDupActivity()->NormalAndEliteRewardRate, 2u);
    EXPECT_EQ(pool().getEnemyInvasion().size(), 1u);

    // Another account logs in: what the reconnect kept goes.
    const std::vector<ChapterDataPool::FoeInfo>& held = pool().getEnemyInvasion();
    // held is a reference taken before the change, so it shows whether the pool empties its own
    // vector or leaves the holder with old entries.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().getDupActivity(), nullptr);
    EXPECT_TRUE(held.empty()) << "the list a window holds is emptied in place";
    EXPECT_TRUE(pool().isEnemyAllBack());
}

TEST_F(ChapterDataPoolTest, EnteringTheMainSceneLightsThePendingRedPoints) {
    // The step is looked up by name and run alone, so no other step of entering the scene can send
    // the events counted below.
    const auto& steps = EnterMainCall::steps();
    const auto step = std::find_if(steps.begin(), steps.end(), [](const EnterMainCall::Step& entry) {
        return entry.name == "ChapterDataPool.checkNotify";
    });
    ASSERT_NE(step, steps.end());
    mainChapter(3, 0, 0);
    // Listening starts after the lists are pushed, so red points sent while they arrived are not
    // counted.
    listen({EVT::UI_RED_POINT_OPEN, EVT::FUBEN_UPDATE_REDPOINT});
    step->run();
    EXPECT_EQ(count(EVT::UI_RED_POINT_OPEN), 1u) << "9101's box waits";
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_REDPOINT), 1u) << "the main line only, below the other open levels";
}

}  // namespace
}  // namespace dungeondatatest
