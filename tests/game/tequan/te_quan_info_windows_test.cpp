// The privilege window's pages and choices, and the gains the privileged and the ordinary checkpoint windows
// show with the extra of the running auto-sweep privileges.

#include "TeQuanFixture.h"

#include "app/public/CommonPacketRecharge.h"
#include "app/public/DupPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/tequan/TeQuanActiveUI.h"
#include "app/ui/tequan/TeQuanCheckpointInfoUI.h"
#include "app/ui/tequan/TequanWindowIds.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <tuple>

namespace tequantest {
namespace {

// These tests drive the windows through a test client: packets are pushed, windows opened and
// stepped, then labels, buttons and sent requests read back. The first fixture looks into the
// pages of the privilege window, where the pushed list settles which buttons show and a press
// sends a choice that stays pending. The second varies the activity rate and the privileges held,
// and compares the gains shown by two checkpoint windows. The data has to be pushed before the
// figures are read, and the looping tests replace it for each case because the data pools are
// shared.
class TeQuanActiveWindowTest : public TeQuanTest {
  public:
    // Gives an empty list when the page view is not found, so that a size check fails instead of a
    // null pointer being followed.
    std::vector<engine::Node::Ptr> pages() {
        auto* view = dynamic_cast<engine::ui::PageView*>(client().find("//PageView_page"));
        return view == nullptr ? std::vector<engine::Node::Ptr>{} : view->getPages();
    }
    // Searches inside one page, because the pages repeat the same widget names and a search over
    // the whole window meets the first page's widget. The result is null when the node found is
    // not a T.
    template <class T>
    static T* in(const engine::Node::Ptr& page, std::string_view name) {
        return dynamic_cast<T*>(engine::ui::findByName(page.get(), "//" + std::string(name)));
    }
};

TEST_F(TeQuanActiveWindowTest, EachPrivilegeGetsAPageWithItsButtonWhileItIsNotBought) {
    client().open(eUI::UI_TEQUANACTIVE_UI);
    client().step();
    EXPECT_EQ(client().sentCount(PktType::CS_TeQuanActiveData), 1u);
    EXPECT_EQ(pages().size(), 1u) << "the model page until the list comes";

    // 4001 is in the list and still expects its button, so a record alone does not hide it; 5001,
    // made by bought(), loses its button.
    privileges({{4001, 0, static_cast<std::uint32_t>(kNow + 60), 0}, bought(5001, 600)});
    const std::vector<engine::Node::Ptr> shown = pages();
    // The list holds two records, yet there are four pages: 4002 and 6001 get theirs without a
    // record.
    ASSERT_EQ(shown.size(), 4u) << "4001, 4002, 5001, 6001";
    struct Case {
        std::size_t page;
        bool button;
        const char* picture;
        const char* description;
        const char* title;
    };
    // Each button names the recharge it starts: the 98-yuan offer says 98元 before it is pressed.
    const Case cases[] = {
        {0, true, "tequanguizhu/ui_guanggao_1001_1.png", "自动扫荡特权", "激活特权 68元"},
        {1, true, "tequanguizhu/ui_guanggao_1002_1.png", "自动扫荡进阶特权", "激活特权 128元"},
        {2, false, "tequanguizhu/ui_guanggao_2001_1.png", "修炼加速特权", "激活特权 98元"},
        {3, true, "tequanguizhu/ui_guanggao_3001_1.png", "修炼缩时特权", "激活特权 198元"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const engine::Node::Ptr& page = shown[c.page];
        EXPECT_EQ(in<engine::ui::Button>(page, "Button_recharge")->isVisible(), c.button);
        // Hidden buttons are compared too: the page of 5001 keeps its title while its button is
        // invisible.
        EXPECT_EQ(in<engine::ui::Button>(page, "Button_recharge")->getTitleText(), c.title);
        EXPECT_EQ(in<engine::ui::ImageView>(page, "Image_Bg1")->getRenderFile(), c.picture);
        EXPECT_TRUE(in<engine::ui::Text>(page, "Text_des")->getString().starts_with(c.description));
        EXPECT_FALSE(in<engine::Node>(page, "Image_jihuo")->isVisible());
        EXPECT_FALSE(in<engine::Node>(page, "Time_Text")->isVisible());
    }
    EXPECT_EQ(TeQuanActiveUI::pictureOf(7001), std::nullopt) << "an id without pictures keeps the model's";
}

TEST_F(TeQuanActiveWindowTest, APressChoosesThePrivilegeAndASecondWaitsForTheFirstToBeSettled) {
    pkt::ChargeGoods sweepGoods;
    sweepGoods.idmark = 17;
    sweepGoods.goods = "tq_sweep";
    ShopMgr::get().chargelist = {sweepGoods};
    client().open(eUI::UI_TEQUANACTIVE_UI);
    client().step();
    // An empty list is still an answer: it puts the four privilege pages in place of the single
    // model page.
    privileges({});
    const std::vector<engine::Node::Ptr> shown = pages();
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_TRUE(client().tap("//Button_recharge")) << "the first page's";
    const auto chosen = client().lastSent<pkt::CS_TeQuanActiveOperate>(PktType::CS_TeQuanActiveOperate);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->activeid, 4001u);
    // Accepted: its payment starts.
    client().push(PktType::SC_TeQuanActiveOperateRet, pkt::SC_TeQuanActiveOperateRet{0, 4001});

    // The server has accepted the first choice by now, but acceptance alone does not end the wait:
    // this press sends nothing and brings a tip.
    ASSERT_TRUE(client().tap("//Button_recharge"));
    EXPECT_EQ(client().sentCount(PktType::CS_TeQuanActiveOperate), 1u);
    EXPECT_EQ(takeTip(), TeQuanActiveUI::kAwaitingPayment);

    // The success tip and the hidden button come from a new privilege list that holds the
    // purchase, not from the reply to the choice.
    privileges({bought(4001, 600)});
    EXPECT_EQ(takeTip(), "激活成功！");
    EXPECT_FALSE(in<engine::ui::Button>(pages()[0], "Button_recharge")->isVisible()) << "bought: no button";
}

class TeQuanGainsTest : public TeQuanTest {
  public:
    void activity(float mainRate) {
        pkt::S2C_DupActivity record;
        record.MainExpAddRate = mainRate;
        record.EliteExpAddRate = 1;
        client().push(PktType::S2C_DupActivity, record);
    }
};

// At rate 1 the foot gives 200 exp and 1400 silver. The activity rate multiplies the exp alone,
// and the extra is taken from the result: 200 x 1.5 = 300 and 300 x 0.5 = 150, while the silver's
// extra is 1400 x 0.5 = 700. Two privileges are summed first, so 0.8 gives 160 and 1120. The extra
// has labels of its own and is not added to the base figures.
TEST_F(TeQuanGainsTest, ThePrivilegedCheckpointWindowAddsTheRunningPrivilegesExtra) {
    PlayerData::get().level = 20;
    struct Case {
        const char* name;
        // Without a value no activity packet is pushed, which is a different state from a pushed
        // rate of 0; both must count as 1.
        std::optional<float> rate;
        std::vector<pkt::TeQuanActiveItem> bought;
        const char* exp;
        const char* extraExp;
        const char* silver;
        const char* extraSilver;
    };
    const Case cases[] = {
        {"no privilege", 1.5F, {}, "300", "0", "1400", "0"},
        {"one of 0.5", 1.5F, {bought(4001, 600)}, "300", "150", "1400", "700"},
        {"two adding up to 0.8", 1.0F, {bought(4001, 600), bought(4002, 600)}, "200", "160", "1400", "1120"},
        {"a rate of 0 counts as 1", 0.0F, {bought(4001, 600)}, "200", "100", "1400", "700"},
        {"no activity yet", std::nullopt, {bought(4001, 600)}, "200", "100", "1400", "700"},
        {"an expired privilege", 1.0F, {bought(4001, 0)}, "200", "0", "1400", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one chapter pool; emptying it keeps an earlier case's rate out of the
        // case that pushes none.
        ChapterDataPool::get().reset();
        if (c.rate) {
            activity(*c.rate);
        }
        privileges(c.bought);
        // The third argument of record() is the attempts used: 1 of the foot's 5 leaves the 4/5
        // expected below.
        client().open(eUI::UI_TEQQUQAN_POINTINFO_UI, TeQuanCheckpointInfoUI::Args(record(kFoot, 3, 1)));
        client().step();
        EXPECT_EQ(client().text("//Label_ExperienceValue"), c.exp);
        EXPECT_EQ(client().text("//Label_tequanExpValue"), c.extraExp);
        EXPECT_EQ(client().text("//Label_SilverValue"), c.silver);
        EXPECT_EQ(client().text("//Label_tequanGoldValue"), c.extraSilver);
        EXPECT_EQ(client().text("//Label_TiCostValue"), "6");
        EXPECT_EQ(client().text("//Label_ChallengeTimes"), "今日剩余次数：4/5");
        EXPECT_EQ(client().text("//Label_Name"), "山脚");
        auto* drops = dynamic_cast<engine::ui::ListView*>(client().find("//ListViewDup"));
        ASSERT_NE(drops, nullptr);
        EXPECT_EQ(drops->getItemCount(), 1u);
        client().close(eUI::UI_TEQQUQAN_POINTINFO_UI);
        client().step();
    }
}

// No table row exists for 4242, so the window has no figures to show. It must close by itself, and
// the log must name the id so that the bad record can be traced.
TEST_F(TeQuanGainsTest, ACheckpointWithoutARowClosesTheWindowWithALoggedError) {
    client().open(eUI::UI_TEQQUQAN_POINTINFO_UI, TeQuanCheckpointInfoUI::Args(record(4242, 3)));
    client().step();
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_TEQQUQAN_POINTINFO_UI));
    EXPECT_TRUE(client().log().contains("4242"));
}

TEST_F(TeQuanGainsTest, TheOrdinaryCheckpointWindowShowsTheExtraToo) {
    PlayerData::get().level = 20;
    chapters(1, {kChapter});
    checkpoints(1, kChapter, {record(kFoot, 3)});
    for (const auto& [list, extraExp, extraSilver] :
         {std::tuple{std::vector<pkt::TeQuanActiveItem>{}, "0", "0"},
          std::tuple{std::vector<pkt::TeQuanActiveItem>{bought(4001, 600)}, "100", "700"}}) {
        privileges(list);
        client().open(eUI::UI_CHECKPOINT_INFO, record(kFoot, 3));
        client().step();
        EXPECT_EQ(client().text("//Label_tequanExpValue"), extraExp);
        EXPECT_EQ(client().text("//Label_tequanGoldValue"), extraSilver);
        client().close(eUI::UI_CHECKPOINT_INFO);
        client().step();
    }
}

}  // namespace
}  // namespace tequantest
