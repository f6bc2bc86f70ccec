// The team dungeon's pool rules that need no server: purchase prices, the countdown text, invitations, the
// title rule and the difficulty rows.

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/GroupDup/GroupDupTables.h"
#include "app/ui/MainModule/MainModule.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the pool's and tables' rules by calling them directly, without a server or a login.
// Tables of cases pin the purchase prices, the countdown text and the titles, and other tests feed
// invitations and base info to the shared `GroupDupDataPool` and read its state back. This helper
// builds an invitation from the three values the pool's rules turn on. Each test runs with its own
// `TestClient`, and the event handlers of the red-point test are removed in `TearDown`.
pkt::SC_TeamDupInviteSys invitation(std::string guid, std::string sendpid, std::uint32_t dupid) {
    pkt::SC_TeamDupInviteSys record;
    record.guid = std::move(guid);
    record.sendpid = std::move(sendpid);
    record.sendpname = "邀请者" + record.sendpid;
    record.dupid = dupid;
    return record;
}

class TeamDupRules : public ::testing::Test {
  protected:
    // The counting handler refers to a local variable of its test, so it must be gone before
    // another test can send these events. Removal goes by the fixture's address, the key used when
    // registering.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::FENZHEN_BTNSHOW_NOTICE, this);
        EventManager::removeObjectAllFunc(EVT::FENZHEN_BTNHIDE_NOTICE, this);
    }

    TestClient client;
};

TEST_F(TeamDupRules, PurchasesCostTheDaysPricesFromTheNextTimeOn) {
    struct Case {
        std::int64_t bought;
        std::int64_t count;
        std::int64_t price;
    };
    // `bought` is how many were bought today, so the sum starts at purchase `bought + 1`: with 2
    // bought, two more are the third at 400 and the fourth at 600. Buying none costs 0.
    const std::vector<Case> cases{
        {0, 1, 100},
        {0, 2, 350},
        {0, 3, 750},
        {2, 2, 400 + 600},
        {0, 9, 5750},
        {8, 1, 1000},
        // Past the ninth the last price holds: a large VIP allowance never buys for nothing.
        {9, 1, 1000},
        {9, 3, 3000},
        {6, 2, 900 + 1000},
        {7, 4, 4000},
        {3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupDupBuyPrice(c.bought, c.count), c.price)
            << c.bought << " bought, " << c.count << " more";
    }
}

TEST_F(TeamDupRules, CountdownPrintsHoursMinutesAndSeconds) {
    // Hours are not cut at a day and may take three digits: 363661 seconds are 101 hours (363600)
    // and 61 seconds, printed as 101:01:01. The pair 3599 and 3600 checks the carry into hours.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "00:00:00"},    {125, "00:02:05"},     {3599, "00:59:59"},
        {3600, "01:00:00"}, {360000, "100:00:00"}, {363661, "101:01:01"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(getCDTimeStr(entry.first), entry.second) << entry.first;
    }
}

TEST_F(TeamDupRules, OneInvitationPerSenderInItsFirstPlaceWithTheLatestRoom) {
    GroupDupDataPool& pool = GroupDupDataPool::get();
    EXPECT_TRUE(pool.insertInvitation(invitation("room-1", "a", 1)));
    EXPECT_TRUE(pool.insertInvitation(invitation("room-2", "b", 2)));
    // The same sender again: the entry at index 0 takes room-3 and difficulty 4 in place, and "b"
    // stays at index 1.
    EXPECT_TRUE(pool.insertInvitation(invitation("room-3", "a", 4)));
    ASSERT_EQ(pool.recvedInvitationList.size(), 2u);
    EXPECT_EQ(pool.recvedInvitationList[0].sendpid, "a");
    EXPECT_EQ(pool.recvedInvitationList[0].guid, "room-3");
    EXPECT_EQ(pool.recvedInvitationList[0].dupid, 4u);
    EXPECT_EQ(pool.recvedInvitationList[1].sendpid, "b");

    // A closed room drops the invitation, and leaves a held one from the same sender as it was.
    EXPECT_FALSE(pool.insertInvitation(invitation("", "c", 3)));
    // A missing room id or a zero difficulty is enough, each by itself, to have an invitation
    // refused.
    EXPECT_FALSE(pool.insertInvitation(invitation("room-9", "c", 0)));
    EXPECT_FALSE(pool.insertInvitation(invitation("", "a", 5)));
    ASSERT_EQ(pool.recvedInvitationList.size(), 2u);
    EXPECT_EQ(pool.recvedInvitationList[0].guid, "room-3");

    pool.removeInvitation("a");
    // Removing a sender who is not in the list changes nothing.
    pool.removeInvitation("nobody");
    ASSERT_EQ(pool.recvedInvitationList.size(), 1u);
    EXPECT_EQ(pool.recvedInvitationList[0].sendpid, "b");
}

TEST_F(TeamDupRules, TitlesGoToTheFirstRowWhoseScoreAndRankFit) {
    struct Case {
        std::int64_t score;
        std::int64_t rank;
        std::int64_t title;  // 0: none
    };
    // Score and rank must both fit a row. With 12000 points rank 3 still gets title 1, while rank
    // 4 falls to 2; with 9999 points even rank 1 gets title 3. The last pair marks the end of the
    // table: one rank further and no row fits.
    const std::vector<Case> cases{
        {12000, 3, 1}, {12000, 4, 2}, {20000, 11, 3}, {9999, 1, 3},      {8000, 21, 4},
        {5000, 1, 4},  {4999, 1, 5},  {500, 999, 6},  {0, 999999999, 7}, {0, 1000000000, 0},
    };
    for (const Case& c : cases) {
        // The lookup returns an empty optional when no row fits, which the comparison turns into
        // 0.
        const std::optional<gamedata::GongzhantitleRow> row = getTitleCfg(c.score, c.rank);
        EXPECT_EQ(row ? row->defineid : 0, c.title) << "score " << c.score << ", rank " << c.rank;
    }
    const std::optional<gamedata::GongzhantitleRow> best = getTitleCfg(12000, 1);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->name, "统领诸神");
    EXPECT_DOUBLE_EQ(gamedata::attribute(best->attr, "pvpdamadd"), 0.15);
}

TEST_F(TeamDupRules, RowsAreLookedUpByIdAndDay) {
    const gamedata::GongzhanshenjieRow third = gamedata::groupDupRowOf(3);
    EXPECT_EQ(third.difdes, "难度三");
    EXPECT_EQ(third.power, "40543276");
    ASSERT_EQ(third.item.size(), 2u);
    EXPECT_EQ(third.item[1].RewardType, 87);
    // The second reward repeats the amount in the row's `currency` column, so the two must be
    // changed together.
    EXPECT_EQ(third.item[1].Count, third.currency);
    EXPECT_EQ(gamedata::groupDupRowOf(99999).defineid, 0) << "an unknown id is an empty row";
    std::vector<std::int64_t> difficulties;
    // The comparison below also fixes the order: the rows of a day come by rising difficulty,
    // which the main window's pages rely on.
    for (const gamedata::GongzhanshenjieRow* row : gamedata::groupDupRowsOfDay(1)) {
        difficulties.push_back(row->difficult);
    }
    EXPECT_EQ(difficulties, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(TeamDupRules, CaptainIsTheFirstMemberWhenItIsThePlayer) {
    GroupDupDataPool& pool = GroupDupDataPool::get();
    EXPECT_FALSE(pool.isCaptain()) << "no base info";
    pkt::SC_TeamDupMain info;
    pool.setBaseInfo(info);
    EXPECT_FALSE(pool.isCaptain()) << "no room";
    const std::string me = PlayerData::get().getPalyerId();
    pkt::TeamDupMemberInfo other;
    // Made from the player's own id with a suffix, so it cannot equal that id whatever it is.
    other.playerId = me + "-other";
    pkt::TeamDupMemberInfo self;
    self.playerId = me;
    info.team = {other, self};
    pool.setBaseInfo(info);
    EXPECT_FALSE(pool.isCaptain()) << "second member";
    // The same two members in the other order: the place in the list decides, not membership
    // alone. The changed info is handed to the pool again before the check.
    info.team = {self, other};
    pool.setBaseInfo(info);
    EXPECT_TRUE(pool.isCaptain());
}

TEST_F(TeamDupRules, TheRedPointLeavesTheQuickEntryAloneBeforeTheFirstBaseInfo) {
    int notices = 0;
    // One handler counts both the show and the hide notice, so the test need not know which of
    // them is sent.
    const EventHandler count([&notices](const EventArgs&) { ++notices; });
    EventManager::registEvent(EVT::FENZHEN_BTNSHOW_NOTICE, count, this);
    EventManager::registEvent(EVT::FENZHEN_BTNHIDE_NOTICE, count, this);
    GroupDupDataPool& pool = GroupDupDataPool::get();
    pool.insertInvitation(invitation("room-1", "a", 1));
    // An invitation is held, yet without base info the result is false and neither notice goes
    // out.
    EXPECT_FALSE(pool.checkRedpoint());
    EXPECT_EQ(notices, 0);
    pool.setBaseInfo(pkt::SC_TeamDupMain{});
    pool.checkRedpoint();
    EXPECT_EQ(notices, 1) << "with base info the entry is posted or withdrawn";
}

}  // namespace
