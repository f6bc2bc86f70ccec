// The store window: its recruitment entries and countdowns, the goods list and its purchase road, and the VIP
// gift packs.

#include "game/store/StoreFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/network/NetInit.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/StoreVipPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "support/ProbeWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TouchDispatcher.h"
#include "engine/ui/TouchInput.h"

#include <array>
#include <string>

namespace {

// Walks depth first, a node before its children, so the result follows tree order. A hidden child
// is skipped with its whole subtree, so a visible button inside a hidden row is not counted. The
// start node is treated differently: when hidden it is not listed itself, but its children are
// still searched.
void collect(engine::Node& node, std::string_view name, std::vector<engine::Node*>& out) {
    if (node.getName() == name && node.isVisible()) {
        out.push_back(&node);
    }
    for (const auto& child : node.getChildren()) {
        if (child->isVisible()) {
            collect(*child, name, out);
        }
    }
}

// The range runs from 0 to the VIP level plus 2, cut at the top level, and the bought levels are
// then taken out. At level 14 the upper end would be 16 and is cut to 15, so without 0 to 11 the
// levels 12 to 15 remain. At level 1 the range is 0 to 3, and the bought 1 leaves a gap in the
// middle.
TEST(StoreGiftLevels, FromZeroToTwoAboveTheVipLevelLessThoseBought) {
    EXPECT_EQ(StoreUI::giftLevels(0, 15, {}), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(StoreUI::giftLevels(14, 15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              (std::vector<std::int64_t>{12, 13, 14, 15}))
        << "capped at the top level";
    EXPECT_EQ(StoreUI::giftLevels(1, 15, {1}), (std::vector<std::int64_t>{0, 2, 3}));
}

// Opens the store window on a fake client, feeds it server replies and reads the nodes back. The
// counted maxima are global, so they are saved in SetUp and put back in TearDown. The tests share
// a balance of 100 diamonds unless they set their own.
class StoreWindowTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A top VIP level of 15, as the shipped `vip` table counts it.
        keptMaxima_ = {GlobaVar::kGlobalVar_MaxVipLevel(), GlobaVar::kGlobalVar_MaxDjLevel()};
        // Both maxima are set in one call, so the second is passed back unchanged and just the VIP
        // maximum becomes 15.
        GlobaVar::setCountedMaxima(15, keptMaxima_.second);
        PlayerData::get().MoneyBag[RewardType::liquan] = 100;
        // Replies close the waiting layer only once the guide has loaded.
        CoreHooks::get().isGuideLoaded = [] { return true; };
    }
    void TearDown() override {
        GlobaVar::setCountedMaxima(keptMaxima_.first, keptMaxima_.second);
        StoreTest::TearDown();
    }
    std::pair<int, int> keptMaxima_;
    // A reply with two pools. The list counts from 0 and the shop's pool numbers from 1, so
    // xblist[1] is what pool(2) returns. premiumCd is in seconds, and 0 makes the premium draw
    // free. The 280 is the price its entry shows while the draw is not free.
    static pkt::SC_XBBaseInfo pools(std::uint32_t premiumCd) {
        pkt::SC_XBBaseInfo record;
        record.xblist.resize(2);
        record.xblist[0].itemid = 40005;
        record.xblist[1].itemid = 40006;
        record.xblist[1].cd = premiumCd;
        record.xblist[1].num1 = 280;
        record.totaltime = 5;
        return record;
    }
    // A failed open is reported here but does not stop the test, because a helper that returns a
    // value cannot use ASSERT. Callers that use the window check the pointer themselves.
    std::shared_ptr<StoreUI> open() {
        EXPECT_TRUE(client_.open(eUI::UI_STORE));
        client_.step();
        return client_.window<StoreUI>(eUI::UI_STORE);
    }
    // A path that finds nothing counts as not shown, so a false result does not prove that the
    // node exists.
    bool shown(std::string_view path) {
        engine::Node* node = client_.find(path);
        return node != nullptr && node->isVisible();
    }
    // The visible nodes of that name under a panel, in tree order.
    std::vector<engine::Node*> all(std::string_view panel, std::string_view name) {
        std::vector<engine::Node*> found;
        if (engine::Node* root = client_.find(panel)) {
            collect(*root, name, found);
        }
        return found;
    }
    // The buy button of row `index` of the table under a panel.
    engine::ui::Button* buyButtonOf(std::string_view panel, std::size_t index) {
        // The table is looked for among the panel's direct children only. The result is null when
        // the panel, the table, the cell or a visible buy button is absent, so callers check it
        // before tapping.
        engine::Node* root = client_.find(panel);
        if (root == nullptr) {
            return nullptr;
        }
        for (const auto& child : root->getChildren()) {
            if (auto* table = dynamic_cast<engine::ui::TableView*>(child.get())) {
                if (engine::ui::TableViewCell* cell = table->cellAtIndex(index)) {
                    std::vector<engine::Node*> found;
                    collect(*cell, "Button_buy", found);
                    return found.empty() ? nullptr : dynamic_cast<engine::ui::Button*>(found.front());
                }
            }
        }
        return nullptr;
    }
    // Sends the goods as shop type 1, the type the items tab asks for. priceoff is a factor on the
    // price: 1 leaves it whole and 0.8 takes a fifth off. The step afterwards lets the window
    // handle the list before it is read.
    void goods(std::vector<pkt::StoreItem> list, float priceoff = 1) {
        pkt::SC_StoreItem message;
        message.shoptype = 1;
        message.item = std::move(list);
        message.priceoff = priceoff;
        push(PktType::SC_StoreItem, message);
        client_.step();
    }
};

TEST_F(StoreWindowTest, OpeningAsksForThePoolsAndThePremiumEntryCountsDown) {
    const auto store = open();
    ASSERT_TRUE(store);
    const auto asked = client_.lastSent<pkt::CS_OpenStore>(PktType::CS_OpenStore);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->shoptype, 0) << "the pools first";
    EXPECT_EQ(getTargetRetCmd(), packetId(PktType::SC_XBBaseInfo)) << "the opening waits for the pools";
    EXPECT_FALSE(shown("//Panel_premium")) << "hidden until the pools arrive";

    push(PktType::SC_XBBaseInfo, pools(3));
    client_.step();
    EXPECT_EQ(getTargetRetCmd(), 0) << "the pools end the wait";
    ASSERT_TRUE(shown("//Panel_premium"));
    EXPECT_EQ(client_.text("//Panel_premium//Text_cd"), "00:00:03");
    EXPECT_EQ(client_.text("//Panel_premium//Text_price"), "280");
    EXPECT_FALSE(shown("//Panel_premium//Text_free"));
    EXPECT_FALSE(shown("//Panel_premium//Image_red")) << "no ticket, no free draw";
    EXPECT_TRUE(shown("//Panel_tickets")) << "the ticket bar belongs to the recruitment tab";

    // Opening has already sent one such request, so the count is taken here and compared, not
    // tested against a fixed number.
    const std::size_t before = client_.sentCount(PktType::CS_OpenStore);
    // 1.2 seconds pass one whole second, so 3 becomes 2. The 3.5 seconds that follow bring the
    // total to 4.7, well past the end of the countdown.
    client_.runFor(1.2);
    EXPECT_EQ(client_.text("//Panel_premium//Text_cd"), "00:00:02");
    EXPECT_EQ(ShopMgr::get().pool(2)->cd, 2u) << "the countdown lives in the pool record";
    client_.runFor(3.5);
    EXPECT_EQ(ShopMgr::get().pool(2)->cd, 0u);
    EXPECT_GT(client_.sentCount(PktType::CS_OpenStore), before) << "a countdown at 0 asks for fresh data";

    // A premium pool whose draw is free shows the free label and the mark, not the price.
    push(PktType::SC_XBBaseInfo, pools(0));
    client_.step();
    EXPECT_TRUE(shown("//Panel_premium//Text_free"));
    EXPECT_FALSE(shown("//Panel_premium//Text_price"));
    EXPECT_TRUE(shown("//Panel_premium//Image_red"));
}

// The ticket bar's counters show the pictures of what they count: the two pools' tokens and the twenty-draw
// ticket.
TEST_F(StoreWindowTest, TheTicketCountersShowThePicturesOfTheTokensTheyCount) {
    // The ids set by the helper are replaced with the real token items, since each pool's picture
    // is taken from its itemid. The third counter has no pool in this reply.
    open();
    pkt::SC_XBBaseInfo record = pools(3);
    record.xblist[0].itemid = ITEM_ID_ZJL;
    record.xblist[1].itemid = ITEM_ID_SJL;
    push(PktType::SC_XBBaseInfo, record);
    client_.step();
    const std::array<std::int64_t, 3> counted{ITEM_ID_ZJL, ITEM_ID_SJL, ITEM_ID_LSJ};
    for (std::size_t index = 0; index < counted.size(); ++index) {
        const auto* icon = dynamic_cast<const engine::ui::ImageView*>(
            client_.find("//Panel_tickets/Image_ticket" + std::to_string(index + 1)));
        ASSERT_NE(icon, nullptr) << index;
        EXPECT_EQ(icon->getRenderFile(), GlobalFun::getCommodityIconName(counted[index]).icon) << index;
    }
}

TEST_F(StoreWindowTest, GoodsBuyRoadSoldOutShortAndThroughTheQuantityDialog) {
    const auto store = open();
    ASSERT_TRUE(store);
    // The tab can be tapped only after this reply, because the opening request keeps the waiting
    // layer up until the pools arrive.
    push(PktType::SC_XBBaseInfo, pools(0));
    client_.step();
    ASSERT_TRUE(client_.tap("//Button_tab2"));
    const auto asked = client_.lastSent<pkt::CS_OpenStore>(PktType::CS_OpenStore);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->shoptype, 1) << "the items tab asks for the goods";
    EXPECT_FALSE(shown("//Panel_tickets"));
    // id, type, defineid, price, total, buytimes: sold out; too dear; a ladder 20, 20, 40, 40, 60 ...
    goods({{1, 4, 40002, 20, 10, 0}, {2, 4, 40202, 500, 10, 5}, {3, 4, 40003, 20, 10, 10}}, 0.8f);

    std::vector<std::string> limits;
    for (engine::Node* label : all("//Panel_list", "Text_limit")) {
        limits.push_back(dynamic_cast<engine::ui::Text*>(label)->getString());
    }
    ASSERT_EQ(limits.size(), 3u);
    // buytimes is the number of purchases left: the first goods has 0 of 10 and reads as sold out,
    // while the second has 5 and shows that number. The rows keep the order in which the goods
    // were sent.
    EXPECT_EQ(limits[0], GlobalFun::getConsStr(110109)) << "sold out";
    EXPECT_EQ(limits[1], GlobalFun::getConsStr(110108, 5));
    EXPECT_TRUE(shown("//Panel_list//Image_discount")) << "a store discount marks the goods";

    // The first goods is sold out, the second too dear, the third opens the quantity dialog.
    probeWindow(eUI::UI_CommonUIShowTips);
    probeWindow(eUI::UI_ShopGoldNotEnough);
    probeWindow(eUI::UI_ShopPurchaseUI);
    const std::vector<engine::Node*> buttons = all("//Panel_list", "Button_buy");
    ASSERT_GE(buttons.size(), 3u);
    ASSERT_TRUE(engine::ui::tap(*buttons[0]));
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonUIShowTips)) << "sold out";
    EXPECT_FALSE(client_.isOpen(eUI::UI_ShopPurchaseUI));
    // The discount does not help here: 500 x 0.8 is 400, still above the 100 diamonds held.
    ASSERT_TRUE(engine::ui::tap(*buttons[1]));
    EXPECT_TRUE(client_.isOpen(eUI::UI_ShopGoldNotEnough)) << "500 diamonds asked of 100";
    ASSERT_TRUE(engine::ui::tap(*buttons[2]));
    ASSERT_TRUE(client_.isOpen(eUI::UI_ShopPurchaseUI));
    const auto dialog = client_.window<ProbeWindowUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog);
    const auto args = dialog->opened.get<ShopPurchaseUI::Args>(0);
    ASSERT_TRUE(args.record.has_value());
    EXPECT_EQ(args.extras.as<StoreItem>().id, 3);
    // Its host walks the ladder from purchase number 1 within 100 diamonds / 0.8 = 125.
    PurchaseQuote quote = args.host->calPrice(3, args.extras);
    // Three pieces cost 20 + 20 + 40 = 80 before the discount, which fits in 125, so the full
    // count is granted.
    EXPECT_EQ(quote.count, 3);
    EXPECT_EQ(quote.totals.at(0), 64) << "(20 + 20 + 40) x 0.8";
    // Six are asked for, but the count is cut to what the budget allows. Four cost 20 + 20 + 40 +
    // 40 = 120, within 125, and a fifth would make 180. The total is then 120 x 0.8 = 96.
    quote = args.host->calPrice(6, args.extras);
    EXPECT_EQ(quote.count, 4) << "a fifth at 60 would pass the budget";
    EXPECT_EQ(quote.totals.at(0), 96);
}

TEST_F(StoreWindowTest, AGiftBoughtStaysListedButDisabledUntilTheNextRebuild) {
    // With 1000 diamonds the balance is not what stops a purchase, so the VIP level alone decides
    // between the two gifts tapped below.
    PlayerData::get().MoneyBag[RewardType::liquan] = 1000;
    const auto store = open();
    ASSERT_TRUE(store);
    // The pools answer the opening request, which the waiting layer holds touches for.
    push(PktType::SC_XBBaseInfo, pools(0));
    client_.step();
    ASSERT_TRUE(client_.tap("//Button_tab3"));
    EXPECT_EQ(store->gifts(), (std::vector<std::int64_t>{0, 1, 2}));
    probeWindow(eUI::UI_CommonAwardTips);
    probeWindow(eUI::UI_CommonUIShowTips);
    // Rows count from 0 and the list is 0, 1, 2, so here the row index equals the gift's VIP
    // level.
    engine::ui::Button* second = buyButtonOf("//Panel_giftlist", 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(engine::ui::tap(*second));
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonUIShowTips)) << "VIP 1 asked of VIP 0";
    client_.close(eUI::UI_CommonUIShowTips);
    // The refusal happens in the client: the button takes the tap, yet no request goes out.
    EXPECT_EQ(client_.sentCount(PktType::CS_StoreBuyVipEnc), 0u);

    engine::ui::Button* first = buyButtonOf("//Panel_giftlist", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine::ui::tap(*first));
    ASSERT_EQ(client_.sentCount(PktType::CS_StoreBuyVipEnc), 1u);
    push(PktType::SC_StoreBuyVipEncOk, pkt::SC_StoreBuyVipEncOk{0});
    client_.step();
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonAwardTips)) << "the pack shows as the reward";
    client_.close(eUI::UI_CommonAwardTips);
    EXPECT_EQ(store->gifts(), (std::vector<std::int64_t>{0, 1, 2})) << "still listed";
    // Looked up again after the reply, since the table may have redrawn its cells and the earlier
    // pointer may no longer belong to the row.
    first = buyButtonOf("//Panel_giftlist", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isEnabled()) << "bought: disabled";

    // Leaving the gift tab and coming back rebuilds the list, and only then does the bought level
    // 0 drop out.
    ASSERT_TRUE(client_.tap("//Button_tab1"));
    ASSERT_TRUE(client_.tap("//Button_tab3"));
    EXPECT_EQ(store->gifts(), (std::vector<std::int64_t>{1, 2})) << "gone after the rebuild";
}

TEST_F(StoreWindowTest, APageChoiceOpensTheItemsTabAtItsGoods) {
    const auto store = open();
    ASSERT_TRUE(store);
    // The page is chosen by event and not by a tap. No pools are pushed in this test, so the tab
    // changes while the opening request is still unanswered.
    EventManager::sendEvent(evt::SHOP_CHOISEPAGE{2, false, 2});
    client_.step();
    EXPECT_EQ(store->tab(), 2);
    // The goods come after the tab change, and the items panel must then be the one on show, with
    // the recruitment panel hidden.
    goods({{1, 4, 40002, 20, 10, 5}, {2, 4, 40003, 20, 10, 5}});
    EXPECT_TRUE(shown("//Panel_items"));
    EXPECT_FALSE(shown("//Panel_zhaojiang"));
}

}  // namespace
