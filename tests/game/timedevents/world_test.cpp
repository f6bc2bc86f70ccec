// The match cheering: the match clock and countdowns on the `world` stamps (server's zone), the list
// orders, the start text, the list window's cells and tick, and the cheer pop's checks and reply.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/public/WorldCheerPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/world/WorldData.h"
#include "app/ui/world/WorldMainMsg.h"
#include "app/ui/world/WorldMainUI.h"
#include "app/ui/world/WorldWindowIds.h"

namespace timedevents {
namespace {

// 2026-12-30 13:00:00 in the server's zone (UTC+8), the fixture's clock.
constexpr std::uint32_t kNoon = static_cast<std::uint32_t>(kNow);

// The shipped table's rows 1 to 4 (teams 11/12, 13/14, 15/16, 11/14), their stamps and result set by a test
// and put back after it.
class WorldTest : public TimedEventsTest {
  protected:
    // The rows live in the loader's shared table, so copies are taken before a test edits them.
    // Each row is checked before it is copied; if one is missing, saved_ holds only rows that
    // exist and TearDown, which still runs, has no null row to write to.
    void SetUp() override {
        TimedEventsTest::SetUp();
        for (std::int64_t id = 1; id <= 4; ++id) {
            WorldRow* row = gamedata::loader().table<WorldRow>().find(id);
            ASSERT_NE(row, nullptr) << "world has no row " << id;
            saved_.push_back(*row);
        }
        PlayerData::get().MoneyBag[MoneyType::unbind] = 5000;
    }
    void TearDown() override {
        for (const WorldRow& row : saved_) {
            *gamedata::loader().table<WorldRow>().find(row.defineid) = row;
        }
        // Drops the replies and the clock that the test left in the shared WorldData, so the next
        // test starts without them.
        WorldData::get().init();
        TimedEventsTest::TearDown();
    }
    // Stamps are decimal numbers of the form year, month, day, hour, minute, second:
    // 20261230130001 is one second past 13:00 on 30 December 2026. The end is stored as text,
    // unlike the start. There is no null check, so the id must be one of the four that SetUp
    // found.
    static void setMatch(std::int64_t id, std::int64_t start, std::int64_t end, std::int64_t winner = 0) {
        WorldRow* row = gamedata::loader().table<WorldRow>().find(id);
        row->starttime = start;
        row->endtime = std::to_string(end);
        row->value = winner;
    }
    // The rows as set, and a main reply at the clock.
    // The reply opens the list window, whose first tick moves the clock: closed again, the clock is put back.
    void reply(const std::vector<pkt::OneTeam>& backed = {}, std::uint32_t now = kNoon) {
        WorldData::get().init();
        push(PktType::SC_WorldMain, pkt::SC_WorldMain{backed, now});
        client_->close(eUI::UI_WorldMainUI);
        client_->step();
        // Applies the same reply straight to the data, which resets the clock without going
        // through the packet that opens the window.
        WorldData::get().serverZuweiList(pkt::SC_WorldMain{backed, now});
        clearCover();
    }
    static std::vector<std::int64_t> ids(const std::vector<WorldRow>& rows) {
        std::vector<std::int64_t> out;
        for (const WorldRow& row : rows) {
            out.push_back(row.defineid);
        }
        return out;
    }
    std::vector<WorldRow> saved_;
};

TEST_F(WorldTest, AMatchIsOpenUpToItsEndStamp) {
    // The reply sets the clock to 13:00:00, one second before the end.
    setMatch(2, 20261230120000, 20261230130001);
    reply();
    WorldData& data = WorldData::get();
    EXPECT_TRUE(data.checkIsOpenTime(2));
    ASSERT_TRUE(data.getDownTimeById(2).has_value());
    EXPECT_EQ(*data.getDownTimeById(2), "1");
    // Moves the clock on one second to 13:00:01. That equals the end stamp, and the match must
    // already count as over: the end itself is not part of the open time.
    data.countDownTimes();
    EXPECT_FALSE(data.getDownTimeById(2).has_value()) << "ended at its end stamp";
    EXPECT_FALSE(data.checkIsOpenTime(2));
    EXPECT_TRUE(data.checkIsEndByid(2));
    // An ended match has no countdown at all, while an unknown id gives an empty text. Callers can
    // tell the two apart, and an unknown match is neither open nor ended.
    EXPECT_EQ(data.getDownTimeById(999), std::optional<std::string>("")) << "no row";
    EXPECT_FALSE(data.checkIsEndByid(999));
    EXPECT_FALSE(data.checkIsOpenTime(999));
}

TEST_F(WorldTest, TheStampsReadTheServersZone) {
    setMatch(2, 20261230120000, 20261230130001);
    // The offset is global to the helper library, so it is put back below. The stored clock does
    // not change in between, only how it is read: 13:00 at UTC+8 is 05:00 at UTC, before the 12:00
    // start.
    GlobalFun::setServerUtcOffset(0);
    reply();
    EXPECT_EQ(WorldData::get().getCurrentServerTimeFormat(), 20261230050000);
    EXPECT_FALSE(WorldData::get().checkIsOpenTime(2)) << "05:00 in a zone at UTC: not started";
    GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    EXPECT_EQ(WorldData::get().getCurrentServerTimeFormat(), 20261230130000);
}

TEST_F(WorldTest, EndedMatchesFollowTheOthersMostRecentFirst) {
    // At 13:00 match 1 is running, 2 starts tomorrow, 4 ended at 12:59 and 3 at 12:00. Ordering by
    // id would put 3 before 4, so the expected list can only come from ordering by end time.
    setMatch(4, 20261230100000, 20261230125900);
    setMatch(2, 20261231100000, 20261231120000);
    setMatch(3, 20261230100000, 20261230120000);
    setMatch(1, 20261230120000, 20261230140000);
    // Sent as 4, 1, 999 to show that the backed list is sorted too, and that an id without a row
    // is dropped.
    reply({{4, 14, 0}, {1, 11, 0}, {999, 1, 0}});
    WorldData& data = WorldData::get();
    EXPECT_EQ(ids(data.getLocalData()), (std::vector<std::int64_t>{1, 2, 4, 3}))
        << "4 ended a minute ago, 3 an hour ago";
    const std::vector<WorldRow> backed = data.getClientZwData();
    EXPECT_EQ(ids(backed), (std::vector<std::int64_t>{1, 4})) << "no row for 999";
    ASSERT_EQ(backed.size(), 2u);
    EXPECT_EQ(backed[1].tName, "赤焰队");
    // Seconds since the end: 13:00:00 less 12:59:00.
    EXPECT_EQ(backed[1].times, 60);
}

TEST_F(WorldTest, TheStartTextAndTheClockBeforeAnyReply) {
    WorldRow row;
    row.starttime = 20270614200000;
    EXPECT_EQ(WorldData::getGameStartTimeFormat(row), "06月14日  20:00开始");
    // The whole text has to be a number; the leading 2027 is not taken on its own.
    EXPECT_EQ(WorldData::stampOf(gamedata::Json("2027x")), 0) << "not a stamp";
    WorldData::get().init();
    // Zero means that no reply has set the clock, and the formatted time then falls back on the
    // helper's.
    EXPECT_EQ(WorldData::get().serverTime(), 0);
    EXPECT_EQ(WorldData::get().getCurrentServerTimeFormat(), 20261230130000) << "the helper library's clock";
}

TEST_F(WorldTest, TheListShowsOpenComingAndEndedMatches) {
    // Two seconds are left on match 1, so it ends during the 2.1 seconds run below. Matches 3 and
    // 4 ended yesterday at 12:00 and 11:00, which puts 3 first.
    setMatch(1, 20261230120000, 20261230130002);
    setMatch(2, 20270101100000, 20270101120000);
    setMatch(3, 20261229100000, 20261229120000, 16);
    setMatch(4, 20261229100000, 20261229110000);
    reply({{1, 12, 0}});
    client_->open(eUI::UI_WorldMainUI);
    client_->step();
    auto list = client_->window<WorldMainUI>(eUI::UI_WorldMainUI);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(list->shown()), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(list->openCount(), 1u);
    client_->runFor(2.1);
    EXPECT_EQ(list->openCount(), 0u) << "the open match ended while shown";

    // Switches to the backed tab. Only match 1 was backed, and it stays listed there although it
    // has just ended.
    list->onFuncEvent(2);
    client_->step();
    ASSERT_EQ(list->shown().size(), 1u);
    EXPECT_EQ(client_->text("//yizhuwei_txt"), "已助威远帆队");
    EXPECT_FALSE(client_->find("//Button_zhuwei")->isVisible()) << "no cheer button on the backed tab";
}

TEST_F(WorldTest, TheCheerPopChecksCouponsThenThePick) {
    reply();
    const WorldRow* row = WorldData::get().getDataById(2);
    ASSERT_NE(row, nullptr);
    // One short of the 1000 coupons needed. With no team picked either, this shows that the
    // coupons are checked first; with 1000 the same button goes on to ask for a pick.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 999;
    client_->open(eUI::UI_WorldPopUI, WorldPopUI::Args{*row, 2});
    client_->step();
    auto pop = client_->window<WorldPopUI>(eUI::UI_WorldPopUI);
    ASSERT_TRUE(pop);
    EXPECT_TRUE(pop->isOpen());
    ASSERT_TRUE(client_->tap("//Button_zw"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "999 coupons, even with no pick";
    client_->close(eUI::UI_ShopGoldNotEnough);
    PlayerData::get().MoneyBag[MoneyType::unbind] = 1000;
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_zw"));
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(WorldPopUI::kPickText));
    EXPECT_EQ(client_->sentCount(PktType::CS_Buyteam), 0u);
    clearCover();
    // Picks the second team of row 2, which is 14; the request must then carry that team together
    // with the match id.
    ASSERT_TRUE(client_->tap("//Image_2"));
    EXPECT_EQ(pop->teamid(), 14);
    ASSERT_TRUE(client_->tap("//Button_zw"));
    const auto sent = client_->lastSent<pkt::CS_Buyteam>(PktType::CS_Buyteam);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->id, 2u);
    EXPECT_EQ(sent->teamnumber, 14u);
    // The cheer is recorded from this reply, not from the request.
    push(PktType::SC_BuyteamInfo, pkt::SC_BuyteamInfo{2, 14, 0});
    EXPECT_TRUE(WorldData::get().checkIsZhuweied(2));
    EXPECT_EQ(WorldData::get().getZwTeamid(2), 14);
    client_->runFor(0.5);
    EXPECT_FALSE(client_->isOpen(eUI::UI_WorldPopUI)) << "closes with its animation";
}

TEST_F(WorldTest, ThePopClosesAtTheLastSecond) {
    // Three seconds are left. After 1.1 seconds one tick leaves 2 and the window stays; by 2.6
    // seconds the second tick has left 1 and it closes, before the match itself ends at 3.
    setMatch(2, 20261230120000, 20261230130003);
    reply();
    const WorldRow* row = WorldData::get().getDataById(2);
    ASSERT_NE(row, nullptr);
    client_->open(eUI::UI_WorldPopUI, WorldPopUI::Args{*row, 2});
    client_->step();
    client_->runFor(1.1);
    EXPECT_TRUE(client_->isOpen(eUI::UI_WorldPopUI));
    client_->runFor(1.5);
    EXPECT_FALSE(client_->isOpen(eUI::UI_WorldPopUI)) << "a countdown of 1 closes it";
}

}  // namespace
}  // namespace timedevents
