/*
 * Checks how an order becomes a payment: a request goes out with a nonce, the server's answer must
 * repeat that nonce, and the outcome is read from the desktop payment list or the recorded native
 * calls. Between request and answer the goods are held as the one pending order, which decides
 * whether an answer still counts. Platform, edition and review settings live in the shared Config
 * and choose the channel code and the way of paying, so tests set them before sending the request.
 * Other tests cover receipts kept after a failed charge, announcements and log lines for charge
 * answers, and the month card message.
 */
#include "game/store/StoreFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/StoreChargePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Log.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// A second start replaces an order whose answer has not come (a player whose first order got no answer may
// pay at once); the first order's late answer then pays nothing.
TEST_F(StoreTest, AnOrderIsPaidOnlyByTheAnswerToItsOwnRequest) {
    requestOrderSerial(goods("p6"));
    const nlohmann::json request = lastOrderText();
    ASSERT_TRUE(request.is_object());
    EXPECT_EQ(request.at("event"), "createOrder");
    EXPECT_EQ(request.at("goods"), "p6");
    EXPECT_EQ(request.at("device"), 1);
    const std::string nonce = request.at("nonce").get<std::string>();
    ASSERT_FALSE(nonce.empty());

    // There is a single pending slot, so p30 takes the place of p6 and the first nonce no longer
    // matches anything.
    requestOrderSerial(goods("p30"));
    EXPECT_EQ(lastOrderText().at("goods"), "p30") << "a second start asks for its own order";
    const std::string second = lastOrderText().at("nonce").get<std::string>();
    EXPECT_NE(second, nonce);
    ASSERT_TRUE(chargeMsg::pendingGoods());
    EXPECT_EQ(chargeMsg::pendingGoods()->goods, "p30");

    // One nonce was never issued and the other belonged to the replaced order. Neither may pay,
    // and neither may use up the pending p30, whose own answer is still to come.
    push(PktType::SC_ApplyMkOrderReq, answer("stale-order"));
    push(PktType::SC_ApplyMkOrderReq, answer(nonce));
    EXPECT_TRUE(SdkMgr::desktopPayments().empty()) << "a late or foreign answer pays nothing";
    ASSERT_TRUE(chargeMsg::pendingGoods());

    push(PktType::SC_ApplyMkOrderReq, answer(second));
    ASSERT_EQ(SdkMgr::desktopPayments().size(), 1U);
    const SdkMgr::PayOrder& paid = SdkMgr::desktopPayments().front();
    EXPECT_EQ(paid.goods, "p30");
    EXPECT_EQ(paid.serial, "S-1");
    EXPECT_EQ(paid.worth_money, 6);
    EXPECT_EQ(paid.args, (std::vector<std::string>{"extra"}));
    // Paying empties the pending slot, which is why the same answer sent again finds no order to
    // pay.
    EXPECT_FALSE(chargeMsg::pendingGoods());

    push(PktType::SC_ApplyMkOrderReq, answer(second));
    EXPECT_EQ(SdkMgr::desktopPayments().size(), 1U) << "a repeated answer pays nothing more";
}

TEST_F(StoreTest, AnOrderWithAMissingFieldIsNotPaid) {
    struct Case {
        const char* name;
        bool kvr;
        void (*spoil)(pkt::ChargeGoods&);
    };
    // Each row breaks one field of an otherwise complete record. The last row also turns on the
    // kvr edition, to show that a missing name stops the order there too.
    const Case cases[] = {
        {"no product id", false, [](pkt::ChargeGoods& g) { g.goods.clear(); }},
        {"no price", false, [](pkt::ChargeGoods& g) { g.worth_money = 0; }},
        {"no product name, with the edition that once filled it in", true,
         [](pkt::ChargeGoods& g) { g.cl_name.clear(); }},
    };
    for (const Case& c : cases) {
        Config::get().ISKVR_PACKAGE = c.kvr;
        pkt::ChargeGoods one = goods("p6");
        c.spoil(one);
        requestOrderSerial(one);
        // The answer carries the nonce of the order just requested, so the refusal comes from the
        // missing field and not from a mismatched answer.
        push(PktType::SC_ApplyMkOrderReq, answer(lastOrderText().at("nonce").get<std::string>()));
        EXPECT_TRUE(SdkMgr::desktopPayments().empty()) << c.name;
        EXPECT_FALSE(chargeMsg::pendingGoods()) << c.name << ": the refused order no longer blocks the next";
    }
}

TEST_F(StoreTest, PaymentPagesOpenOnlyOverHttpsOnAListedHost) {
    Config::get().deployment.paymentPageHosts = {"pay.example.com"};
    // The scheme must be https and the host must equal a listed one exactly; a port does not
    // matter. In the address with @, the listed name is only the user part and the real host
    // follows it. In the one ending in evil.net, the listed name is just a prefix, so a plain text
    // search for it would wrongly accept both.
    const std::pair<const char*, bool> cases[] = {
        {"https://pay.example.com/order?id=1", true},
        {"https://pay.example.com:8443/order", true},
        {"http://pay.example.com/order", false},
        {"https://evil.example.com/order", false},
        {"https://pay.example.com@evil.example.com/", false},
        {"https://pay.example.com.evil.net/", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases) {
        EXPECT_EQ(chargeMsg::isPaymentPageAllowed(address), allowed) << address;
    }

    // The own-account edition's browser answer: an unlisted address is not opened.
    Config::get().ISKVR_PACKAGE = true;
    // In this edition an answer whose args are "2" and an address asks for a browser page in place
    // of an SDK payment. The same host rule applies to the address before it is opened.
    for (const auto& [address, opens] :
         {std::pair{"https://evil.example.com/x", false}, std::pair{"https://pay.example.com/x", true}}) {
        // An order left pending by the previous address must not affect this one. The native call
        // list keeps growing through the loop, so the number of openURL calls is taken before the
        // request and compared afterwards.
        chargeMsg::clearPending();
        const std::size_t before = engine::Native::get().callsNamed("openURL").size();
        requestOrderSerial(goods("p6"));
        push(PktType::SC_ApplyMkOrderReq,
             answer(lastOrderText().at("nonce").get<std::string>(), {"2", address}));
        EXPECT_EQ(engine::Native::get().callsNamed("openURL").size() - before, opens ? 1U : 0U) << address;
        EXPECT_TRUE(SdkMgr::desktopPayments().empty()) << "the browser answer pays nothing in the client";
    }
}

TEST_F(StoreTest, TheChannelRuleAndTheGoodsQueryCode) {
    struct Case {
        const char* name;
        TargetPlatform platform;
        bool review;
        bool kvr;
        bool pl;
        bool norvak;
        std::string channel;
        std::string query;
    };
    const std::string sub = SdkMgr::getSubChannelId();
    // The two codes follow different rules. The norvak SDK orders on channel 20 but queries goods
    // with the sub channel; in review both become 100. The pl edition keeps 250 for orders and the
    // sub channel for queries, with or without review. Only on a phone does review matter: the
    // desktop row sets it along with kvr and still gets the sub channel for both.
    const Case cases[] = {
        {"iOS review, kvr", TargetPlatform::IPhone, true, true, false, false, "102", "102"},
        {"iOS review, neither edition", TargetPlatform::IPhone, true, false, false, false, "100", "100"},
        {"review with the norvak SDK", TargetPlatform::Android, true, false, false, true, "100", "100"},
        {"norvak SDK", TargetPlatform::Android, false, false, false, true, "20", sub},
        {"pl edition on a phone", TargetPlatform::Android, false, false, true, false, "250", sub},
        {"pl edition in review keeps its code", TargetPlatform::Android, true, false, true, false, "250",
         sub},
        {"desktop ignores review", TargetPlatform::Linux, true, true, false, false, sub, sub},
    };
    for (const Case& c : cases) {
        // All five settings are written for every row, since Config keeps its values between rows
        // and a flag left over from the row before would change the channel.
        Config::get().platform = c.platform;
        Config::get().IOSTISHEN = c.review;
        Config::get().ISKVR_PACKAGE = c.kvr;
        Config::get().ISPL_PACKAGE = c.pl;
        Config::get().USENORVAK_SDK = c.norvak;
        EXPECT_EQ(chargeMsg::orderChannelId(), c.channel) << c.name;
        EXPECT_EQ(chargeMsg::goodsQueryCode(), c.query) << c.name;
        const nlohmann::json request = nlohmann::json::parse(chargeMsg::orderRequestText(goods("p6"), "n"));
        // The order text reports the device as 2 for an iPhone and 1 for everything else, the
        // desktop included.
        EXPECT_EQ(request.at("device"), c.platform == TargetPlatform::IPhone ? 2 : 1) << c.name;
    }
}

TEST_F(StoreTest, AndroidKvrAnswersHandTheSdkTheArgsJoinedByTabs) {
    Config::get().ISKVR_PACKAGE = true;
    Config::get().USEOFFICIAL = false;
    Config::get().platform = TargetPlatform::Android;
    requestOrderSerial(goods("p6"));
    push(PktType::SC_ApplyMkOrderReq, answer(lastOrderText().at("nonce").get<std::string>(), {"A", "B"}));
    std::optional<nlohmann::json> paid;
    // The recorded name has something in front of the method, so only its ending is compared. If
    // there are several payment calls, the last one is kept.
    for (const engine::Native::Call& call : engine::Native::get().calls()) {
        if (call.name.ends_with(".doPay")) {
            paid = call.args;
        }
    }
    ASSERT_TRUE(paid) << "the Android SDK was not asked to pay";
    // Every arg is followed by a tab, the last one too, so A and B become A, tab, B, tab. dump()
    // writes a tab as a backslash and a t, which is why the searched text has escaped backslashes
    // and not real tabs.
    EXPECT_NE(paid->dump().find("A\\tB\\t"), std::string::npos) << paid->dump();
}

TEST_F(StoreTest, AFailedChargeAnswerKeepsTheReceiptForTheNextValidation) {
    Config::get().platform = TargetPlatform::IPhone;
    // The user id is part of the storage key: u1 makes the receipts be saved under OrderKeyu1, the
    // key read back below.
    engine::UserDefault::get().setStringForKey("chargeUserID", "u1");
    struct Case {
        std::uint8_t ok;
        bool kept;
    };
    // Only ok 1 settles the order and drops its receipt. Any other value tried here, 0 or 3, must
    // keep it, or a purchase the player has paid for could no longer be validated.
    const Case cases[] = {{0, true}, {3, true}, {1, false}};
    for (const Case& c : cases) {
        // The list is filled again for each row so that no row depends on what an earlier answer
        // removed.
        SdkMgr::state().AppleOrderList = {{"T1", {{"key", "p6"}, {"price", "600"}, {"data", "receipt"}}}};
        push(PktType::SC_ChargeAns, pkt::SC_ChargeAns{"T1", c.ok});
        EXPECT_EQ(SdkMgr::state().AppleOrderList.contains("T1"), c.kept) << "ok " << int(c.ok);
        const nlohmann::json saved =
            nlohmann::json::parse(engine::UserDefault::get().getStringForKey("OrderKeyu1"));
        EXPECT_EQ(saved.contains("T1"), c.kept) << "ok " << int(c.ok) << ": what is saved is what is held";
    }
    // The row with ok 1 has just emptied the list, so an unknown order id finds nothing to remove.
    // The saved text must still be an empty object and not null, so that it reads back as a list.
    push(PktType::SC_ChargeAns, pkt::SC_ChargeAns{"unknown", 1});
    EXPECT_TRUE(engine::UserDefault::get().getStringForKey("OrderKeyu1") == "{}")
        << "the list is still saved";
}

TEST_F(StoreTest, AChargeOkIsAnnouncedWithTheNewRecord) {
    // Listening has to start before the packet is pushed, because the announcement is sent while
    // the packet is handled and would otherwise be missed.
    events_.listen(EVT::CHARGE_SUCCESS);
    pkt::SC_ChargeOk ok;
    ok.productname = "p6";
    ok.money = 6;
    ok.goods = goods("p6");
    // Set only on the record inside the packet, so finding it in the event shows that the
    // announcement carries the server's new record and not an older local one.
    ok.goods.first_charge = 1;
    push(PktType::SC_ChargeOk, ok);
    const auto announced = events_.payloads<evt::CHARGE_SUCCESS>();
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_EQ(announced.front().product, "p6");
    EXPECT_EQ(announced.front().goods.first_charge, 1);
}

// Lines of the capture that hold the fragment.
std::size_t linesWith(const engine::LogCapture& log, std::string_view fragment) {
    std::size_t count = 0;
    for (const engine::LogCapture::Line& line : log.lines()) {
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

// A charge success or a market purchase answer that nothing of this run asked for is the server's word: it
// is taken, with one line however often it comes; answers to what was asked add none.
TEST_F(StoreTest, UnaskedChargeAndPurchaseAnswersAreTakenWithOneLine) {
    struct Case {
        const char* name;
        const char* line;
        // ask does what makes the answer expected. For a charge that is a whole order, request and
        // answer, so that the payment exists before SC_ChargeOk arrives with its serial S-1. For
        // the market it is a purchase whose first two numbers, 2 and 7, come back in the reply.
        std::function<void()> ask;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"SC_ChargeOk", "that no payment of this run made",
         [this] {
             requestOrderSerial(goods("p6"));
             // A failed ASSERT inside a lambda leaves only the lambda, so the test itself would go
             // on to push the answer.
             ASSERT_TRUE(chargeMsg::pendingGoods());
             push(PktType::SC_ApplyMkOrderReq, answer(lastOrderText().at("nonce").get<std::string>()));
         },
         [this] {
             pkt::SC_ChargeOk ok;
             ok.productname = "p6";
             ok.orderno = "S-1";
             ok.goods = goods("p6");
             push(PktType::SC_ChargeOk, ok);
         }},
        {"SC_MarketBuyOk", "that no purchase asked for", [] { CSMarketBuyGoods(2, 7, 1); },
         [this] {
             push(PktType::SC_MarketBuyOk, pkt::SC_MarketBuyOk{2, 7, 4});
         }},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // A thousand unasked answers may leave at most two lines: one for the first and one with
        // the count of the rest. The short run of one frame before counting lets a delayed summary
        // line appear.
        for (int i = 0; i < 1000; ++i) {
            c.answer();
        }
        client_.runFor(1.0 / 30);
        EXPECT_GE(linesWith(log, c.line), 1U) << c.name;
        EXPECT_LE(linesWith(log, c.line), 2U) << c.name << ": the first, then their count";
        // The unasked lines have to be removed first, since the next check expects none at all
        // once the answer was asked for.
        log.clear();
        c.ask();
        c.answer();
        client_.runFor(1.0 / 30);
        EXPECT_EQ(linesWith(log, c.line), 0U) << c.name << ": an asked answer";
    }
}

TEST_F(StoreTest, ReChargeOnTheDesktopSendsTheShortOrderTextAndNullGoodsNothing) {
    reCharge(nullptr);
    EXPECT_TRUE(lastOrderText().is_null());
    // The goods are put into the shop's own list and passed by pointer to that entry, so the
    // pointer does not refer to a temporary.
    reCharge(&ShopMgr::get().chargelist.emplace_back(goods("p30", 30, 17)));
    const nlohmann::json sent = lastOrderText();
    EXPECT_EQ(sent.at("channelId"), 0);
    EXPECT_EQ(sent.at("goods"), "p30");
    // The short text still carries a nonce, so its answer is matched and paid in the same way as
    // that of a full order.
    push(PktType::SC_ApplyMkOrderReq, answer(sent.at("nonce").get<std::string>()));
    ASSERT_EQ(SdkMgr::desktopPayments().size(), 1U);
    EXPECT_EQ(SdkMgr::desktopPayments().front().goods, "p30");
}

TEST_F(StoreTest, TheMonthCardRestoreShowsWhatWasRestoredInTheMessageBox) {
    struct Case {
        std::uint32_t yueka25;
        std::uint32_t yueka50;
        const char* text;
    };
    // The message is the 25 yuan part followed directly by the 50 yuan part, with nothing between
    // them. A count of 0 gives the "nothing to restore" wording for that card, so 3 and 0 report
    // three days left for the first card and nothing for the second.
    const Case cases[] = {
        {3, 0, "已恢复25元月卡，剩余3天没有可恢复的50元月卡"},
        {0, 12, "没有可恢复的25元月卡已恢复50元月卡，剩余12天"},
        {0, 0, "没有可恢复的25元月卡没有可恢复的50元月卡"},
    };
    for (const Case& c : cases) {
        pkt::SC_AppStoreRestore restore;
        restore.yueka25 = c.yueka25;
        restore.yueka50 = c.yueka50;
        // Cleared for each row so that the check for missing text settings sees only what this
        // message logged. Closing the box at the end of the row serves the same purpose: a box
        // left open would let the next row's isShown pass without a new message.
        client_.log().clear();
        push(PktType::SC_AppStoreRestore, restore);
        ASSERT_TRUE(client_.isShown(eUI::UI_CommonNewMessage)) << c.text;
        EXPECT_EQ(client_.text("//Label_content"), c.text);
        EXPECT_FALSE(client_.log().contains("its defaults are used")) << c.text;
        client_.close(eUI::UI_CommonNewMessage);
    }
}

}  // namespace
