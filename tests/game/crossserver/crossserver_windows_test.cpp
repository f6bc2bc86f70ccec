// The contest's entry window across its phases, the shared camp choice and the points-match window: the
// countdown that turns into the running match, the camp and its bonus, targets weakest first, the automatic
// refresh that must not loop, refused refreshes and purchases, and the final standing.

#include "support/ProbeWindow.h"
#include "support/ShownNodes.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/crossserver/CrossServerEntryUI.h"
#include "app/ui/crossserver/CrossServerEvents.h"
#include "app/ui/crossserver/CrossServerMsg.h"
#include "app/ui/crossserver/CrossserverWindowIds.h"
#include "app/ui/crossserver/JiFenSaiUI.h"
#include "app/ui/crossserver/SelectCampUI.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Sets up contest states by hand and checks how the entry window, the camp choice and the
// points-match window react. contest() builds the server's reply from times in seconds from now,
// with camp 0 for a player who has not chosen, and rival() builds a target whose id follows from
// its name. A test pushes such a reply, opens a window, then taps or lets time run and looks at
// labels, tips and sent packets. No server answers here: whatever a request would bring back has
// to be pushed by the test, so a request can also be left unanswered on purpose.
pkt::SC_OpenKFDlg contest(std::int32_t begin, std::int32_t end, std::int32_t arenaBegin,
                          std::int32_t arenaEnd, std::uint8_t camp = 0) {
    pkt::SC_OpenKFDlg reply;
    reply.begintime = begin;
    reply.endtime = end;
    reply.arenabegintime = arenaBegin;
    reply.arenaendtime = arenaEnd;
    reply.camp = camp;
    reply.battletimes = 3;
    return reply;
}

pkt::KFTargetItem rival(const std::string& name, double power, std::uint8_t dead = 0) {
    pkt::KFTargetItem item;
    item.target.name = name;
    item.target.playerId = "id-" + name;
    item.target.zdl = power;
    item.target.model = 10011;
    item.target.camp = 2;
    item.dead = dead;
    return item;
}

// Puts a level 50 player in the main scene and collects the text of each tip as it is shown, so
// that tests can check tips after the fact. The contest data sits in a shared store, so a test
// pushes its own reply before it opens a window.
class CrossServerWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().level = 50;
        // Replies hide the waiting layer as they do once the guide is loaded.
        CoreHooks::get().isGuideLoaded = [] { return true; };
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The code under test opens these windows itself, and the tests ask no more of them than
        // whether they are open.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_CROSS_SERVER_ARENA, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        client.step();
    }
    // The handler registered in SetUp holds a pointer to this fixture. Left registered, it would
    // be called for the next test's windows after the fixture is gone.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    void push(const pkt::SC_OpenKFDlg& reply) { client.push(PktType::SC_OpenKFDlg, reply); }
    // A node that cannot be found counts as not visible, so a check for false also passes when the
    // path matches nothing. Pair it with a positive check where that matters.
    bool visible(std::string_view path) {
        engine::Node* node = client.find(path);
        return node != nullptr && node->isVisible();
    }
    static CrossServerDataPoll& pool() { return CrossServerDataPoll::get(); }
    // As the entry window opens it: the window, then the redraw with the appearance.
    void openJifen() {
        client.open(eUI::UI_JIFEN);
        EventManager::sendEvent(evt::REFRESH_JIFENSAI{true});
        client.step();
    }

    TestClient client;
    std::vector<std::string> tips;
};

TEST_F(CrossServerWindowsTest, TheEntryCountsToTheStartAndThenTheRunningMatch) {
    // The match starts in 120 seconds and ends at 3720, an hour later. The championship follows at
    // 7320, so one run can cross the first boundary without coming near the others.
    push(contest(120, 3720, 7320, 10920));
    client.open(eUI::UI_CROSS_SERVER_ENTRY);
    client.step();
    auto entry = client.window<CrossServerEntryUI>(eUI::UI_CROSS_SERVER_ENTRY);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(client.text("//Panel_jifen//Text_timeTitle"), "距离预选赛开始：");
    EXPECT_EQ(client.text("//Panel_jifen//Text_time"), "2分0秒");
    EXPECT_EQ(entry->countdownMode(), 1);
    EXPECT_TRUE(visible("//Panel_arena//Image_wait"));

    client.tap("//Panel_jifen");
    EXPECT_FALSE(client.isOpen(eUI::UI_SELECT_CAMP)) << "a touch before the start does nothing";

    // The time left reads as rounded up: 120 less 60.2 leaves 59.8 seconds, shown as one minute.
    // The next 60.5 bring the total to 120.7, so 3599.3 seconds remain to the end and a full hour
    // is shown.
    client.runFor(60.2);
    EXPECT_EQ(client.text("//Panel_jifen//Text_time"), "1分0秒");
    client.runFor(60.5);
    EXPECT_EQ(client.text("//Panel_jifen//Text_timeTitle"), "距离预选赛结束：");
    EXPECT_EQ(client.text("//Panel_jifen//Text_time"), "1小时0分0秒");
    EXPECT_EQ(entry->countdownMode(), 2);
    EXPECT_FALSE(visible("//Panel_jifen//Image_wait"));
    EXPECT_TRUE(visible("//Panel_arena//Image_wait")) << "the championship waits for the points match";
    EXPECT_FALSE(visible("//Panel_arena//Panel_time"));

    client.tap("//Panel_arena");
    // The whole list is compared, not just its last entry, so this also proves that the earlier
    // touch on the waiting points panel raised no tip.
    EXPECT_EQ(tips, (std::vector<std::string>{"本次预选赛结束开启争霸赛！"}));
    EXPECT_FALSE(visible("//Button_invite")) << "hidden during the points match";

    client.tap("//Panel_jifen");
    ASSERT_TRUE(client.isShown(eUI::UI_SELECT_CAMP)) << "no camp yet: the choice";
    EXPECT_EQ(client.text("//Text_camp1"), "善良伤害+10%");
}

TEST_F(CrossServerWindowsTest, TheEndOfThePointsMatchAsksAgainAndTheChampionshipCountsToItsStart) {
    push(contest(0, 2, 30, 3630, 1));
    client.open(eUI::UI_CROSS_SERVER_ENTRY);
    client.step();
    // Opening the window may already have asked for the contest data, so the count is taken here
    // and the check after the end looks for growth from it.
    const std::size_t asked = client.sentCount(PktType::CS_OpenKFDlg);
    client.runFor(2.5);
    EXPECT_GE(client.sentCount(PktType::CS_OpenKFDlg), asked + 1) << "the match data again";
    EXPECT_EQ(client.sentCount(PktType::CS_KFArenaInvite), 1u) << "and the invitation";
    EXPECT_EQ(client.text("//Panel_arena//Text_timeTitle"), "距离争霸赛开始：");
    EXPECT_EQ(client.window<CrossServerEntryUI>(eUI::UI_CROSS_SERVER_ENTRY)->countdownMode(), 3);
    EXPECT_TRUE(visible("//Panel_jifen//Image_review"));

    // The server's answers to both.
    push(contest(0, 0, 28, 3628, 1));
    // The invite button needs three things together: this invitation, a points match that is over
    // and a championship still ahead. The contest reply pushed just before supplies the last two.
    client.push(PktType::SC_KFArenaInvite, pkt::SC_KFArenaInvite{20005, "1"});
    EXPECT_TRUE(visible("//Button_invite")) << "invited, the points match over, the championship ahead";

    // The second reply put the start 28 seconds ahead, which is the first reply's 30 less the 2 of
    // the match. Running 28.2 seconds therefore crosses it, and the panel now counts to the end
    // and opens on a tap.
    client.runFor(28.2);
    EXPECT_EQ(client.text("//Panel_arena//Text_timeTitle"), "距离争霸赛结束：");
    client.tap("//Panel_arena");
    EXPECT_TRUE(client.isOpen(eUI::UI_CROSS_SERVER_ARENA));
}

TEST_F(CrossServerWindowsTest, AChampionshipNotHeldShowsTheLockAndItsTip) {
    // A begin and end of -1 mean that no championship is held, unlike 0, which means that the time
    // has come. The panel then shows a lock and another tip than the one for a championship still
    // waiting.
    push(contest(0, 600, -1, -1, 1));
    client.open(eUI::UI_CROSS_SERVER_ENTRY);
    client.step();
    EXPECT_TRUE(visible("//Panel_arena//Image_lock"));
    client.tap("//Panel_arena");
    EXPECT_EQ(tips, (std::vector<std::string>{"本次跨服战不开启争霸赛！"}));
}

TEST_F(CrossServerWindowsTest, TheCampChoiceSendsThePointsMatchCampButHandsTheWorldBossItsOwn) {
    push(contest(0, 600, 900, 1200));
    // The same window serves two features, and the two openings in this test differ in nothing but
    // the bonus. That value decides both the percentage shown and which packet carries the choice.
    client.open(eUI::UI_SELECT_CAMP, SelectCampUI::Args{.bonus = 10});
    client.step();
    client.tap("//Button_camp2");
    ASSERT_TRUE(client.isShown(eUI::UI_CommonNewMessage));
    EXPECT_EQ(client.text("//Label_content"), "确定加入邪恶阵营？加入后所有邪恶英雄伤害加成10%");
    client.tap("//Button_yes");
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_SELECT_CAMP));
    const auto sent = client.lastSent<pkt::CS_ChooseCamp>(PktType::CS_ChooseCamp);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->camp, 2);
    // The mark is set although no reply has been pushed, so it comes from sending the choice and
    // not from the server's answer.
    EXPECT_TRUE(pool().isEnterJifen());

    client.open(eUI::UI_SELECT_CAMP, SelectCampUI::Args{.bonus = SelectCampUI::kWorldBossBonus});
    client.step();
    EXPECT_EQ(client.text("//Text_camp4"), "中立伤害+300%");
    client.tap("//Button_camp4");
    client.tap("//Button_yes");
    client.runFor(0.5);
    // The 1 is the packet from the first half of the test. The check is on the count because the
    // last sent packet would still be found and would look right.
    EXPECT_EQ(client.sentCount(PktType::CS_ChooseCamp), 1u) << "the world boss's choice is never sent";
    const auto chosen = client.lastSent<pkt::CS_MBossSelectZy>(PktType::CS_MBossSelectZy);
    ASSERT_TRUE(chosen.has_value()) << "the world boss's choice goes to the world boss";
    EXPECT_EQ(chosen->zy, 4);
}

TEST_F(CrossServerWindowsTest, TargetsShowWeakestFirstAndTheAutomaticRefreshGoesOnce) {
    pkt::SC_OpenKFDlg reply = contest(0, 600, 900, 1200, 2);
    // The stronger rival is listed first on purpose: the cards can show "a" before "c" only if the
    // client sorts by power itself.
    reply.playerlist = {rival("c", 300), rival("a", 100)};
    reply.refreshtimes = 1;
    push(reply);
    openJifen();
    EXPECT_EQ(client.text("//Panel_target1//Text_name"), "a");
    EXPECT_EQ(client.text("//Panel_target2//Text_name"), "c");
    EXPECT_FALSE(visible("//Panel_target3")) << "two targets: the third panel hidden";
    EXPECT_EQ(client.text("//Panel_target1//Text_points"), "106");
    EXPECT_EQ(client.sentCount(PktType::CS_KFRefreshTarget), 0u) << "live targets: no refresh";

    // A server that answers every refresh without a live target must not be asked for ever.
    pkt::SC_OpenKFDlg beaten = reply;
    beaten.playerlist = {rival("a", 100, 1), rival("b", 200, 1), rival("c", 300, 1)};
    push(beaten);
    // The automatic refresh is looked for after a new opening with all targets beaten. The count
    // of 1 also covers the push to the window while it was still open, so the two together may ask
    // once.
    client.close(eUI::UI_JIFEN);
    client.step();
    openJifen();
    EXPECT_EQ(client.sentCount(PktType::CS_KFRefreshTarget), 1u) << "all beaten: one refresh by itself";
    // Each answer again holds no living target, which is the case that could make the window ask,
    // be answered and ask once more. The step after each push lets the redraw run before the count
    // is read.
    for (int answer = 0; answer < 3; ++answer) {
        push(beaten);
        client.step();
    }
    EXPECT_TRUE(client.isShown(eUI::UI_JIFEN));
    EXPECT_EQ(client.sentCount(PktType::CS_KFRefreshTarget), 1u)
        << "the answers raise the window, no more refreshes";
    client.tap("//Panel_target1");
    EXPECT_EQ(tips.back(), "目标已被击败！");

    // A reply with living targets makes the cards usable again. Panel 1 now holds the weakest,
    // "a", so the fight must carry its id and not that of "c", which came first in the reply.
    push(reply);
    client.step();
    client.tap("//Panel_target1");
    const auto fight = client.lastSent<pkt::CS_KFBattle>(PktType::CS_KFBattle);
    ASSERT_TRUE(fight.has_value());
    EXPECT_EQ(fight->targetId, "id-a");
}

// The player's points and the match's end stand clear of the rival cards, three of them with their figures
// standing at full breath.
TEST_F(CrossServerWindowsTest, TheScoreLineAndTheEndTimeLieClearOfTheRivalCards) {
    pkt::SC_OpenKFDlg reply = contest(0, 600, 900, 1200, 2);
    reply.playerlist = {rival("a", 100), rival("b", 200), rival("c", 300)};
    push(reply);
    openJifen();
    // The figures stand once their appearing effect has played, as the player sees them.
    client.runFor(3);
    const auto window = client.window(eUI::UI_JIFEN);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(visible("//Panel_target1//Image_figure"));
    // World boxes are stored because the labels and the card nodes have different parents, and
    // their local positions could not be compared.
    std::vector<std::pair<std::string, engine::Rect>> line;
    for (const char* name :
         {"Text_rankTitle", "Text_rank", "Text_jifenTitle", "Text_jifen", "Text_endTitle", "Text_endTime"}) {
        const engine::Node* node = client.find(std::string("//Panel_info/") + name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(node->isVisible()) << name;
        line.emplace_back(name, node->getWorldBoundingBox());
    }
    std::size_t drawn = 0;
    for (int card = 1; card <= 3; ++card) {
        const engine::Node* panel = client.find("//Panel_target" + std::to_string(card));
        ASSERT_NE(panel, nullptr);
        forEachShownNode(*panel, [&](const engine::Node& node) {
            const auto* text = dynamic_cast<const engine::ui::Text*>(&node);
            // Layout panels and empty labels draw nothing, and their boxes may overlap the score
            // line without the player seeing it. Counting them would fail a layout that looks
            // right, so images and texts with content are the ones tested.
            const bool draws = dynamic_cast<const engine::ui::ImageView*>(&node) != nullptr ||
                               (text != nullptr && !text->getString().empty());
            if (!draws) {
                return;
            }
            ++drawn;
            for (const auto& [name, box] : line) {
                EXPECT_FALSE(node.getWorldBoundingBox().intersects(box))
                    << "card " << card << ": " << node.getName() << " covers " << name;
            }
        });
    }
    // Guards against an empty pass: with no nodes walked, the overlap checks above would never run
    // and the test would succeed without having looked at anything.
    EXPECT_GT(drawn, 9u) << "the cards' figures and texts were walked";
}

TEST_F(CrossServerWindowsTest, RefusedRefreshesAndPurchasesSendNothing) {
    pkt::SC_OpenKFDlg reply = contest(0, 600, 900, 1200, 2);
    reply.playerlist = {rival("a", 100)};
    reply.battletimes = 0;
    reply.buytimes = 5;  // VIP 0 may buy five a day
    push(reply);
    client.push(PktType::S2C_PlayerMoneyModify,
                pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind), 9});
    openJifen();
    client.tap("//Button_refresh");
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough)) << "no free refresh and 9 coupons";
    EXPECT_EQ(client.sentCount(PktType::CS_KFRefreshTarget), 0u);
    // A refused refresh gets no answer that could bring the button back, so it must not be left
    // disabled while the window waits for one.
    auto* refresh = dynamic_cast<engine::ui::Widget*>(client.find("//Button_refresh"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->isEnabled());
    // Closed here so that finding the window open at the end of the test proves the purchase
    // raised it anew, and is not left over from the refresh.
    client.close(eUI::UI_ShopGoldNotEnough);

    client.tap("//Panel_target1");
    EXPECT_EQ(tips.back(), "今日挑战已经用完") << "no challenges and no purchases left";
    client.tap("//Button_add");
    EXPECT_EQ(tips.back(), "今日购买次数已用完");

    // Challenges stay at 0 while the purchases used go back from 5 to 0. The same tap that gave a
    // tip before must now offer the purchase.
    reply.buytimes = 0;
    push(reply);
    client.step();
    client.tap("//Panel_target1");
    ASSERT_TRUE(client.isShown(eUI::UI_CommonBuyTimesUI)) << "no challenge left but purchases: the purchase";
    client.tap("//Button_buy");
    client.runFor(0.5);
    EXPECT_EQ(client.sentCount(PktType::CS_KFBuyTimes), 0u) << "10 coupons needed, 9 held";
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
}

TEST_F(CrossServerWindowsTest, TheFinalStandingNamesTheCampAndThePlace) {
    pkt::SC_OpenKFDlg over = contest(0, 0, 60, 3600, 2);
    // The leading 2 is the camp, which is why the name is looked for on plate 2. With the match
    // over, the window shows this result panel in place of the score line.
    over.sortfirst = {{2, "北辰", 3, "1"}};
    push(over);
    openJifen();
    EXPECT_TRUE(visible("//Panel_result"));
    EXPECT_FALSE(visible("//Panel_info"));
    EXPECT_EQ(client.text("//Panel_plate2//Text_name"), "北辰");
    EXPECT_EQ(client.text("//Text_resultTip"), "您在【邪恶阵营】中未进入前100名，请再接再厉！");
    // With sortno still 0 the player was told of no place among the first 100. A 7 changes the
    // same label to the place and its reward, without the window being opened again.
    over.sortno = 7;
    push(over);
    client.step();
    EXPECT_EQ(client.text("//Text_resultTip"), "恭喜您在在【邪恶阵营】中排在7名，奖励已发至领奖中心！");
    // Camp 0 means that no camp is chosen, and the points-match window has nothing to show for
    // such a player, so this reply must close it while it is open.
    over.camp = 0;
    over.sortno = 0;
    push(over);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_JIFEN)) << "no camp while shown: the window closes";
}

}  // namespace
