// The guild war's calendar (read in the server's zone whatever the device's), the sign-up conditions, the
// attack purchase and the fight reply.

#include "game/msgs/MsgsFixture.h"

#include "app/global/CoreHooks.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"

#include "engine/base/Clock.h"

#include <cstdlib>
#include <ctime>

namespace {

// Server times (UTC+8) of the war week that starts on Monday 21 December 2026.
constexpr std::int64_t kMonday0859 = 1797814740;
// The moments come in pairs around a boundary, so an off-by-one in a comparison shows. For example
// 1797814800 is 01:00 UTC, which is 09:00 in UTC+8, and the value above is one minute earlier.
constexpr std::int64_t kMonday0900 = 1797814800;
constexpr std::int64_t kMonday0930 = 1797816600;
constexpr std::int64_t kMonday1000 = 1797818400;
constexpr std::int64_t kTuesday0859 = 1797901140;
constexpr std::int64_t kTuesday0900 = 1797901200;
// The last second before the fight opens at 09:30; kTuesday215959 is the same for its end at
// 22:00.
constexpr std::int64_t kTuesday092959 = 1797902999;
constexpr std::int64_t kTuesday0930 = 1797903000;
constexpr std::int64_t kTuesday2100 = 1797944400;
constexpr std::int64_t kTuesday215959 = 1797947999;
constexpr std::int64_t kTuesday2200 = 1797948000;
constexpr std::int64_t kTuesday2210 = 1797948600;
constexpr std::int64_t kWednesday2300 = 1798038000;
// The next week, not a war week.
constexpr std::int64_t kNextMonday0000 = 1798387200;
// A Tuesday morning outside the war week, for the one window that does not depend on the war week.
constexpr std::int64_t kNextTuesday0959 = 1798509540;

// Position 3 makes an ordinary member and not an applicant. The power goes to zdl, by which the
// war members are ranked.
pkt::OneFactionMember member(const std::string& id, std::uint32_t level, double power = 1) {
    pkt::OneFactionMember one;
    one.memid = id;
    one.memlevel = level;
    one.memposition = 3;
    one.zdl = power;
    return one;
}

// Fixture that puts the device in another time zone than the server and collects the tips shown,
// so tests can check both the answer and the message.
class LegionWarStateTest : public MsgsTest {
  protected:
    void SetUp() override {
        MsgsTest::SetUp();
        // The device lives far from the server; the war follows the server's calendar.
        const char* zone = std::getenv("TZ");
        // Copies the value before setenv, because the pointer from getenv may no longer be valid
        // after the environment changes. An unset zone is kept as nullopt, apart from one set to
        // an empty text.
        savedZone_ = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "America/Los_Angeles", 1);
        // The C library takes up a changed TZ for its local time functions here; with setenv alone
        // they might go on with the old zone.
        tzset();
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
    }
    // The zone belongs to the whole process, so it is put back, or removed if it was not set
    // before, and later tests in the same run see what they would have seen without this one.
    void TearDown() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        MsgsTest::TearDown();
    }
    LegionActor& legion() { return g_getLegionActor(); }
    // Gives the player a guild of this level in this war state through a server push. The id is
    // not 0, since a record with id 0 counts as no guild.
    void hold(std::uint32_t level, std::uint8_t state) {
        pkt::SC_FactionBaseInfo info;
        info.facid = 42;
        info.faclevel = level;
        info.hadpray = 1;
        info.pvpactivitystate = state;
        push(PktType::SC_FactionBaseInfo, info);
    }

    std::optional<std::string> savedZone_;
    std::vector<std::string> tips_;
};

TEST_F(LegionWarStateTest, TheCalendarOfAWarWeek) {
    // One moment with the answers expected from the five calendar questions.
    struct Case {
        std::int64_t at;
        bool weekStart, join, fight, reset, match;
    };
    const Case cases[] = {
        {kMonday0859, true, false, false, false, false},
        {kMonday0900, true, true, false, false, false},
        {kMonday0930, true, true, false, false, false},
        {kTuesday0859, true, true, false, true, false},
        {kTuesday0900, true, false, false, true, true},
        {kTuesday092959, true, false, false, true, true},
        {kTuesday0930, true, false, true, false, true},
        {kTuesday215959, true, false, true, false, false},
        {kTuesday2200, true, false, false, true, false},
        {kNextMonday0000, false, false, false, false, false},
        {kNextTuesday0959, false, false, false, false, true},
    };
    // One record serves for the whole table: its state stays NONE, so the answers differ by the
    // clock alone.
    hold(4, LEGION_BATTLE_STATE::NONE);
    for (const Case& c : cases) {
        // Traced along the table: sign-up runs from Monday 09:00 until before Tuesday 09:00, and
        // the fight from Tuesday 09:30 until before 22:00. Changing the formation is open at
        // 09:29:59, closed during the fight and open again at 22:00. The match window also opens
        // in the week without a war.
        engine::Clock::setFixed(c.at);
        EXPECT_EQ(legion().isWeekStart(), c.weekStart) << c.at;
        EXPECT_EQ(legion().isJoinTime(), c.join) << c.at;
        EXPECT_EQ(legion().isFightTime(), c.fight) << c.at;
        EXPECT_EQ(legion().isResetTime(), c.reset) << c.at;
        EXPECT_EQ(legion().isMatchLegionTime(), c.match) << c.at;
    }
    engine::Clock::setFixed(kMonday0859);
    // With true the refusal shows a tip, and the tip depends on the reason: too early in a war
    // week differs from a week without a war.
    legion().isJoinTime(true);
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(151043));
    engine::Clock::setFixed(kNextMonday0000);
    legion().isJoinTime(true);
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(152005));
}

TEST_F(LegionWarStateTest, TheCountdownTargetsTheNextBoundary) {
    // A moment, the state the server reported and the seconds left until that state's boundary.
    struct Case {
        std::int64_t at;
        std::uint8_t state;
        std::int64_t left;
    };
    const Case cases[] = {
        {kMonday1000, LEGION_BATTLE_STATE::JOIN, 23 * 3600 + 30 * 60},
        {kWednesday2300, LEGION_BATTLE_STATE::RESET_FORMATION, 10 * 3600 + 30 * 60},
        {kTuesday2100, LEGION_BATTLE_STATE::BATTLE, 3600},
        {kTuesday2210, LEGION_BATTLE_STATE::BATTLE, -600},
    };
    // Monday 10:00 in JOIN counts to Tuesday 09:30, 23.5 hours away. Wednesday 23:00 in
    // RESET_FORMATION counts to 09:30 the next morning, 10.5 hours. In BATTLE the target is 22:00,
    // so 21:00 leaves 3600, and 22:10 gives -600: the value is not cut off at zero.
    for (const Case& c : cases) {
        engine::Clock::setFixed(c.at);
        hold(4, c.state);
        EXPECT_EQ(legion().getDiffTime(), c.left) << c.at;
    }
    engine::Clock::setFixed(kTuesday2100);
    hold(4, LEGION_BATTLE_STATE::BATTLE);
    // The 3600 seconds left are split into 1 hour, 0 minutes and 0 seconds for the text.
    EXPECT_EQ(legion().getTimeStr().first, gamedata::getConsStr(130108, {1, 0, 0}));
}

TEST_F(LegionWarStateTest, SignUpConditionsInTheirOrder) {
    PlayerData::get().level = 80;
    // Read from the actor and not written as a number, so the rows keep their meaning if the level
    // changes.
    const std::int64_t warLevel = LegionActor::warMemberLevel();
    // A guild, its member count, how many of those reach the war level, and the tip expected; an
    // empty tip means the guild may sign up.
    struct Case {
        std::uint32_t guildLevel;
        int members;
        int atWarLevel;
        std::string tip;
    };
    const Case cases[] = {
        {3, 10, 10, gamedata::getConsStr(151014, {4})},
        {5, 15, 15, gamedata::getConsStr(151015, {16})},
        {5, 20, 15, gamedata::getConsStr(151039, {warLevel, 16})},
        {5, 20, 16, ""},
    };
    // The rows show the order: guild level (4), then member count (16), then members at the war
    // level (16). The first row also has too few members, yet the level tip wins; the third has 20
    // members but 15 at the level.
    for (const Case& c : cases) {
        hold(c.guildLevel, LEGION_BATTLE_STATE::NONE);
        std::vector<pkt::OneFactionMember> members;
        for (int i = 0; i < c.members; ++i) {
            // The first atWarLevel members get exactly the war level and the rest one below, so
            // the limit itself is tested as included.
            const auto level = static_cast<std::uint32_t>(i < c.atWarLevel ? warLevel : warLevel - 1);
            members.push_back(member("m" + std::to_string(i), level));
        }
        legion().setMemberList(members);
        // Emptied for each row, since the last tip is compared and a leftover would stand in for a
        // missing one.
        tips_.clear();
        EXPECT_EQ(legion().canJoinBattle(true), c.tip.empty()) << c.tip;
        EXPECT_EQ(tips_.empty() ? "" : tips_.back(), c.tip);
        EXPECT_LE(tips_.size(), 1u) << "only the first failing condition tips";
    }
    hold(5, LEGION_BATTLE_STATE::JOIN);
    tips_.clear();
    EXPECT_FALSE(legion().canJoinBattle(true));
    EXPECT_TRUE(tips_.empty()) << "a joined guild is refused without a tip";
}

TEST_F(LegionWarStateTest, AttackPricesFollowTheListAndPurchasesNeverRunPastIt) {
    // Attacks already bought, attacks wanted now and the total price of the new ones.
    struct Case {
        int bought;
        std::int64_t count;
        std::int64_t price;
    };
    for (const Case& c : {Case{0, 3, 600}, Case{4, 2, 1600}, Case{31, 1, 800}}) {
        // The price depends on where in the list the purchase starts: three from the beginning
        // cost 600, while a single one after 31 costs 800.
        legion().setBattleBuyCnt(c.bought);
        EXPECT_EQ(legion().calcBuyBatPrice(c.count), c.price) << c.bought << "+" << c.count;
    }
    // The record has to exist before its level can be set through it.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 3;
    legion().setBattleBuyCnt(4);
    EXPECT_EQ(legion().canBuyBatTimes(), 12 - 4) << "the allowance of VIP 3 less those bought";
    // With all 12 of the allowance bought, buying shows a tip.
    legion().setBattleBuyCnt(12);
    legion().buyBattleTimes();
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(110906));
}

TEST_F(LegionWarStateTest, TheWarMembersAreTheStrongestAtTheWarLevel) {
    const auto level = static_cast<std::uint32_t>(LegionActor::warMemberLevel());
    // "low" has the highest power, 99, but is one level short, and "me" is left out as the id
    // passed in. That leaves b (30) before a (10).
    legion().setMemberList({member("a", level, 10), member("low", level - 1, 99), member("b", level, 30),
                            member("me", level, 20)});
    const auto& members = legion().getBatMember("me");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].record.memid, "b");
    // The index counts from 1 in the list as set, before ranking: a, low, b, me puts b at 3.
    EXPECT_EQ(members[0].index, 3u) << "its place in the member list";
    EXPECT_EQ(members[1].record.memid, "a");
}

TEST_F(LegionWarStateTest, AFightTakesTheGuildWarTypeAndARefusalTipsAndAsksAgain) {
    // Sets the attacked city and tower directly, in place of starting a fight; the refusal below
    // asks again for city 2.
    legion().setAtkIndex(2);
    legion().setAtkTowerIndex(3);
    pkt::SC_FactionPvp_Battle fight;
    fight.result = 3;
    push(PktType::SC_FactionPvp_Battle, fight);
    EXPECT_EQ(tips_.back(), gamedata::getConsStr(151069));
    EXPECT_EQ(client_
                  .lastSent<pkt::CS_FactionPvp_GetBattleCityDefenseInfo>(
                      PktType::CS_FactionPvp_GetBattleCityDefenseInfo)
                  ->index,
              2);
    // The refusal is tested first, while no result has been stored yet, so an empty result here
    // proves that it was not kept.
    EXPECT_FALSE(legion().getLegionBatResult());

    // The same packet, now accepted: the battle type switches to the guild war and the result is
    // stored with its hurt.
    fight.result = 1;
    fight.hurt = 500;
    push(PktType::SC_FactionPvp_Battle, fight);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LEGION_BATTLE);
    ASSERT_TRUE(legion().getLegionBatResult());
    EXPECT_EQ(legion().getLegionBatResult()->hurt, 500u);
}

}  // namespace
