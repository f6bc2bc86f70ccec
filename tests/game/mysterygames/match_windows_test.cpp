/*
 * Drives the match windows through the test client: draw replies go in as packets, time is run
 * forward until the animations end, and the visible nodes, popups and summary entries are compared
 * with the results sent. Most tests start from playing(), adjust a few fields and hand the record
 * to openMatch, since the match window takes its prices, places and buttons from the pool's
 * record. The ten-draw path goes from the match window through MatchTenUI to MatchRewardUI and
 * back, while a single draw stays in the match window and ends in the common award popup.
 */
#include "game/mysterygames/MysteryGamesFixture.h"
#include "support/TestClient.h"

#include "app/public/MysteryPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchEvents.h"
#include "app/ui/mystery/match/MatchRecordUI.h"
#include "app/ui/mystery/match/MatchRewardUI.h"
#include "app/ui/mystery/match/MatchTenUI.h"
#include "app/ui/mystery/match/MysteryMatchUI.h"

#include "engine/ui/Text.h"

namespace mysterygamestest {
namespace {

// Two draws made and three free leave seven paid draws at 10, so the ten-draw price is 70; the
// price test depends on these two numbers.
pkt::SC_HSDB_OpenDlg playing() {
    pkt::SC_HSDB_OpenDlg info;
    info.endtime = 3600;
    info.encendtime = 7200;
    info.normalunbind = 1000;
    info.highunbind = 9000;
    info.normaltimes = 2;
    info.freetimesnormal = 3;
    return info;
}

class MatchWindowsTest : public MysteryGamesTest {
  protected:
    std::shared_ptr<MysteryMatchUI> openMatch(const pkt::SC_HSDB_OpenDlg& info) {
        push(PktType::SC_HSDB_OpenDlg, info);
        client_->open(eUI::UI_MysteryMatch);
        client_->step();
        clearCover();
        return client_->window<MysteryMatchUI>(eUI::UI_MysteryMatch);
    }
    // A path that finds nothing also counts as not shown, so a mistyped path would satisfy
    // EXPECT_FALSE. Where it matters, pair it with a check that the same path can be shown.
    bool shown(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(MatchWindowsTest, TenDrawPlaysOutToTheSummaryWithThePoolShare) {
    auto match = openMatch(playing());
    ASSERT_TRUE(match);
    // 1500 is the normal pool after the draws. The ten window still shows the old 1000, and the
    // match window takes over the new figure once the ten window has closed.
    push(PktType::SC_HSDB_Random, pkt::SC_HSDB_Random{1500, 9000, {3, 150, 7, 120, 1, 2, 5, 6, 7, 3}});
    auto ten = client_->window<MatchTenUI>(eUI::UI_MatchTen);
    ASSERT_TRUE(ten);
    EXPECT_EQ(client_->text("//Text_cumNum"), "1000") << "the pool before these draws";
    EXPECT_FALSE(shown("//Panel_start/Panel_itemPanel")) << "the match window's ring hides meanwhile";
    client_->runFor(0.3);
    client_->tapAt({320, 930});
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_MatchTen)) << "a tap before the prompt does nothing";
    // The reveal runs on game time, so the test waits for ended() with a limit of 30 instead of
    // counting frames; only then does the same tap close the window.
    ASSERT_TRUE(client_->runUntil([&] { return ten->ended(); }, 30));
    EXPECT_EQ(ten->revealed(), 10);
    ASSERT_TRUE(client_->tapAt({320, 930}));
    client_->step();
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_MatchTen));
    auto summary = client_->window<MatchRewardUI>(eUI::UI_MatchReward);
    ASSERT_TRUE(summary);
    // Eight prize results fold into two item entries, and 150 and 120 fold into one currency entry
    // of 50 + 20 = 70. The vectors are compared by position, so the order of the entries counts
    // too.
    EXPECT_EQ(summary->entries(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 203),
                                                            CommonAwardTips::make(RewardType::unbind, 0, 70),
                                                            CommonAwardTips::make(4, 40370, 203)}));
    EXPECT_TRUE(shown("//Panel_start/Panel_itemPanel"));
    EXPECT_EQ(client_->text("//Panel_start/Panel_itemPanel/Text_cumNum"), "1500")
        << "the new pool after the end";
}

TEST(MatchRewardMergeTest, TenResultsWithoutAPoolShareHoldNoCurrency) {
    TestClient client;
    // The last argument is the summed pool share. At 0 the currency entry is left out altogether
    // instead of being listed with an amount of 0.
    const auto entries = MatchRewardUI::merge(1, {1, 1, 3, 5, 3, 1, 5, 3, 1, 3}, 0);
    EXPECT_EQ(entries, (std::vector<RewardEntry>{CommonAwardTips::make(4, 40063, 606)}));
    const auto high = MatchRewardUI::merge(2, {4, 101}, 1);
    EXPECT_EQ(high, (std::vector<RewardEntry>{CommonAwardTips::make(4, 40004, 5000),
                                              CommonAwardTips::make(RewardType::unbind, 0, 1)}));
}

TEST_F(MatchWindowsTest, SingleDrawLightStopsOnTheResultCellAndShowsThePrize) {
    auto info = playing();
    info.freetimeshigh = 1;
    auto match = openMatch(info);
    ASSERT_TRUE(match);
    // The reply does not say which kind was drawn, so the high tab must be chosen first; otherwise
    // result 4 would be looked up among the normal rows.
    match->turnTo(2);
    push(PktType::SC_HSDB_Random, pkt::SC_HSDB_Random{1000, 9000, {4}});
    EXPECT_TRUE(shown("//Panel_keep"));
    engine::Node* marker = client_->find("//Image_sign");
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 30));
    // Result 4 lies on cell 4 + 1 = 5, so the light must rest exactly on that panel when the popup
    // opens.
    EXPECT_EQ(marker->getPosition(), client_->find("//Panel_item5")->getPosition());
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40004, 5000)}))
        << "hsdb row 11";
    // Panel_keep stays up for a moment after the popup and is gone 1.1 s later. The popup must be
    // gone as well before the next draw, or the wait below would be met at once.
    client_->runFor(1.1);
    EXPECT_FALSE(shown("//Panel_keep"));

    // A pool share lies on cell 1 whatever its size. The amount comes from the pool in this same
    // reply: 8000 / 2 = 4000.
    push(PktType::SC_HSDB_Random, pkt::SC_HSDB_Random{1000, 8000, {120}});
    ASSERT_TRUE(client_->runUntil([&] { return client_->isOpen(eUI::UI_CommonAwardTips); }, 30));
    EXPECT_EQ(marker->getPosition(), client_->find("//Panel_item1")->getPosition());
    EXPECT_EQ(takePopup(), (std::vector<RewardEntry>{CommonAwardTips::make(RewardType::unbind, 0, 4000)}))
        << "half the new pool";
}

TEST_F(MatchWindowsTest, PricesAndShortCouponsOnTheDrawButtons) {
    auto match = openMatch(playing());
    ASSERT_TRUE(match);
    EXPECT_TRUE(shown("//Text_freeText"));
    EXPECT_EQ(client_->text("//Text_freeText"), "剩余免费次数：3");
    EXPECT_FALSE(shown("//Panel_oneCost"));
    EXPECT_TRUE(shown("//ArmatureNode_light"));
    EXPECT_EQ(client_->text("//Panel_tenCost/Text_cost"), "70");

    // No reply is pushed for this draw, so the counts stay as they were and the ten-draw price is
    // still 70 in the steps below.
    setCoupons(0);
    match->draw(1);
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_Random), 1u) << "a free single draw needs no coupons";
    setCoupons(69);
    match->draw(10);
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_Random), 1u);
    setCoupons(70);
    match->draw(10);
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_Random), 2u);
    EXPECT_EQ(MatchDataPool::get().getRandomCount(), 10);
}

TEST_F(MatchWindowsTest, EndViewShowsPlacesAndTopThreeWithoutRepeats) {
    auto info = playing();
    info.endtime = 0;
    info.normalsortno = 7;
    info.getenc = 1;
    // The first player leads the high list and the normal list too. The high list fills place 1,
    // then the normal list fills the rest, skipping the name already used, which leaves its second
    // and third players for places 2 and 3.
    MatchDataPool::get().setHighList({pkt::KFSortPlayerData{.name = "甲", .color = 3, .value = 30000}});
    pkt::SC_GetSortData normal;
    normal.sortlist.resize(3);
    normal.sortlist[0].name = "甲";
    normal.sortlist[1].name = "乙";
    normal.sortlist[2].name = "丙";
    MatchDataPool::get().setNormalList(normal);
    auto match = openMatch(info);
    ASSERT_TRUE(match);
    EXPECT_FALSE(shown("//Panel_start"));
    EXPECT_EQ(client_->text("//Text_ex"), "普通排名第7名");
    EXPECT_EQ(client_->text("//Text_rank"), "普通排名：7");
    EXPECT_TRUE(shown("//Button_get"));
    EXPECT_EQ(client_->text("//Panel_rank1/Text_name"), "甲");
    EXPECT_EQ(client_->text("//Panel_rank2/Text_name"), "乙");
    EXPECT_EQ(client_->text("//Panel_rank3/Text_name"), "丙");
    // The event alone switches the claimed state; no new record is pushed and the window stays
    // open.
    EventManager::sendEvent(evt::MYSTERY_MATCHUPDATEBTNSTATE{0});
    EXPECT_FALSE(shown("//Button_get"));
    EXPECT_TRUE(shown("//Image_geted"));

    // Without a place there is nothing to claim, so neither the button nor the claimed image
    // shows, even though getenc is still 1. The window is closed and opened again so that it is
    // built from the new record.
    info.normalsortno = 0;
    client_->close(eUI::UI_MysteryMatch);
    client_->step();
    openMatch(info);
    EXPECT_EQ(client_->text("//Text_ex"), "很遗憾，未进入排行榜");
    EXPECT_FALSE(shown("//Button_get"));
    EXPECT_FALSE(shown("//Image_geted"));
}

TEST_F(MatchWindowsTest, RecordsEscapeOtherPlayersNamesAndAskAgainPerTab) {
    client_->open(eUI::ui_MatchRecord);
    client_->step();
    EXPECT_EQ(client_->lastSent<pkt::CS_HSDB_GetRecord>(PktType::CS_HSDB_GetRecord)->tp, 1);
    pkt::SC_HSDB_GetRecord reply;
    reply.tp = 1;
    reply.recordlist = {{"<b>夜</b>", 5, static_cast<std::uint32_t>(kNow), 4, 40063, 3}};
    push(PktType::SC_HSDB_GetRecord, reply);
    clearCover();
    // The name must come out with its tags as plain characters; if the rich text read them as
    // markup, they would be missing from the line's text.
    EXPECT_NE(client_->text("//RichText_line").find("<b>夜</b>"), std::string::npos)
        << client_->text("//RichText_line");
    EXPECT_EQ(client_->text("//Text_time"), MatchRecordUI::timeText(kNow));
    const GlobalFun::TimeData at = GlobalFun::getTimeData(kNow);
    // The first five characters are month and day, padded to two digits, as in 03-07. The expected
    // text is built from getTimeData, so it follows the same conversion of kNow instead of a fixed
    // date.
    EXPECT_EQ(MatchRecordUI::timeText(kNow).substr(0, 5),
              (at.Month < 10 ? "0" : "") + std::to_string(at.Month) + "-" + (at.Day < 10 ? "0" : "") +
                  std::to_string(at.Day));
    auto records = client_->window<MatchRecordUI>(eUI::ui_MatchRecord);
    records->chooseTab(2);
    records->chooseTab(2);
    // One request from opening the window and one from each chooseTab, although the second picks
    // the tab already chosen.
    EXPECT_EQ(client_->sentCount(PktType::CS_HSDB_GetRecord), 3u) << "every choice asks again";
}

}  // namespace
}  // namespace mysterygamestest
