// The daily sign-in page and its record: which reward set and VIP doubling a sign-in pays, what the grid and
// the buttons show, the advanced draw's button, the replies the weekday roulette shares, refused sign-ins
// and the page's tip.

#include "game/signin/SignInFixture.h"

#include "app/global/EVT.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityDaily.h"
#include "app/ui/roulette/Roulette.h"
#include "app/ui/roulette/RouletteDataPool.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

namespace {

using signintest::signData;

// Drives the page with pushed packets and reads back the shared SignRecord, the page's nodes, the
// sent packets and the awards. A case pushes SC_SignData to set the record, opens the page, then
// taps or pushes SC_SignUpOk and checks that all of them agree. In signData the first pair of
// numbers is the daily sign-in's count and current day, the second pair the same for the advanced
// draw; a recharge flag and signtimes follow. Pages already open must follow later packets without
// being reopened.
class DailySignInTest : public signintest::SignInTest {
  protected:
    std::shared_ptr<ActivityDaily> page() { return openPage<ActivityDaily>(ActivityType::Daily); }
    // Gives null when the day's cell is not found, so callers that dereference the result at once
    // rely on the layout having that cell and part.
    engine::Node* cellPart(ActivityDaily& daily, int day, const std::string& name) {
        engine::Node* cell = under(daily, "Panel_day" + std::to_string(day));
        return cell != nullptr ? under(*cell, name) : nullptr;
    }
    // A missing label reads as an empty string, so a match with "x2" also proves that the label
    // was found.
    std::string cellCount(ActivityDaily& daily, int day) {
        auto* label = dynamic_cast<engine::ui::Text*>(cellPart(daily, day, "Text_num"));
        return label != nullptr ? label->getString() : "";
    }
};

TEST_F(DailySignInTest, ASignInPaysTheDayOfItsSetDoubledForTheVipLevel) {
    // signtimes 1 moves the lookup 30 rows on, so day 3 reads row 33; 0 and 2 both stay in the
    // first set. Row 3 pays 4, or 8 from VIP 3 up, and row 33 pays 8, shown doubled as 16 at VIP
    // 5.
    struct Case {
        std::uint8_t signtimes;
        std::uint8_t day;
        std::int64_t vip;
        std::int64_t count;
        const char* why;
    };
    const Case cases[] = {
        {0, 1, 0, 2, "first set: row 1"},
        {1, 1, 0, 4, "signtimes 1: row 31"},
        {2, 1, 0, 2, "signtimes 2 is the first set"},
        {0, 3, 2, 4, "row 3 is a VIP 3 day: single below"},
        {0, 3, 3, 8, "doubled at VIP 3"},
        {1, 3, 5, 16, "row 33 doubled above VIP 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        setVip(c.vip);
        // The record starts one sign-in short of the day, so the accepted reply must bring the
        // count exactly to it: day 3 starts at 2 and ends at 3.
        push(PktType::SC_SignData, signData(c.day - 1, c.day, 0, 1, 1, c.signtimes));
        // The reply's fields are the result code, 0 for success, the sign type and the drawn
        // position, which matters for the roulette only.
        push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{0, 1, 0});
        const auto awards = takeAwards();
        ASSERT_EQ(awards.size(), 1u);
        EXPECT_EQ(awards[0].count, c.count);
        EXPECT_EQ(SignRecord::entry(SignType::Normal)->alreaydtimes, c.day);
    }
}

TEST_F(DailySignInTest, TheGridShowsTheSetAndTheBadgeToEveryPlayer) {
    // Opened with no record at all, the grid must still fill its cells, and it does so from the
    // first set.
    auto daily = page();
    ASSERT_TRUE(daily) << "built before any record";
    EXPECT_EQ(cellCount(*daily, 1), "x2") << "row 1";
    // Only the packet comes in between; the open page has to redraw its cells from the second set
    // by itself.
    push(PktType::SC_SignData, signData(0, 1, 0, 1, 1, 1));
    EXPECT_EQ(cellCount(*daily, 1), "x4") << "day 1 shows row 31's first reward";
    // Day 3 is the VIP 3 day of the first case table, and the number in the picture's name is that
    // level. Day 1 has no level and so hides its badge.
    auto* badge = dynamic_cast<engine::ui::ImageView*>(cellPart(*daily, 3, "Image_vip"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible()) << "VIP 0 player still sees it";
    EXPECT_EQ(badge->getRenderFile(), "activity/vip_3.png");
    EXPECT_FALSE(cellPart(*daily, 1, "Image_vip")->isVisible());
}

TEST_F(DailySignInTest, SigningInShadesTheDayDisablesTheButtonAndPutsTheTipOut) {
    // Four sign-ins with day 5 current leave one due, which is what lights the tip and the button.
    push(PktType::SC_SignData, signData(4, 5, 0, 1));
    EXPECT_TRUE(tipOf(ActivityType::Daily));
    auto daily = page();
    ASSERT_TRUE(daily);
    auto* button = dynamic_cast<engine::ui::Widget*>(under(*daily, "Button_daily"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isBright());
    // The glow may be absent from the cell; it has to be visible only if it exists.
    EXPECT_TRUE(cellPart(*daily, 5, "Effect_glow") == nullptr ||
                cellPart(*daily, 5, "Effect_glow")->isVisible());
    EXPECT_FALSE(cellPart(*daily, 5, "Image_gou")->isVisible());

    engine::ui::tap(*button);
    client_->step();
    // The request carries the record as it stood before the reply: 4 signed, day 5 current, type 1
    // for the daily sign-in.
    const auto sent = client_->lastSent<pkt::CS_SignUp>(PktType::CS_SignUp);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->signtype, 1);
    EXPECT_EQ(sent->alreaydtimes, 4);
    EXPECT_EQ(sent->curtimes, 5);

    push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{0, 1, 0});
    EXPECT_EQ(takeAwards().size(), 1u);
    EXPECT_TRUE(cellPart(*daily, 5, "Image_gou")->isVisible());
    EXPECT_TRUE(cellPart(*daily, 5, "Image_dang")->isVisible());
    // All 30 cells are checked, so a glow that merely moved on to another day would fail too.
    for (int day = 1; day <= 30; ++day) {
        const engine::Node* glow = cellPart(*daily, day, "Effect_glow");
        EXPECT_TRUE(glow == nullptr || !glow->isVisible()) << "day " << day;
    }
    // After the sign-in this button is both dimmed and closed to touch, unlike the draw button,
    // which is dimmed but still answers a tap with a tip.
    EXPECT_FALSE(button->isBright());
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_FALSE(under(*daily, "Button_daily")->getChildByName("Image_red")->isVisible());
    EXPECT_FALSE(tipOf(ActivityType::Daily));
}

TEST_F(DailySignInTest, ARefusedSignInCountsNothingAndPaysNothing) {
    push(PktType::SC_SignData, signData(4, 5, 0, 1));
    auto daily = page();
    ASSERT_TRUE(daily);
    // A code other than 0 is a refusal. The count stays at 4 of 5, so the button and the tip must
    // keep offering the same sign-in.
    push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{7, 1, 0});
    EXPECT_TRUE(takeAwards().empty());
    EXPECT_EQ(SignRecord::entry(SignType::Normal)->alreaydtimes, 4);
    EXPECT_TRUE(tipShown(text(112300)));
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(under(*daily, "Button_daily"))->isBright()) << "still open";
    EXPECT_TRUE(tipOf(ActivityType::Daily));
}

TEST_F(DailySignInTest, TheDrawButtonAsksForARechargeOrDraws) {
    // The last argument 0 says that the recharge is missing: the draw button then wears the
    // recharge picture and leads to the charge window instead of sending a request.
    push(PktType::SC_SignData, signData(5, 5, 0, 1, 0));
    auto daily = page();
    ASSERT_TRUE(daily);
    daily->showPage2();
    auto* draw = dynamic_cast<engine::ui::Button*>(under(*daily, "Button_chou"));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->getNormalFile(), "activity/chongzhitu.png");
    engine::ui::tap(*draw);
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE));
    EXPECT_EQ(client_->sentCount(PktType::CS_SignUp), 0u);
    client_->close(eUI::UI_CHARGE);

    // The same record with the flag at 1 switches the button of the page already open, so the
    // pointer taken before is used again.
    push(PktType::SC_SignData, signData(5, 5, 0, 1, 1));
    EXPECT_EQ(draw->getNormalFile(), "activity/choujiangtu.png");
    engine::ui::tap(*draw);
    client_->step();
    const auto sent = client_->lastSent<pkt::CS_SignUp>(PktType::CS_SignUp);
    ASSERT_TRUE(sent);
    // Type 2 goes with the second pair of the record, whose current number is 1; the daily entry's
    // 5 must not be sent here.
    EXPECT_EQ(sent->signtype, 2);
    EXPECT_EQ(sent->curtimes, 1);
}

TEST_F(DailySignInTest, TheRoulettesDrawAdvancesTheSharedEntry) {
    push(PktType::SC_SignData, signData(5, 5, 0, 1, 1));
    // Checked before the comparison, since two null entries would compare equal and prove nothing.
    ASSERT_TRUE(RouletteDataPool::normalData().info);
    EXPECT_EQ(RouletteDataPool::normalData().info, SignRecord::entry(SignType::High)) << "the same entry";
    std::vector<int> spins;
    // The handler writes into the local vector, so it must be removed before this test returns; a
    // later event would otherwise write to a dead object.
    EventManager::registEvent(
        EVT::ROULETTE_NORMALSTARTRANDOM,
        EventHandler([&spins](const EventArgs& args) { spins.push_back(args.get<int>(0)); }), this);
    // Type 2 with position 6 raises the spin event with 6 and moves the shared entry from 0 to 1.
    // The prize is not popped up here, as the wheel still has to turn.
    push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{0, 2, 6});
    EXPECT_EQ(spins, std::vector<int>{6});
    EXPECT_EQ(RouletteDataPool::normalData().info->alreaydtimes, 1);
    EXPECT_TRUE(takeAwards().empty()) << "the page shows no prize";

    auto daily = page();
    ASSERT_TRUE(daily);
    daily->showPage2();
    auto* draw = dynamic_cast<engine::ui::Button*>(under(*daily, "Button_chou"));
    // Dimmed does not mean untouchable here: the tap below must still arrive to show the tip, yet
    // send no request.
    EXPECT_FALSE(draw->isBright());
    EXPECT_FALSE(under(*daily, "Panel_page2")->getChildByName("ArmatureNode_light")->isVisible());
    engine::ui::tap(*draw);
    client_->step();
    EXPECT_TRUE(tipShown(text(110772)));
    EXPECT_EQ(client_->sentCount(PktType::CS_SignUp), 0u);

    // The item draw's reply moves no count.
    push(PktType::SC_SignUpOk, pkt::SC_SignUpOk{0, 3, 2});
    // Type 3 also spins the wheel, now to 2, but leaves both counts as they were, 1 and 5.
    EXPECT_EQ(spins, (std::vector<int>{6, 2}));
    EXPECT_EQ(SignRecord::entry(SignType::High)->alreaydtimes, 1);
    EXPECT_EQ(SignRecord::entry(SignType::Normal)->alreaydtimes, 5);
    EventManager::removeObjectAllFunc(EVT::ROULETTE_NORMALSTARTRANDOM, this);
}

TEST_F(DailySignInTest, TheFirstTipReportIsRecordedOnlyWhenOnAndLaterOnesChangeIt) {
    // Emptied so that the next report counts as a first one, whatever the set-up left in the list.
    ActivityDataPool::get().clearActivationList();
    push(PktType::SC_SignData, signData(5, 5, 0, 1));
    EXPECT_FALSE(pending(ActivityType::Daily)) << "signed already: nothing recorded";
    // 5 of 6 makes a sign-in due. The tip turns on in the existing entry, while the pending
    // record, which belongs to first reports, stays empty.
    push(PktType::SC_SignData, signData(5, 6, 0, 1));
    EXPECT_FALSE(pending(ActivityType::Daily)) << "a later report changes the entry only";
    EXPECT_TRUE(tipOf(ActivityType::Daily));

    // Dropping the pages makes the next report a first one again, so the same 5 of 6 is now
    // recorded as pending.
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
    push(PktType::SC_SignData, signData(5, 6, 0, 1));
    EXPECT_TRUE(pending(ActivityType::Daily)) << "the first report after the pages were dropped";
}

}  // namespace
