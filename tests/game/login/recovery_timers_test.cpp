#include "game/login/LoginFixture.h"

#include "app/global/TimerMgr.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/PlayerData.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kWarTokens = RewardType::ztl;  // 10 at most, 3600 s a point

class RecoveryTimersTest : public LoginFixture {
  protected:
    RecoveryTimersTest() { Game::get().enterMain = true; }

    // A counter list with one entry whose next point is due `dueIn` seconds from now.
    void counterList(std::uint32_t kind, std::uint32_t count, std::int64_t dueIn) {
        pkt::SC_PlayerAutoInc msg;
        pkt::AutoIncValue value;
        value.oritype = serverCounterKind(kind);
        value.curcount = count;
        value.recovertime = static_cast<std::uint32_t>(std::max<std::int64_t>(dueIn, 0));
        value.recoverutc = static_cast<std::uint32_t>(engine::Clock::nowSeconds() + dueIn);
        msg.AutoIncList = {value};
        PlayerDataHandlers::parseAutoIn(msg);
    }
    bool armed(int handle) const { return handle != 0 && TimerMgr::GetTimerByHand(handle) != nullptr; }

    PlayerData& player = PlayerData::get();
    AutoRecoverMgr& timers = AutoRecoverMgr::get();
};

TEST_F(RecoveryTimersTest, APointArrivesWhenDueAndTheCounterStopsAtItsMaximum) {
    struct Case {
        const char* name;
        std::uint32_t count;
        std::int64_t dueIn;
        double wait;
        std::int64_t countAfter;
        bool armedAfter;
    };
    const Case cases[] = {
        {"99 of 100, due in 30 s: full, no timer", 99, 30, 31, 100, false},
        {"80 of 100, due in 10 s: one point, the next armed", 80, 10, 11, 81, true},
        {"not yet due: nothing yet", 80, 10, 5, 80, true},
        {"due already: no timer, it waits for the server", 80, 0, 30, 80, false},
    };
    for (const Case& c : cases) {
        TimerMgr::Stop();
        player.AutoIncValue.clear();
        counterList(kStamina, c.count, c.dueIn);
        client.runFor(c.wait);
        EXPECT_EQ(player.getTiLi(), c.countAfter) << c.name;
        EXPECT_EQ(armed(timers.countimer1), c.armedAfter) << c.name;
    }
}

TEST_F(RecoveryTimersTest, ALocalPointMovesTheNextPointTimeByExactlyOneInterval) {
    counterList(kStamina, 50, 3);
    const std::int64_t before = player.getAutoIncInfo(kStamina)->recoverutc;
    // The tick ends the timer some frames late; the next point counts from the old time, not the tick.
    client.runFor(4.5);
    ASSERT_EQ(player.getTiLi(), 51);
    EXPECT_EQ(player.getAutoIncInfo(kStamina)->recoverutc, before + 360);
    EXPECT_EQ(player.getAutoIncInfo(kStamina)->recovertime, 3) << "the server's value stays";
}

TEST_F(RecoveryTimersTest, ACounterAboveItsMaximumFromTheServerCancelsTheTimer) {
    counterList(kStamina, 60, 100);
    ASSERT_TRUE(armed(timers.countimer1));
    counterList(kStamina, 120, 0);
    EXPECT_FALSE(armed(timers.countimer1));
    client.runFor(200);
    EXPECT_EQ(player.getTiLi(), 120) << "no point above the maximum";
}

TEST_F(RecoveryTimersTest, ACounterFilledLocallyRecoversAgainAfterItIsSpent) {
    counterList(kStamina, 99, 2);
    client.runFor(3);
    ASSERT_EQ(player.getTiLi(), 100);
    EXPECT_EQ(player.getAutoIncInfo(kStamina)->recoverutc, 0) << "a full counter has no next point";

    // Much later the player spends 20; the server's list carries a fresh next-point time.
    client.runFor(2000);
    counterList(kStamina, 80, 360);
    EXPECT_EQ(player.getAutoIncInfo(kStamina)->recoverutc, engine::Clock::nowSeconds() + 360);
    ASSERT_TRUE(armed(timers.countimer1)) << "the counter recovers again";
    client.runFor(361);
    EXPECT_EQ(player.getTiLi(), 81);
}

TEST_F(RecoveryTimersTest, EachCounterHasItsOwnTimer) {
    counterList(kStamina, 10, 50);
    counterList(kEnergy, 5, 20);
    counterList(kWarTokens, 1, 40);
    EXPECT_TRUE(armed(timers.countimer1));
    EXPECT_TRUE(armed(timers.countimer2));
    EXPECT_TRUE(armed(timers.countimer3));
    EXPECT_NE(timers.countimer1, timers.countimer2);
    client.runFor(22);
    EXPECT_EQ(player.getJingLi(), 6);
    EXPECT_EQ(player.getTiLi(), 10);
    EXPECT_EQ(player.getZTL(), 1);
    client.runFor(30);
    EXPECT_EQ(player.getTiLi(), 11);
    EXPECT_EQ(player.getZTL(), 2);
}

TEST_F(RecoveryTimersTest, WithoutCountersNothingIsArmed) {
    // Timers of the loaded modules stay as they are.
    const std::size_t armed = TimerMgr::armedCount();
    timers.trigger();
    EXPECT_EQ(TimerMgr::armedCount(), armed);
}

}  // namespace
