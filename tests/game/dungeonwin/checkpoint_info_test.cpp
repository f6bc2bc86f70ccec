// The checkpoint info panel: what it draws from the row, the record and the player's stamina, and where
// its challenge, purchase and sweep buttons lead.

#include "DungeonWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/SweepSettingPacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/CheckpointInfoUI.h"
#include "app/ui/FubenModule/CleanUpUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"

#include "config/Config.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using dungeonwintest::DungeonProbeUI;

namespace dungeonwintest {
namespace {

// Opens the panel on a record made by the test and answers its request for the sweep flags. The
// question box and the tip stand as probes that keep their opening arguments, which is how the
// tests read their texts.
class CheckpointInfoTest : public DungeonWinTest {
  public:
    std::shared_ptr<CheckpointInfoUI> openPanel(std::uint32_t id, std::uint8_t star, std::uint32_t used = 0,
                                                std::uint32_t bought = 0) {
        const pkt::S2C_GetCheckPointInfo info = record(id, star, used, bought);
        client().open(eUI::UI_CHECKPOINT_INFO, info);
        // The panel asks for the sweep flags; its buttons lie under the waiting layer until they come.
        if (client().isShown(eUI::UI_WAITINGLAYER)) {
            // The reply carries zeroed flags, so IsCheck is 0 and a sweep tap shows the question
            // first unless the test pushes other flags later.
            client().push(PktType::SC_UpClearnFlagInit, pkt::SC_UpClearnFlagInit{});
        }
        settle();
        return client().window<CheckpointInfoUI>(eUI::UI_CHECKPOINT_INFO);
    }
    // Answers the yes/no box the panel opened.
    void answerYes() {
        // The arguments are copied out so that they can still be used after the box is closed. The
        // yes callback is then run by hand instead of through a tap on a button.
        const CommonUIMsBox::Args box = boxArgs();
        ASSERT_EQ(box.kind, 2) << "the purchase question is a yes/no box";
        client().close(eUI::UI_CommonUIMsgBox);
        box.confirm();
        settle();
    }
    CommonUIMsBox::Args boxArgs() { return probe(eUI::UI_CommonUIMsgBox).get<CommonUIMsBox::Args>(0); }
    std::string tipText() { return probe(eUI::UI_CommonUIShowTips).get<CommonUIShowTips::Args>(0).text; }
};

TEST_F(CheckpointInfoTest, OpeningDrawsTheRowAndAsksForTheSweepFlags) {
    setStamina(100);
    auto panel = openPanel(kPlain, 3, 4);
    ASSERT_TRUE(panel);
    EXPECT_EQ(text("Label_Name"), "山道");
    const auto* name = dynamic_cast<engine::ui::Text*>(client().find("//Label_Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getTextColor().g, 255) << "quality 1 is white, the first colour of the table";
    EXPECT_EQ(text("Label_ChallengeTimes"), "今日剩余次数：11/15") << "the attempts left and the day's limit";
    EXPECT_EQ(text("Label_Desc"), "站住！");
    EXPECT_EQ(text("Label_TiCostValue"), "6");
    EXPECT_TRUE(visible("ImageView_bouns1"));
    EXPECT_FALSE(visible("ImageView_bouns2")) << "one drop row fills one slot";
    EXPECT_EQ(text("ImageView_bouns1/bounsnum"), "x1");
    EXPECT_FALSE(visible("Label_config")) << "no activity record: no notice";
    EXPECT_FALSE(visible("Panel_TagBack"));
    EXPECT_EQ(client().sentCount(PktType::CS_UpClearnFlagInit), 1U);
    EXPECT_EQ(GuideTargets::find(eUI::UI_CHECKPOINT_INFO, "getChallengeBtn", *panel, {}),
              client().find("//Button_Challenge"));
}

// The row has more drops than the panel has slots, and the surplus is left out. A drop whose Min
// and Max differ is logged, but its slot is still drawn, with Min as the count.
TEST_F(CheckpointInfoTest, MoreThanFiveDropRowsShowFiveAndAnUnfixedCountIsLogged) {
    setStamina(100);
    openPanel(kRich, 3);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(visible("ImageView_bouns" + std::to_string(k))) << "slot " << k;
    }
    EXPECT_EQ(text("ImageView_bouns2/bounsnum"), "x2") << "the slot shows Min";
    EXPECT_TRUE(client().log().contains("普通副本，掉落数量固定 min = max"));
}

// The count on the label is the smallest of 10, the attempts left and the stamina divided by the
// cost of 6, rounded down: 10 used and 18 stamina give min(10, 5, 3) = 3. Zero stamina is the odd
// case, because the opening and a refresh answer it differently.
TEST_F(CheckpointInfoTest, SweepLabelFollowsAttemptsAndStamina) {
    struct Case {
        std::uint32_t id;
        std::uint32_t used;
        std::int64_t stamina;
        std::string opening;
        std::string refreshed;
    };
    const std::vector<Case> cases = {
        {kPlain, 0, 200, "扫荡10次", "扫荡10次"},  // 15 left, stamina for 33: capped at 10
        {kPlain, 10, 18, "扫荡3次", "扫荡3次"},    // 5 left, stamina for 3
        {kPlain, 10, 0, "扫荡5次", "扫荡1次"},     // no stamina: attempts at opening, 1 after a refresh
        {kPlain, 15, 200, "扫荡", "扫荡"},         // no attempt left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening + " / used " + std::to_string(c.used));
        setStamina(c.stamina);
        openPanel(c.id, 3, c.used);
        EXPECT_EQ(text("BitmapLabel_Times"), c.opening);
        // Nothing in the data has changed since the opening, so a different text can come only
        // from the refresh path.
        EventManager::sendEvent(EVT::UPDATE_PRO);
        EXPECT_EQ(text("BitmapLabel_Times"), c.refreshed);
        client().close(eUI::UI_CHECKPOINT_INFO);
        settle();
    }
}

// A checkpoint without stars shows no sweep button and has its challenge button at x 300. A
// refresh after a purchase must not bring the sweep button back.
TEST_F(CheckpointInfoTest, NoStarHidesTheSweepAndCentresTheChallengeEvenAfterAPurchase) {
    setStamina(100);
    openPanel(kPlain, 0, 15);
    auto* challenge = client().find("//Button_Challenge");
    ASSERT_NE(challenge, nullptr);
    EXPECT_FALSE(visible("Button_Seckill"));
    EXPECT_FLOAT_EQ(challenge->getPosition().x, 300);
    // The new record takes the place of the one the panel was opened with: 14 used leave 15 - 14 =
    // 1, and the bought attempt does not raise the limit of 15 in the text.
    record(kPlain, 0, 14, 1);
    EventManager::sendEvent(EVT::FUBEN_UPDATE_ATTACK_TIME, std::int64_t{1});
    EXPECT_FALSE(visible("Button_Seckill"));
    EXPECT_EQ(text("Label_ChallengeTimes"), "今日剩余次数：1/15") << "the pool's record is the live one";
}

// The cost is 6, so 6 stamina is just enough and 5 is one short. The first tap sends the entry and
// closes the panel; the second opens the purchase window and leaves the panel open.
TEST_F(CheckpointInfoTest, ChallengeSendsTheEntryAndClosesOrOpensTheStaminaPurchase) {
    setStamina(6);
    openPanel(kPlain, 1);
    ASSERT_TRUE(tap("Button_Challenge"));
    settle();
    const auto sent = client().lastSent<pkt::C2S_EnterDup>(PktType::C2S_EnterDup);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->DefineID, kPlain);
    EXPECT_EQ(sent->Type, 1);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));

    setStamina(5);
    openPanel(kPlain, 1);
    ASSERT_TRUE(tap("Button_Challenge"));
    settle();
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 1U) << "short of stamina: nothing more is sent";
    EXPECT_EQ(probe(eUI::UI_ShopPurchasePower).get<ShopPurchasePowerUI::Args>(0).defineid, 40003);
    EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

// The question comes before the diamond check here: with 10000 diamonds against a price of 20000
// the box still opens, and the yes leads to the not-enough window with no purchase sent. Exactly
// 20000 is enough. The panel stays open throughout, so the second tap needs no new opening.
TEST_F(CheckpointInfoTest, ChallengeWithoutAttemptsBuysOneCheckingDiamondsAfterTheQuestion) {
    setStamina(100);
    setDiamonds(10000);
    openPanel(kPlain, 3, 15, 0);
    ASSERT_TRUE(tap("Button_Challenge"));
    settle();
    EXPECT_EQ(boxArgs().text, "是否花费20000钻石购买1次挑战次数？（今日还可购买1次）");
    answerYes();
    EXPECT_EQ(probe(eUI::UI_ShopGoldNotEnough).get<ShopGoldNotEnoughUI::Args>(0).title, std::nullopt);
    EXPECT_EQ(probe(eUI::UI_ShopGoldNotEnough).get<ShopGoldNotEnoughUI::Args>(0).moneyType,
              RewardType::liquan);
    EXPECT_EQ(client().sentCount(PktType::C2S_DupBuyTimes), 0U);

    client().close(eUI::UI_ShopGoldNotEnough);
    setDiamonds(20000);
    ASSERT_TRUE(tap("Button_Challenge"));
    settle();
    answerYes();
    const auto bought = client().lastSent<pkt::C2S_DupBuyTimes>(PktType::C2S_DupBuyTimes);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->DefineID, kPlain);
}

// The sweep button checks in the opposite order to the challenge: without diamonds the player goes
// straight to the not-enough window and does not see the question.
TEST_F(CheckpointInfoTest, SweepWithoutAttemptsChecksDiamondsBeforeTheQuestion) {
    setStamina(100);
    setDiamonds(0);
    openPanel(kPlain, 3, 15, 0);
    ASSERT_TRUE(tap("Button_Seckill"));
    settle();
    EXPECT_FALSE(visible("Panel_TagBack")) << "no attempt left: no sweep question";
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonUIMsgBox));
}

// VIP 0 with its one purchase made: the challenge names VIP 1 (still one), the sweep the lowest level that
// allows more (VIP 2, two); in review mode neither offers a level.
TEST_F(CheckpointInfoTest, PurchasesUsedUpNameTheVipLevelTheFormAsks) {
    // A row sets either dialog or tip, and the loop checks the one that is set: the dialog against
    // the title of the not-enough window, the tip against the floating text.
    struct Case {
        std::string button;
        bool review;
        std::optional<std::string> dialog;
        std::optional<std::string> tip;
    };
    const std::vector<Case> cases = {
        {"Button_Challenge", false, "VIP1每日可购买1次，是否前往充值？", std::nullopt},
        {"Button_Seckill", false, "VIP2每日可购买2次，是否前往充值？", std::nullopt},
        {"Button_Challenge", true, std::nullopt, "今日购买次数已用完"},
        {"Button_Seckill", true, std::nullopt, "今日购买次数已用完，无法扫荡"},
    };
    setStamina(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + (c.review ? " in review" : ""));
        // Config is shared beyond this test, so the flag is put back after the loop.
        Config::get().IOSTISHEN = c.review;
        openPanel(kPlain, 3, 15, 1);
        ASSERT_TRUE(tap(c.button));
        settle();
        if (c.dialog) {
            EXPECT_EQ(probe(eUI::UI_ShopGoldNotEnough).get<ShopGoldNotEnoughUI::Args>(0).title, *c.dialog);
        }
        if (c.tip) {
            EXPECT_EQ(tipText(), *c.tip);
        }
        client().close(eUI::UI_ShopGoldNotEnough);
        client().close(eUI::UI_CommonUIShowTips);
        client().close(eUI::UI_CHECKPOINT_INFO);
        settle();
    }
    Config::get().IOSTISHEN = false;
}

// VIP 3 has its three purchases used and no higher level to name, so the tip takes the place of
// the recharge dialog, with the same words as in review mode.
TEST_F(CheckpointInfoTest, TopVipLevelSweepShowsTheFloatingTip) {
    setStamina(100);
    PlayerData::get().vip = VipRecord{3};
    openPanel(kPlain, 3, 15, 3);
    ASSERT_TRUE(tap("Button_Seckill"));
    settle();
    EXPECT_EQ(tipText(), "今日购买次数已用完，无法扫荡");
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopGoldNotEnough));
}

// Runs the whole sweep: the question, the sell tick, the saved choice, the request and the sweep
// window. Twelve of fifteen attempts are used and 100 stamina pays for 16, so min(10, 3, 16) = 3
// sweeps are planned.
TEST_F(CheckpointInfoTest, SweepAsksOnceThenSendsTheChoiceAndOpensTheSweepWindow) {
    setStamina(100);
    PlayerData::get().vip = VipRecord{3};
    openPanel(kPlain, 3, 12);
    ASSERT_TRUE(tap("Button_Seckill"));
    settle();
    ASSERT_TRUE(visible("Panel_TagBack"));
    ASSERT_TRUE(tap("Button_scelet"));
    EXPECT_TRUE(visible("Button_scelet/img"));
    ASSERT_TRUE(tap("Button_01"));
    settle();
    const auto flags = client().lastSent<pkt::CS_UpSetClearnFlag>(PktType::CS_UpSetClearnFlag);
    ASSERT_TRUE(flags);
    // Confirming the question saves IsCheck 1, which keeps it from being asked again. The tick
    // travels as IsAutoSela and reaches the sweep window as its sell flag.
    EXPECT_EQ(flags->IsCheck, 1);
    EXPECT_EQ(flags->IsAutoSela, 1);
    const auto sweep = client().lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->Param, (std::vector<std::string>{"1", "9101"}));
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    auto window = client().window<CleanUpUI>(eUI::UI_CLEANUP);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->plannedTimes(), 3) << "3 attempts left";
    EXPECT_EQ(window->sellFlag(), 1);
}

// Leaving the question by its background does not count as an answer, so the next tap asks again
// even though the tick had been set.
TEST_F(CheckpointInfoTest, DismissedQuestionAsksAgainOnlyWhileTheSavedFlagIsZero) {
    setStamina(100);
    PlayerData::get().vip = VipRecord{3};
    openPanel(kPlain, 3);
    ASSERT_TRUE(tap("Button_Seckill"));
    ASSERT_TRUE(tap("Button_scelet"));
    ASSERT_TRUE(client().tapAt({20, 20})) << "the popup's background";
    EXPECT_FALSE(visible("Panel_TagBack"));
    ASSERT_TRUE(tap("Button_Seckill"));
    EXPECT_TRUE(visible("Panel_TagBack")) << "saved IsCheck 0: the question comes back";
    ASSERT_TRUE(client().tapAt({20, 20}));

    // These flags arrive while the panel is open and take effect at the next tap. The sell flag
    // then follows the saved IsAutoSela 0, not the tick made in the dismissed question.
    pkt::SC_UpClearnFlagInit saved;
    saved.IsCheck = 1;
    saved.IsAutoSela = 0;
    client().push(PktType::SC_UpClearnFlagInit, saved);
    ASSERT_TRUE(tap("Button_Seckill"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO)) << "saved IsCheck 1: the sweep starts at once";
    auto window = client().window<CleanUpUI>(eUI::UI_CLEANUP);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->sellFlag(), 0);
}

// One row fails on stars, two instead of three, and the other on stamina, 5 against a cost of 6.
// In both the panel stays open and no sweep is sent.
TEST_F(CheckpointInfoTest, SweepNeedsThreeStarsTheFunctionAndStamina) {
    struct Case {
        std::uint8_t star;
        std::int64_t vip;
        std::int64_t stamina;
        std::string expectTip;
        bool staminaWindow;
    };
    const std::vector<Case> cases = {
        {2, 3, 100, "英雄，达到3星才可以扫荡哦！", false},
        {3, 3, 5, "", true},
    };
    // IsCheck 1 skips the question, so one tap leads straight to the checks. The flags are pushed
    // after openPanel(), whose own reply sets them to 0.
    pkt::SC_UpClearnFlagInit saved;
    saved.IsCheck = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.star));
        setStamina(c.stamina);
        PlayerData::get().vip = VipRecord{c.vip};
        openPanel(kPlain, c.star);
        client().push(PktType::SC_UpClearnFlagInit, saved);
        ASSERT_TRUE(tap("Button_Seckill"));
        settle();
        if (!c.expectTip.empty()) {
            EXPECT_EQ(tipText(), c.expectTip);
        }
        EXPECT_EQ(client().isOpen(eUI::UI_ShopPurchasePower), c.staminaWindow);
        EXPECT_EQ(client().sentCount(PktType::C2S_CleanUp), 0U);
        EXPECT_TRUE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
        client().close(eUI::UI_CHECKPOINT_INFO);
        client().close(eUI::UI_ShopPurchasePower);
        client().close(eUI::UI_CommonUIShowTips);
        settle();
    }
}

// The sent count is read on both sides of the three seconds, at 2.5 s and at 3.1 s. The entry
// closes the panel but leaves trust mode on.
TEST_F(CheckpointInfoTest, TrustModeChallengesThreeSecondsAfterOpening) {
    setStamina(100);
    ChapterDataPool::get().setOpenTrust(true);
    openPanel(kPlain, 1);
    client().runFor(2.5);
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 0U);
    client().runFor(0.6);
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 1U);
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
    EXPECT_TRUE(ChapterDataPool::get().getIsOpenTrust());

    // The sent count runs through the whole test, so a steady 1 means that the second panel sent
    // nothing in four seconds.
    ChapterDataPool::get().setOpenTrust(false);
    openPanel(kPlain, 1);
    client().runFor(4);
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 1U) << "trust off: no challenge";
    EXPECT_TRUE(client().log().contains("未开启自动托管"));
}

// Without its row the panel has nothing to draw, so it logs the id and closes itself before
// openPanel() returns.
TEST_F(CheckpointInfoTest, ACheckpointWithoutItsRowIsLoggedAndTheEmptyPanelCloses) {
    openPanel(9999, 1);
    EXPECT_TRUE(client().log().containsError("no dup_check_point row 9999"));
    EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
}

// The automatic challenge tests the bags only: with no attempt left the entry still goes out, and the server
// answers it.
TEST_F(CheckpointInfoTest, TrustModeChallengesUnlessABagIsFull) {
    struct Case {
        const char* what;
        std::uint32_t used;
        bool heroBagFull;
    };
    for (const Case& c : {Case{"no attempt left", 15, false}, Case{"a full hero bag", 0, true}}) {
        SCOPED_TRACE(c.what);
        // A limit of 0 makes the hero bag full without any hero being added. The other four limits
        // stay at 100 in both rows.
        const std::string heroes = c.heroBagFull ? "0" : "100";
        table("viptimes",
              R"({"0": {"defineid": 0, "bagLimit_1": )" + heroes +
                  R"(, "bagLimit_3": 100, "bagLimit_5": 100, "bagLimit_7": 100, "bagLimit_19": 100}})");
        setStamina(100);
        ChapterDataPool::get().setOpenTrust(true);
        ChapterDataPool::get().setAutoUseStrength(true);
        client().open(eUI::UI_FubenTrustUI);
        // Counted from here, because the first row's entry is still in the total when the second
        // row runs.
        const std::size_t before = client().sentCount(PktType::C2S_EnterDup);
        openPanel(kPlain, 1, c.used);
        client().runFor(3.1);
        EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup) - before, c.heroBagFull ? 0U : 1U);
        // A full bag ends the automatic run: trust mode and automatic stamina both go off and a
        // tip tells why. A lack of attempts leaves both on.
        EXPECT_EQ(ChapterDataPool::get().getIsOpenTrust(), !c.heroBagFull);
        EXPECT_EQ(ChapterDataPool::get().getAutoUseStrength(), !c.heroBagFull);
        if (c.heroBagFull) {
            EXPECT_EQ(tipText(), CheckpointInfoUI::kTrustBagFull);
        }
        EXPECT_FALSE(client().isOpen(eUI::UI_CHECKPOINT_INFO));
        EXPECT_FALSE(client().isOpen(eUI::UI_FubenTrustUI));
        client().close(eUI::UI_CommonUIShowTips);
        ChapterDataPool::get().setOpenTrust(false);
        settle();
    }
}

}  // namespace
}  // namespace dungeonwintest
