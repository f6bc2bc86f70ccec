/*
 * Tests the spending rank event from its text helpers up to its window. groups of checks cover the
 * end-time text and reward ranges, the red point that goes out after the first opening, and the
 * list of fifty ranks. rival and rankState build the server replies, which are pushed through the
 * fixture, and the tests read back the top button, the red point, the stored key and the window's
 * rows. The order inside each test matters, because the stored key and the open window carry over
 * from one reply to the next.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/ConsumeRankPacket.h"
#include "app/ui/ConsumeRank/ConsumeRankUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <string>
#include <vector>

namespace rechargetest {
namespace {

pkt::ConsumePlayerData rival(std::uint32_t rank, const std::string& id, std::uint32_t spent) {
    pkt::ConsumePlayerData player;
    player.rank = rank;
    player.consume = spent;
    player.servername = "一服";
    player.playername = id;
    player.color = 5;
    player.icon = 3;
    player.playerid = id;
    return player;
}

// endtime is a point in server time, so endsIn counts from now and a negative value puts the end
// in the past. 1200 is the player's own spending, shown whether or not he is ranked.
pkt::SC_ConsumeRankingMain rankState(std::uint8_t openflag, std::int64_t endsIn,
                                     std::vector<pkt::ConsumePlayerData> players = {}) {
    pkt::SC_ConsumeRankingMain state;
    state.openflag = openflag;
    state.endtime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + endsIn);
    state.consume = 1200;
    state.playerList = std::move(players);
    return state;
}

class ConsumeRankTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // The key that remembers the opening starts with the player's name, so the name has to be
        // known.
        PlayerData::get().name = "阿飞";
    }
};

TEST_F(ConsumeRankTest, TheEndTimeReadsThePhase) {
    constexpr std::int64_t kEnd = 1'000'000;
    struct Case {
        std::uint8_t openflag;
        std::int64_t now;
        const char* text;
    };
    // With the flag at 1, the text counts down until the end and changes at the end itself, not a
    // second later. Settling then lasts 300 s: 299 s after the end still settles, 300 s is over. A
    // flag of 0 means over even with 100 s left. 90061 s shows 25 hours, uncapped.
    const Case cases[] = {
        {1, kEnd - 3661, "活动 01时01分01秒 后结束"},
        {1, kEnd - 90061, "活动 25时01分01秒 后结束"},
        {1, kEnd, "活动结算发奖中"},
        {2, kEnd + 100, "活动结算发奖中"},
        {2, kEnd + 299, "活动结算发奖中"},
        {2, kEnd + 300, "活动已结束"},
        {0, kEnd - 100, "活动已结束"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConsumeRank::endTimeText(c.openflag, kEnd, c.now), c.text)
            << int{c.openflag} << " at " << c.now;
    }
    struct Range {
        std::int64_t rank;
        std::int64_t minimum;
        std::size_t rewards;
    };
    // Samples both ends of the ranges: 4 and 10 share a row, 11 and 50 share the next, and 51 is
    // past the last rank and has none.
    for (const Range& r : {Range{1, 68888, 5}, Range{4, 38888, 3}, Range{10, 38888, 3}, Range{11, 38888, 4},
                           Range{50, 38888, 4}}) {
        const ConsumeRankRow* row = ConsumeRank::rowFor(r.rank);
        ASSERT_NE(row, nullptr) << r.rank;
        EXPECT_EQ(row->minimum, r.minimum) << r.rank;
        EXPECT_EQ(row->reward.size(), r.rewards) << r.rank;
    }
    EXPECT_EQ(ConsumeRank::rowFor(51), nullptr);
}

TEST_F(ConsumeRankTest, TheRedPointStaysOutOnceTheWindowWasOpenedUntilTheEventCloses) {
    EXPECT_EQ(ConsumeRank::localKey(), "阿飞_isClickConsumeRank");
    push(PktType::SC_ConsumeRankingMain, rankState(1, 3600));
    EXPECT_EQ(topButton(ConsumeRank::kTopButton), true);
    EXPECT_EQ(red(eUI::UI_ConsumeRankUI), true);

    // Opening the window writes the key, which keeps the red point off in the replies that follow.
    client_->open(eUI::UI_ConsumeRankUI, ConsumeRankUI::Args{.animateOpening = true});
    client_->step();
    EXPECT_EQ(GlobalFun::GetKey(ConsumeRank::localKey()), "101") << "written at the opening";
    push(PktType::SC_ConsumeRankingMain, rankState(2, -10));
    EXPECT_EQ(topButton(ConsumeRank::kTopButton), true) << "settling still shows the button";
    EXPECT_EQ(red(eUI::UI_ConsumeRankUI), false);
    client_->close(eUI::UI_ConsumeRankUI);
    client_->step();

    forgetSignals();
    // The closed event resets the key to "0" but sends no red-point signal, which is why the
    // signals were forgotten just before.
    push(PktType::SC_ConsumeRankingMain, rankState(0, -1000));
    EXPECT_EQ(topButton(ConsumeRank::kTopButton), false);
    EXPECT_FALSE(red(eUI::UI_ConsumeRankUI).has_value());
    EXPECT_EQ(GlobalFun::GetKey(ConsumeRank::localKey()), "0");
    push(PktType::SC_ConsumeRankingMain, rankState(1, 3600));
    EXPECT_EQ(red(eUI::UI_ConsumeRankUI), true) << "the next event lights it again";
}

TEST_F(ConsumeRankTest, TheWindowListsFiftyRanksWithTheirEntriesAndThresholds) {
    push(PktType::SC_ConsumeRankingMain, rankState(1, 3600));
    client_->open(eUI::UI_ConsumeRankUI, ConsumeRankUI::Args{.animateOpening = true});
    client_->step();
    const auto window = client_->window<ConsumeRankUI>(eUI::UI_ConsumeRankUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty());
    EXPECT_EQ(client_->sentCount(PktType::CS_ConsumeRankingMain), 1u) << "each show asks";

    push(PktType::SC_ConsumeRankingMain,
         rankState(1, 3600, {rival(1, "甲", 90000), rival(2, "乙", 70000), rival(2, "丙", 60000)}));
    // Fifty rows although the reply has three players: a row stands for a rank, at index rank - 1,
    // and holds a player only if one was sent.
    ASSERT_EQ(window->rows().size(), 50u);
    EXPECT_EQ(window->ownRank(), 0u);
    EXPECT_EQ(client_->text("//Label_curRank"), "未上榜");
    EXPECT_EQ(client_->text("//Label_curConsume"), "1200");
    EXPECT_EQ(client_->text("//Label_EndTime"), "活动 01时00分00秒 后结束");
    ASSERT_TRUE(window->rows()[1].player);
    EXPECT_EQ(window->rows()[1].player->playername, "乙") << "the first of two entries of a rank";
    // Index 3 is rank 4, which nobody holds, but its threshold is still there to show.
    EXPECT_FALSE(window->rows()[3].player);
    EXPECT_EQ(window->rows()[3].config->minimum, 38888);

    // Same player id as the client's own, which is how the window finds its rank; before this
    // reply it was 0, not ranked.
    push(PktType::SC_ConsumeRankingMain,
         rankState(1, 3600, {rival(7, PlayerData::get().getPalyerId(), 40000)}));
    EXPECT_EQ(window->ownRank(), 7u);
    EXPECT_EQ(client_->text("//Label_curRank"), "7");

    // 65 s passes one 60 s refresh, which adds to the request made on opening.
    client_->runFor(65);
    EXPECT_GE(client_->sentCount(PktType::CS_ConsumeRankingMain), 2u) << "refreshed every 60 s while it runs";

    push(PktType::SC_ConsumeRankingMain, rankState(0, -10));
    // The tip appears at once, while the window may take a moment to close, hence the 3 s before
    // the last check.
    EXPECT_NE(std::find(tips_.begin(), tips_.end(), ConsumeRankUI::kOver), tips_.end());
    client_->runFor(3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ConsumeRankUI)) << "a closed event closes the window";
}

}  // namespace
}  // namespace rechargetest
