// The panels of the common activities: which kinds get which panel, the list panel's table (a trailing
// spacer, recycled rows), the rows' counts in the ten-thousand form, their buttons by state, the reward
// strips, the description and first-recharge panels, and the icon answer.

#include "game/activitycommon/CommonFixture.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityQFCongZhiRank.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"

// Makes the class known by name, so that a window table row whose ClassName is "ActivityHostProbe"
// can create it.
HG_REGISTER_WINDOW(ActivityHostProbe);

namespace {

using namespace commontest;

using Show = EncTabShowType;
using T = ActivityType;

std::string texture(engine::Node* node) {
    auto* image = dynamic_cast<engine::ui::ImageView*>(node);
    return image != nullptr ? image->getRenderFile() : std::string("<none>");
}

// The decimal is cut, not rounded: 15900 is 1.59 ten-thousands and shows 1.5. A zero decimal is
// dropped, so 100500, which is 10.05, shows 10. Counts below 10000 stay plain.
TEST(CommonNumbers, TenThousandsCutToOneDecimal) {
    const struct {
        double count;
        const char* shown;
    } cases[] = {{9999, "9999"},   {10000, "1万"},   {12000, "1.2万"},   {15900, "1.5万"},
                 {19999, "1.9万"}, {100500, "10万"}, {123456, "12.3万"}, {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalFun::numberChange(c.count), c.shown) << c.count;
    }
}

// Panel type 1 is the list, 2 the description and 3 the first-recharge panel. The ranking kind
// uses its own number as its type, and 0 means that there is no panel.
TEST_F(CommonTest, EachKindGetsItsPanelOrNone) {
    const struct {
        ActivityType kind;
        std::int64_t panel;
    } cases[] = {{T::Login, 1},          {T::FactionRedPacket, 1},
                 {T::Exchange, 1},       {T::ContinueChong, 1},
                 {T::ArenaFanBei, 2},    {T::ExpAdd, 2},
                 {T::ZRKFirstCharge, 3}, {T::QFChargeRank, toInt(T::QFChargeRank)},
                 {T::MonsterTreasure, 0}};
    std::vector<pkt::ActivityOneItem> held;
    // Raised before use, so the nine cases get the ids 201 to 209 in table order. The last one,
    // 209, is the kind without a panel.
    std::uint32_t id = 200;
    for (const auto& c : cases) {
        EXPECT_EQ(ActivityCommon::getPanelType(toInt(c.kind)), c.panel) << toInt(c.kind);
        held.push_back(activity(++id, c.kind, {row({.no = 1, .reward = {reward(52, 0, 100)}})}));
    }
    hold(held);
    std::vector<std::int64_t> icons;
    // The handler fills a local by reference, so it is removed again before the test ends.
    EventManager::registEvent(
        EventHandler([&icons](const evt::ACTIVITY_ADDICON& icon) { icons.push_back(icon.id); }), this);
    openHost();
    for (const pkt::ActivityOneItem& one : held) {
        EventManager::sendEvent(evt::ACTIVITY_INIT{one.id});
        page(one.id);
    }
    EventManager::removeObjectAllFunc(EVT::ACTIVITY_ADDICON, this);
    // All nine activities answer with an icon, while the host below receives only eight panels:
    // the icon does not depend on having a panel.
    EXPECT_EQ(icons.size(), held.size()) << "every held activity answers its icon";
    const auto host = client_->window<ActivityHostProbe>(eUI::UI_ActivityMain);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->added, (std::vector<std::int64_t>{201, 202, 203, 204, 205, 206, 207, 208}))
        << "the kind without a panel hands over none";
    // By the numbering above, 203 is the Exchange activity, 204 ContinueChong and 205 ArenaFanBei.
    // The last has a description panel rather than a list and gives 0.
    EXPECT_EQ(ActivityCommon::returnCommonActShowType(203), 2);
    EXPECT_EQ(ActivityCommon::returnCommonActShowType(204), 3);
    EXPECT_EQ(ActivityCommon::returnCommonActShowType(205), 0);

    EventManager::sendEvent(evt::ACTIVITY_INITPANEL{9});
    EXPECT_EQ(host->added.size(), 8U) << "an id that is not held belongs to a client page";
}

// Three rows make four cells, with the spacer at index 3, while an activity without rows has a
// table of no cells at all.
TEST_F(CommonTest, TheTableHasASpacerOnlyBehindRows) {
    hold({activity(301, T::LeiChong, {}),
          activity(302, T::LeiChong,
                   {row({.no = 1, .total = 1}), row({.no = 2, .total = 1}), row({.no = 3, .total = 1})})});
    page(301);
    page(302);
    ASSERT_TRUE(common().tableOf(301));
    EXPECT_EQ(common().tableOf(301)->numberOfCells(), 0U) << "no rows, no spacer";
    ASSERT_TRUE(common().tableOf(302));
    EXPECT_EQ(common().tableOf(302)->numberOfCells(), 4U);
    ASSERT_TRUE(cell(302, 3));
    // The spacer is a cell like the others, but its first child, which carries the row's content,
    // is hidden.
    EXPECT_FALSE(cell(302, 3)->getChildren().front()->isVisible()) << "the spacer is empty";
    EXPECT_TRUE(cell(302, 2)->getChildren().front()->isVisible());
}

// Progress above the total is held at the total, so 5 of 3 reads "3/3". Each side is shortened
// separately: 9999 of 12000 keeps its plain left side and reads "9999/1.2万".
TEST_F(CommonTest, ProgressIsHeldWithinTheTotalInTheShortForm) {
    const struct {
        std::uint32_t left;
        std::uint32_t total;
        const char* shown;
    } cases[] = {
        {5, 3, "3/3"}, {15900, 20000, "1.5万/2万"}, {9999, 12000, "9999/1.2万"}, {0, 10000, "0/1万"}};
    std::vector<pkt::ActivityListItem> rows;
    std::uint32_t no = 0;
    // The param is 6 in every row and differs from every total, so the condition text checked at
    // the end shows which of the two was used.
    for (const auto& c : cases) {
        rows.push_back(row({.no = ++no, .param = 6, .total = c.total, .left = c.left}));
    }
    hold({activity(310, T::LeiChong, rows)});
    page(310);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(textIn(cell(310, i), "Label_progress"), cases[i].shown) << i;
        EXPECT_EQ(textIn(cell(310, i), "Label_progressTag"), text(110213));
    }
    EXPECT_EQ(textIn(cell(310, 0), "Label_condition"), gamedata::getConsStr(112251, {3})) << "by the total";
}

// Activity 320 has one row for each state, and the cells are read by position, so the table has to
// keep them in this order.
TEST_F(CommonTest, RewardRowsShowTheirButtonsByState) {
    hold({activity(320, T::Login,
                   {row({.no = 1, .show = Show::GetEnc, .total = 1, .left = 1}),
                    row({.no = 2, .show = Show::Exchange, .param = 20, .total = 1}),
                    row({.no = 3, .show = Show::Jump, .total = 1, .exchange = 3}),
                    row({.no = 4, .show = Show::Already, .total = 1})}),
          activity(321, T::DanChong, {row({.no = 1, .show = Show::Jump, .param = 98, .total = 2})}, 0),
          activity(322, T::FactionRedPacket, {row({.no = 1, .show = Show::GetEnc, .param = 5, .total = 1})},
                   static_cast<std::uint32_t>(eUI::UI_CHARGE))});
    page(320);
    engine::Node* claimable = cell(320, 0);
    EXPECT_TRUE(pressable(claimable, "Button_getBtn"));
    EXPECT_FALSE(shown(claimable, "Image_yilingqu"));
    engine::Node* makeUp = cell(320, 1);
    EXPECT_TRUE(pressable(makeUp, "Button_BuQian"));
    EXPECT_TRUE(shown(makeUp, "Panel_needMoney"));
    // The make-up price is the row's param, 20, and it takes the place of the progress label.
    EXPECT_EQ(textIn(makeUp, "Text_money"), "20");
    EXPECT_FALSE(shown(makeUp, "Label_progress"));
    engine::Node* future = cell(320, 2);
    EXPECT_TRUE(shown(future, "Button_getBtn")) << "a sign-in day to come shows its claim button";
    EXPECT_FALSE(pressable(future, "Button_getBtn")) << "dimmed";
    EXPECT_TRUE(shown(future, "Image_DoubleTip"));
    // The picture's number is the row's exchange value, here 3.
    EXPECT_EQ(texture(in(future, "Image_DoubleTip")), "activity/vip_3.png");
    EXPECT_FALSE(shown(future, "Label_progress")) << "a doubled day shows no progress";
    EXPECT_TRUE(shown(cell(320, 3), "Image_yilingqu"));

    page(321);
    // The record's last argument, the jump target, is 0 here. The go button is still drawn but
    // cannot be pressed. The condition takes the param 98 and not the total 2, unlike the LeiChong
    // rows above.
    engine::Node* nowhere = cell(321, 0);
    EXPECT_EQ(textIn(nowhere, "Label_condition"), gamedata::getConsStr(112251, {98})) << "by the param";
    EXPECT_EQ(textIn(nowhere, "Label_progressTag"), text(110212));
    EXPECT_TRUE(shown(nowhere, "Button_goBtn"));
    EXPECT_FALSE(pressable(nowhere, "Button_goBtn")) << "an activity that leads nowhere";
    EXPECT_EQ(texture(in(nowhere, "Button_goBtn//Image_txt")), "text/txt-small-btn/qianwang.png");
    // The order is taken before the tap, so the comparison would show any window the dimmed button
    // opened.
    const std::vector<WindowId> before = client_->order();
    tapIn(nowhere, "Button_goBtn");
    EXPECT_EQ(client_->order(), before) << "the dimmed go button opens nothing";

    page(322);
    // The red packet kind swaps both the claim button's caption and the claimed mark for its own
    // pictures.
    EXPECT_EQ(texture(in(cell(322, 0), "Button_getBtn//Image_txt")), "text/txt-common/fahongbao.png");
    EXPECT_EQ(texture(in(cell(322, 0), "Image_yilingqu")), "activity/yishouqin.png");
}

TEST_F(CommonTest, AnExchangeTheBagCannotPayIsGreyAndDisabled) {
    // Ten coupons lie between the two prices: the first row costs 20 and cannot be paid, the
    // second costs 5 and can. The balance is set before the rows are drawn.
    setCoupons(10);
    hold({activity(330, T::Exchange,
                   {row({.no = 1,
                         .show = Show::Exchange,
                         .reward = {reward(RewardType::unbind, 0, 20), reward(4, 40005, 2)},
                         .param = 8,
                         .total = 5,
                         .left = 5,
                         .limit = 1,
                         .exchange = 1}),
                    row({.no = 2,
                         .show = Show::Exchange,
                         .reward = {reward(RewardType::unbind, 0, 5), reward(4, 40005, 2)},
                         .total = 5,
                         .left = 5,
                         .exchange = 1})})});
    page(330);
    engine::Node* dear = cell(330, 0);
    EXPECT_FALSE(pressable(dear, "Button_btn"));
    // The first row sets a limit and the second does not, which selects the text beside the
    // remaining count.
    EXPECT_EQ(textIn(dear, "Label_lefttimeTag"), text(110214));
    // The param picks the sale picture: 8 gives "activity/8.png". The second row sets no param and
    // shows no picture.
    EXPECT_EQ(texture(in(dear, "Image_sell")), "activity/8.png");
    auto* strip = dynamic_cast<engine::ui::ScrollView*>(in(dear, "ScrollView_scroll"));
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->getInnerContainer()->getChildren().size(), 3U) << "cost, equals sign, gain";
    engine::Node* cost = strip->getInnerContainer()->getChildren()[0].get();
    EXPECT_TRUE(dynamic_cast<engine::ui::ImageView*>(in(cost, "Image_Icon"))->isGrayed());
    EXPECT_FALSE(dynamic_cast<engine::ui::ImageView*>(
                     in(strip->getInnerContainer()->getChildren()[1].get(), "Image_Icon"))
                     ->isGrayed())
        << "the gain stays in colour";
    engine::Node* cheap = cell(330, 1);
    EXPECT_TRUE(pressable(cheap, "Button_btn"));
    EXPECT_EQ(textIn(cheap, "Label_lefttimeTag"), text(110215));
    EXPECT_FALSE(shown(cheap, "Image_sell"));
}

TEST_F(CommonTest, EndTimesShowUnlessTheKindHidesThem) {
    // The end is one day after the fixture's fixed time and the reward end an hour later, hence
    // the hours 13 and 14 below. The texts stop at the hour.
    const std::uint32_t end = static_cast<std::uint32_t>(kNow) + 86400;
    pkt::ActivityOneItem charge = activity(340, T::AllTimeCharge, {row({.no = 1, .total = 1})});
    charge.endtime = end;
    charge.encendtime = end + 3600;
    // Here both times are equal, which hides the separate reward end, while the LeiChong kind does
    // show the end itself.
    pkt::ActivityOneItem same = activity(341, T::LeiChong, {row({.no = 1, .total = 1})});
    same.endtime = end;
    same.encendtime = end;
    hold({charge, same});
    engine::Node* chargePanel = page(340);
    EXPECT_FALSE(shown(chargePanel, "Panel_end")) << "the recharge kinds hide the end even with one";
    EXPECT_TRUE(shown(chargePanel, "Panel_endReward"));
    EXPECT_EQ(textIn(chargePanel, "Text_rEndTime"), "2026年12月30日14时");
    engine::Node* samePanel = page(341);
    EXPECT_TRUE(shown(samePanel, "Panel_end"));
    EXPECT_EQ(textIn(samePanel, "Text_endTime"), "2026年12月30日13时");
    EXPECT_FALSE(shown(samePanel, "Panel_endReward")) << "a reward end equal to the end";
}

// One panel is followed through its three states: Jump leads to the recharge window, GetEnc sends
// a claim, and the reply leaves the claimed mark.
TEST_F(CommonTest, TheFirstRechargePanelFollowsItsFirstRow) {
    pkt::ActivityOneItem first = activity(
        350, T::ZRKFirstCharge,
        {row({.no = 7, .show = Show::Jump, .reward = {reward(4, 40005, 50), reward(52, 0, 200000)}})},
        static_cast<std::uint32_t>(eUI::UI_CHARGE));
    first.endtime = static_cast<std::uint32_t>(kNow) + 86400;
    hold({first});
    engine::Node* panel = page(350);
    EXPECT_TRUE(shown(panel, "Panel_item1"));
    // The amount goes through the short form before it enters the text: 200000 becomes "20万".
    EXPECT_EQ(textIn(panel, "Panel_item2//Text_num"), gamedata::getConsStr(110229, {"20万"}));
    EXPECT_FALSE(shown(panel, "Panel_item3")) << "two rewards leave the third slot empty";
    EXPECT_EQ(texture(in(panel, "Image_5")), "activity/btn_lijichongzhi.png");
    EXPECT_EQ(textIn(panel, "Text_time"), "12月30日13时");
    EXPECT_FALSE(shown(panel, "Text_rewardTime"));
    tapIn(panel, "Button_get");
    EXPECT_TRUE(client_->isOpen(eUI::UI_CHARGE)) << "the jump of the Jump state";
    // In the Jump state the button only opens the window and sends no claim.
    EXPECT_EQ(claims(), 0U);

    // The changed record is pushed as if the server had sent it. The same panel node is then read
    // again, so the panel must be updated in place rather than rebuilt.
    first.listitem.front().show = toInt(Show::GetEnc);
    push(PktType::SC_ActivityDataOne, pkt::SC_ActivityDataOne{first, 1});
    EXPECT_EQ(texture(in(panel, "Image_5")), "legion/lingqu.png");
    tapIn(panel, "Button_get");
    ASSERT_TRUE(lastClaim());
    EXPECT_EQ(lastClaim()->no, 7U);
    // The reply has to name the same activity and row number as the claim. It hides the button,
    // shows the claimed mark and opens the award window with the row's two rewards.
    claimReply(350, 7, 0, 1);
    EXPECT_FALSE(shown(panel, "Button_get"));
    EXPECT_TRUE(shown(panel, "Image_geted"));
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(openedWith(eUI::UI_CommonAwardTips).get<CommonAwardTips::Args>(0).rewards.size(), 2U);
}

TEST_F(CommonTest, DescriptionAndRankingPages) {
    hold({activity(360, T::ArenaFanBei, {}, static_cast<std::uint32_t>(eUI::UI_ArenaUI)),
          activity(361, T::QFChargeRank, {})});
    engine::Node* desc = page(360);
    EXPECT_EQ(textIn(desc, "Text_des"), "说明360");
    EXPECT_FALSE(shown(desc, "Image_decorate"));
    tapIn(desc, "Button_go");
    EXPECT_TRUE(client_->isOpen(eUI::UI_ArenaUI)) << "level 60 passes the arena's open level";

    ASSERT_TRUE(page(361));
    // create() hands back the node that already exists, so the ranking has a single shared page
    // and comparing pointers is enough.
    EXPECT_EQ(common().panelOf(361), ActivityQFCongZhiRank::create()) << "the ranking page's one node";
    push(PktType::SC_ActivityDataOne, pkt::SC_ActivityDataOne{activity(361, T::QFChargeRank, {}), 1});
    EXPECT_EQ(ActivityQFCongZhiRank::shownActivity(), 361) << "a fetched record redraws the ranking";

    // Closing drops the panels together with the templates they are built from, so the INITPANEL
    // event that follows finds nothing to build a page with.
    EventManager::sendEvent(EVT::ACTIVITY_CLOSE);
    EXPECT_FALSE(common().panelOf(360));
    EXPECT_FALSE(common().templatesLoaded());
    EventManager::sendEvent(evt::ACTIVITY_INITPANEL{360});
    EXPECT_FALSE(common().panelOf(360)) << "no templates before the next opening";
}

TEST_F(CommonTest, APageComingIntoViewFetchesItsActivity) {
    hold({activity(370, T::LeiChong, {row({.no = 1, .total = 1})})});
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{370});
    const auto fetch = client_->lastSent<pkt::CS_ActivityDataList>(PktType::CS_ActivityDataList);
    ASSERT_TRUE(fetch);
    // The request must carry the activity's own id along with flag 1.
    EXPECT_EQ(fetch->avtid, 370U);
    EXPECT_EQ(fetch->flag, 1);
    // Counted after the first fetch, so the comparison below covers only what the client page's id
    // causes, which must be no request.
    const std::size_t before = client_->sentCount(PktType::CS_ActivityDataList);
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{toInt(T::Daily)});
    EXPECT_EQ(client_->sentCount(PktType::CS_ActivityDataList), before) << "a client page's id";
}

}  // namespace
