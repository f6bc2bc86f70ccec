/*
 * Follows a draw reply into the window that shows it: the paged board for several heroes, the
 * single result for one. Replies are pushed as if from the server, and time is moved on with
 * runFor, so the checks fall just before and just after the moments at which something appears. A
 * rare hero interrupts either show with a window of its own. The recruitment flag in StoreUI links
 * the steps: it is raised for a draw and must be down again once the result window has closed.
 */
#include "game/store/StoreFixture.h"

#include "app/public/HeroStorePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/shenjiang_shop/ResultWindows.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/SpecialCueUI.h"

#include "engine/ui/LayoutLoader.h"

#include <set>

namespace {

// Quality 5 and 6 are rare, 3 and 2 common (data/partnerbase.json).
constexpr std::uint32_t kRare5 = 21001;
constexpr std::uint32_t kRare6 = 21002;
constexpr std::uint32_t kCommon3 = 21004;
constexpr std::uint32_t kCommon2 = 21101;

// With ten on the page, ranks 1 to 3 keep their number and later ranks move up by two, so rank 4
// lands on panel 6 and rank 10 on panel 12. With 12 or 8 on the page the rank is the panel number.
TEST(TenResultBoard, APageOfTenLeavesPanelsFourAndFiveEmpty) {
    // A set is enough here: ten ranks giving ten different numbers also proves that no two heroes
    // share a panel.
    std::set<std::size_t> ten;
    for (std::size_t rank = 1; rank <= 10; ++rank) {
        ten.insert(TenResultUI::panelFor(rank, 10));
    }
    EXPECT_EQ(ten, (std::set<std::size_t>{1, 2, 3, 6, 7, 8, 9, 10, 11, 12}));
    for (std::size_t rank = 1; rank <= 12; ++rank) {
        EXPECT_EQ(TenResultUI::panelFor(rank, 12), rank);
    }
    EXPECT_EQ(TenResultUI::panelFor(5, 8), 5U);
}

// Helpers to start a draw and read the board by panel number, from 1 to kPanels. They look the
// board up afresh on each call, so they stay right when it closes.
class ResultWindowsTest : public StoreTest {
  protected:
    // Needs the board open, since panel gives null without it.
    std::size_t shownPanels() {
        std::size_t count = 0;
        for (std::size_t i = 1; i <= TenResultUI::kPanels; ++i) {
            count += panel(i)->isVisible() ? 1 : 0;
        }
        return count;
    }
    // Searches below the board's own frame, so a node of the same name in another open window
    // can't be found by mistake.
    engine::Node* panel(std::size_t number) {
        const auto board = client_.window<TenResultUI>(eUI::UI_TenResultUI);
        return board ? engine::ui::findByName(board->frameNode.get(), "//Panel_" + std::to_string(number))
                     : nullptr;
    }
    // An empty string stands for a missing label as well as a hidden one, so it reads as "no name
    // shown yet".
    std::string nameOn(std::size_t number) {
        auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(panel(number), "//Label_name"));
        return name != nullptr && name->isVisible() ? name->getString() : std::string();
    }
    std::shared_ptr<TenResultUI> board() { return client_.window<TenResultUI>(eUI::UI_TenResultUI); }
    // Runs the show, tapping every special-hero window away once it has settled, until the board waits for
    // a tap; the number of special-hero windows met.
    int runBoard() {
        int specials = 0;
        // The limit of 3600 steps keeps a stalled show from hanging the test. The loop then just
        // ends, and the caller's check of the stage is what fails.
        for (int frame = 0; frame < 30 * 120; ++frame) {
            client_.step();
            const auto special = client_.window<SpecialCueUI>(eUI::UI_SpecialCueUI);
            // A window that has not settled ignores the tap, so waiting for it makes each window
            // count once: the tap that is counted also closes it.
            if (special && special->settled()) {
                ++specials;
                EXPECT_TRUE(client_.tap("//Panel_Root"));
            }
            const auto shown = board();
            if (!shown || shown->stage() == TenResultUI::Stage::PageEnd ||
                shown->stage() == TenResultUI::Stage::ShowEnd) {
                break;
            }
        }
        return specials;
    }
    // Sets up what a real press would leave behind, the open recruitment window and the raised
    // flag, and then pushes the reply with the heroes.
    void draw(std::vector<std::uint32_t> heroes) {
        ASSERT_TRUE(client_.open(eUI::UI_ZhaoJiang));
        StoreUI::setIsZhaoJiang(true);
        push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{std::move(heroes)});
        client_.step();
    }
    // The values show up again in the single-result tests: the price in the again panel, and 4
    // with the purple cycle as the notice "4次后".
    void premiumPools(std::uint32_t price) {
        pkt::SC_XBBaseInfo pools;
        pools.xblist.resize(3);
        pools.xblist[1].pooltype = PoolType::JiPin;
        pools.xblist[1].num1 = price;
        pools.priceoff = 1;
        pools.purpletimes = 4;
        pools.cycletype = CycleColor::Purple;
        push(PktType::SC_XBBaseInfo, pools);
    }
};

TEST_F(ResultWindowsTest, TenHeroesAreRevealedOneByOneRareFirstAndPanelsFourAndFiveStayEmpty) {
    // The rare heroes are drawn second and sixth, so finding them on panels 1 and 2 proves that
    // the board sorts them forward instead of keeping the order of the reply.
    draw({kCommon3, kRare5, kCommon2, kCommon3, kCommon2, kRare6, kCommon3, kCommon2, kCommon3, kCommon2});
    ASSERT_TRUE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(client_.isOpen(eUI::UI_ZhaoJiang)) << "the result closes the recruitment window";
    EXPECT_EQ(shownPanels(), 0U) << "nothing before the lead";
    // The two runs stop 0.1 s before and 0.1 s after the end of the lead, which pins the moment of
    // the first reveal from both sides.
    client_.runFor(TenResultUI::kLeadSeconds - 0.1);
    EXPECT_EQ(shownPanels(), 0U);
    client_.runFor(0.2);
    EXPECT_EQ(shownPanels(), 1U) << "the first reveal starts";
    EXPECT_EQ(nameOn(1), "") << "the name lands with the effect's end";

    EXPECT_EQ(runBoard(), 2) << "each rare hero waits for its special-hero window";
    ASSERT_EQ(board()->stage(), TenResultUI::Stage::ShowEnd);
    EXPECT_EQ(board()->revealed(), 10U);
    EXPECT_FALSE(panel(4)->isVisible());
    EXPECT_FALSE(panel(5)->isVisible());
    // Compared as a set, because the order between the two rare heroes is left open.
    const std::set<std::string> rare{nameOn(1), nameOn(2)};
    EXPECT_EQ(rare, (std::set<std::string>{"青云剑客", "紫霞仙子"})) << "rare heroes on the first panels";
    // Samples the common heroes at the edges of the layout: panel 3 comes before the gap, 6 right
    // after it, and 12 is the last.
    for (const std::size_t number : {3U, 6U, 12U}) {
        EXPECT_NE(nameOn(number), "") << number;
    }
    EXPECT_TRUE(client_.find("//Label_tip")->isVisible());
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(StoreUI::isZhaoJiang());
}

TEST_F(ResultWindowsTest, ARareHeroHoldsTheShowUntilItsWindowIsTappedAway) {
    draw({kRare5, kCommon2});
    // Long enough for the lead to pass and the first hero's window to open. The rare hero comes
    // first, so the common one is still waiting behind it.
    client_.runFor(TenResultUI::kLeadSeconds + 1.2);
    ASSERT_TRUE(client_.isOpen(eUI::UI_SpecialCueUI));
    // Fails only if the tap was delivered and also closed the window. A tap that is refused and
    // one that is ignored are both accepted.
    EXPECT_FALSE(client_.tap("//Panel_Root") && !client_.isOpen(eUI::UI_SpecialCueUI))
        << "a tap before the hero has settled does nothing";
    client_.runFor(5);
    EXPECT_EQ(board()->revealed(), 0U) << "held while the special-hero window shows";
    EXPECT_TRUE(client_.window<SpecialCueUI>(eUI::UI_SpecialCueUI)->settled());
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_SpecialCueUI));
    client_.runFor(0.1);
    EXPECT_EQ(board()->revealed(), 1U);
    // Zero, because the one rare hero's window is already gone and the hero still to come is
    // common.
    EXPECT_EQ(runBoard(), 0);
    EXPECT_EQ(board()->stage(), TenResultUI::Stage::ShowEnd);
}

TEST_F(ResultWindowsTest, TwentyHeroesFillOnePageThenTheRestOnAFreshBoard) {
    // Twenty heroes split into a page of 12 and a page of 8. None of them is rare, so no window
    // interrupts either page.
    std::vector<std::uint32_t> heroes(20, kCommon2);
    heroes[7] = kCommon3;
    draw(heroes);
    ASSERT_TRUE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(client_.tap("//Panel_Root") && !client_.isOpen(eUI::UI_TenResultUI)) << "no tap mid-show";
    runBoard();
    ASSERT_EQ(board()->stage(), TenResultUI::Stage::PageEnd);
    EXPECT_EQ(shownPanels(), 12U);
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    // Checked without a step in between: the tap itself clears the panels and loads the second
    // page into the same window.
    EXPECT_EQ(shownPanels(), 0U) << "the board is cleared for the second page";
    EXPECT_EQ(board()->page().size(), 8U);
    runBoard();
    ASSERT_EQ(board()->stage(), TenResultUI::Stage::ShowEnd);
    EXPECT_EQ(shownPanels(), 8U);
    // Turning the page keeps the flag up, as the draw is not over until the board closes.
    EXPECT_TRUE(StoreUI::isZhaoJiang());
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_TenResultUI));
    EXPECT_FALSE(StoreUI::isZhaoJiang());
}

// Runs the single result twice, first with the full intro, then after the again button without it.
TEST_F(ResultWindowsTest, TheSingleResultRevealsOnItsTimingsAndDrawsAgainWithoutTheIntro) {
    pkt::SC_XBBaseInfo pools;
    pools.xblist.resize(3);
    push(PktType::SC_XBBaseInfo, pools);
    // The pool type has to be set by hand, because no recruitment window was opened to choose it.
    // The again button sends its draw to this pool.
    shop().zhaojiangtype = PoolType::LiangPin;
    StoreUI::setIsZhaoJiang(true);
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{kCommon3}});
    client_.step();
    ASSERT_TRUE(client_.isOpen(eUI::UI_ZhaoJiangResult));
    const auto result = client_.window<ZhaoJiangResultUI>(eUI::UI_ZhaoJiangResult);
    EXPECT_FALSE(client_.find("//Panel_hero")->isVisible());
    // The tap reaches the button, yet no draw may go out before the panel has slid in.
    ASSERT_TRUE(client_.tap("//Panel_bottom//Button_again"));
    EXPECT_FALSE(client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang)) << "the panel has not arrived";

    // Here d is the 1 s lead, so the hero is due at 1.25 s and visible by 1.3. The name follows by
    // 1.6 s, and the button becomes active at 2.2 s, before the 2.3 s reached at the last check.
    client_.runFor(1.3);  // d + 0.25 has passed
    EXPECT_TRUE(client_.find("//Panel_hero")->isVisible());
    EXPECT_FALSE(client_.find("//Panel_name")->isVisible());
    client_.runFor(0.3);
    EXPECT_TRUE(client_.find("//Panel_name")->isVisible());
    EXPECT_FALSE(result->againEnabled());
    client_.runFor(0.7);  // 1 + 0.5 + 0.5 + 0.2
    EXPECT_TRUE(result->againEnabled());
    EXPECT_FLOAT_EQ(client_.find("//Panel_bottom")->getPositionY(), 0.0F) << "slid into place";
    EXPECT_FALSE(client_.isOpen(eUI::UI_SpecialCueUI)) << "a blue hero is no special";

    ASSERT_TRUE(client_.tap("//Panel_bottom//Button_again"));
    const auto sent = client_.lastSent<pkt::CS_ZhaoJiang>(PktType::CS_ZhaoJiang);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->zjtype, 1);
    EXPECT_EQ(sent->pooltype, PoolType::LiangPin);
    EXPECT_FALSE(client_.find("//Panel_bottom")->isVisible()) << "hidden until the next result";
    EXPECT_TRUE(ZhaoJiangResultUI::skipIntro());

    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{kCommon2}});
    // The mark is good for one reveal: the press sets it and the next result uses it up, so a
    // later draw from the recruitment window gets its intro back.
    EXPECT_FALSE(ZhaoJiangResultUI::skipIntro()) << "the reveal takes the mark";
    client_.runFor(0.3);
    EXPECT_TRUE(client_.find("//Panel_hero")->isVisible()) << "no 1 s lead";
    // Without the lead the same sum comes to 0.5 + 0.5 + 0.2, 1.2 s, and 1.3 s have passed by now.
    client_.runFor(1);
    EXPECT_TRUE(result->againEnabled());
    client_.close(eUI::UI_ZhaoJiangResult);
    EXPECT_FALSE(StoreUI::isZhaoJiang());
}

TEST_F(ResultWindowsTest, ThePremiumAgainPanelShowsThePriceAndAShortDrawOpensTheNotEnoughWindow) {
    premiumPools(280);
    shop().zhaojiangtype = PoolType::JiPin;
    push(PktType::SC_ZhaoJiang, pkt::SC_ZhaoJiang{{kRare5}});
    // Pushes the held pool record a second time, after the draw reply. It relies on premiumPools
    // having filled it, since value() throws on an empty optional.
    push(PktType::SC_XBBaseInfo, shop().zhaojiangdata.value());
    const auto result = client_.window<ZhaoJiangResultUI>(eUI::UI_ZhaoJiangResult);
    ASSERT_TRUE(result);
    EXPECT_TRUE(client_.find("//Panel_price")->isVisible());
    EXPECT_FALSE(client_.find("//Panel_token")->isVisible());
    EXPECT_TRUE(client_.find("//Image_discount")->isVisible());
    EXPECT_TRUE(result->againShort()) << "no diamonds";
    // With the lead of 1 s the window is due at 1.1 s. The checks at 1.05 and 1.15 stand on either
    // side of it.
    client_.runFor(1.05);
    EXPECT_FALSE(client_.isOpen(eUI::UI_SpecialCueUI));
    client_.runFor(0.1);
    EXPECT_TRUE(client_.isOpen(eUI::UI_SpecialCueUI)) << "a rare hero at d + 0.1";
    // Closed directly instead of by a tap, so there is no need to wait for the hero to settle.
    client_.close(eUI::UI_SpecialCueUI);
    client_.runFor(1.2);
    EXPECT_TRUE(client_.find("//Panel_notice")->isVisible());
    EXPECT_EQ(client_.text("//Label_notice"), "4次后必得紫色以上英雄");
    // Counted before the tap and compared after it, to show that the press sends nothing when the
    // diamonds are short.
    const std::size_t draws = client_.sentCount(PktType::CS_ZhaoJiang);
    ASSERT_TRUE(client_.tap("//Panel_bottom//Button_again"));
    EXPECT_EQ(client_.sentCount(PktType::CS_ZhaoJiang), draws);
    EXPECT_TRUE(client_.isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_FALSE(client_.isOpen(eUI::UI_ZhaoJiangResult));
}

TEST_F(ResultWindowsTest, AComposeResultHasNoAgainPanelAndATapClosesItOnceTheHintShows) {
    client_.open(eUI::UI_ZhaoJiangResult);
    // The event goes straight to the open window with kind 1, where a draw reply passes 0. That
    // kind leaves out the again panel and its price, so a tap anywhere is the way to close.
    EventManager::sendEvent(evt::RECV_ZHAOJIANGRESULT{kCommon3, 1});
    EventManager::sendEvent(evt::RECV_UPDATEINFO{});
    client_.runFor(0.1);
    EXPECT_FALSE(client_.find("//Panel_bottom")->isVisible());
    // The result of this tap is left unchecked, since what counts is that the window is still open
    // afterwards.
    client_.tap("//Panel_Root");
    EXPECT_TRUE(client_.isOpen(eUI::UI_ZhaoJiangResult)) << "the hint has not shown";
    client_.runFor(1.5);
    EXPECT_TRUE(client_.find("//Label_tip")->isVisible());
    EXPECT_FALSE(client_.find("//Panel_price")->isVisible());
    ASSERT_TRUE(client_.tap("//Panel_Root"));
    EXPECT_FALSE(client_.isOpen(eUI::UI_ZhaoJiangResult));
}

}  // namespace
