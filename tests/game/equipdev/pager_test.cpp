// The development window's walk through the battle heroes' equipment: the pure walk over a grid of pieces
// with the page filters, and the window over a pushed lineup: pager panels, arrows, slot taps, the page turn,
// a bag piece without top view and the stars of a slot icon.

#include "game/equipdev/EquipDevFixture.h"

#include "app/ui/bag/EquipDevData.h"
#include "app/ui/bag/EquipDevStrengthen.h"

#include "engine/ui/ImageView.h"

#include <gtest/gtest.h>

namespace {

using namespace equipdev;
using namespace equipdevtest;

// ---- the walk over a grid ----

class PieceGridTest : public ::testing::Test {
  protected:
    // Each record points at its row through a raw pointer, so the fixture keeps the rows alive in
    // rows_ for as long as the pieces are used. The uuid takes the count after the row was added:
    // the first piece is p1, the second p2.
    bag::EquipPtr make(std::int64_t colour) {
        auto& row = rows_.emplace_back(std::make_unique<gamedata::EquipmentBaseRow>());
        row->color = colour;
        auto record = std::make_shared<bag::EquipRecord>();
        record->row = row.get();
        record->data.uuid = "p" + std::to_string(rows_.size());
        return record;
    }
    // Position 1: red, -, blue, orange; 2: green, green, -, -; 3: -, orange, red, green.
    PieceGrid grid() {
        // A null entry stands for an empty slot. The tests address the grid as {hero, slot}, both
        // counted from 1, so the blue piece in the third place here is {1, 3}.
        return {SlotPieces{make(6), nullptr, make(3), make(5)},
                SlotPieces{make(2), make(2), nullptr, nullptr},
                SlotPieces{nullptr, make(5), make(6), make(2)}};
    }

    // The rows are held by unique_ptr, so growing the vector moves only the pointers and the
    // addresses already stored in records stay valid.
    std::vector<std::unique_ptr<gamedata::EquipmentBaseRow>> rows_;
};

// The same grid is walked under three filters, since an entry's neighbours depend on the page and
// not on the slots alone. The walk runs as one line through all heroes: slot 4 of a hero is
// followed by the next hero's first fitting slot.
TEST_F(PieceGridTest, PreviousAndNextStepOverEmptySlotsAndAcrossHeroes) {
    const PieceGrid pieces = grid();
    const PieceFilter all = pageFilter(1, {});
    const PieceFilter starUp = pageFilter(3, {});
    // The forging test is passed in as a function. This one accepts only colour 6, which leaves
    // {1, 1} and {3, 3}; the orange pieces that the star-up page takes are passed over.
    const PieceFilter forging =
        pageFilter(5, [](const bag::EquipRecord& piece) { return bag::colorOf(piece) >= 6; });
    struct Case {
        const char* name;
        const PieceFilter* filter;
        PieceAt from;
        std::optional<PieceAt> previous, next;
    };
    // Two traces for star-up: from {1, 1} slot 2 is empty and slot 3 has colour 3, so slot 4 with
    // colour 5 is next. From {1, 4} hero 2 offers only colour 2 and hero 3 starts with an empty
    // slot, which gives {3, 2}.
    const Case cases[] = {
        {"the first piece of the first hero", &all, {1, 1}, std::nullopt, PieceAt{1, 3}},
        {"the last slot continues at the next hero", &all, {1, 4}, PieceAt{1, 3}, PieceAt{2, 1}},
        {"the first slot goes back to the hero before", &all, {2, 1}, PieceAt{1, 4}, PieceAt{2, 2}},
        {"the last piece of the last hero", &all, {3, 4}, PieceAt{3, 3}, std::nullopt},
        {"star-up skips the blue piece", &starUp, {1, 1}, std::nullopt, PieceAt{1, 4}},
        {"and a hero without an orange piece", &starUp, {1, 4}, PieceAt{1, 1}, PieceAt{3, 2}},
        {"back across that hero", &starUp, {3, 2}, PieceAt{1, 4}, PieceAt{3, 3}},
        {"forging takes only what can be forged", &forging, {1, 1}, std::nullopt, PieceAt{3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current entry is expected to be the starting place in each case; only the two
        // neighbours are searched for.
        const PagerEntries entries = pagerEntries(pieces, c.from, *c.filter);
        EXPECT_EQ(entries.previous, c.previous);
        EXPECT_EQ(entries.current, c.from);
        EXPECT_EQ(entries.next, c.next);
    }
}

TEST_F(PieceGridTest, TheHeroWalkStopsAtTheFirstHeroWithAFittingPiece) {
    const PieceGrid pieces = grid();
    const PieceFilter starUp = pageFilter(4, {});
    EXPECT_EQ(nextHero(pieces, 1, starUp), (PieceAt{3, 2})) << "hero 2 holds nothing of colour 5";
    // Going back also lands on the hero's first fitting slot: {1, 1}, although {1, 4} fits too and
    // lies nearer in the piece walk.
    EXPECT_EQ(previousHero(pieces, 3, starUp), (PieceAt{1, 1}));
    EXPECT_EQ(nextHero(pieces, 3, starUp), std::nullopt);
    EXPECT_EQ(previousHero(pieces, 1, starUp), std::nullopt);
    EXPECT_EQ(nextHero(pieces, 1, pageFilter(2, {})), (PieceAt{2, 1}));
    EXPECT_EQ(nextHero(pieces, 1, pageFilter(5, {})), std::nullopt) << "no forging test accepts nothing";
}

// ---- the window ----

class DevelopWindowWalkTest : public EquipDevTest {
  public:
    // The slots helper takes the body before the head, while the slot numbers put the head at 2
    // and the body at 4. So d1 sits at {1, 2}, b1 at {1, 4}, w2 at {2, 1} and d2 at {2, 2}. The
    // piece called bag is in no lineup slot.
    void SetUp() override {
        EquipDevTest::SetUp();
        heroes({hero("h1", 20001, 40), hero("h2", 21001, 40)});
        pkt::InventoryEquipment starred = piece("b1", kRedBody);
        // The ten stars serve two tests: they make b1 the one piece the forging page accepts, and
        // they give its slot icon enough stars for the second tier.
        starred.exdata = {pkt::EquipExData{10, 0, 0, 0}};
        equipment({piece("w1", kRedWeapon), piece("d1", kBlueHead), starred, piece("w2", kGreenWeapon),
                   piece("d2", kRedHead), piece("bag", kOrangeWeapon)});
        // Slots 1 to 4: weapon, head, belt, body.
        lineup({slots("h1", "w1", "b1", "d1"), slots("h2", "w2", "", "d2")});
    }
};

TEST_F(DevelopWindowWalkTest, TheFirstPieceHasNoPreviousPanelAndTheLastNoNext) {
    auto window = open("w1");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->topViewShown());
    EXPECT_EQ(window->pager()->getPageCount(), 2);
    // A missing neighbour gets no panel, so the index of the current piece shifts: 1 of 2 for the
    // first piece, 2 of 2 for the last, 2 of 3 in between.
    EXPECT_EQ(window->pager()->getCurPageIndex(), 1) << "the current piece on panel 1";
    EXPECT_FALSE(window->panelArrowShown(false));
    EXPECT_TRUE(window->panelArrowShown(true));
    EXPECT_FALSE(window->heroArrowShown(false));
    EXPECT_TRUE(window->heroArrowShown(true));
    EXPECT_EQ(window->pageViewData().next, (PieceAt{1, 2}));

    window->showPageViewItem("d2");
    EXPECT_EQ(window->pageViewData().previous, (PieceAt{2, 1}));
    EXPECT_EQ(window->pageViewData().next, std::nullopt);
    EXPECT_EQ(window->pager()->getPageCount(), 2);
    EXPECT_EQ(window->pager()->getCurPageIndex(), 2);
    EXPECT_FALSE(window->panelArrowShown(true));
    EXPECT_FALSE(window->heroArrowShown(true));
    EXPECT_TRUE(window->heroArrowShown(false));
}

TEST_F(DevelopWindowWalkTest, PagesThreeToFiveWalkOnlyThePiecesTheyTake) {
    auto window = open("w1", 3);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curPageIdx(), 3);
    EXPECT_EQ(window->pageViewData().next, (PieceAt{1, 4})) << "the blue head is skipped";
    window->showPageViewItem("b1");
    EXPECT_EQ(window->pageViewData().next, (PieceAt{2, 2})) << "the green weapon of hero 2 is skipped";
    // A hero arrow changes the piece within the call, without a scroll to wait for. Hero 2's
    // weapon is green, so the walk lands on the head.
    window->pressHeroArrow(true);
    EXPECT_EQ(window->uuid(), "d2");
    window->pressHeroArrow(false);
    EXPECT_EQ(window->uuid(), "w1") << "the first fitting piece of the hero before";

    // Changing the page keeps the piece but searches its neighbours again with the new filter. The
    // current weapon stays shown although it does not pass the forging test itself.
    window->updateShowPageIdx(5);
    EXPECT_EQ(window->pageViewData().previous, std::nullopt);
    EXPECT_EQ(window->pageViewData().next, (PieceAt{1, 4}))
        << "only the starred red body has the stars to be forged, below the highest forging level";
    EXPECT_FALSE(window->heroArrowShown(true));
}

TEST_F(DevelopWindowWalkTest, ANeighbourSlotScrollsAndAFartherOneRedrawsAtOnce) {
    auto window = open("w1");
    ASSERT_TRUE(window);
    window->pressSlot(2);
    EXPECT_EQ(window->uuid(), "w1") << "the head is the next slot: the pager scrolls first";
    EXPECT_TRUE(window->pager()->isAutoScrolling());
    // Half a second outlasts the scroll; the shown piece changes only when the turn has ended.
    client().runFor(0.5);
    EXPECT_EQ(window->uuid(), "d1") << "the turn's end shows it";
    EXPECT_EQ(window->pager()->getPageCount(), 3);
    EXPECT_EQ(window->pager()->getCurPageIndex(), 2);

    window->pressSlot(3);
    client().step();
    EXPECT_EQ(window->uuid(), "d1") << "an empty slot does nothing";
    window->pressSlot(1);
    client().runFor(0.5);
    EXPECT_EQ(window->uuid(), "w1") << "back by one";
    window->pressSlot(4);
    EXPECT_EQ(window->uuid(), "b1") << "the body is two slots from the weapon: drawn at once";
    EXPECT_FALSE(window->pager()->isAutoScrolling());
    // The empty belt slot is left out, so the head at slot 2 comes before the body, and hero 2's
    // weapon follows it.
    EXPECT_EQ(window->pageViewData().previous, (PieceAt{1, 2}));
    EXPECT_EQ(window->pageViewData().next, (PieceAt{2, 1}));

    client().step();
    window->pressPanelArrow(true);
    client().runFor(0.5);
    EXPECT_EQ(window->uuid(), "w2") << "the pager walks on to the next hero";
    EXPECT_EQ(equipdev::EquipmentDevelopData::get().getCurShowPos(), 2);
}

TEST_F(DevelopWindowWalkTest, ABagPieceHasOnePanelAndNoTopView) {
    auto window = open("bag");
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isWorn());
    EXPECT_FALSE(window->topViewShown());
    EXPECT_EQ(window->pager()->getPageCount(), 1);
    for (bool later : {false, true}) {
        EXPECT_FALSE(window->heroArrowShown(later));
        EXPECT_FALSE(window->panelArrowShown(later));
    }
    EXPECT_EQ(client().text("//Text_name"), "精钢剑");
    // The tab flags count from 0 while the pages count from 1: index 1 is the refine page and
    // index 4 the forging page.
    auto tabs = window->onStatusEvent();
    ASSERT_TRUE(tabs.has_value());
    EXPECT_TRUE((*tabs)[1]) << "refine opens at level 20";
    EXPECT_FALSE((*tabs)[4]) << "no forging without five stars";
}

TEST_F(DevelopWindowWalkTest, TenStarsShowSevenTheFirstThreeInTheSecondTier) {
    auto window = open("w1");
    ASSERT_TRUE(window);
    // The window shows the weapon, but the stars are read from the icon of slot 4, where the
    // starred body is worn.
    engine::Node* stars = client().find("//Panel_slot4//Panel_star");
    ASSERT_NE(stars, nullptr);
    std::vector<std::string> drawn;
    for (const auto& child : stars->getChildren()) {
        if (const auto* image = dynamic_cast<const engine::ui::ImageView*>(child.get())) {
            drawn.push_back(image->getRenderFile());
        }
    }
    // Seven images carry the first seven stars, and the three beyond them turn the leading images
    // into the second tier: 10 - 7 = 3.
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "common/xing02.png"), 3);
    EXPECT_EQ(drawn.front(), "common/xing02.png");
    EXPECT_EQ(drawn.back(), "yangcheng/xingxing.png");
}

TEST_F(DevelopWindowWalkTest, ChangingThePieceDuringAGainAnimationStopsIt) {
    auto window = open("w1");
    ASSERT_TRUE(window);
    AttrTipsUI_new* qh = window->animator("qh");
    ASSERT_NE(qh, nullptr);
    qh->setTextData(
        {AttrTipsUI_new::makeTextData(1, nullptr, AttrTipsUI_new::makeTextInfo("强化等级+1"), "level")});
    // The same record serves as old and new state, because the test needs only a running animation
    // and no real gain.
    qh->startUp(window->record(), window->record());
    EXPECT_FALSE(qh->isAniDone());
    // Slot 4 is no neighbour of the weapon, so the piece changes within this call and the
    // animation must be over before a frame runs.
    window->pressSlot(4);
    EXPECT_TRUE(qh->isAniDone()) << "the texts go with the old piece";
}

}  // namespace
