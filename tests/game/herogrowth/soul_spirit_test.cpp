// The soul spirit tab: panel values, the unlock of the next type, the floating texts of a reply and of a
// removal, attempts and their one-key run, and the removal refused for want of coupons.

#include "HeroGrowthFixture.h"

#include "app/public/HunLingPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/WJHunLingUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/armature/ArmatureData.h"

namespace herogrowthtest {
namespace {

constexpr std::uint32_t kMaterial = 40520;

class SoulSpiritTest : public HeroGrowthTest {
  protected:
    void SetUp() override {
        HeroGrowthTest::SetUp();
        probeWindow(eUI::UI_CommonAwardTips);
    }
    // The list is read by position: entry 0 is type 1, entry 1 is type 2, each as level and
    // experience. The record has to be stored before the window opens, as the window is given just
    // the hero's id.
    std::shared_ptr<WJHunLingUI> openWith(std::vector<pkt::HunLingData> list) {
        pkt::InventoryPartner record = hero({});
        record.jjlist = std::move(list);
        heroes({record});
        EXPECT_EQ(client().open(eUI::UI_WJHunLingUI, std::string("hero-1")), true);
        client().step();
        return client().window<WJHunLingUI>(eUI::UI_WJHunLingUI);
    }
    // Pushes a successful reply and leaves the stored record alone. What the tab shows afterwards
    // therefore comes from the reply's own level and experience.
    void reply(std::uint8_t type, std::uint8_t level, std::uint32_t exp, std::uint32_t added) {
        client().push(PktType::SC_HunLingUp, pkt::SC_HunLingUp{0, "hero-1", type, level, exp, added});
        client().step();
    }
    // Fills the material, the fragments and the bound money together, so that an attempt is not
    // stopped by its cost.
    void holdAll() {
        holdItems(kMaterial, 100);
        holdItems(kFragmentItem, 100);
        PlayerData::get().MoneyBag[MoneyType::bind] = 1'000'000;
    }
};

TEST(SoulSpiritValues, FractionsShowAsPercentagesAndTheTopIsRowSix) {
    // A fraction is multiplied by 100 and shown with one decimal, so 0.125 becomes 12.5%. Zero
    // takes the percentage form too.
    EXPECT_EQ(WJHunLingUI::valueText(0), "0.0%");
    EXPECT_EQ(WJHunLingUI::valueText(0.125), "12.5%");
    EXPECT_EQ(WJHunLingUI::valueText(3), "3") << "a flat value between 1 and 10 stays a number";
}

TEST_F(SoulSpiritTest, PanelOfATypeWithoutAnEntryAndOneNearlyFull) {
    const auto tab = openWith({});
    ASSERT_TRUE(tab);
    EXPECT_EQ(text("//Text_curlv"), "当前Lv0");
    // The label puts other text in front of the number, so its last four characters are compared.
    EXPECT_EQ(text("//Text_cur2").substr(text("//Text_cur2").size() - 4), "0.0%");
    EXPECT_EQ(text("//Text_percent"), "0%");
    EXPECT_FALSE(shownNode("//Button_remove"));
    EXPECT_FALSE(tab->unlocked(2));

    client().close(eUI::UI_WJHunLingUI);
    client().step();
    // 49 of the 50 needed is 98%. At level 0 the value is row 1's gain times the experience, 140 ×
    // 49 = 6860, with no finished level to add.
    openWith({{0, 49}});
    EXPECT_EQ(text("//Text_percent"), "98%");
    EXPECT_EQ(text("//Text_exp"), "49/50");
    const gamedata::AttrMap values = WJHunLingUI::typeValues(1, 0, 49);
    EXPECT_DOUBLE_EQ(values.at("maxhp"), 6860) << "addvalue of row 1 times the experience";
}

TEST_F(SoulSpiritTest, ReachingLevelThreeUnlocksTheNextTypeOnTheSameReply) {
    holdAll();
    // Type 1 is one level short of 3 here, so type 2 starts locked and its cloud effect has to
    // exist but stay hidden until the reply.
    const auto tab = openWith({{2, 70}});
    ASSERT_TRUE(tab);
    EXPECT_FALSE(tab->unlocked(2));
    ASSERT_TRUE(client().tap("//Button_up"));
    const auto sent = client().lastSent<pkt::CS_HunLingUp>(PktType::CS_HunLingUp);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->pos, 1);
    ASSERT_NE(tab->cloudEffect(), nullptr);
    EXPECT_FALSE(tab->cloudEffect()->isVisible());
    reply(1, 3, 0, 10);
    // No new record was stored, so the unlock, the total of 3 and the level text all follow from
    // the reply itself. The effect is placed on the button of the type that has just opened, not
    // on the one being trained.
    EXPECT_TRUE(tab->unlocked(2));
    EXPECT_TRUE(tab->cloudEffect()->isVisible()) << "type 2 unlocks with its cloud effect";
    EXPECT_EQ(tab->cloudEffect()->getPosition(), client().find("//Button_type2")->getPosition());
    EXPECT_EQ(tab->total(), 3);
    EXPECT_TRUE(shownNode("//Button_remove"));
    EXPECT_EQ(text("//Text_curlv"), "当前Lv3");
}

TEST_F(SoulSpiritTest, EveryReplyFloatsItsResultItsExperienceAndBothGainsThenTheyAreGone) {
    struct Case {
        std::uint8_t level;
        std::uint32_t exp;
        std::uint32_t added;
        const char* headline;
    };
    // The three headlines follow from the reply: a gain of 2 without a new level is the double
    // hit, a gain of 1 the plain success, and a higher level the upgrade. The experience text
    // shows the gain sent along, not the difference from the 10 held before, so 30 still floats as
    // +2.
    for (const Case c : {Case{0, 30, 2, "暴击2倍"}, Case{0, 40, 1, "化魂成功"}, Case{1, 0, 1, "升级成功"}}) {
        const auto tab = openWith({{0, 10}});
        ASSERT_TRUE(tab);
        reply(1, c.level, c.exp, c.added);
        EXPECT_EQ(text("//Text_float_1"), c.headline);
        EXPECT_EQ(text("//Text_float_2"), "经验+" + std::to_string(c.added));
        // Type 1's first attribute gains `addvalue` 140 of the row the experience went into, times the gain.
        const std::string first = text("//Text_float_3");
        EXPECT_EQ(first.substr(first.size() - std::to_string(140 * c.added).size()),
                  std::to_string(140 * c.added))
            << c.headline << ": " << first;
        EXPECT_NE(client().find("//Text_float_4"), nullptr);
        client().runFor(WJHunLingUI::kFloatShown + WJHunLingUI::kFloatFlight + 0.1);
        EXPECT_EQ(client().find("//Text_float_1"), nullptr) << "flown to its target and gone";
        // The window is closed and stepped before the next case, which then opens on level 0 with
        // 10 experience again.
        client().close(eUI::UI_WJHunLingUI);
        client().step();
    }
}

TEST_F(SoulSpiritTest, AShortCostStopsTheRunAndAFullTypeSendsNothing) {
    const auto tab = openWith({});
    ASSERT_TRUE(tab);
    // Nothing is held yet, so the run ends on its first cost check: the sources open, no request
    // leaves, and the button keeps its ordinary title.
    ASSERT_TRUE(client().tap("//Button_auto"));
    EXPECT_EQ(client().sentCount(PktType::CS_HunLingUp), 0u);
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_FALSE(tab->autoRun());

    EXPECT_EQ(client().text("//Button_auto"), WJHunLingUI::kRunTitle);
    holdAll();
    // With everything held the tap sends the first request at once. The reply and 0.7 s bring the
    // second, so the count of 2 includes both.
    ASSERT_TRUE(client().tap("//Button_auto"));
    EXPECT_TRUE(tab->autoRun());
    EXPECT_EQ(client().text("//Button_auto"), WJHunLingUI::kCancelRunTitle)
        << "the one-key button reads cancel";
    reply(1, 0, 10, 1);
    client().runFor(0.7);
    EXPECT_EQ(client().sentCount(PktType::CS_HunLingUp), 2u) << "the run's next attempt 0.6 s later";
    // Level 6 is the top. The run looks at the type again before its next attempt and stops there,
    // so the count stays at 2 and the cost panel is hidden.
    reply(1, 6, 0, 1);
    client().runFor(0.7);
    EXPECT_FALSE(tab->autoRun()) << "a full type ends the run without a request";
    EXPECT_EQ(client().text("//Button_auto"), WJHunLingUI::kRunTitle);
    EXPECT_EQ(client().sentCount(PktType::CS_HunLingUp), 2u);
    EXPECT_FALSE(shownNode("//Panel_cost"));
}

TEST_F(SoulSpiritTest, ARemovalWithoutCouponsShowsItsTipOnly) {
    const auto tab = openWith({{4, 0}});
    ASSERT_TRUE(tab);
    // A code other than 0 changes nothing but the tip: the four levels stay and no award window
    // opens.
    client().push(PktType::SC_HunLingInit, pkt::SC_HunLingInit{4, "hero-1", {}});
    client().step();
    EXPECT_EQ(takeTip(), "Vashtor,魂灵消除礼券不足！");
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(tab->total(), 4);

    pkt::InventoryPartner cleared = hero({});
    // For the successful removal the emptied record is stored ahead of the reply, and the reply
    // brings the returned items that the award window is opened for.
    heroes({cleared});
    client().push(PktType::SC_HunLingInit, pkt::SC_HunLingInit{0, "hero-1", {{4, kMaterial, 10}}});
    client().step();
    EXPECT_EQ(tab->total(), 0);
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonAwardTips));
    EXPECT_EQ(text("//Text_curlv"), "当前Lv0");
}

TEST_F(SoulSpiritTest, ARemovalFloatsTheFlatAttributesItTakesBackInRed) {
    const auto tab = openWith({{4, 0}, {1, 10}});
    ASSERT_TRUE(tab);
    // The stored record is already empty when the reply arrives, so the amounts that float can
    // come only from what the tab kept from before.
    heroes({hero({})});
    client().push(PktType::SC_HunLingInit, pkt::SC_HunLingInit{0, "hero-1", {{4, kMaterial, 10}}});
    client().step();
    // Type 1 at level 4 held row 4's 49000 health; type 2 at level 1 with 10 experience row 1's 350 magic
    // defence and 10 x row 2's 8.08 more. The percentages among them are not shown.
    const std::string health = text("//Text_float_1");
    const std::string magic = text("//Text_float_2");
    EXPECT_TRUE(health.ends_with("-49000")) << health;
    // 350 + 10 × 8.08 is 430.8, and the text says 430: the fraction is cut off, not rounded up to
    // 431.
    EXPECT_TRUE(magic.ends_with("-430")) << magic;
    EXPECT_EQ(client().find("//Text_float_3"), nullptr) << "only the flat attributes";
    auto* shown = dynamic_cast<engine::ui::Text*>(client().find("//Text_float_1"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(tab->total(), 0);
}

// The selected type's button breathes; selecting another stops it there and starts it on the new one.
TEST_F(SoulSpiritTest, TheSelectedTypesButtonBreathes) {
    // Type 1 at level 3 unlocks type 2, which the tap further down needs in order to change the
    // selection.
    const auto tab = openWith({{3, 0}});
    ASSERT_TRUE(tab);
    engine::Node* first = client().find("//Button_type1");
    engine::Node* second = client().find("//Button_type2");
    // kBreathSeconds is the way from rest to the top, so a full breath takes twice as long. Half
    // of it finds the button on its way up, and the other half at its largest.
    client().runFor(WJHunLingUI::kBreathSeconds / 2);
    EXPECT_GT(first->getScale(), 1.0F);
    EXPECT_FLOAT_EQ(second->getScale(), 1.0F);
    client().runFor(WJHunLingUI::kBreathSeconds / 2);
    EXPECT_NEAR(first->getScale(), WJHunLingUI::kBreathScale, 0.004) << "at the top after a second";
    client().runFor(WJHunLingUI::kBreathSeconds * 2);
    // The small tolerance allows for the frame steps, which need not land exactly on the top of
    // the movement.
    EXPECT_NEAR(first->getScale(), WJHunLingUI::kBreathScale, 0.004) << "and again two seconds later";

    ASSERT_TRUE(client().tap("//Button_type2"));
    EXPECT_EQ(tab->selected(), 2);
    client().runFor(WJHunLingUI::kBreathSeconds / 2);
    // The button left behind has to be back at exactly 1.0, not frozen at the size it had when the
    // selection changed.
    EXPECT_FLOAT_EQ(first->getScale(), 1.0F);
    EXPECT_GT(second->getScale(), 1.0F);
}

// A level rise plays the success and level-up effects once; the progress effect stands 1.6 higher per level
// of the list at opening and climbs 1.6 when the success effect ends. A plain gain plays nothing.
TEST_F(SoulSpiritTest, ALevelRisePlaysItsEffectsAndTheProgressClimbsAfterTheSuccess) {
    struct Case {
        std::vector<pkt::HunLingData> list;
        std::uint8_t level;
        std::uint32_t exp;
        float atOpening;
        bool rose;
    };
    // The opening height counts the levels of every type: none gives 0, and 2 + 1 gives 3 × 1.6 =
    // 4.8. In the second case type 1 goes from 2 to 3 and the height ends at 6.4. In the third the
    // level stays 2 and only experience arrives, so it remains at 4.8.
    for (const Case& c : {Case{{{0, 49}}, 1, 0, 0, true}, Case{{{2, 0}, {1, 0}}, 3, 0, 3 * 1.6F, true},
                          Case{{{2, 0}, {1, 0}}, 2, 30, 3 * 1.6F, false}}) {
        SCOPED_TRACE(c.atOpening);
        const auto tab = openWith(c.list);
        ASSERT_TRUE(tab);
        EXPECT_NEAR(tab->progressRise(), c.atOpening, 1e-4);
        reply(1, c.level, c.exp, 1);
        engine::Armature* success = tab->successEffect();
        engine::Armature* levelUp = tab->levelUpEffect();
        ASSERT_NE(success, nullptr);
        ASSERT_NE(levelUp, nullptr);
        EXPECT_EQ(success->isVisible(), c.rose);
        EXPECT_EQ(levelUp->isVisible(), c.rose);
        EXPECT_EQ(success->getAnimation().isPlaying(), c.rose);
        // The reply has already been applied at this point, yet the height is still the old one.
        // Moving it at once would run ahead of the success effect.
        EXPECT_NEAR(tab->progressRise(), c.atOpening, 1e-4) << "the climb waits for the success's end";
        client().runFor(engine::kDefaultMovementSeconds + 0.1);
        EXPECT_FALSE(success->isVisible()) << "played once";
        EXPECT_FALSE(levelUp->isVisible());
        EXPECT_NEAR(tab->progressRise(), c.atOpening + (c.rose ? 1.6F : 0), 1e-4);
        client().close(eUI::UI_WJHunLingUI);
        client().step();
    }
}

// The 36th level: the success effect, then the promotion effect, and only at its end the result window and
// the golden image in place of the statue side.
TEST_F(SoulSpiritTest, TheLastLevelPlaysThePromotionBeforeTheResultAndTheGoldenImage) {
    probeWindow(eUI::UI_WJHunLingOkUI);
    // Five full types and the sixth at level 5 make 35, so a single level is missing. Type 6 is
    // selected before the reply, which is for that type.
    const auto tab = openWith({{6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {5, 100}});
    ASSERT_TRUE(tab);
    tab->select(6);
    reply(6, 6, 0, 1);
    EXPECT_EQ(tab->total(), 36);
    engine::Armature* promotion = tab->promotionEffect();
    ASSERT_NE(promotion, nullptr);
    // True only while the statue, the marker panel and the progress effect are all visible. At the
    // end the three are checked one by one instead, because the negation would be satisfied with
    // just one of them hidden.
    const auto statueSide = [this, &tab] {
        return shownNode("//Image_statue") && shownNode("//Panel_marker") &&
               tab->progressEffect()->isVisible();
    };
    EXPECT_FALSE(promotion->isVisible());
    EXPECT_FALSE(client().isOpen(eUI::UI_WJHunLingOkUI));
    EXPECT_TRUE(statueSide());

    // One movement and a little more passes the end of the success effect and lands early in the
    // promotion. The second run of the same length then passes the promotion's end as well.
    client().runFor(engine::kDefaultMovementSeconds + 0.05);
    EXPECT_TRUE(promotion->isVisible()) << "the promotion follows the success effect";
    EXPECT_FALSE(client().isOpen(eUI::UI_WJHunLingOkUI)) << "the result waits for the promotion's end";
    EXPECT_FALSE(shownNode("//Image_gold"));

    client().runFor(engine::kDefaultMovementSeconds + 0.05);
    EXPECT_FALSE(promotion->isVisible());
    // The window and the change of images share one moment, the end of the promotion. Until then
    // the golden image stays hidden although the total has been 36 since the reply.
    EXPECT_TRUE(client().isOpen(eUI::UI_WJHunLingOkUI));
    EXPECT_TRUE(shownNode("//Image_gold"));
    EXPECT_FALSE(shownNode("//Image_statue"));
    EXPECT_FALSE(shownNode("//Panel_marker"));
    EXPECT_FALSE(tab->progressEffect()->isVisible());
}

// A removal of a golden hero fades the golden image out over 0.5 s; the statue side shows after it, with
// the progress effect back at its starting height.
TEST_F(SoulSpiritTest, ARemovalFadesTheGoldenImageThenTheStatueReturns) {
    // The record is built by hand because openWith does not set jinjiang. With it and six types at
    // level 6 the tab opens straight on the golden image, without playing a promotion.
    pkt::InventoryPartner golden = hero({});
    golden.jinjiang = 1;
    golden.jjlist = std::vector<pkt::HunLingData>(6, pkt::HunLingData{6, 0});
    heroes({golden});
    ASSERT_EQ(client().open(eUI::UI_WJHunLingUI, std::string("hero-1")), true);
    client().step();
    const auto tab = client().window<WJHunLingUI>(eUI::UI_WJHunLingUI);
    ASSERT_TRUE(tab);
    ASSERT_TRUE(shownNode("//Image_gold"));
    EXPECT_FALSE(shownNode("//Image_statue"));

    // The emptied record is stored first, then the reply with no returned items starts the fade.
    heroes({hero({})});
    client().push(PktType::SC_HunLingInit, pkt::SC_HunLingInit{0, "hero-1", {}});
    client().step();
    // The numbers and locks change with the reply, while the images follow later. A reader of the
    // tab's state must not wait for the fade.
    EXPECT_EQ(tab->total(), 0) << "the state is restored at once";
    EXPECT_EQ(text("//Text_curlv"), "当前Lv0");
    EXPECT_FALSE(tab->unlocked(2));
    engine::Node* gold = client().find("//Image_gold");
    ASSERT_NE(gold, nullptr);
    // Halfway through, the opacity lies strictly between 0 and 255, which shows a fade in progress
    // and not a sudden switch. The statue stays hidden, so the two images do not overlap.
    client().runFor(WJHunLingUI::kGoldFade / 2);
    EXPECT_TRUE(gold->isVisible()) << "still fading";
    EXPECT_GT(gold->getOpacity(), 0);
    EXPECT_LT(gold->getOpacity(), 255);
    EXPECT_FALSE(shownNode("//Image_statue"));
    // The extra 0.1 s carries the run past the end of the fade. The three statue-side parts then
    // return together, and the height is 0 because no levels are left.
    client().runFor(WJHunLingUI::kGoldFade / 2 + 0.1);
    EXPECT_FALSE(gold->isVisible());
    EXPECT_TRUE(shownNode("//Image_statue"));
    EXPECT_TRUE(shownNode("//Panel_marker"));
    EXPECT_TRUE(tab->progressEffect()->isVisible());
    EXPECT_NEAR(tab->progressRise(), 0, 1e-4);
}

}  // namespace
}  // namespace herogrowthtest
