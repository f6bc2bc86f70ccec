// The opponents list: its rows by opponent kind, the truce question and the energy check before a snatch,
// the refresh lock, the drop-chance classes, and the way back to the composition window after a won snatch.

#include "game/treasure/TreasureFixture.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/treasure/TreasureMianZhanUI.h"
#include "app/ui/treasure/TreasureRobUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include <initializer_list>

namespace {

using namespace treasuretest;

// Builds one row of the list reply. Kind 1 is a player and kind 2 a robot; the window offers
// different buttons for each and applies the truce question to players alone. The partner slots
// are all zero.
pkt::OneMulctStruct opponent(std::uint32_t kind, std::string name, float chance = 0.3f) {
    pkt::OneMulctStruct row{};
    row.mtype = kind;
    row.mname = std::move(name);
    row.mlevel = 30;
    row.mpartners = {0, 0, 0, 0, 0, 0};
    row.mdroppercent = chance;
    return row;
}

class RobWindowTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        // Both windows are replaced by probes after the base setup. The message box probe keeps
        // its opening arguments, through which a test can call the confirm callback; for the
        // composition window it is enough to know that it opened.
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_CommonNewMessage, eUI::UI_TREASURECOMPOSE}) {
            probeWindow(id);
        }
        PlayerData::get().level = 100;
    }
    // The real list window, not the probe of the message cases.
    bool probesRobWindow() const override { return false; }
    // Goes through the real reply packet, so the message module opens the window and hands it the
    // rows. Calling it again with a window open delivers a new list to that window. The fragment
    // id kUpper is what a later refresh has to ask for again.
    std::shared_ptr<TreasureRobUI> list(std::vector<pkt::OneMulctStruct> rows) {
        pkt::S2C_FabaoMulctRequestList reply{};
        reply.mulctlist = std::move(rows);
        reply.fabaospid = kUpper;
        client.push(PktType::S2C_FabaoMulctRequestList, reply);
        client.step();
        return client.window<TreasureRobUI>(eUI::UI_TREASUREROB);
    }
    // The truce is stored as an absolute end time in server seconds. A positive argument starts a
    // running truce, a negative one puts its end in the past.
    void truceFor(std::int64_t seconds) {
        PlayerData::get().comData[COMDATA_ENUM::mz] = GlobalFun::getServerTime() + seconds;
    }
};

TEST_F(RobWindowTest, APlayerRowSnatchesOnceARobotRowAlsoFiveTimes) {
    energy(30);
    // Row numbers count from 1 here and in the requests: the player is row 1 and the robot row 2.
    auto window = list({opponent(1, "玩家甲"), opponent(2, "夺宝者1")});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->getBtnMiddle(1)->isVisible());
    EXPECT_FALSE(window->getBtnOnetime(1)->isVisible());
    EXPECT_FALSE(window->getBtnFivetime(1)->isVisible());
    EXPECT_TRUE(window->getBtnOnetime(2)->isVisible());
    EXPECT_TRUE(window->getBtnFivetime(2)->isVisible());
    // A robot row has no separate middle button: the getter hands back the single-snatch button,
    // so callers can ask for the middle button on either kind of row.
    EXPECT_EQ(window->getBtnMiddle(2), window->getBtnOnetime(2));
    // With two rows, row 3 is out of range and the getter answers with null.
    EXPECT_EQ(window->getBtnFivetime(3), nullptr);

    // A snatch both records the fight type in BattleDataPool and sends the request. That type is
    // what the end of the battle is later matched against.
    window->snatch(1);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_FaBao);
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctStartPk>(PktType::C2S_FabaoMulctStartPk)->pos, 1u);
    window->snatchFive(2);
    const auto five = client.lastSent<pkt::C2S_FabaoMulctStartPk_Mult>(PktType::C2S_FabaoMulctStartPk_Mult);
    ASSERT_TRUE(five);
    EXPECT_EQ(five->pos, 2u);
    // The five fights travel as one request with a count, not as five requests.
    EXPECT_EQ(five->count, 5u);
}

TEST_F(RobWindowTest, UnderTruceAPlayerIsSnatchedOnlyAfterAskingAndShortEnergySendsNothing) {
    energy(30);
    truceFor(600);
    auto window = list({opponent(1, "玩家甲"), opponent(2, "夺宝者1")});
    // The robot comes first to show that a running truce does not hold up a fight against one: the
    // request goes out and no question appears.
    window->snatch(2);
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctStartPk), 1u) << "a robot at once";
    EXPECT_FALSE(client.isOpen(eUI::UI_CommonNewMessage));
    window->snatch(1);
    // The count is still 1 from the robot, so the request against the player waits for the answer.
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctStartPk), 1u);
    auto ask = client.window<ProbeWindowUI>(eUI::UI_CommonNewMessage);
    ASSERT_TRUE(ask);
    // The pointer form of any_cast gives null when the stored type differs, so a changed argument
    // type fails the assertion below and does not throw.
    const auto* args = std::any_cast<CommonNewMessageBox::Args>(&ask->opened.raw(0));
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->kind, 2);
    // Calling the callback takes the place of pressing the confirm button. The held request then
    // goes out with row 1, the row that was asked about.
    args->confirm();
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctStartPk), 2u);
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctStartPk>(PktType::C2S_FabaoMulctStartPk)->pos, 1u);

    // With the truce over and a robot as the target, the energy check is the one thing left that
    // can stop the snatch.
    truceFor(-10);
    energy(1);
    window->snatch(2);
    window->snatchFive(2);
    // Both counts are unchanged since the confirmed snatch, so neither the single nor the
    // five-times request got past the energy check.
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctStartPk), 2u);
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctStartPk_Mult), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopPurchasePower));
}

TEST_F(RobWindowTest, RefreshIsLockedForFiveSecondsAndItsListUpdatesTheOpenWindow) {
    auto window = list({opponent(2, "夺宝者1")});
    // The lock is set by the press itself, before any reply. Since the flag lives in TreasureMsg,
    // the message module knows that the next list is meant for the open window.
    window->refresh();
    EXPECT_TRUE(TreasureMsg::robRefreshing());
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList)->fabaospid,
              kUpper);
    EXPECT_TRUE(client.find("//Label_countdown")->isVisible());
    // The new list arrives while the lock runs.
    list({opponent(2, "夺宝者2"), opponent(2, "夺宝者3")});
    // The window held one row before; two rows prove that the reply reached the same window and
    // replaced its list.
    EXPECT_EQ(window->opponents().size(), 2u);
    // The extra 1.5 seconds lead well past the end of the countdown, when both the flag and the
    // label must be gone.
    client.runFor(TreasureRobUI::kRefreshSeconds + 1.5);
    EXPECT_FALSE(TreasureMsg::robRefreshing());
    EXPECT_FALSE(client.find("//Label_countdown")->isVisible());
}

TEST_F(RobWindowTest, AWonSnatchWithTheFragmentLeadsBackToComposition) {
    list({opponent(2, "夺宝者1")});
    pkt::S2C_FabaoMulctPkResult won{};
    won.success = kUpper;
    // The result is stored directly and not pushed as a packet, because a packet with a capture
    // would already hide the list before the battle ends.
    FaBaoData::get().data = won;
    // The stored result is a win, but the event names an arena fight. The window must compare the
    // fight type before it acts, or the end of any battle would close it.
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_Arena});
    EXPECT_TRUE(client.isOpen(eUI::UI_TREASUREROB)) << "another fight";
    EventManager::sendEvent(evt::BATTLE_OVER{eFightType::FT_FaBao});
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREROB));
    EXPECT_TRUE(client.isOpen(eUI::UI_TREASURECOMPOSE));
}

TEST_F(RobWindowTest, TheTruceWindowCountsItsTokensAgainAfterAPurchase) {
    // The two token kinds have separate panels: ITEM_ID_XZLB counts in the large one and
    // ITEM_ID_XZLS in the small one.
    fragments({{static_cast<std::uint32_t>(ITEM_ID_XZLB), 2}, {static_cast<std::uint32_t>(ITEM_ID_XZLS), 1}});
    client.open(eUI::UI_TREASUREMIANZHANUI);
    auto window = client.window<TreasureMianZhanUI>(eUI::UI_TREASUREMIANZHANUI);
    ASSERT_TRUE(window);
    EXPECT_EQ(client.text("//Panel_large//Label_count"), "2");
    EXPECT_EQ(client.text("//Panel_small//Label_count"), "1");
    // An inventory update alone changes the held count from 1 to 4 without touching the label.
    fragments({{static_cast<std::uint32_t>(ITEM_ID_XZLS), 4}});
    EXPECT_EQ(client.text("//Panel_small//Label_count"), "1") << "only a purchase rewrites them";
    // The store event makes the window read the inventory again, and the 4 that was already there
    // appears.
    EventManager::sendEvent(evt::REFRESH_STOREONE{1});
    EXPECT_EQ(client.text("//Panel_small//Label_count"), "4");
    // Although four tokens are held, using one leads through UI_ShopPurchasePower.
    window->useToken(ITEM_ID_XZLS);
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopPurchasePower));
}

// The class of a chance is a static function with constant thresholds, so this case needs neither
// the fixture nor a window.
TEST(RobChanceTest, ChanceClassesByThreshold) {
    struct Case {
        float chance;
        std::string_view image;
    };
    const auto& t = TreasureRobUI::kChanceThresholds;
    // The borders are not treated alike. A chance equal to t[0] still belongs to the highest
    // class, while one equal to t[1] or t[2] falls into the class below that border. The midpoint
    // of t[0] and t[1] lies in the second class, and 0 in the lowest.
    for (const Case c :
         {Case{t[0], "text/txt/gaogailv.png"}, Case{0.9f, "text/txt/gaogailv.png"},
          Case{t[1], "text/txt/yibangailv.png"}, Case{(t[0] + t[1]) / 2, "text/txt/jiaogaogailv.png"},
          Case{t[2], "text/txt/digailv.png"}, Case{0.0f, "text/txt/digailv.png"}}) {
        EXPECT_EQ(TreasureRobUI::chanceImage(c.chance), c.image) << c.chance;
    }
}

}  // namespace
