// The settlement, the reward preview, the secret offer and the attribute choice's leaving on a connected
// client, drawn from the tower state and the sample tables (layer 1 has five stages).

#include "game/towerdialogs/TowerDialogFixture.h"

#include "app/global/EventManager.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdJieSuanUI.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"
#include "app/ui/shenjinzhidi/SjzdSecretUI.h"

#include "engine/ui/ListView.h"

namespace {

using towerdialogs::TowerDialogFixture;

// Checks the windows by writing the tower state first, opening a window with its arguments and
// then reading its labels, lists and follow-up windows. The state has to be in place before the
// window opens, because that is what the window draws. Leaving a window is tested through the
// callback handed to it, which either runs at once or is passed on to a box window that runs it
// later. The secret offer is fed through SjzdState and pushed replies, while the other cases write
// to the tower object.
constexpr std::uint8_t kLayer = 1;
// The first test asserts that the loaded table agrees with this number; "3/5" and the maximum of
// 15 stars, three a stage, depend on it.
constexpr std::int64_t kStages = 5;

class TowerResultWindowsTest : public TowerDialogFixture {
  protected:
    // Writes the record of a finished fight straight into the tower state, with no server reply
    // involved. Call it before openSettlement, which passes just the layer and the callback, so
    // the stage, stars and awards have to come from this record.
    void battle(std::uint16_t cleared, std::uint32_t stars, bool first,
                std::vector<pkt::SjzdBoxAward> totals = {}) {
        pkt::SC_Sjzd_BattleEnd record;
        record.curlevel = cleared;
        record.sumstar = stars;
        record.firstdownlayer = first;
        record.totalaward = std::move(totals);
        tower().setBattleInfo(record);
    }
    void openSettlement() {
        client.open(eUI::UI_SJZDNEW_JIESUANUI,
                    SjzdJieSuanUI::Args{.layer = kLayer, .callback = [this] { ++reloads; }});
    }
    // Gives 99 when the path finds nothing or a node that is no list, so an absent list cannot
    // pass for an empty one where 0 is expected.
    std::size_t listed(std::string_view path) {
        auto* list = dynamic_cast<engine::ui::ListView*>(client.find(path));
        return list != nullptr ? list->getItemCount() : 99;
    }
    // Counts the callback runs of the whole test and is not reset between two settlements, so the
    // second one in the same test is expected to bring it to 2.
    int reloads = 0;
};

TEST_F(TowerResultWindowsTest, TheSettlementSumsUpTheRunAndALossBeforeTheEndRunsTheCallbackOnly) {
    ASSERT_EQ(tower().getloadMonsterCsv(kLayer).size(), static_cast<std::size_t>(kStages));
    // Two entries share type 52, and the label shows 4500, neither the first 4000 nor the sum
    // 8500. The wm entry goes to the honour label, which leaves the unbind entry as the single
    // cell of the list.
    battle(3, 7, false, {{52, 0, 4000}, {RewardType::wm, 0, 35}, {RewardType::unbind, 0, 20}, {52, 0, 4500}});
    openSettlement();
    EXPECT_EQ(client.text("//Label_title"), "一层禁地");
    EXPECT_EQ(client.text("//Label_progress"), "3/5");
    EXPECT_EQ(client.text("//Label_stars"), "7/15");
    EXPECT_EQ(client.text("//Label_gold"), "4500") << "the last gold entry counts";
    EXPECT_EQ(client.text("//Label_honour"), "35");
    EXPECT_EQ(listed("//ListView_rewards"), 1u) << "gold and honour are no cells";
    // Stage 3 of 5 is not the end of the layer, so leaving runs the callback at once and no box
    // window takes over.
    ASSERT_TRUE(tapBackground());
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JIESUANUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_ORDINARYBOX));
}

TEST_F(TowerResultWindowsTest, OnlyGoldAndHonourLeaveTheRewardListEmpty) {
    battle(kStages, 15, false, {{52, 0, 100}, {RewardType::wm, 0, 7}});
    openSettlement();
    EXPECT_EQ(listed("//ListView_rewards"), 0u);
    EXPECT_EQ(client.text("//Label_gold"), "100");
    EXPECT_EQ(client.text("//Label_honour"), "7");
}

TEST_F(TowerResultWindowsTest, AFirstClearLeadsToTheFirstClearBoxAndAFullRepeatToTheOrdinaryBox) {
    // All five stages cleared with the first-clear flag set: the settlement hands its callback on
    // to the box window, and the count stays 0 until the contents there are left.
    battle(kStages, 15, true);
    openSettlement();
    ASSERT_TRUE(tapBackground());
    const auto box = client.window<SjzdJSBoxUI>(eUI::UI_SJZDNEW_JSBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->page(), LocBox::LOCBOX_FIRST);
    EXPECT_EQ(reloads, 0) << "the box window runs the callback when its contents are left";
    client.step();
    ASSERT_TRUE(client.tap("//Button_firstBox"));
    client.runFor(1.5);
    EXPECT_EQ(listed("//ListView_contents"), 1u) << "layer 1's first-clear rewards";
    ASSERT_TRUE(tapBackground());
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_JSBOX));

    client.step();
    // Twelve of fifteen stars still lead to the ordinary box, so what counts is reaching the last
    // stage, not a perfect score. The cleared flag is now false, which is what tells this run from
    // the one before.
    battle(kStages, 12, false);
    openSettlement();
    ASSERT_TRUE(tapBackground());
    ASSERT_TRUE(client.isShown(eUI::UI_SJZDNEW_ORDINARYBOX));
    EXPECT_EQ(listed("//ListView_rewards"), 1u);
    client.step();
    ASSERT_TRUE(tapBackground());
    EXPECT_EQ(reloads, 2);
}

TEST_F(TowerResultWindowsTest, ThePreviewMarksTheFirstClearRewardEarnedByTheDeepestStageReached) {
    struct Case {
        std::uint8_t maxlayer;
        std::uint8_t maxlevel;
        bool claimed;
    };
    // For layer 1 with its five stages, reaching stage 5 earns the reward and stage 4 does not. A
    // deeper layer is enough by itself, even at stage 0 of layer 2.
    for (const Case c : {Case{1, 5, true}, Case{1, 4, false}, Case{2, 0, true}, Case{0, 0, false}}) {
        pkt::SC_Sjzd_GetAllLayerInfo all;
        all.maxlayer = c.maxlayer;
        all.maxlevel = c.maxlevel;
        tower().SJZDinitData(all);
        client.open(eUI::UI_SJZDNEW_JIANGLIYULAN, SjzdJiangLiYulanUI::Args{.layer = kLayer});
        EXPECT_EQ(client.find("//Image_claimed")->isVisible(), c.claimed)
            << "layer " << int(c.maxlayer) << " stage " << int(c.maxlevel);
        EXPECT_EQ(listed("//ListView_first"), 1u);
        EXPECT_EQ(listed("//ListView_again"), 1u);
        // The window is closed in each pass so that the next one opens afresh on the data just
        // written.
        client.close(eUI::UI_SJZDNEW_JIANGLIYULAN);
        client.step();
    }
}

TEST_F(TowerResultWindowsTest, ABoughtSecretOfferShowsTheMarkAndTheCountIsWrittenWithItsText) {
    // The offer sits inside an optional, which must hold a value before its secret can be
    // assigned.
    SjzdState::get().sjzd.emplace();
    SjzdState::get().sjzd->secret = pkt::SjzdSecret{300, 120, 53, 0, 1, 1};
    client.open(eUI::UI_SJZDSecret);
    EXPECT_FALSE(client.find("//Button_buy")->isVisible());
    EXPECT_TRUE(client.find("//Image_bought")->isVisible());
    EXPECT_EQ(client.text("//Label_count"), "x1");
    EXPECT_EQ(client.text("//Label_price"), "300");
    EXPECT_EQ(client.text("//Label_priceoff"), "120");
}

TEST_F(TowerResultWindowsTest, EachConfirmedSecretPurchaseRedrawsTheOfferAndThenRunsTheCallback) {
    SjzdState::get().sjzd.emplace();
    SjzdState::get().sjzd->secret = pkt::SjzdSecret{300, 120, 53, 0, 5, 0};
    // Records whether the bought mark was visible at the moment of each callback. A callback run
    // before the redraw would store false, so the vector checks the order and not just the number
    // of calls.
    std::vector<bool> boughtWhenCalled;
    client.open(eUI::UI_SJZDSecret, sjzdsecretUI::Args{.callbackpay = [&] {
                    boughtWhenCalled.push_back(client.find("//Image_bought")->isVisible());
                }});
    EXPECT_TRUE(client.find("//Button_buy")->isVisible());
    // The same confirmation comes twice to show that a redraw can be repeated: the callback runs
    // for each, and the glow node still holds one child instead of gaining another.
    client.push(PktType::SC_SjzdBuySecretOk, pkt::SC_SjzdBuySecretOk{});
    client.push(PktType::SC_SjzdBuySecretOk, pkt::SC_SjzdBuySecretOk{});
    EXPECT_EQ(boughtWhenCalled, (std::vector<bool>{true, true}));
    auto* glow = client.find("//Node_glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getChildren().size(), 1u) << "a single glow after the redraws";
}

TEST_F(TowerResultWindowsTest, ShortCouponsForTheSecretOfferOpenTheNotEnoughWindowAndSendNothing) {
    SjzdState::get().sjzd.emplace();
    SjzdState::get().sjzd->secret = pkt::SjzdSecret{300, 120, 53, 0, 5, 0};
    // One coupon below the reduced price of 120; the full price of 300 plays no part. With exactly
    // 120 the same call sends the purchase.
    setMoney(MoneyType::unbind, 119);
    client.open(eUI::UI_SJZDSecret);
    const auto window = client.window<sjzdsecretUI>(eUI::UI_SJZDSecret);
    ASSERT_NE(window, nullptr);
    window->purchase(1, {});
    EXPECT_TRUE(client.isShown(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client.sentCount(PktType::CS_SjzdBuySecret), 0u);
    setMoney(MoneyType::unbind, 120);
    window->purchase(1, {});
    EXPECT_EQ(client.sentCount(PktType::CS_SjzdBuySecret), 1u);
}

TEST_F(TowerResultWindowsTest, LeavingTheAttributeChoiceAsksFromThreeStarsAndHandsBackNoReplyOtherwise) {
    struct Outcome {
        int calls = 0;
        // Starts as true so that the expectation of no reply can be met only by a callback that
        // really ran without one.
        bool withReply = true;
    };
    // Two and three stars lie on either side of the limit, which is three times the cheapest
    // option left.
    for (const std::uint16_t stars : {2, 3}) {
        pkt::SC_Sjzd_BattleEnd record;
        // The attribute choice reads the stars from score, whereas the settlement cases fill
        // sumstar.
        record.score = stars;
        tower().setBattleInfo(record);
        Outcome outcome;
        client.open(
            eUI::UI_SJZDNEW_SELECTSHUXING,
            SJZDSelcectShuxing::Args{.layer = 1, .callback = [&outcome](const auto& reply, const auto&) {
                                         ++outcome.calls;
                                         outcome.withReply = reply.has_value();
                                     }});
        ASSERT_TRUE(tapBackground());
        if (stars == 2) {
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_FALSE(outcome.withReply);
            EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING));
        } else {
            EXPECT_EQ(outcome.calls, 0);
            EXPECT_EQ(msgBox().text, "当前剩余3星，还可以继续购买属性，是否放弃，继续挑战？");
            ASSERT_TRUE(msgBox().confirm);
            // The tap on the background alone has not run the callback; the answer does. It is
            // called here as a function, not tapped, and the message box is closed explicitly
            // below.
            msgBox().confirm();
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_FALSE(client.isOpen(eUI::UI_SJZDNEW_SELECTSHUXING));
        }
        client.close(eUI::UI_CommonUIMsgBox);
        client.step();
    }
}

}  // namespace
