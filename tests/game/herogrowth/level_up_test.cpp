// The level-up tab and the material chooser: slot counts, the preview, automatic and one-key selection, and a
// level-up with two chosen heroes redrawn from the server's reply.

#include "game/herogrowth/GrowthFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/ChengZhangMainUI.h"
#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"
#include "app/ui/wujiangchengzhang/GrowChooseData.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"
#include "app/ui/wujiangchengzhang/WuJiangCZUI.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"

#include <sstream>

namespace growthtest {
namespace {

// Experience of a level: 100 × level for every colour. The loader keeps the cumulative columns as the sum up
// to and including the level (level 1 counts 100).
std::string levelTable() {
    // Level 2's total is 200, level 3's 500, level 10's 5400 and level 20's 20900. The base
    // columns and the eight colour columns carry the same numbers, so a hero's colour does not
    // change what its levels cost in these tests.
    std::ostringstream rows;
    rows << "{";
    std::int64_t total = 0;
    for (int level = 1; level <= 20; ++level) {
        const int exp = 100 * level;
        // Level 1 is where a hero starts, so its 100 is written as the row's own experience but
        // left out of the running total. Counting it would put the level-2 total at 300 instead of
        // 200.
        if (level > 1) {
            total += exp;
        }
        rows << (level > 1 ? "," : "") << "\"" << level << "\": {\"defineid\": " << level
             << ", \"exp_base\": " << exp << ", \"total_exp_base\": " << total;
        for (int color = 1; color <= 8; ++color) {
            rows << ", \"exp_color" << color << "\": " << exp << ", \"total_exp_color" << color
                 << "\": " << total;
        }
        rows << "}";
    }
    rows << "}";
    return rows.str();
}

// Every test starts from the same bag, player level and line-up, so the expected counts below
// depend on the uuids, kinds and levels set in SetUp. A test that needs another player level
// overwrites it before it opens the tab.
class LevelUpTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        data_->table("partnershengji", levelTable());
        // Green and white material kinds; 21005 is the sample's experience hero (blue, exptype 1).
        merge("partnerbase", R"({
            "21101": {"defineid": 21101, "name": "绿甲", "color": 2, "exptype": 0, "baseexp": 100, "isopen": [1,1,1,1,1,1,1], "tianfu": [1]},
            "21102": {"defineid": 21102, "name": "白甲", "color": 1, "exptype": 0, "baseexp": 50, "isopen": [1,1,1,1,1,1,1], "tianfu": [1]},
            "21103": {"defineid": 21103, "name": "橙经验", "color": 5, "exptype": 1, "baseexp": 900, "isopen": [1,1,1,1,1,1,1], "tianfu": [1]}
        })");
        // With the target at level 1, a player at level 10 leaves nine levels of room. At equal
        // levels the tab refuses material, which the refusal test gets by lowering this to 1.
        PlayerData::get().level = 10;
        // The kinds decide the outcome: white-1 is worth 150 and each green 200, orange-copy
        // shares the target's kind 21001 and has to stay out of the usable list, and exp-orange is
        // colour 5 as well but has exptype 1.
        heroes({hero("main-1", 20001, 10), hero("target", 21001, 1), hero("green-1", 21101, 1),
                hero("white-1", 21102, 1), hero("green-2", 21101, 1), hero("orange-copy", 21001, 1),
                hero("exp-orange", 21103, 1)});
        lineup({"main-1", "target"});
    }
    std::shared_ptr<WuJiangCZUI> tab() { return client().window<WuJiangCZUI>(eUI::UI_WuJiangChengZhang); }
};

TEST_F(LevelUpTest, SlotCountsFollowThePlayerLevel) {
    // 74 and 75 stand on either side of the step from five slots to ten. The level is set before
    // the tab opens and the window is closed after each pass, so the second pass cannot keep the
    // first one's five slots.
    for (const auto& [level, slots] : std::vector<std::pair<std::int64_t, int>>{{74, 5}, {75, 10}}) {
        PlayerData::get().level = level;
        openGrowth("target", 1);
        EXPECT_EQ(tab()->slots(), slots) << "player level " << level;
        // Button_add_6 is the first slot beyond five, so its visibility alone tells the two
        // layouts apart.
        EXPECT_EQ(client().find("//Button_add_6")->isVisible(), slots == 10);
        client().close(eUI::UI_WuJiangChengZhang);
    }
}

TEST_F(LevelUpTest, ThePreviewSimulatesTheGainAndStopsAtThePlayersLevel) {
    const bag::HeroRecord& target = *record("target");
    struct Case {
        std::int64_t gained;
        std::int64_t level;
        const char* why;
    };
    // The needs add up: 200 for level 2, then 300 more for level 3, hence 500. A need met exactly
    // counts as reached, and 199 gains nothing. 100000 would pay for the whole table, so the last
    // row shows the ceiling of 10 at work.
    const Case cases[] = {
        {0, 1, "nothing fed"},
        {199, 1, "one short of need(2)"},
        {200, 2, "exactly need(2) gains one level"},
        {500, 3, "need(2) + need(3)"},
        {100000, 10, "capped at the player's level"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelup::previewLevel(target, c.gained, 10), c.level) << c.why;
    }
    // previewLevel is handed a ceiling and reachedLevel is not, so the same 100000 runs on to the
    // table's last row, level 20.
    EXPECT_EQ(levelup::reachedLevel(target, 100000), 20) << "the one-key text is not capped at the player";
}

TEST_F(LevelUpTest, AutomaticSelectionTakesTheHeroThatCrossesTheCapAndNoMore) {
    const auto usable = GrowChooseData::get().checkUsableKnight("target");
    ASSERT_TRUE(usable.usable);
    // Candidates by colour, level, kind: white (worth 150), green, green (200 each), the orange experience
    // kind.
    ASSERT_GE(usable.list.size(), 3u);
    EXPECT_EQ(usable.list[0]->data.uuid, "white-1");
    for (const bag::HeroPtr& hero : usable.list) {
        EXPECT_NE(hero->data.uuid, "target");
        EXPECT_NE(hero->data.uuid, "orange-copy") << "an orange ordinary hero is not usable";
    }
    struct Case {
        std::int64_t invested;
        std::int64_t cap;
        std::size_t slots;
        std::size_t taken;
        const char* why;
    };
    // The cap is compared before each further hero. From 0, the white hero brings 150, still below
    // 300, so a green follows and the sum ends at 350. With 200 already invested against a cap of
    // 100 nothing is taken. A cap of 1000000 is out of reach, so there the two slots end the
    // selection.
    const Case cases[] = {
        {0, 300, 5, 2, "150 then 200 crosses 300: the crossing hero is taken"},
        {0, 150, 5, 1, "the first reaches the cap exactly"},
        {200, 100, 5, 0, "already at the cap"},
        {0, 1000000, 2, 2, "never more than the slots"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelup::autoSelect(usable.list, c.invested, c.cap, c.slots).size(), c.taken) << c.why;
    }
}

TEST_F(LevelUpTest, OneKeyStopsBeforeTheSumExceedsTheCoins) {
    const auto usable = GrowChooseData::get().checkUsableKnight("target");
    // Coins are a hard limit, unlike the cap in autoSelect: the hero that would pass it is left
    // out. The sums run 150, 350, 550 against 360 coins, and the cap of 1000000 plays no part.
    const levelup::OneKey walk = levelup::oneKeySelect(*record("target"), usable.list, 1000000, 360);
    ASSERT_EQ(walk.taken.size(), 2u) << "150 + 200 = 350 fits 360 coins; the next 200 does not";
    EXPECT_EQ(walk.level, 2) << "350 passes need(2) = 200 and falls short of need(3) = 300";
    // Ten coins do not pay for even the first hero's 150, so the walk ends for want of coins. With
    // a cap of 0 there is no room to fill, and the 1000 coins make no difference.
    EXPECT_EQ(levelup::oneKeySelect(*record("target"), usable.list, 1000000, 10).end,
              levelup::OneKeyEnd::ShortOfCoins);
    EXPECT_EQ(levelup::oneKeySelect(*record("target"), usable.list, 0, 1000).end, levelup::OneKeyEnd::Full);
}

TEST_F(LevelUpTest, ATargetAtThePlayersLevelRefusesEveryWayToAddMaterial) {
    PlayerData::get().level = 1;
    openGrowth("target", 1);
    for (const char* button : {"//Button_add_1", "//Button_auto"}) {
        // The previous tip is closed before each tap, so the text read afterwards belongs to this
        // button and not to the one before.
        client().close(eUI::UI_CommonUIShowTips);
        ASSERT_TRUE(client().tap(button));
        EXPECT_EQ(tip(), "武将等级不能超过主角等级") << button;
        EXPECT_FALSE(client().isOpen(eUI::UI_ChooseHeroUI));
    }
    tab()->pressUpgrade();
    EXPECT_EQ(tip(), "请先放入升级材料") << "an empty choice";
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerUpgrade), 0u);
}

TEST_F(LevelUpTest, AChooserAtItsMaximumRefusesMoreAndTheCapAsksFirst) {
    openGrowth("target", 1);
    ASSERT_TRUE(client().tap("//Button_add_1"));
    auto chooser = client().window<ChooseHeroUI>(eUI::UI_ChooseHeroUI);
    ASSERT_TRUE(chooser);
    ASSERT_GE(chooser->candidates().size(), 3u);
    EXPECT_EQ(chooser->candidates()[0]->data.uuid, "white-1");
    // toggle counts from 1 while candidates() is indexed from 0: toggle(1) is white-1, and
    // toggle(2) the candidate at index 1.
    chooser->toggle(1);
    chooser->toggle(2);
    EXPECT_EQ(chooser->chosen().size(), 2u);
    chooser->toggle(2);
    EXPECT_EQ(chooser->chosen().size(), 1u) << "a second tap takes it out";

    // The event hands in white-1 as already chosen, with 1 as the maximum. The next toggle is
    // refused, so heroes handed in count towards the limit just like tapped ones.
    EventManager::sendEvent(
        evt::OPEN_CHOOSE{std::vector<bag::HeroPtr>{chooser->candidates()[0]}, "target", 0, 1});
    chooser->toggle(2);
    EXPECT_EQ(tip(), "最多只能选择1个武将") << "a choice handed in at the maximum";
    EXPECT_EQ(chooser->chosen().size(), 1u);
}

TEST_F(LevelUpTest, LevelUpWithTwoChosenHeroesIsRedrawnFromTheReply) {
    openGrowth("target", 1);
    ASSERT_TRUE(client().tap("//Button_add_1"));
    auto chooser = client().window<ChooseHeroUI>(eUI::UI_ChooseHeroUI);
    ASSERT_TRUE(chooser);
    // Positions 2 and 3 are the two greens, since white-1 sorts first. Their 200 each give the
    // cost of 400, which passes the 200 for level 2 but not the 500 for level 3.
    chooser->toggle(2);
    chooser->toggle(3);
    ASSERT_TRUE(client().tap("//Button_ok"));
    EXPECT_FALSE(client().isOpen(eUI::UI_ChooseHeroUI));
    ASSERT_EQ(tab()->choice().size(), 2u);
    EXPECT_EQ(client().text("//Text_cost"), "400") << "one soul coin per point of the two green heroes' 200";
    EXPECT_TRUE(client().find("//Text_gain_level")->isVisible()) << "400 reaches level 2";

    ASSERT_TRUE(client().tap("//Button_upgrade"));
    const auto sent = client().lastSent<pkt::CS_PartnerUpgrade>(PktType::C2S_PartnerUpgrade);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->uuid, "target");
    // The request is compared with the tab's choice before the reply is pushed, because the reply
    // empties that choice.
    EXPECT_EQ(sent->costuuidlist,
              (std::vector<std::string>{tab()->choice()[0]->data.uuid, tab()->choice()[1]->data.uuid}));
    EXPECT_TRUE(client().isShown(eUI::UI_WAITINGLAYER));

    // The new record goes in before the reply, so the record is already at level 2 when the reply
    // makes the tab redraw.
    heroes({hero("target", 21001, 2)}, "updateone");
    client().push(PktType::S2C_PartnerUpgrade, pkt::SC_PartnerUpgrade{"target", 2, 0});
    EXPECT_TRUE(tab()->choice().empty()) << "the choice is cleared";
    EXPECT_EQ(client().text("//Text_level"), "2");
    EXPECT_EQ(client().window<ChengZhangMainUI>(eUI::UI_ChengZhangMain)->hero(), record("target"))
        << "the frame keeps the new record";
    EXPECT_FALSE(client().find("//Text_gain_level")->isVisible()) << "no gain shows for an empty choice";
    engine::Armature* success = tab()->successEffect();
    ASSERT_NE(success, nullptr) << "the level-up has no success animation";
    EXPECT_TRUE(success->isVisible());
    EXPECT_EQ(success->getAnimation().getCurrentMovementID(), "qianhua");
    // The run lasts one default movement plus a margin of 0.2 s, enough for the animation to end
    // and hide itself.
    client().runFor(engine::kDefaultMovementSeconds + 0.2);
    EXPECT_FALSE(success->isVisible()) << "played once, then hidden";
}

TEST_F(LevelUpTest, OnlyOrdinaryOrangeMaterialAsksForConfirmation) {
    const std::vector<bag::HeroPtr> rare{record("orange-copy")};
    const std::vector<bag::HeroPtr> experience{record("exp-orange")};
    EXPECT_TRUE(levelup::isRareChoice(rare));
    EXPECT_FALSE(levelup::isRareChoice(experience));

    openGrowth("target", 1);
    tab()->setChoice(rare);
    tab()->pressUpgrade();
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonNewMessage));
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerUpgrade), 0u) << "nothing before the confirmation";
    // Closing the message without confirming sends nothing, so the single request counted at the
    // end comes from the experience hero alone.
    client().close(eUI::UI_CommonNewMessage);
    tab()->setChoice(experience);
    tab()->pressUpgrade();
    EXPECT_EQ(client().sentCount(PktType::C2S_PartnerUpgrade), 1u);
}

}  // namespace
}  // namespace growthtest
