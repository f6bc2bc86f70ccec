// Deification: the ladder's labels and indexes, the refund a reset offers, and the deify button, which
// refuses touches while its request is out and takes them again after a success, a reply without a step
// or the waiting layer's time-out.

#include "HeroGrowthFixture.h"

#include "app/public/BagPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/WJFengShenUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/TouchInput.h"

#include <nlohmann/json.hpp>

namespace herogrowthtest {
namespace {

// Checks the deification helpers that turn quality and level into labels, ring positions and
// refunds, then plays whole steps through the window. SetUp turns kConsume into the consume table,
// from which both step costs and refunds are read. An orange hero climbs twelve orange levels and
// then twelve red ones, while a red hero has the red twelve alone. In the window, a press locks
// the deify button, and a pushed level, or the lack of any reply, decides when it opens again.
constexpr std::int64_t kPurple = 4;
constexpr std::uint32_t kStone = 40352;

// `partnerfengshenconsume` rows 1 to 18 as shipped: soul coins, stones, fragments, orange totals, red totals.
struct ConsumeRow {
    // The totals are running sums, orange from row 1 and red from row 13. Row 4 has 2 + 2 + 2 + 6
    // = 12 orange stones, and row 14 has 8 + 8 = 16 red ones.
    int bind, stones, fragments, orangeStones, orangeFragments, redStones, redFragments;
};
// Rows 4, 8, 12 and 16, which complete a stage, cost three times the stones of the row before, as
// with 2 and then 6.
constexpr ConsumeRow kConsume[] = {
    {200000, 2, 20, 2, 20, 0, 0},           {300000, 2, 20, 4, 40, 0, 0},
    {400000, 2, 20, 6, 60, 0, 0},           {600000, 6, 60, 12, 120, 0, 0},
    {800000, 3, 30, 15, 150, 0, 0},         {1000000, 3, 30, 18, 180, 0, 0},
    {1200000, 3, 30, 21, 210, 0, 0},        {1600000, 9, 90, 30, 300, 0, 0},
    {2000000, 5, 50, 35, 350, 0, 0},        {2400000, 5, 50, 40, 400, 0, 0},
    {2800000, 5, 50, 45, 450, 0, 0},        {3600000, 15, 150, 60, 600, 0, 0},
    {4400000, 8, 80, 68, 680, 8, 80},       {5200000, 8, 80, 76, 760, 16, 160},
    {6000000, 8, 80, 84, 840, 24, 240},     {7500000, 24, 240, 108, 1080, 48, 480},
    {9000000, 12, 120, 120, 1200, 60, 600}, {10500000, 12, 120, 132, 1320, 72, 720},
};

class DeificationTest : public HeroGrowthTest {
  protected:
    void SetUp() override {
        HeroGrowthTest::SetUp();
        nlohmann::json rows = nlohmann::json::object();
        // Ids come from the position in the array, counted from 1, so moving a row changes the
        // step it belongs to.
        int id = 0;
        for (const ConsumeRow& row : kConsume) {
            ++id;
            // Rows 1 to 12 have no red totals and get an empty object instead of zeros.
            nlohmann::json red = row.redStones == 0 ? nlohmann::json::object()
                                                    : nlohmann::json{{"baseuse", row.redStones},
                                                                     {"otheruse", row.redFragments}};
            rows[std::to_string(id)] = {
                {"defineid", id},
                {"bind", row.bind},
                {"use", {{{"enctype", 4}, {"id", kStone}, {"num", row.stones}}}},
                {"otheruse", row.fragments},
                {"orange", {{{"baseuse", row.orangeStones}, {"otheruse", row.orangeFragments}}}},
                {"red", {red}}};
        }
        table("partnerfengshenconsume", rows.dump());
    }
    // Breakthrough level 0: the sample growth rows are those of the first breakthrough step.
    bag::HeroPtr heroWith(std::uint8_t fslevel, std::uint8_t tplevel = 0) {
        pkt::InventoryPartner record = hero({});
        record.fslevel = fslevel;
        record.tplevel = tplevel;
        heroes({record});
        // Returns the record the client holds, not the local one that was pushed.
        return InventoryData::get().GetHeroDataWithUUID("hero-1");
    }
};

TEST(DeificationLadder, LabelsAndIndexes) {
    // Four levels make a stage: 5 is one full stage and one level. An orange hero's level 12
    // starts again from 0 in the red tier.
    EXPECT_EQ(WJFengShenUI::levelLabel(kOrangeQuality, 5), "橙色1阶1级");
    EXPECT_EQ(WJFengShenUI::levelLabel(kOrangeQuality, 12), "红色0阶0级")
        << "an orange hero enters the red tier";
    EXPECT_EQ(WJFengShenUI::levelLabel(kRedQuality, 7), "红色1阶3级");
    // With the flag set, the label stops at the stage: 8 / 4 = 2.
    EXPECT_EQ(WJFengShenUI::levelLabel(kOrangeQuality, 8, true), "橙色2阶");
    // Twelve orange levels plus twelve red ones make 24. A purple hero cannot be deified, so its
    // maximum is 0.
    EXPECT_EQ(WJFengShenUI::maxLevel(kOrangeQuality), 24);
    EXPECT_EQ(WJFengShenUI::maxLevel(kRedQuality), 12);
    EXPECT_EQ(WJFengShenUI::maxLevel(kPurple), 0);

    // An orange hero from level 12 climbs steps 13 to 24, its stage pillars red.
    EXPECT_EQ(WJFengShenUI::firstStep(kOrangeQuality, 12), 13);
    // The last argument is the item's place on the ring, counted from 1. At level 12 the ring
    // starts at step 13, so item 4 is step 16, the first full red stage.
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 12, 1), "1级");
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 12, 4), "红1阶");
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 12, 8), "红2阶");
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 12, 12), "红3阶");
    // At level 11 the orange ring is still shown. Its last item leads into the red tier, so it is
    // named as red stage 0 and not as orange stage 3.
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 11, 12), "红0阶") << "step 12 of an orange hero";
    EXPECT_EQ(WJFengShenUI::itemLabel(kOrangeQuality, 3, 4), "橙1阶");

    // The ring points at the next step, so level 0 gives 1, and an orange 13 is red level 1 and
    // gives 2. At the top there is no next step, and the index stays at 12 instead of passing the
    // end.
    EXPECT_EQ(WJFengShenUI::currentIndex(kRedQuality, 12), 12) << "the top turns to the last item";
    EXPECT_EQ(WJFengShenUI::currentIndex(kOrangeQuality, 0), 1);
    EXPECT_EQ(WJFengShenUI::currentIndex(kOrangeQuality, 13), 2);
}

TEST_F(DeificationTest, ResetRefundsTheTotalsOfTheLevelsClimbed) {
    // A red hero starts at row 13, so its level 1 reads the red totals 8 and 80 there, and level 6
    // reads 72 and 720 in row 18. An orange hero reads the orange totals of the row equal to its
    // level: 12 and 120 at 4, 68 and 680 at 13.
    struct Case {
        std::uint32_t kind;
        std::uint8_t fslevel;
        std::int64_t stones;
        std::int64_t fragments;
    };
    // 21002 is red, 21001 orange.
    for (const Case& c : {Case{21002, 1, 8, 80}, Case{21001, 13, 68, 680}, Case{21001, 4, 12, 120},
                          Case{21002, 6, 72, 720}}) {
        pkt::InventoryPartner record = hero({});
        record.defineid = c.kind;
        record.fslevel = c.fslevel;
        heroes({record});
        const WJJingShengResetUI::Args data =
            WJFengShenUI::resetData(*InventoryData::get().GetHeroDataWithUUID("hero-1"));
        EXPECT_EQ(data.unbind, 1000);
        EXPECT_EQ(data.kind, WJJingShengResetUI::kDeification);
        // Stones come first and fragments second, and the checks below rely on that order.
        // Stopping here on a wrong size keeps them from reading past the end.
        ASSERT_EQ(data.itemlist.size(), 2u) << "kind " << c.kind << " level " << int(c.fslevel);
        EXPECT_EQ(data.itemlist[0].id, kStone);
        EXPECT_EQ(data.itemlist[0].num, c.stones) << "kind " << c.kind << " level " << int(c.fslevel);
        EXPECT_EQ(data.itemlist[1].itemtype, 4);
        EXPECT_EQ(data.itemlist[1].num, c.fragments);
    }
}

class DeifyButtonTest : public DeificationTest {
  protected:
    void SetUp() override {
        DeificationTest::SetUp();
        // Enough of everything for the steps taken here. The dearest, step 12, needs 15 stones,
        // 150 fragments and 3600000 coins, so a refused press is not due to cost.
        holdItems(kStone, 50);
        holdItems(kFragmentItem, 500);
        PlayerData::get().MoneyBag[MoneyType::bind] = 50'000'000;
    }
    std::shared_ptr<WJFengShenUI> open(std::uint8_t fslevel) {
        EXPECT_EQ(client().open(eUI::UI_WJFengShen, heroWith(fslevel)), true);
        client().step();
        return client().window<WJFengShenUI>(eUI::UI_WJFengShen);
    }
    // Sends the reply without a new hero record, so the level in it is what moves the hero on.
    void answer(std::uint8_t level) {
        client().push(PktType::SC_PartnerFengShen, pkt::SC_PartnerFengShen{"hero-1", level});
        client().step();
    }
};

TEST_F(DeifyButtonTest, ASuccessPlaysAndThenTakesTouchesAgain) {
    const auto tab = open(2);
    ASSERT_TRUE(tab);
    EXPECT_EQ(text("//Text_curlevel"), "橙色0阶2级");
    // Held against needed: at level 2 the next step is row 3, which costs 2 stones.
    EXPECT_EQ(text("//Text_stonecount"), "50/2");
    ASSERT_TRUE(client().tap("//Button_deify"));
    ASSERT_EQ(client().sentCount(PktType::CS_PartnerFengShen), 1u);
    EXPECT_FALSE(tab->deifyTakesTouches());
    // The tap itself reports false because the button takes no touches, and the count below
    // confirms that no second request went out.
    EXPECT_FALSE(client().tap("//Button_deify"));
    EXPECT_EQ(client().sentCount(PktType::CS_PartnerFengShen), 1u) << "one request at a time";

    // The new level plays a sequence first, so the lock outlasts the reply and ends with the
    // animation.
    answer(3);
    EXPECT_FALSE(tab->deifyTakesTouches()) << "still playing";
    client().runFor(1.1);
    EXPECT_TRUE(tab->deifyTakesTouches());
    EXPECT_EQ(text("//Text_curlevel"), "橙色0阶3级");
    EXPECT_FALSE(client().isOpen(eUI::UI_WJFengShenOK)) << "no stage completed";

    // From 3 to 4 a full stage of four levels is complete, so the result window opens, which it
    // did not at level 3.
    ASSERT_TRUE(client().tap("//Button_deify"));
    answer(4);
    client().runFor(1.4);
    EXPECT_TRUE(client().isOpen(eUI::UI_WJFengShenOK)) << "level 4 completes a stage";
}

TEST_F(DeifyButtonTest, AReplyWithoutAStepOrATimeOutReleasesTheButton) {
    const auto tab = open(2);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(client().tap("//Button_deify"));
    // The reply repeats the level the hero already has. With nothing to play, the button is free
    // again straight away.
    answer(2);
    EXPECT_TRUE(tab->deifyTakesTouches()) << "the server made no step";
    EXPECT_EQ(text("//Text_curlevel"), "橙色0阶2级");

    // A second request going out proves that the button works again and does not merely report so.
    ASSERT_TRUE(client().tap("//Button_deify"));
    ASSERT_EQ(client().sentCount(PktType::CS_PartnerFengShen), 2u);
    EXPECT_FALSE(tab->deifyTakesTouches());
    // No reply is pushed this time, and 26 seconds are enough for the waiting layer to give up.
    client().runFor(26);
    EXPECT_TRUE(tab->deifyTakesTouches()) << "the waiting layer gave up: the button must not stay dead";
}

TEST_F(DeifyButtonTest, ShortCostsSendNothing) {
    // Step 3 needs 2 stones. Coins and fragments are still plentiful, so the stones alone stop the
    // press.
    holdItems(kStone, 1);
    open(2);
    ASSERT_TRUE(client().tap("//Button_deify"));
    EXPECT_EQ(client().sentCount(PktType::CS_PartnerFengShen), 0u);
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire)) << "the stone's sources";
}

TEST_F(DeifyButtonTest, AnOrangeHeroReachingTheRedTierRebuildsTheLadder) {
    const auto tab = open(11);
    ASSERT_TRUE(tab);
    EXPECT_EQ(text("//Text_nextlevel"), "红色0阶0级");
    // Level 11 points at item 11 + 1 = 12, the last one on the orange ring.
    EXPECT_EQ(tab->carouselIndex(), 12) << "the ring stands on the next step";
    ASSERT_TRUE(client().tap("//Button_deify"));
    // Level 12 both completes a stage and changes the tier, so the ring is rebuilt during the
    // sequence and starts again at item 1.
    answer(12);
    EXPECT_TRUE(tab->busy());
    EXPECT_FALSE(touchable("//Panel_carousel")) << "the ring takes no touches through the sequence";
    client().runFor(1.6);
    EXPECT_FALSE(tab->busy());
    EXPECT_TRUE(touchable("//Panel_carousel"));
    EXPECT_EQ(tab->carouselIndex(), 1) << "rebuilt on the red ladder, at its first item";
    EXPECT_TRUE(client().isOpen(eUI::UI_WJFengShenOK));
    EXPECT_EQ(text("//Text_curlevel"), "红色0阶0级");
    // The result window is closed, and the closing given a step to take effect, before the ring is
    // tapped.
    client().close(eUI::UI_WJFengShenOK);
    client().step();

    // A tap on the ring's current item opens what it grants.
    engine::Node* current = nullptr;
    // The current item is the one at full scale, so it is found by its scale and not by its place
    // among the children.
    for (const auto& item : client().find("//Panel_carousel")->getChildren()) {
        if (item->getScaleX() == 1) {
            current = item.get();
        }
    }
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(client().tapAt(engine::ui::worldCenter(*current)));
    client().step();
    EXPECT_TRUE(client().isOpen(eUI::UI_WJFengShenJiHuo));
}

}  // namespace
}  // namespace herogrowthtest
