// The quick compose dialog: what it can make, what it sends, and when it goes.

#include "DialogsFixture.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"

#include "engine/base/Crash.h"

namespace dialogtest {
namespace {

class QuickComposeTest : public DialogsTest {
  protected:
    // What defineid means depends on the kind: for treasures (fabao) it is the thing to be made,
    // for the other kinds used here it is the fragment, from which the dialog finds its target.
    void open(std::int64_t kind, std::int64_t defineid) {
        client().open(eUI::UI_QuickCompose, QuickComposeUI::Args{.kind = kind, .defineid = defineid});
    }
    std::shared_ptr<QuickComposeUI> dialog() { return window<QuickComposeUI>(eUI::UI_QuickCompose); }
    // Empty when no compose request has gone out, which is how the full-bag test checks that
    // nothing was sent.
    std::optional<pkt::CS_InventoryItemSPCompose> lastCompose() {
        return client().lastSent<pkt::CS_InventoryItemSPCompose>(PktType::CS_InventoryItemSPCompose);
    }
};

TEST_F(QuickComposeTest, HeroFragmentsComposeThroughTheInventoryAndCloseOnSuccess) {
    give(41001, 25);
    open(ItemShowType::partnersp, 41001);
    EXPECT_EQ(dialog()->target(), 21001);
    EXPECT_EQ(dialog()->composable(), 2) << "25 fragments at 10 per white hero";
    EXPECT_EQ(dialog()->cap(), 10);
    EXPECT_EQ(text("Label_name"), "英雄碎片");
    EXPECT_EQ(text("Label_composable"), "可合成数量：2");
    tap("Button_max");
    ASSERT_TRUE(tap("Button_ok"));
    const auto sent = lastCompose();
    ASSERT_TRUE(sent);
    // The request carries the hero to be made, not the fragment 41001 that the dialog was opened
    // with.
    EXPECT_EQ(sent->defineid, 21001u);
    EXPECT_EQ(sent->count, 2);
    // Gives a closing animation time to finish. A dialog that closed on the press alone would be
    // gone by now, so the check after it proves the wait for the event.
    settle();
    EXPECT_TRUE(client().isOpen(eUI::UI_QuickCompose)) << "the dialog waits for the compose reply";
    EventManager::sendEvent(EVT::COMPOSE_SUCCESS);
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickCompose));
}

TEST_F(QuickComposeTest, AFullTargetBagSendsNothing) {
    give(41001, 25);
    giveHeroes(10);
    open(ItemShowType::partnersp, 41001);
    // The 25 fragments would make 2, but 10 heroes fill the bag, so the room brings the cap to 0.
    // The ok button can still be pressed and leads to the bag-full window.
    EXPECT_EQ(dialog()->cap(), 0);
    tap("Button_add1");
    EXPECT_EQ(text("Label_count"), "0");
    ASSERT_TRUE(tap("Button_ok"));
    EXPECT_FALSE(lastCompose());
    EXPECT_TRUE(client().isOpen(eUI::UI_BagFull)) << "the hero bag's full window offers the ways out";
}

TEST_F(QuickComposeTest, ComposableCountsOfTreasuresAndSoulWeapons) {
    // A treasure needs one of each fragment in its set, so the smallest held count decides: 3 and
    // 0 make 0, and after the second give 3 and 2 make 2.
    give(44001, 3);
    open(ItemShowType::fabao, 15001);
    EXPECT_EQ(dialog()->composable(), 0) << "one fragment of the set is missing";
    EXPECT_EQ(dialog()->target(), 15001);
    client().close(eUI::UI_QuickCompose);
    give(44002, 2);
    open(ItemShowType::fabao, 15001);
    EXPECT_EQ(dialog()->composable(), 2) << "the scarcest fragment decides";
    client().close(eUI::UI_QuickCompose);

    give(42001, 130);
    open(ItemShowType::soulwpsp, 42001);
    EXPECT_EQ(dialog()->composable(), 2) << "130 fragments at 60 each";
    EXPECT_EQ(dialog()->target(), 90001);
}

// This kind has its own request type and does not wait for COMPOSE_SUCCESS: the dialog goes after
// the press with no event sent. The count was not touched, so 1 is sent although 105 / 50 allows
// 2.
TEST_F(QuickComposeTest, HiddenWeaponPiecesComposeThroughTheirServiceAndCloseAtOnce) {
    give(43001, 105);
    open(ItemShowType::aq, 43001);
    EXPECT_EQ(dialog()->target(), 70001);
    EXPECT_EQ(dialog()->composable(), 2) << "105 pieces at the weapon's 50 each";
    ASSERT_TRUE(tap("Button_ok"));
    const auto sent = client().lastSent<pkt::CS_AQCompose>(PktType::CS_AQCompose);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->count, 1);
    EXPECT_EQ(sent->target, 70001u);
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickCompose));
}

TEST_F(QuickComposeTest, TheCountNeverPassesWhatOneRequestCarries) {
    // Lifts one bag limit to 500 so that the hero bag no longer caps at 10 and the request's own
    // limit shows. It has to come before the dialog opens.
    table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 500, "bagLimit_3": 10, "bagLimit_5": 10,
                                "bagLimit_7": 10, "bagLimit_19": 10}})");
    give(41001, 3000);
    open(ItemShowType::partnersp, 41001);
    // 3000 / 10 = 300, more than an 8-bit count can hold. Sent uncut, 300 would wrap to 300 - 256
    // = 44; the dialog stops at 255 instead.
    EXPECT_EQ(dialog()->composable(), 300);
    tap("Button_max");
    EXPECT_EQ(text("Label_count"), "255") << "the request's count is 8 bits";
    tap("Button_ok");
    EXPECT_EQ(lastCompose()->count, 255);
}

// The error is thrown out of the open call itself, so the failure line inside the try is reached
// just when nothing was thrown. The last check makes sure that the failed opening leaves no window
// behind.
TEST_F(QuickComposeTest, OtherKindsAreTheCallersError) {
    give(40100, 5);
    try {
        open(ItemShowType::nomalcom, 40100);
        ADD_FAILURE() << "an ordinary item opened the compose dialog";
    } catch (const engine::ScriptError& error) {
        EXPECT_STREQ(error.what(), "类型错误。");
    }
    EXPECT_FALSE(client().isOpen(eUI::UI_QuickCompose));
}

}  // namespace
}  // namespace dialogtest
