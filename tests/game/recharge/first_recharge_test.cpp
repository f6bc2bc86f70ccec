/*
 * Drives the first-recharge window and its data pool from the server's side: a test pushes a
 * record of claimable and claimed goods, steps the client, then reads the window, the reward popup
 * and the packets sent. Four made-up packs stand in the shop's goods list, and expected prices and
 * rewards are derived from the same helpers, so the two cannot drift apart. The data pool is a
 * singleton whose record outlives a window, so tests that need a clean start reset it before
 * pushing. A claim goes through two steps, first a request and then a record that confirms it, and
 * the tests check the state between them.
 */
#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/FirstRechargePacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/StoreVipPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/firstRecharge/FirstRechargeDataPool.h"
#include "app/ui/firstRecharge/FirstRechargeMainUI.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/chargeMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace rechargetest {
namespace {

const std::array<std::string, 4> kPacks{"fr.6", "fr.30", "fr.98", "fr.198"};

// Pages count from 1, so page 2 gives "fr.30" with worth 30, idmark 14 and the rewards {4, 40002,
// 20} and {52, 0, 2000}. Ids and counts depend on the page, which lets a popup be traced back to
// exactly one pack. A page outside 1 to 4 would index past the array.
pkt::ChargeGoods pack(int page) {
    pkt::ChargeGoods goods;
    goods.goods = kPacks[static_cast<std::size_t>(page - 1)];
    // Dropping the three characters "fr." leaves the price, so a name in kPacks must keep that
    // prefix followed by digits; otherwise stoul throws.
    goods.worth_money = static_cast<std::uint32_t>(std::stoul(goods.goods.substr(3)));
    // The claim tests rebuild this number as 12 plus the page when they call setGetID, so the two
    // places must change together.
    goods.idmark = static_cast<std::uint8_t>(12 + page);
    goods.goodslist = {{4, static_cast<std::uint32_t>(40000 + page), static_cast<std::uint32_t>(10 * page)},
                       {52, 0, static_cast<std::uint32_t>(1000 * page)}};
    return goods;
}

// Goods in the first list are bought and claimable, goods in the second have been claimed, and
// goods in neither count as not bought. The batch entries pair a goods name with a number that
// affects the look row and not the claim state.
pkt::SC_ShouChongData record(std::vector<std::string> get, std::vector<std::string> claimed,
                             std::vector<pkt::ItemData> batch = {}) {
    pkt::SC_ShouChongData data;
    data.get = std::move(get);
    data.alreadyget = std::move(claimed);
    data.batch = std::move(batch);
    return data;
}

// Keeps the order of the goods' reward list, because the popup is compared as a whole vector and a
// different order would fail.
std::vector<RewardEntry> rewardsOf(int page) {
    std::vector<RewardEntry> rewards;
    for (const pkt::OneReward& reward : pack(page).goodslist) {
        rewards.push_back(
            {static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid), reward.count});
    }
    return rewards;
}

class FirstRechargeTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // Set after the base SetUp, so the four packs are in place before a test pushes a record
        // or opens the window.
        ShopMgr::get().chargelist = {pack(1), pack(2), pack(3), pack(4)};
    }
    FirstRechargeDataPool& pool() { return FirstRechargeDataPool::get(); }
    // The step between opening and the lookup gives the client a frame to process the request.
    // Callers check the pointer, since the lookup can come back empty.
    std::shared_ptr<FirstRechargeMainUI> openWindow() {
        client_->open(eUI::UI_FirstRechargeMainUI);
        client_->step();
        return client_->window<FirstRechargeMainUI>(eUI::UI_FirstRechargeMainUI);
    }
    std::string page(int n, const std::string& rest) {
        return "//PageView_page/Panel_page" + std::to_string(n) + "/" + rest;
    }
    // Counts the packets sent under the login id, which is also the id that carries the
    // createOrder message. The total may include other traffic, so a caller takes a count before
    // the press and compares the difference.
    std::size_t paymentsSent() {
        const std::vector<std::uint16_t> ids = client_->sentIds();
        return static_cast<std::size_t>(
            std::count(ids.begin(), ids.end(), packetId(EScriptPacketType::EPacket_CS_Login)));
    }
};

// Page n owns two look rows, 2n-1 for batch 0 and 2n for batch 1, and a missing record or entry
// counts as batch 0. In the case past the table, "fr.98" is page 3 with batch 4, which is lowered
// to 1 and gives row 6, while pages 2 and 4 have no entry and stay on 3 and 7.
TEST_F(FirstRechargeTest, EachPageTakesTheLookRowOfItsPacksBatch) {
    struct Case {
        const char* name;
        std::optional<pkt::SC_ShouChongData> record;
        std::array<int, 4> rows;
    };
    const Case cases[] = {
        {"no record", std::nullopt, {1, 3, 5, 7}},
        {"no batch entries", record({}, {}), {1, 3, 5, 7}},
        {"no batch finished",
         record({}, {}, {{"fr.6", 0}, {"fr.30", 0}, {"fr.98", 0}, {"fr.198", 0}}),
         {1, 3, 5, 7}},
        {"one batch finished",
         record({}, {}, {{"fr.6", 1}, {"fr.30", 1}, {"fr.98", 1}, {"fr.198", 1}}),
         {2, 4, 6, 8}},
        {"a batch past the table is lowered to the last",
         record({}, {}, {{"fr.6", 4}, {"fr.98", 4}}),
         {2, 3, 6, 7}},
        {"another goods' entry does not count", record({}, {}, {{"other", 1}}), {1, 3, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a case with no record would still see the one pushed by the case
        // before it.
        pool().reset();
        if (c.record) {
            push(PktType::SC_ShouChongData, *c.record);
        }
        const auto window = openWindow();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->lookRows(), c.rows);
        EXPECT_TRUE(window->bindMisses().empty());
        // Closing and stepping makes the next case open the window again under its own record.
        client_->close(eUI::UI_FirstRechargeMainUI);
        client_->step();
    }
}

TEST_F(FirstRechargeTest, TopButton35ShowsWhileFewerThanFourGiftsAreClaimed) {
    EventManager::sendEvent(EVT::ENTER_MAIN);
    EXPECT_EQ(topButton(FirstRechargeDataPool::kTopButton), false) << "no record yet";
    struct Case {
        std::vector<std::string> claimed;
        bool shown;
    };
    // The cases share one pool without a reset, so the last one also proves that a button already
    // shown is hidden again by a later record.
    const Case cases[] = {
        {{}, true}, {{"fr.6", "fr.30", "fr.98"}, true}, {{"fr.6", "fr.30", "fr.98", "fr.198"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed.size());
        push(PktType::SC_ShouChongData, record({}, c.claimed));
        EXPECT_EQ(topButton(FirstRechargeDataPool::kTopButton), c.shown);
    }
}

// Follows pack 1 through its three states: not bought, claimable, claimed. Every change of state
// comes from a pushed record; neither the payment press nor the claim press moves it.
TEST_F(FirstRechargeTest, APackIsBoughtThroughTheEditionsPaymentThenClaimedOnceTheRecordConfirms) {
    push(PktType::SC_ShouChongData, record({}, {}));
    ASSERT_TRUE(openWindow());
    clearCover();
    // Each pack names its price before the press pays it.
    for (int n = 1; n <= 4; ++n) {
        ASSERT_TRUE(client_->find(page(n, "Text_price"))->isVisible()) << n;
        EXPECT_EQ(client_->text(page(n, "Text_price")),
                  kPacks[static_cast<std::size_t>(n - 1)].substr(3) + "元");
    }
    const std::size_t before = paymentsSent();
    ASSERT_TRUE(client_->tap(page(1, "Button_recharge")));
    ASSERT_EQ(paymentsSent() - before, 1u) << "the desktop edition orders through reCharge";
    const auto order =
        client_->lastSent<pkt::CS_PacketJsonMessage>(packetId(EScriptPacketType::EPacket_CS_Login));
    ASSERT_TRUE(order);
    const nlohmann::json sent = nlohmann::json::parse(order->jsonstr);
    EXPECT_EQ(sent.at("event"), "createOrder");
    EXPECT_EQ(sent.at("goods"), "fr.6");
    EXPECT_EQ(FirstRechargeDataPool::get().pageState("fr.6"), FirstRechargeDataPool::PageState::NotBought)
        << "paying changes nothing until the server says so";
    chargeMsg::clearPending();

    // The server's push after the payment makes the pack claimable.
    push(PktType::SC_ShouChongData, record({"fr.6"}, {}));
    // The same button serves payment and claim, so its caption image is what tells the two states
    // apart.
    auto* caption =
        dynamic_cast<engine::ui::ImageView*>(client_->find(page(1, "Button_recharge/Image_btnText")));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getRenderFile(), FirstRechargeMainUI::kClaimCaption);
    EXPECT_FALSE(client_->find(page(1, "Text_price"))->isVisible()) << "a bought pack is claimed, not paid";
    clearCover();
    ASSERT_TRUE(client_->tap(page(1, "Button_recharge")));
    const auto claim = client_->lastSent<pkt::CS_ShouChongGetEnc>(PktType::CS_ShouChongGetEnc);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->goodsname, "fr.6");
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips)) << "nothing shows before the record";

    const std::size_t queriesBefore = client_->sentCount(PktType::CS_ChargeQueryGoods);
    // Moving "fr.6" from the first list to the second is the confirmation that releases the reward
    // popup. The same record also triggers one new goods query, replaces the button with the
    // claimed mark and clears the waiting claim.
    push(PktType::SC_ShouChongData, record({}, {"fr.6"}));
    EXPECT_EQ(takePopup(), rewardsOf(1)) << "the goods' own reward list";
    EXPECT_EQ(client_->sentCount(PktType::CS_ChargeQueryGoods), queriesBefore + 1)
        << "the goods list is asked again";
    EXPECT_FALSE(client_->find(page(1, "Button_recharge"))->isVisible());
    EXPECT_TRUE(client_->find(page(1, "Image_geted"))->isVisible());
    EXPECT_FALSE(pool().getID());
}

// A popup needs both a claim waiting in the pool and a record that lists the goods as claimed.
// When "fr.30" turns up as claimed but only page 1 was requested, nothing shows.
TEST_F(FirstRechargeTest, OnlyARecordThatMovesTheGoodsIntoClaimedShowsItsReward) {
    struct Case {
        const char* name;
        std::vector<int> claimedPages;
        pkt::SC_ShouChongData reply;
        std::vector<int> rewardedPages;
    };
    const Case cases[] = {
        {"granted", {1}, record({"fr.30"}, {"fr.6"}), {1}},
        {"refused: the record is unchanged", {1}, record({"fr.6", "fr.30"}, {}), {}},
        {"another pack claimed elsewhere", {1}, record({"fr.6"}, {"fr.30"}), {}},
        {"a second claim does not replace the first", {1, 2}, record({}, {"fr.6", "fr.30"}), {1, 2}},
        {"of two claims only the granted one", {1, 2}, record({"fr.6"}, {"fr.30"}), {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().reset();
        push(PktType::SC_ShouChongData, record({"fr.6", "fr.30"}, {}));
        for (const int claimed : c.claimedPages) {
            // The pool is given the goods' idmark, not the page: 13 stands for "fr.6" and 14 for
            // "fr.30".
            pool().setGetID(12 + claimed);
        }
        push(PktType::SC_ShouChongData, c.reply);
        std::vector<RewardEntry> expected;
        // Rewards of several confirmed claims arrive in a single popup, joined in page order; for
        // pages 1 and 2 that makes four entries.
        for (const int rewarded : c.rewardedPages) {
            const std::vector<RewardEntry> rewards = rewardsOf(rewarded);
            expected.insert(expected.end(), rewards.begin(), rewards.end());
        }
        const auto popup = takePopup();
        if (expected.empty()) {
            EXPECT_FALSE(popup);
        } else {
            EXPECT_EQ(popup, expected);
        }
        // A refused claim stays pending: a later record that confirms it still shows its reward.
        EXPECT_EQ(pool().awaitsClaim("fr.6"),
                  std::count(c.rewardedPages.begin(), c.rewardedPages.end(), 1) == 0);
    }
}

// Claimable packs count as not claimed, so the window stops on them. If all four are claimed there
// is nothing to stop on and it falls back to page 1.
TEST_F(FirstRechargeTest, TheWindowOpensOnTheFirstPackNotClaimed) {
    struct Case {
        const char* name;
        std::optional<pkt::SC_ShouChongData> record;
        int page;
    };
    const Case cases[] = {
        {"no record", std::nullopt, 1},
        {"packs 1 and 2 claimed, 3 claimable", record({"fr.98"}, {"fr.6", "fr.30"}), 3},
        {"all claimed", record({}, {"fr.6", "fr.30", "fr.98", "fr.198"}), 1},
        {"claimable and claimed at once counts as claimed", record({"fr.6"}, {"fr.6"}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().reset();
        if (c.record) {
            push(PktType::SC_ShouChongData, *c.record);
        }
        const auto window = openWindow();
        ASSERT_TRUE(window);
        // A second of client time passes before the page is read, so the check is on where the
        // view settles rather than on its first frame.
        client_->runFor(1);
        EXPECT_EQ(window->currentPage(), c.page);
        client_->close(eUI::UI_FirstRechargeMainUI);
        client_->step();
    }
    push(PktType::SC_ShouChongData, record({"fr.6"}, {"fr.6"}));
    openWindow();
    EXPECT_FALSE(client_->find(page(1, "Button_recharge"))->isVisible()) << "claimed wins over claimable";
    EXPECT_TRUE(client_->find(page(1, "Image_geted"))->isVisible());
}

}  // namespace
}  // namespace rechargetest
