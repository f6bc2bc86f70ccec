// The heart-method windows as a player uses them, with the server's replies injected: a level-up in the
// strengthen window, a refused one, the refine locks, the detail window's switch, and a privilege from its
// activation to the confirmation of its payment.

#include "HeartMethodFixture.h"

#include "app/public/HeartMethodPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/xinfaSystem/XinFaDetailInfo.h"
#include "app/ui/xinfaSystem/XinFaSpecialInfo.h"
#include "app/ui/xinfaSystem/XinFaStrengthenInfo.h"
#include "app/ui/xinfaSystem/XinfaSystemWindowIds.h"

#include "engine/ui/LayoutLoader.h"

#include <algorithm>

namespace heartmethodtest {
namespace {

constexpr std::uint32_t kLevelMaterial = 40601;
constexpr std::uint32_t kRefineMaterial = 40603;

// Adds the opening step to the shared fixture. Each case supplies its own record, so the window's
// starting state is set by the case alone.
class HeartMethodWindowsTest : public HeartMethodTest {
  protected:
    std::shared_ptr<XinFaStrengthenInfo> openStrengthen(pkt::SC_HeartSystemMainRet record) {
        // The 2 is the hero's position, from which the window finds the hero its requests name.
        // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(client().open(eUI::UI_XINFA_STRENGTHEN, XinFaStrengthenInfo::Args{std::move(record), 2}),
                  true);
        client().step();
        return client().window<XinFaStrengthenInfo>(eUI::UI_XINFA_STRENGTHEN);
    }
};

// Follows one level through request, reply, pause and redraw. The label does not move on the
// press: the new level comes from the reply, and the attribute amount follows after its own count.
TEST_F(HeartMethodWindowsTest, ALevelUpIsSentAndRedrawnFromItsReply) {
    holdItems(kLevelMaterial, 5);
    const auto window = openStrengthen(mainRecord());
    ASSERT_TRUE(window);
    EXPECT_EQ(pool().getCurPage(), XinFaPage::XINFAUP);
    EXPECT_EQ(text("//Text_level"), "心法等级:Lv10");
    EXPECT_EQ(text("//Text_cur2"), "攻击:+200") << "one row takes the middle line";
    EXPECT_EQ(text("//Text_next2"), "攻击:+210");
    // The label reads held/needed, so 5/5 is the smallest stock that lets the button send.
    EXPECT_EQ(text("//Text_itemcount"), "5/5");
    ASSERT_TRUE(client().tap("//Button_levelup"));
    const auto sent = client().lastSent<pkt::CS_HeartSystemUp>(PktType::CS_HeartSystemUp);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->defineid, "hero-a") << "the hero standing at the window's position";
    EXPECT_EQ(sent->leveltype, 1);

    // The last argument is the result: 0 accepts the step, and the 3 used further down refuses it.
    levelReply(1, "hero-a", 11, 0);
    EXPECT_TRUE(shown("//Panel_block")) << "touches wait through the success pause";
    // The run of 1.6 seconds outlasts the success pause, after which the block panel goes and the
    // level text is redrawn. The amount needs the further 2 seconds below to finish counting.
    client().runFor(1.6);
    EXPECT_FALSE(shown("//Panel_block"));
    EXPECT_EQ(text("//Text_level"), "心法等级:Lv11");
    client().runFor(2);
    EXPECT_EQ(text("//Text_cur2"), "攻击:+210") << "after the gain has counted up";

    // The refused reply carries level 12 on purpose. If the window took the level without looking
    // at the result, the text would read Lv12.
    levelReply(1, "hero-a", 12, 3);
    client().runFor(1.6);
    EXPECT_EQ(text("//Text_level"), "心法等级:Lv11") << "a refused step changes nothing";
}

// Gathers the text of every label under a node, parents before children, so that a case can look
// for a label by its content instead of its path.
void collectTexts(const engine::Node& node, std::vector<std::string>& out) {
    // The cast gives null for a node that is not a text, which is then only walked through for its
    // children.
    if (const auto* label = dynamic_cast<const engine::ui::Text*>(&node)) {
        out.push_back(label->getString());
    }
    for (const auto& child : node.getChildren()) {
        collectTexts(*child, out);
    }
}

TEST_F(HeartMethodWindowsTest, ALevelUpFloatsEachRowsGainOntoItsAmountWhichCountsUp) {
    holdItems(kLevelMaterial, 5);
    const auto window = openStrengthen(mainRecord());
    ASSERT_TRUE(window);
    ASSERT_TRUE(client().tap("//Button_levelup"));
    levelReply(1, "hero-a", 11, 0);
    // A single step is enough to build the floating labels, and a longer run could let them fly
    // off before they are read.
    client().step();
    // Within the window: the main screen's red-packet overlay has a panel of that name too.
    engine::Node* tips = engine::ui::findByName(window->frameNode.get(), "//Panel_tips");
    ASSERT_NE(tips, nullptr);
    std::vector<std::string> floating;
    collectTexts(*tips, floating);
    EXPECT_NE(std::find(floating.begin(), floating.end(), "升级成功！"), floating.end());
    EXPECT_NE(std::find(floating.begin(), floating.end(), "攻击+10"), floating.end()) << "the row's gain";

    std::vector<std::string> seen;
    // The 240 frames cover 4 seconds, more than the pause and the count together. The label is
    // read after each frame because a value on the way, such as 205 between 200 and 210, stands
    // only briefly.
    for (int frame = 0; frame < 240; ++frame) {
        client().runFor(1.0 / 60);
        seen.push_back(text("//Text_cur2"));
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "攻击:+205"), seen.end()) << "the label counts up";
    EXPECT_EQ(seen.back(), "攻击:+210") << "and ends on its new amount";
}

// Each refusal must show its tip and leave the request count at zero. The count is not reset
// between the two halves, so the last check also covers the first press.
TEST_F(HeartMethodWindowsTest, RefusalsOnTheClientSendNothing) {
    holdItems(kLevelMaterial, 4);
    openStrengthen(mainRecord());
    EXPECT_EQ(text("//Text_itemcount"), "4/5");
    ASSERT_TRUE(client().tap("//Button_levelup"));
    EXPECT_EQ(takeTip(), "材料不足");
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemUp), 0u);

    // The window took its record when it opened, so it is closed before being opened again with a
    // record that stands at the breakthrough point.
    client().close(eUI::UI_XINFA_STRENGTHEN);
    client().step();
    pkt::SC_HeartSystemMainRet atPoint = mainRecord();
    // At level 50 with no breakthrough made, the window shows the break panel, and the unlock text
    // is the one for the second attribute.
    atPoint.uplevel = 50;
    holdItems(40602, 2);
    openStrengthen(atPoint);
    EXPECT_TRUE(shown("//Panel_break"));
    EXPECT_EQ(text("//Text_unlock"), "突破解锁：心法第二条属性");
    ASSERT_TRUE(client().tap("//Button_break"));
    EXPECT_EQ(takeTip(), "钻石不足") << "diamonds are checked before the material";
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemUp), 0u);
}

// Locks live in the window and not in the server's record: a refine reply replaces the rows but
// keeps the locks, while a change of tab drops them.
TEST_F(HeartMethodWindowsTest, RefineLocksSurviveARefineAndClearOnTheOtherTab) {
    holdItems(kRefineMaterial, 10);
    pkt::SC_HeartSystemMainRet record = mainRecord();
    record.breachlevel = 2;
    // Three rows allow two locks. With fewer rows the last free one would be covered sooner, and
    // the second tap could not take effect.
    record.threeattr = {row(1, 1, 1), row(2, 1, 2), row(3, 0, 3)};
    const auto window = openStrengthen(record);
    ASSERT_TRUE(window);
    window->showTab(2);
    client().step();
    ASSERT_TRUE(client().tap("//CheckBox_lock1"));
    ASSERT_TRUE(client().tap("//CheckBox_lock2"));
    // Locked rows are sent as 0 and the free third row as its attribute id 3. The request checked
    // below must carry this same list.
    EXPECT_EQ(window->refineSlots(), (std::vector<std::int16_t>{0, 0, 3}));
    EXPECT_TRUE(shown("//Panel_cover3")) << "the last free row cannot be locked";
    EXPECT_EQ(text("//Text_itemcount"), "10/6") << "row 3 of the refine costs";
    ASSERT_TRUE(client().tap("//Button_refine"));
    const auto sent = client().lastSent<pkt::CS_HeartSystemClear>(PktType::CS_HeartSystemClear);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->typeid_, (std::vector<std::int16_t>{0, 0, 3}));
    EXPECT_EQ(pool().getCurPage(), XinFaPage::XINFAXL);

    // The reply leaves the two locked rows as they were and turns the third from attribute 3 into
    // attribute 1, which row 1 already has.
    push(PktType::SC_HeartSystemClearRet,
         pkt::SC_HeartSystemClearRet{1, {row(1, 1, 1), row(2, 1, 2), row(1, 0, 3)}});
    // The redraw waits for the success pause here as well, so the tab and locks are read only
    // after it has ended.
    client().runFor(1.6);
    EXPECT_EQ(window->shownTab(), 2);
    EXPECT_EQ(window->locks(), (std::vector<bool>{true, true, false}));
    // Leaving the refine tab and coming back is enough to clear the locks; no reply from the
    // server is involved.
    window->showTab(1);
    window->showTab(2);
    EXPECT_EQ(window->locks(), (std::vector<bool>{false, false, false}));
}

// With one privilege two rows may be in effect, so a switch means clearing one and ticking
// another. The window compares each choice with the rows it was opened with.
TEST_F(HeartMethodWindowsTest, TheDetailWindowSwitchesOneRowForOnePrivilege) {
    // The single entry is a paid privilege that ends 86400 seconds after the test's present time,
    // so it is still running.
    pkt::SC_HeartSystemMainRet record = mainRecord({{1, 1, static_cast<std::uint32_t>(kNow + 86400)}});
    record.breachlevel = 2;
    record.threeattr = {row(1, 1, 1), row(2, 1, 2), row(3, 0, 3)};
    // The record goes into the pool as well as into the window's arguments, so both hold the same
    // rows and privileges.
    pool().setInfoData(record);
    ASSERT_EQ(client().open(eUI::UI_XINFA_MAINUI, XinFaDetailInfo::Args{record, 2}), true);
    client().step();
    const auto window = client().window<XinFaDetailInfo>(eUI::UI_XINFA_MAINUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(shown("//Panel_line3/Panel_cover"));
    // The cover itself takes the touch and answers with the reason, so the player learns why the
    // row cannot be ticked.
    ASSERT_TRUE(client().tap("//Panel_line3/Panel_cover"));
    EXPECT_EQ(takeTip(), "请先取消要替换的属性");

    window->setInEffect(2, false);
    EXPECT_FALSE(shown("//Panel_line3/Panel_cover"));
    // Ticking slot 2 again restores slots 1 and 2, the set the window started with. It is answered
    // by a tip and opens no question.
    window->setInEffect(2, true);
    EXPECT_EQ(takeTip(), XinFaDetailInfo::kWrongChoice) << "back to the baseline is no switch";
    window->setInEffect(2, false);
    // Slots 1 and 3 now differ from the starting 1 and 2, so the question window opens as soon as
    // the second row is ticked.
    window->setInEffect(3, true);
    ASSERT_TRUE(client().isOpen(eUI::UI_CommonYesOrNo));
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemChange), 0u) << "only the second button sends";
}

// Takes the first card through its states: not bought, awaiting payment, active. Each tap on the
// same card does something different, and only the first one sends an activation.
TEST_F(HeartMethodWindowsTest, APrivilegeFromItsActivationToItsPaymentAndTheSamePriceRefusal) {
    openStrengthen(mainRecord());
    // The button only asks for the list of privileges. The window with the cards comes up when the
    // reply is pushed.
    ASSERT_TRUE(client().tap("//Button_tequan"));
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemActOpen), 1u);
    push(PktType::SC_HeartSystemActOpenRet, pkt::SC_HeartSystemActOpenRet{});
    ASSERT_TRUE(client().isOpen(eUI::UI_XINFA_TEQUAN)) << "opened by the list reply";
    EXPECT_EQ(text("//Image_card1/Text_price"), "30元");
    EXPECT_EQ(text("//Image_card2/Text_price"), "50元");

    ASSERT_TRUE(client().tap("//Image_card1"));
    EXPECT_EQ(takeTip(), XinFaSpecialInfo::kPayWithin);
    const auto activation =
        client().lastSent<pkt::CS_HeartSystemActivation>(PktType::CS_HeartSystemActivation);
    ASSERT_TRUE(activation.has_value());
    EXPECT_EQ(activation->activeid, 1u);
    // The payment deadline lies 900 seconds ahead, which the card turns into a countdown.
    push(PktType::SC_HeartSystemActivationRet,
         pkt::SC_HeartSystemActivationRet{1, 1, static_cast<std::uint32_t>(kNow + 900)});
    // Running a little over one second lets the countdown reach the card before it is read.
    client().runFor(1.1);
    EXPECT_TRUE(shown("//Image_card1/Text_time"));
    // Only the beginning of the text is compared, since the time after it keeps changing. Calling
    // rfind with position 0 matches at the start or not at all.
    EXPECT_EQ(text("//Image_card1/Text_time").rfind("倒计时：", 0), 0u);

    ASSERT_TRUE(client().tap("//Image_card1"));
    EXPECT_TRUE(client().isOpen(eUI::UI_CHARGE)) << "paid in the recharge window only";
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemActivation), 1u);
    client().close(eUI::UI_CHARGE);
    client().step();

    // The end lies two days and 5 seconds ahead. The days are rounded up, so the card shows 3.
    push(PktType::SC_ChargeOkHeartSys,
         pkt::SC_ChargeOkHeartSys{1, {{1, 1, static_cast<std::uint32_t>(kNow + 2 * 86400 + 5)}}});
    EXPECT_TRUE(shown("//Image_card1/Panel_duration"));
    EXPECT_EQ(text("//Image_card1/Panel_duration/Text_days"), "3天");
    ASSERT_TRUE(client().tap("//Image_card1"));
    EXPECT_EQ(takeTip(), XinFaSpecialInfo::kActive);

    // Another offer waits for a recharge of 50: the crown card refuses and sends nothing.
    VelkarisDataPool::get().updateSeniorData({{2, 0, 0}});
    ASSERT_TRUE(client().tap("//Image_card2"));
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIMsgBox));
    // The count still stands at 1 from the first card, so neither the tap on the active card nor
    // the refused one has sent a request.
    EXPECT_EQ(client().sentCount(PktType::CS_HeartSystemActivation), 1u);
}

}  // namespace
}  // namespace heartmethodtest
