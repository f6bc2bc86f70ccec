// The horse race's state: the two countdowns counted from the record's arrival, the phase, the bet flag,
// places from the rank list, the top button, the item and bet replies and the race chat log.

#include "game/timedevents/horse_fixture.h"

#include "app/global/EventManager.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/HorseRacePacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/friend/FriendDataPool.h"
#include "app/ui/horse/HorseDataPool.h"
#include "app/ui/horse/HorseEvents.h"

#include <string>

namespace timedevents {
namespace {

// Records the events the horse pool raises, so the tests can count them without a race window.
// Items, chat and broadcasts are kept with their content, the others only as counters.
class HorseStateTest : public HorseTest {
  protected:
    // The handlers are added after the base set-up, so events raised while the client starts are
    // not counted. They capture this fixture and are registered under it, which is what TearDown
    // uses to remove them.
    void SetUp() override {
        HorseTest::SetUp();
        EventManager::registEvent(EVT::HORSE_END, EventHandler([this](const EventArgs&) { ++ends_; }), this);
        EventManager::registEvent(EVT::HORSE_UPDATECD, EventHandler([this](const EventArgs&) { ++cds_; }),
                                  this);
        EventManager::registEvent(EVT::HORSE_POUR, EventHandler([this](const EventArgs&) { ++pours_; }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::HORSE_CHATADD& line) {
                // The event carries no text: its `channel` value is the key under which
                // ChatDataPool holds the line.
                chat_.push_back(ChatDataPool::get()
                                    .getChatInfo(static_cast<std::uint32_t>(line.channel))
                                    ->msg.chatstring);
            }),
            this);
        EventManager::registEvent(
            EventHandler([this](const evt::HORSE_BROADCAST& line) { chat_.push_back("*" + line.text); }),
            this);
        EventManager::registEvent(
            EventHandler([this](const evt::HORSE_EVENT& item) { items_.push_back(item.record); }), this);
    }
    // The handlers point into this fixture, so they must be gone before it is destroyed. An event
    // newly registered in SetUp needs its id in this list too.
    void TearDown() override {
        for (EvtId id : {EVT::HORSE_END, EVT::HORSE_UPDATECD, EVT::HORSE_POUR, EVT::HORSE_CHATADD,
                         EVT::HORSE_BROADCAST, EVT::HORSE_EVENT}) {
            EventManager::removeObjectAllFunc(id, this);
        }
        HorseTest::TearDown();
    }
    // Advances the countdown by calling the pool directly, one count per call, so 1800 ticks need
    // no simulated half hour.
    static void tick(int times) {
        for (int i = 0; i < times; ++i) {
            HorseDataPool::get().updateTime();
        }
    }
    int ends_ = 0;
    int cds_ = 0;
    int pours_ = 0;
    std::vector<std::string> chat_;
    std::vector<pkt::SC_HorseCheerRet> items_;
};

// Both values are counted from the record, not one after the other: after the 600 ticks to the
// start, 1800 - 600 = 1200 remain. Adding them would put the end at 2400. Checks at 599 and at
// 1799 ticks pin each edge to its exact tick.
TEST_F(HorseStateTest, BothCountdownsRunFromTheRecordSoTheEndComesAfter1800TicksNot2400) {
    HorseDataPool& pool = HorseDataPool::get();
    push(PktType::SC_RacingMainRet, race(600, 1800));
    EXPECT_EQ(pool.horseType, 0);
    EXPECT_EQ(topButton(34), true);
    EXPECT_TRUE(pool.timerRunning());
    // Taken after the record is in, so fetches made while entering do not disturb the count.
    const std::size_t fetches = client_->sentCount(PktType::CS_RacingMain);
    tick(599);
    EXPECT_EQ(pool.horseType, 0);
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches);
    tick(1);
    EXPECT_EQ(pool.horseType, 1) << "the start edge";
    EXPECT_EQ(pool.getEndCd(), 1200);
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches + 1) << "the running race is fetched";
    tick(1199);
    EXPECT_EQ(ends_, 0);
    tick(1);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(topButton(34), false);
    // One update per tick through both phases, the start tick included.
    EXPECT_EQ(cds_, 1800);
    tick(5);
    EXPECT_EQ(cds_, 1800) << "nothing left to count";
    EXPECT_EQ(pool.horseType, 1) << "stays until a record with a start countdown";
    pool.showHorse();
    EXPECT_EQ(topButton(34), true) << "the open flag was not changed by the end";
}

// In 2.1 seconds the clock gives two ticks, 30 to 28. A record with 0 and 0 has nothing to count:
// the timer is armed but raises no updates, and the phase stays at 1 instead of falling back.
TEST_F(HorseStateTest, TheTimerTicksOnTheClockAndARecordWithNothingLeftKeepsThePhase) {
    push(PktType::SC_RacingMainRet, race(0, 30));
    client_->runFor(2.1);
    EXPECT_EQ(HorseDataPool::get().getEndCd(), 28);
    EXPECT_GE(cds_, 2);
    cds_ = 0;
    push(PktType::SC_RacingMainRet, race(0, 0));
    EXPECT_TRUE(HorseDataPool::get().timerRunning()) << "armed all the same";
    client_->runFor(2.1);
    EXPECT_EQ(cds_, 0);
    EXPECT_EQ(HorseDataPool::get().horseType, 1);
}

// The rank list gives 102 place 1 and 103 place 2, and its 999 belongs to no horse and is passed
// over. Horses missing from the list fall back to their lanes, so 101 also reads 1 and 104 reads
// 4; places may therefore repeat.
TEST_F(HorseStateTest, TheBetFlagFollowsEachRecordAndPlacesComeFromTheRankList) {
    HorseDataPool& pool = HorseDataPool::get();
    pkt::SC_RacingMainRet record = race(100, 200, {5, 9, 7, 1}, 103);
    record.Rank = {102, 103, 999};
    push(PktType::SC_RacingMainRet, record);
    EXPECT_TRUE(pool.isBuy);
    std::vector<int> ranks;
    for (const HorseRecord& horse : pool.getTeamList()) {
        ranks.push_back(horse.rank);
    }
    EXPECT_EQ(ranks, (std::vector<int>{1, 1, 2, 4})) << "101 and 104 keep their lanes as places";
    // A record without a backed horse clears the flag, so it never outlasts the data it came from.
    push(PktType::SC_RacingMainRet, race(100, 200));
    EXPECT_FALSE(pool.isBuy);

    EXPECT_FALSE(pool.getHorseDataByID(999).has_value());
    // An unknown id is ignored. Horse 102 starts from the 0 of the last record and ends at 10.
    pool.addHorseDistance(999, 10);
    pool.addHorseDistance(102, 10);
    ASSERT_TRUE(pool.getHorseDataByID(102).has_value());
    EXPECT_EQ(pool.getHorseDataByID(102)->first->Distance, 10u);
    // The second value counts from 1: horse 102 is at index 1 of the list and reads 2.
    EXPECT_EQ(pool.getHorseDataByID(102)->second, 2);
}

// For a bet, code 1 is the success. For an item, 1 passes the record on as an event, 2 gives the
// sprint tip and no event, and 0 and 3 do nothing visible.
TEST_F(HorseStateTest, RepliesActOnlyOnTheirSuccessCodes) {
    HorseDataPool& pool = HorseDataPool::get();
    push(PktType::SC_RacingMainRet, race(100, 200));
    const std::size_t fetches = client_->sentCount(PktType::CS_RacingMain);
    push(PktType::SC_BottomPouRet, pkt::SC_BottomPouRet{0});
    EXPECT_FALSE(pool.isBuy);
    EXPECT_EQ(pours_, 0);
    EXPECT_TRUE(tips_.empty());
    push(PktType::SC_BottomPouRet, pkt::SC_BottomPouRet{1});
    EXPECT_TRUE(pool.isBuy);
    EXPECT_EQ(pours_, 1);
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches + 1);

    pkt::SC_HorseCheerRet cheer{};
    cheer.Horse_Id = 101;
    for (const std::uint32_t code : {0u, 3u}) {
        cheer.errorcode = code;
        push(PktType::SC_HorseCheerRet, cheer);
    }
    EXPECT_TRUE(items_.empty());
    EXPECT_TRUE(tips_.empty());
    cheer.errorcode = 1;
    push(PktType::SC_HorseCheerRet, cheer);
    EXPECT_EQ(items_.size(), 1u);
    cheer.errorcode = 2;
    push(PktType::SC_HorseCheerRet, cheer);
    EXPECT_EQ(items_.size(), 1u);
    EXPECT_EQ(tips_, std::vector<std::string>{HorseMsg::kSprintTip});
    // One fetch came from the accepted bet, and the item replies together added one more.
    EXPECT_EQ(client_->sentCount(PktType::CS_RacingMain), fetches + 2);
}

// The open flag governs the button alone. The end countdown still reads 900, as no time has passed
// since the record.
TEST_F(HorseStateTest, TheOpenPushHidesTheButtonAtOnceEvenMidRace) {
    push(PktType::SC_RacingMainRet, race(0, 900, {30, 20, 10, 0}));
    EXPECT_EQ(topButton(34), true);
    push(PktType::SC_HorseOpen, pkt::SC_HorseOpen{0});
    EXPECT_EQ(topButton(34), false);
    EXPECT_EQ(HorseDataPool::get().getEndCd(), 900) << "the race itself goes on";
}

TEST_F(HorseStateTest, TheChatLogSkipsBlacklistedSpeakersAndAnnouncesBroadcastsByText) {
    pkt::FriendOne bad{};
    bad.playerid = "bad-guid";
    FriendDataPool::get().addStrangerToBlacklist(bad);
    ASSERT_TRUE(FriendDataPool::get().isInBlacklist("bad-guid"));
    pkt::SC_OpenHorseChatLog log;
    const auto line = [](const std::string& id, const std::string& speaker, const std::string& text) {
        pkt::S2C_ChatRespone said{};
        said.channeltype = CT_Horse;
        said.speakerid = id;
        said.speaker = speaker;
        said.chatstring = text;
        return said;
    };
    // Five lines, one from a blacklisted id. The line without a speaker id is a broadcast: it is
    // announced by text but stored like the others, so four records remain.
    log.Horse_chatLog = {line("a", "甲", "一"), line("bad-guid", "坏人", "二"), line("", "", "开跑了"),
                         line("b", "乙", "四"), line("c", "丙", "五")};
    push(PktType::SC_OpenHorseChatLog, log);
    EXPECT_EQ(chat_, (std::vector<std::string>{"一", "*开跑了", "四", "五"}));
    EXPECT_EQ(ChatDataPool::get().records(CT_Horse).size(), 4u);
}

// Leaving the main scene stops the timer and keeps the bet and the horses. Only the account change
// clears them, so the next player does not see another's bet.
TEST_F(HorseStateTest, TheStateOutlivesTheMainScenesExitButNotAnotherAccount) {
    push(PktType::SC_RacingMainRet, race(100, 200, {1, 2, 3, 4}, 101));
    client_->enterLoginScene();
    client_->step();
    EXPECT_FALSE(HorseDataPool::get().timerRunning());
    EXPECT_TRUE(HorseDataPool::get().isBuy);
    EXPECT_EQ(HorseDataPool::get().getTeamList().size(), 4u);
    MainSceneExit::accountChanged();
    EXPECT_FALSE(HorseDataPool::get().isBuy);
    EXPECT_TRUE(HorseDataPool::get().getTeamList().empty());
}

}  // namespace
}  // namespace timedevents
