// The quantity purchase, confirm, not-enough-currency and buy-times dialogs: what they show, what they hand
// back to their opener, and in which order against their own close.

#include "DialogsFixture.h"

#include "app/global/helper/Checks.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/shop/CommonBuyTimesUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/PurchaseHost.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/common/shop/ShopUnbindPurchaseUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"

#include "engine/base/Crash.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dialogtest {
namespace {

// What the tests' openers hand the dialogs for their hosts.
struct Shelf {
    // check() joins both fields with a space, so Shelf{"shelf", 3} reads "shelf 3", the text that
    // expectedExtras holds by default.
    std::string name;
    int slot = 0;
};

// A host that notes every call as "calPrice 5", "purchase 5", with whether the dialog was open then, and
// checks that the extra arguments come back unchanged.
class RecordingHost : public PurchaseHost {
  public:
    // The dialog id is kept so that purchase() can ask the client whether that very window is
    // still open. The id has to match the window the host is handed to, or the open/closed note
    // says nothing about it.
    RecordingHost(TestClient& client, WindowId dialog) : client_(client), dialog_(dialog) {}

    // Answers with the count it accepts and one total per entry of unitPrices, computed on the
    // accepted count rather than the requested one. With limit 4, a unit price of 20 and a request
    // for 11 it returns 4 and {80}.
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override {
        check(extras);
        calls.push_back("calPrice " + std::to_string(count));
        const std::int64_t taken = limit ? std::min(count, *limit) : count;
        std::vector<double> totals;
        for (double unit : unitPrices) {
            totals.push_back(unit * static_cast<double>(taken));
        }
        return {taken, totals};
    }
    // The open state is read during the call itself, so the note fixes the order of the dialog's
    // close and the handover; a check after the tap could not tell the two apart.
    void purchase(std::int64_t count, const PurchaseExtras& extras) override {
        check(extras);
        calls.push_back("purchase " + std::to_string(count) +
                        (client_.isOpen(dialog_) ? " (open)" : " (closed)"));
    }

    std::vector<std::string> calls;
    // One unit price per cost line the dialog is to fill; a test whose totals matter for two lines
    // sets two prices.
    std::vector<double> unitPrices{20};
    // Empty means that any count is accepted. Tests change it between taps, and the new value
    // takes effect at the next calPrice call.
    std::optional<std::int64_t> limit;
    // The default fits the Shelf that openPurchase passes along. A test that opens the dialog
    // without extras has to set this to an empty list, since check() runs on each quote and
    // purchase.
    std::vector<std::string> expectedExtras{"shelf 3"};

  private:
    // Extras without a Shelf leave the list empty, so an empty expectedExtras asserts that nothing
    // was passed, instead of skipping the check.
    void check(const PurchaseExtras& extras) {
        std::vector<std::string> got;
        if (const Shelf* shelf = extras.find<Shelf>()) {
            got.push_back(shelf->name + " " + std::to_string(shelf->slot));
        }
        EXPECT_EQ(got, expectedExtras) << "the extra arguments come back unchanged";
    }

    // Held by reference, so the client must outlive the host.
    TestClient& client_;
    WindowId dialog_;
};

using Strings = std::vector<std::string>;

class ShopDialogsTest : public DialogsTest {
  protected:
    // The dialog asks for a quote while it opens, so the returned host already has "calPrice 1" in
    // its calls. Changes made to the host afterwards affect later quotes only.
    std::shared_ptr<RecordingHost> openPurchase(const PurchaseRecord& record) {
        auto host = std::make_shared<RecordingHost>(client(), eUI::UI_ShopPurchaseUI);
        client().open(eUI::UI_ShopPurchaseUI,
                      ShopPurchaseUI::Args{
                          .host = host, .record = record, .extras = PurchaseExtras(Shelf{"shelf", 3})});
        return host;
    }
    // The cost entries name a currency but no amount, because this dialog takes its totals from
    // the host's quote. Without buyTimes the record has no purchase limit.
    static PurchaseRecord record(std::optional<std::int64_t> buyTimes = std::nullopt, std::size_t costs = 1) {
        std::vector<PurchaseCost> list;
        for (std::size_t i = 0; i < costs; ++i) {
            list.push_back({RewardType::unbind});
        }
        return ShopPurchaseUI::makeData(RewardType::commodity, 40101, list, buyTimes);
    }
};

TEST_F(ShopDialogsTest, PurchaseOkClosesTheDialogThenHandsTheCountToTheHost) {
    auto host = openPurchase(record(5));
    tap("Button_add01");
    tap("Button_add01");
    ASSERT_TRUE(tap("Button_buy"));
    // Opening quotes the starting count 1, the two taps quote 2 and 3, and OK hands over the last
    // count without another quote. "(closed)" proves that the window was gone before the host was
    // called.
    EXPECT_EQ(host->calls, (Strings{"calPrice 1", "calPrice 2", "calPrice 3", "purchase 3 (closed)"}));
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopPurchaseUI)) << "no closing animation on OK";

    for (const char* leave : {"Button_close", "Button_cancel"}) {
        SCOPED_TRACE(leave);
        // A fresh host for each button keeps the calls of the earlier rounds out of the final
        // comparison.
        host = openPurchase(record(5));
        ASSERT_TRUE(tap(leave));
        EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchaseUI)) << "the closing animation runs first";
        // Lets the closing animation finish; the window counts as open until then, unlike after
        // OK.
        settle();
        EXPECT_FALSE(client().isOpen(eUI::UI_ShopPurchaseUI));
        EXPECT_EQ(host->calls, (Strings{"calPrice 1"})) << "nothing is bought";
    }
}

TEST_F(ShopDialogsTest, PurchaseOkIsTheGuidesTarget) {
    openPurchase(record(5));
    auto dialog = window<ShopPurchaseUI>(eUI::UI_ShopPurchaseUI);
    ASSERT_TRUE(dialog);
    // The guide looks its button up by this name, and the result must be the very node a player
    // taps, not just one that looks like it.
    engine::Node* target = GuideTargets::find(eUI::UI_ShopPurchaseUI, "getBtn", *dialog, GuideTargetArgs());
    EXPECT_EQ(target, client().find("//Button_buy"));
}

TEST_F(ShopDialogsTest, PurchaseDialogShowsTheRecordAsItsFieldsSay) {
    struct Case {
        const char* name;
        PurchaseRecord record;
        bool remaining;  // the remaining-purchases line and the right cost panel
        std::string remainingText;
        // Needs a purchase limit as well as the record's flag: the "no limit" case sets the flag
        // and still expects the tip to be hidden.
        bool refreshTip;
        bool discount;
        std::string shownName;
        std::string bundle;  // "" when hidden
        int costLines;
    };
    const auto make = [](std::optional<std::int64_t> buyTimes, std::optional<std::string> name,
                         std::optional<std::int64_t> num, bool refresh, std::optional<double> discount,
                         std::size_t costs) {
        // The host's quote supplies the prices, so the cost entries are identical copies and just
        // their number matters here.
        return ShopPurchaseUI::makeData(RewardType::commodity, 40101,
                                        std::vector<PurchaseCost>(costs, PurchaseCost{RewardType::unbind}),
                                        buyTimes, std::move(name), num, refresh, discount);
    };
    // The rows cover the edges of each field. A buyTimes of 5 shows the line, while none, 0 and -4
    // all count as unlimited. A discount of 0.8 shows the badge, 1.0 or none hides it. An empty
    // name falls back to the item's own name just as a missing one does. A bundle of 10 reads
    // "x10", and 1 or none shows nothing.
    const std::vector<Case> cases = {
        {"limited", make(5, std::nullopt, std::nullopt, true, 0.8, 1), true, "剩余购买次数：5", true, true,
         "金条", "", 1},
        {"no limit", make(std::nullopt, std::string(""), 10, true, 1.0, 3), false, "", false, false, "金条",
         "x10", 3},
        {"zero left", make(0, std::string("限购礼包"), 1, false, std::nullopt, 2), false, "", false, false,
         "限购礼包", "", 2},
        {"negative", make(-4, std::nullopt, std::nullopt, false, std::nullopt, 1), false, "", false, false,
         "金条", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = std::make_shared<RecordingHost>(client(), eUI::UI_ShopPurchaseUI);
        // No extras are passed in this test, so the host must see none.
        host->expectedExtras = {};
        client().open(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = c.record});
        EXPECT_EQ(visible("Label_buyCount"), c.remaining);
        if (c.remaining) {
            EXPECT_EQ(text("Label_buyCount"), c.remainingText);
        }
        // Both panels have children of the same names, so the cost lines below are looked up under
        // the panel in use; a bare name could match the hidden one.
        const char* active = c.remaining ? "Panel_RightPrice" : "Panel_CenterPrice";
        EXPECT_TRUE(visible(active));
        EXPECT_FALSE(visible(c.remaining ? "Panel_CenterPrice" : "Panel_RightPrice"));
        EXPECT_EQ(visible("Label_refreshPrice"), c.refreshTip);
        EXPECT_EQ(visible("Image_zhekou"), c.discount);
        EXPECT_EQ(text("Label_name"), c.shownName);
        EXPECT_EQ(visible("Text_count"), !c.bundle.empty());
        if (!c.bundle.empty()) {
            EXPECT_EQ(text("Text_count"), c.bundle);
        }
        // All three lines are checked in each case, so a line left visible beyond the record's
        // costs fails as well as a missing one.
        for (int line = 1; line <= 3; ++line) {
            EXPECT_EQ(visible(std::string(active) + "//Panel_price_" + std::to_string(line)),
                      line <= c.costLines)
                << "cost line " << line;
        }
        // Closes the window so that the next case opens it anew with its own record.
        client().close(eUI::UI_ShopPurchaseUI);
    }
}

TEST_F(ShopDialogsTest, PurchaseTotalsAndOwnedCountsSwitchToTenThousands) {
    give(40101, 150000);
    auto host = std::make_shared<RecordingHost>(client(), eUI::UI_ShopPurchaseUI);
    host->expectedExtras = {};
    // The two prices sit on either side of the switch. The dialog opens at count 1, so the totals
    // equal the unit prices: 99999 is still written out, and 100000 becomes 100000 / 10000 = 10
    // ten-thousands.
    host->unitPrices = {99999, 100000};
    client().open(eUI::UI_ShopPurchaseUI,
                  ShopPurchaseUI::Args{.host = host, .record = record(std::nullopt, 2)});
    EXPECT_EQ(text("Panel_CenterPrice//Panel_price_1//Label_priceValue"), "99999");
    EXPECT_EQ(text("Panel_CenterPrice//Panel_price_2//Label_priceValue"), "10万");
    EXPECT_EQ(text("Label_num"), "15万");
    client().close(eUI::UI_ShopPurchaseUI);

    // The soul-coin bag shows the soul-coin balance, in ten-thousands from 10000.
    setMoney(RewardType::bind, 12345);
    const PurchaseRecord coins = ShopPurchaseUI::makeData(RewardType::commodity, 40064,
                                                          std::vector<PurchaseCost>{{RewardType::unbind}});
    client().open(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = coins});
    // 12345 / 10000 is 1.2345, and the fraction is dropped. The switch comes earlier here than for
    // the totals above, which are written out up to 99999.
    EXPECT_EQ(text("Label_num"), "1万银币");
}

TEST_F(ShopDialogsTest, PurchaseCountIsWhatTheHostTakes) {
    auto host = openPurchase(record(std::nullopt));
    // Set after opening, so the first quote for 1 went through without a cap and the tap below is
    // the first one to meet it.
    host->limit = 4;
    tap("Button_add10");
    EXPECT_EQ(text("Label_count"), "4") << "the host lowered 11 to what the player can pay";
    // The total follows the lowered count: 4 * 20 = 80, not 11 * 20 = 220.
    EXPECT_EQ(text("Panel_CenterPrice//Label_priceValue"), "80");
    host->limit.reset();
    tap("Button_add01");
    // The next step starts from the 4 the host accepted, not from the 11 that was asked for, so
    // the quote is for 5.
    EXPECT_EQ(host->calls.back(), "calPrice 5");
    // A host that cannot sell one: the dialog shows 0 and OK hands 0 over.
    host->limit = 0;
    tap("Button_add01");
    EXPECT_EQ(text("Label_count"), "0");
    tap("Button_buy");
    // OK is not blocked at 0, so a host's purchase() has to cope with a count of 0.
    EXPECT_EQ(host->calls.back(), "purchase 0 (closed)");
}

TEST_F(ShopDialogsTest, PurchaseIconOpensTheItemsInfo) {
    openPurchase(record(5));
    ASSERT_TRUE(tap("Image_icon"));
    auto info = window<DialogProbeUI>(eUI::UI_DropinfoDropInfo);
    ASSERT_TRUE(info);
    // The info window is a probe that keeps its opening arguments; the first must carry the id of
    // the record's item.
    EXPECT_EQ(info->opened.get<DropinfoDropInfoUI::Args>(0).defineid, 40101);
}

TEST_F(ShopDialogsTest, RecordsWithoutTheirRequiredFieldsAreRefused) {
    const std::vector<PurchaseCost> costs{{RewardType::unbind, 0, 30}};
    // Each call leaves out one required field. The two dialogs word a missing cost list
    // differently, so the messages cannot be shared between them.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { ShopPurchaseUI::makeData(std::nullopt, 40101, costs); }, "物品的奖励类型不能为nil"},
        {[&] { ShopPurchaseUI::makeData(RewardType::commodity, std::nullopt, costs); },
         "物品的definedid不能为nil"},
        {[&] { ShopPurchaseUI::makeData(RewardType::commodity, 40101, std::nullopt); }, "消耗类型不能为nil"},
        {[&] { ShopUnbindPurchaseUI::makeData(std::nullopt, 40101, costs); }, "物品的奖励类型不能为nil"},
        {[&] { ShopUnbindPurchaseUI::makeData(RewardType::commodity, std::nullopt, costs); },
         "物品的definedid不能为nil"},
        {[&] { ShopUnbindPurchaseUI::makeData(RewardType::commodity, 40101, std::nullopt); },
         "物品价格不能为nil"},
    };
    for (const auto& [call, message] : cases) {
        SCOPED_TRACE(message);
        try {
            call();
            // Reached only if the call returned without throwing. ADD_FAILURE records the failure
            // and does not throw, so the catch below cannot swallow it.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ScriptError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
    const PurchaseRecord defaults = ShopPurchaseUI::makeData(RewardType::commodity, 40101, costs);
    // -1 stands for no limit and takes the same path as the negative case in the record test
    // above.
    EXPECT_EQ(defaults.buyTimes, -1);
    EXPECT_EQ(defaults.num, 1);
    EXPECT_EQ(defaults.buyCount, 1);
    EXPECT_EQ(defaults.showTips, 110108);
    EXPECT_FALSE(defaults.showZheKou);
    EXPECT_FALSE(defaults.name);
}

TEST_F(ShopDialogsTest, StorePurchaseGoesThroughTheStoreHost) {
    ShopMgr::get().storedata.item = {StoreItem{3, 40101, 20, RewardType::commodity, 5, 5}};
    // 70 / 20 leaves three whole purchases and a rest of 10, so the request for 11 made by the +10
    // button is cut to 3.
    setMoney(RewardType::liquan, 70);
    GlobalFun::storePurse(40101);
    ASSERT_TRUE(client().isOpen(eUI::UI_ShopPurchaseUI));
    tap("Button_add10");
    EXPECT_EQ(text("Label_count"), "3") << "70 pays for three at 20";
    EXPECT_EQ(text("Panel_RightPrice//Label_priceValue"), "60");
    tap("Button_buy");
    const auto sent = client().lastSent<pkt::CS_StoreBuyGoods>(PktType::CS_StoreBuyGoods);
    ASSERT_TRUE(sent);
    // The packet names the store entry by its own id, the first field of the StoreItem, not by the
    // item's 40101. The count happens to be 3 as well.
    EXPECT_EQ(sent->id, 3u);
    EXPECT_EQ(sent->num, 3u);

    // 10 does not pay for even one at 20, so the purchase dialog is skipped and the not-enough
    // dialog comes up in its place. OK has already closed the earlier dialog, so the check that it
    // is not open concerns this second call.
    setMoney(RewardType::liquan, 10);
    GlobalFun::storePurse(40101);
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopPurchaseUI));
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopGoldNotEnough));
}

TEST_F(ShopDialogsTest, ConfirmShowsAtMostTwoCostLinesAndBuysOneBundleAfterClosing) {
    auto host = std::make_shared<RecordingHost>(client(), eUI::UI_ShopUnbindPurchase);
    // Here the amounts come from the record itself, in the third field of each cost. The third
    // entry is there to show that a surplus cost does not break the two-line layout.
    const std::vector<PurchaseCost> three{
        {RewardType::unbind, 0, 30}, {RewardType::bind, 0, 5000}, {RewardType::liquan, 0, 1}};
    client().open(eUI::UI_ShopUnbindPurchase,
                  ShopUnbindPurchaseUI::Args{
                      .host = host,
                      .record = ShopUnbindPurchaseUI::makeData(RewardType::commodity, 40101, three,
                                                               std::nullopt, std::string("金条礼包"), 10),
                      .extras = PurchaseExtras(Shelf{"shelf", 3})});
    EXPECT_TRUE(visible("Panel_cost_1"));
    EXPECT_TRUE(visible("Panel_cost_2"));
    EXPECT_EQ(text("Panel_cost_1//Text_costValue"), "30");
    EXPECT_EQ(text("Panel_cost_2//Text_costValue"), "5000");
    EXPECT_EQ(text("Text_name"), "金条礼包");
    EXPECT_EQ(text("Text_count"), "x10");
    ASSERT_TRUE(tap("Button_ok"));
    // No calPrice appears, as this dialog never asks the host for a quote. The count is 1 although
    // the bundle holds 10 items: it counts bundles, not items.
    EXPECT_EQ(host->calls, (Strings{"purchase 1 (closed)"}));

    // The second round leaves out the optional fields: one cost hides the second panel, no bundle
    // size hides the count, and no name falls back to the item's own.
    host = std::make_shared<RecordingHost>(client(), eUI::UI_ShopUnbindPurchase);
    client().open(eUI::UI_ShopUnbindPurchase,
                  ShopUnbindPurchaseUI::Args{.host = host,
                                             .record = ShopUnbindPurchaseUI::makeData(
                                                 RewardType::commodity, 40101,
                                                 std::vector<PurchaseCost>{{RewardType::unbind, 0, 30}}),
                                             .extras = PurchaseExtras(Shelf{"shelf", 3})});
    EXPECT_FALSE(visible("Panel_cost_2"));
    EXPECT_FALSE(visible("Text_count"));
    EXPECT_EQ(text("Text_name"), "金条");
    ASSERT_TRUE(tap("Button_cancel"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_ShopUnbindPurchase));
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(ShopDialogsTest, NotEnoughDialogLeadsToRechargeOrToTheDiamondClaim) {
    // The text the layout itself carries, which stays when the opener gives no title.
    const std::string layoutTitle = "英雄，当前元宝不足，是否前往充值？";
    struct Case {
        const char* name;
        std::function<void()> open;
        std::string title;
        // Selects the expected button and target window: the claim button with its resource
        // window, or the recharge button with the recharge window.
        bool claim;
    };
    const WindowId id = eUI::UI_ShopGoldNotEnough;
    // The diamond currency overrides any title handed in, even an empty one. For other openers a
    // given title is shown as it is, and without one the layout's text stays. The coupon check
    // opens the dialog itself, from the player state.
    const std::vector<Case> cases = {
        {"no arguments", [&] { client().open(id); }, layoutTitle, false},
        {"diamonds with a title",
         [&] {
             client().open(
                 id, ShopGoldNotEnoughUI::Args{.title = "钻石不足，请充值", .moneyType = RewardType::liquan});
         },
         ShopGoldNotEnoughUI::kDiamondTitle, true},
        {"diamonds with an empty title",
         [&] { client().open(id, ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan}); },
         ShopGoldNotEnoughUI::kDiamondTitle, true},
        {"a title alone", [&] { client().open(id, ShopGoldNotEnoughUI::Args{.title = "元宝不足"}); },
         "元宝不足", false},
        {"the player state's coupon check", [] { PlayerData::get().UnbindEnough(6); }, layoutTitle, false},
        {"soul coins",
         [&] {
             client().open(id, ShopGoldNotEnoughUI::Args{.title = "银币不足", .moneyType = RewardType::bind});
         },
         "银币不足", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        EXPECT_EQ(text("Panel_26//Label_title"), c.title);
        EXPECT_EQ(visible("Button_02"), c.claim);
        EXPECT_EQ(visible("Button_03"), !c.claim);
        const WindowId next = c.claim ? eUI::UI_WUXIANZIYUAN_UI : eUI::UI_CHARGE;
        ASSERT_TRUE(tap(c.claim ? "Button_02" : "Button_03"));
        // Checked without settle(), so an animated close would fail here; Button_01 below does
        // need the wait.
        EXPECT_FALSE(client().isOpen(id)) << "it closes at once";
        EXPECT_TRUE(client().isOpen(next));
        // Removes the target window so that the next case cannot pass on one left open by this
        // one.
        client().close(next);
    }
    client().open(id);
    ASSERT_TRUE(tap("Button_01"));
    settle();
    EXPECT_FALSE(client().isOpen(id));
    EXPECT_FALSE(client().isOpen(eUI::UI_CHARGE));
}

TEST_F(ShopDialogsTest, BuyTimesOkClosesThenPassesTheTotalOfTheCountShown) {
    Strings calls;
    const auto open = [&](std::optional<std::int64_t> rewardType) {
        const CommonBuyTimesUI::Callback callback = [&](double total, std::int64_t count) {
            // The total is cut to an int just for the text: 45.0 would otherwise be written with
            // decimals.
            calls.push_back(std::to_string(static_cast<int>(total)) + " for " + std::to_string(count) +
                            (client().isOpen(eUI::UI_CommonBuyTimesUI) ? " (open)" : " (closed)"));
        };
        // Returns the total for the count, not a unit price. For 3 it gives 45, which must reach
        // the callback as it is; multiplying by the count again would give 135.
        const CommonBuyTimesUI::PriceFunction price = [](std::int64_t count) { return 15.0 * count; };
        client().open(eUI::UI_CommonBuyTimesUI, CommonBuyTimesUI::Args{.callback = callback,
                                                                       .curtimes = 1,
                                                                       .canbuy = 8,
                                                                       .calcfun = price,
                                                                       .desc = "组队副本挑战次数",
                                                                       .rewardType = rewardType});
    };
    const auto icon = [&] {
        return dynamic_cast<engine::ui::ImageView*>(client().find("//Image_price"))->getRenderFile();
    };
    open(std::nullopt);
    EXPECT_EQ(text("Label_name"), "组队副本挑战次数");
    // Without a reward type the dialog shows its default currency icon; the diamond type, used
    // further down, switches the picture.
    EXPECT_EQ(icon(), CommonBuyTimesUI::kCurrencyIcon);
    tap("Button_add01");
    tap("Button_add01");
    ASSERT_TRUE(tap("Button_buy"));
    EXPECT_EQ(calls, (Strings{"45 for 3 (closed)"}));

    for (const char* leave : {"Button_close", "Button_cancel"}) {
        SCOPED_TRACE(leave);
        calls.clear();
        open(RewardType::liquan);
        EXPECT_EQ(icon(), CommonBuyTimesUI::kDiamondIcon);
        ASSERT_TRUE(tap(leave));
        settle();
        EXPECT_FALSE(client().isOpen(eUI::UI_CommonBuyTimesUI));
        EXPECT_TRUE(calls.empty());
    }
}

// A reward slot made in code keeps its pictures and its count inside it, centred across, with the count just
// under the icon: the count reads as the icon's, not as a number of its own.
TEST_F(DialogsTest, AMadeRewardSlotCentresItsPicturesAndPutsTheCountUnderTheIcon) {
    // The slot has no parent, so its world box is in its own coordinates. The checks below compare
    // centres with half its width, which takes its left edge to be at x = 0.
    const engine::Node::Ptr slot = DialogParts::rewardHead(RewardType::commodity, 40101, 45);
    const engine::Rect area = slot->getWorldBoundingBox();
    const auto* count = dynamic_cast<engine::ui::Text*>(slot->getChildByName("Label_num"));
    ASSERT_NE(count, nullptr);
    // An empty text could satisfy the position checks without showing anything, so the count must
    // have content first.
    ASSERT_FALSE(count->getString().empty());
    const engine::Rect number = count->getWorldBoundingBox();
    for (const char* name : {"Image_iconbg", "Image_icon", "Image_color"}) {
        const auto* picture = dynamic_cast<engine::ui::ImageView*>(slot->getChildByName(name));
        ASSERT_NE(picture, nullptr) << name;
        const engine::Rect box = picture->getWorldBoundingBox();
        EXPECT_FLOAT_EQ(box.minX() + box.size.width / 2, area.size.width / 2) << name;
        EXPECT_GE(box.minX(), area.minX()) << name;
        EXPECT_LE(box.maxX(), area.maxX()) << name;
        EXPECT_LE(box.maxY(), area.maxY()) << name;
    }
    const engine::Rect icon = slot->getChildByName("Image_icon")->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(number.minX() + number.size.width / 2, area.size.width / 2);
    // The y axis points up, so the icon's lower edge has to be at or above the count's upper edge.
    // Together with the next check this keeps the gap between 0 and 24.
    EXPECT_GE(icon.minY(), number.maxY()) << "the count stands under the icon";
    EXPECT_LE(icon.minY() - number.maxY(), 24) << "the count sits just under the icon";
    EXPECT_GE(number.minY(), area.minY());
}

}  // namespace
}  // namespace dialogtest
