/*
 * Checks how the recruitment window offers draws and when it lets a press go to the server. The
 * pure rules, the draw check and the carousel's choice of heroes, are called directly. The window
 * tests first push a pool record, then open the window and send the event that selects a pool,
 * since what is shown depends on both. Whether the premium draw is free hangs on that pool's cd,
 * so most tests pass 0 or 60 for it.
 */
#include "game/store/StoreFixture.h"

#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/ZhaoJiangUI.h"
#include "support/ProbeWindow.h"

#include "engine/ui/Text.h"

namespace {

// Builds the pool record that these tests share. The premium pool sits at index 1 of the list and
// costs 10 for one draw and 90 for ten; twenty draws cost 180, held outside the list. The other
// two pools keep their defaults. A premiumCd of 0 means that the free draw is ready.
pkt::SC_XBBaseInfo pools(std::uint32_t premiumCd) {
    pkt::SC_XBBaseInfo record;
    record.xblist.resize(3);
    record.xblist[1].cd = premiumCd;
    record.xblist[1].num1 = 10;
    record.xblist[1].num10 = 90;
    record.num20 = 180;
    return record;
}

TEST(RecruitCheck, OnlyUnpaidPremiumAndTwentyDrawsAreCheckedAgainstTheDiamonds) {
    using Check = ZhaoJiangUI::Check;
    struct Case {
        const char* name;
        int pool;
        int zjtype;
        std::uint32_t cd;
        double diamonds;
        std::int64_t tokens;
        std::int64_t tickets;
        Check result;
    };
    // A zjtype of 1 is a single draw and 2 is ten. With 50 diamonds the premium single passes,
    // since 50 covers 10, while the ten is short against 90. One token lets even a ten draw
    // through with no diamonds, and one ticket does the same for twenty. Without a ticket, 100
    // diamonds fall short of 180.
    const Case cases[] = {
        {"good pool: the server decides", PoolType::LiangPin, 2, 0, 0, 0, 0, Check::Send},
        {"premium free draw", PoolType::JiPin, 1, 0, 0, 0, 0, Check::Send},
        {"premium single between the prices", PoolType::JiPin, 1, 60, 50, 0, 0, Check::Send},
        {"premium ten between the prices", PoolType::JiPin, 2, 60, 50, 0, 0, Check::Short},
        {"premium with a token", PoolType::JiPin, 2, 60, 0, 1, 0, Check::Send},
        {"twenty with a ticket and no diamonds", PoolType::Times20, 2, 0, 0, 0, 1, Check::Send},
        {"twenty with neither", PoolType::Times20, 2, 0, 100, 0, 0, Check::Short},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZhaoJiangUI::check(c.pool, c.zjtype, pools(c.cd), c.diamonds, c.tokens, c.tickets),
                  c.result)
            << c.name;
    }
}

class RecruitWindowTest : public StoreTest {
  protected:
    // The order matters: the record has to be held before the window opens, and the event can
    // reach the window only once it is open. A failed ASSERT in here ends just this helper, so the
    // calling test runs on.
    void openPool(int pool, std::uint32_t premiumCd) {
        push(PktType::SC_XBBaseInfo, pools(premiumCd));
        ASSERT_TRUE(client_.open(eUI::UI_ZhaoJiang));
        EventManager::sendEvent(evt::OPEN_ZHAOJINAGDETAIL{pool});
        client_.step();
    }
    // Gives false for a node that doesn't exist as well as for a hidden one.
    bool shown(std::string_view path) {
        engine::Node* node = client_.find(path);
        return node != nullptr && node->isVisible();
    }
};

TEST_F(RecruitWindowTest, APremiumFreeDrawIsTheOnlyOfferAndItsPressSendsASingleDraw) {
    // A cd of 0 makes the premium draw free, so the free panel takes the place of the priced one.
    openPool(PoolType::JiPin, 0);
    EXPECT_EQ(shop().zhaojiangtype, PoolType::JiPin);
    EXPECT_TRUE(shown("//Panel_free"));
    EXPECT_FALSE(shown("//Panel_paid"));
    ASSERT_TRUE(client_.tap("//Panel_free//Button_free"));
    const auto sent = client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->zjtype, 1);
    EXPECT_EQ(sent->pooltype, PoolType::JiPin);
    // The press itself raises the flag, as no reply has been pushed yet.
    EXPECT_TRUE(StoreUI::isZhaoJiang());
}

// A good-pool draw is paid in good-pool tokens: both offers say what they take before the press, red when
// the held tokens do not cover it.
TEST_F(RecruitWindowTest, TheGoodPoolsOffersShowTheirTokenPrice) {
    // Puts three good-pool tokens in the bag before the window opens. Three lies between the
    // prices of 1 and 10, so one offer is covered and the other is not.
    InventoryData::get().onRecvDataList(
        "updateone", {pkt::InventoryItem{static_cast<std::uint32_t>(ZhaoJiangUI::kGoodToken), 3, 0}});
    openPool(PoolType::LiangPin, 0);
    ASSERT_TRUE(shown("//Panel_good"));
    EXPECT_TRUE(shown("//Label_token"));
    EXPECT_EQ(client_.text("//Label_token"), "招募令3");
    ASSERT_TRUE(shown("//Panel_good//Label_one"));
    ASSERT_TRUE(shown("//Panel_good//Label_ten"));
    EXPECT_EQ(client_.text("//Panel_good//Label_one"), "招募令x1");
    EXPECT_EQ(client_.text("//Panel_good//Label_ten"), "招募令x10");
    // The cast is unchecked, so the path must name an existing text node. The assertions above
    // make sure of that for both labels.
    const auto colour = [this](std::string_view path) {
        return static_cast<engine::ui::Text*>(client_.find(path))->getTextColor();
    };
    // The red channel alone tells the two colours apart: 241 marks a price that the held tokens
    // cover, 200 one that they don't.
    EXPECT_EQ(colour("//Panel_good//Label_one").r, 241) << "three tokens pay one draw";
    EXPECT_EQ(colour("//Panel_good//Label_ten").r, 200) << "and not ten";
}

// Each guarantee cycle has its own pair of notices; the orange cycle must not promise a purple hero.
TEST_F(RecruitWindowTest, TheGuaranteeNoticeSpeaksOfTheRunningCycle) {
    struct Case {
        int cycle;
        std::uint8_t left;
        const char* notice;
    };
    // With 0 left the notice speaks of this very draw; otherwise it starts with the number left,
    // so 7 gives "7次后". Both cycles are run through both forms.
    for (const Case c : {Case{CycleColor::Purple, 0, "本次招募必得紫色以上英雄"},
                         Case{CycleColor::Purple, 7, "7次后必得紫色以上英雄"},
                         Case{CycleColor::Orange, 0, "本次招募必得橙色英雄"},
                         Case{CycleColor::Orange, 3, "3次后必得橙色英雄"}}) {
        pkt::SC_XBBaseInfo record = pools(60);
        record.cycletype = static_cast<std::uint8_t>(c.cycle);
        record.purpletimes = c.left;
        push(PktType::SC_XBBaseInfo, record);
        ASSERT_TRUE(client_.open(eUI::UI_ZhaoJiang));
        EventManager::sendEvent(evt::OPEN_ZHAOJINAGDETAIL{PoolType::JiPin});
        client_.step();
        EXPECT_EQ(client_.text("//Label_notice"), c.notice) << c.cycle << " / " << int(c.left);
        // The window is closed and stepped away so that the next case opens a fresh one on its own
        // record.
        client_.close(eUI::UI_ZhaoJiang);
        client_.step();
    }
}

// The order is by camp and not by id, which is why 21001 to 21003 come before 20001. The premium
// pool's higher quality bar leaves just the first two of them.
TEST_F(RecruitWindowTest, TheCarouselTakesThePoolsBestHeroesCampByCamp) {
    EXPECT_EQ(ZhaoJiangUI::carouselHeroes(PoolType::LiangPin),
              (std::vector<std::int64_t>{21001, 21002, 21003, 20001, 20002}))
        << "purple and up for the good pool, camps in order";
    EXPECT_EQ(ZhaoJiangUI::carouselHeroes(PoolType::JiPin), (std::vector<std::int64_t>{21001, 21002}))
        << "orange and up for the premium pool";
    EXPECT_TRUE(ZhaoJiangUI::carouselHeroes(99).empty()) << "a pool without a preview row has no carousel";
}

TEST_F(RecruitWindowTest, TheCarouselShowsItsHeroesInTurn) {
    openPool(PoolType::JiPin, 60);
    const auto window = client_.window<ZhaoJiangUI>(eUI::UI_ZhaoJiang);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->carousel().size(), 2u);
    const std::string first = client_.text("//Text_heroname");
    EXPECT_FALSE(first.empty());
    // Two heroes are in the carousel, so one change shows the second and another brings back the
    // first. The checks fall 3.1 and 6.1 seconds after the first name is read, each after one more
    // change.
    client_.runFor(3.1);
    const std::string second = client_.text("//Text_heroname");
    EXPECT_NE(second, first) << "after a fade in and out the next hero shows";
    client_.runFor(3.0);
    EXPECT_EQ(client_.text("//Text_heroname"), first) << "and the first again after the last";
}

TEST_F(RecruitWindowTest, ThePreviewButtonOpensThePreviewOfItsPool) {
    probeWindow(eUI::UI_RecruitPreviewUI);
    // An empty optional means that the event was never heard, which the comparison below would
    // report as a mismatch. The listener is registered before the window opens, so no event can
    // slip past it.
    std::optional<std::int64_t> previewed;
    const EventHandler listener([&](const EventArgs& args) { previewed = args.get<std::int64_t>(0); });
    EventManager::registEvent(EVT::SHOP_REVRUITPREVIEW, listener, this);
    openPool(PoolType::JiPin, 60);
    ASSERT_TRUE(client_.tap("//Button_preview"));
    EXPECT_TRUE(client_.isOpen(eUI::UI_RecruitPreviewUI));
    EXPECT_EQ(previewed, PoolType::JiPin);
    EventManager::unregistEvent(EVT::SHOP_REVRUITPREVIEW, listener, this);
}

TEST_F(RecruitWindowTest, TooFewDiamondsForATenDrawOpenTheNotEnoughWindowAndCloseThisOne) {
    // 50 diamonds cover a single draw at 10 but not ten at 90. The cd of 60 rules out the free
    // draw, and no tokens are held, which also keeps the token button hidden.
    PlayerData::get().MoneyBag[RewardType::liquan] = 50;
    openPool(PoolType::JiPin, 60);
    EXPECT_TRUE(shown("//Panel_paid"));
    EXPECT_FALSE(shown("//Panel_paid//Button_token"));
    ASSERT_TRUE(client_.tap("//Panel_paid//Button_ten"));
    // The shortage is found in the client: nothing goes to the server, and the window gives way to
    // the not-enough window.
    EXPECT_EQ(client_.sentCount(PktType::CS_ZhaoJiang), 0U);
    EXPECT_TRUE(client_.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client_.isOpen(eUI::UI_ZhaoJiang));
}

}  // namespace
