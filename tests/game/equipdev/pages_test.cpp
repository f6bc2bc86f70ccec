// The strengthen and refine pages and the one-key dialog on a pushed lineup: what each press sends or shows
// instead, the success lines in their order with the wearer's resonance, the buttons released when the wait
// ends without a reply, and the refine hold that locks at the level's need until the record arrives.

#include "game/equipdev/EquipDevFixture.h"

#include "app/public/BagPacket.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevRefine.h"
#include "app/ui/bag/EquipDevRules.h"
#include "app/ui/bag/EquipDevStrengthen.h"
#include "app/ui/bag/EquipDevYJJLUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/StrengthenMasterData.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace equipdevtest;

class DevelopPagesTest : public EquipDevTest {
  public:
    // The tip window is replaced by a probe, so tests can read the text a tip was opened with. The
    // worn pieces stand at 9, 10, 10 and 10, which leaves the weapon alone holding back the first
    // master level.
    void SetUp() override {
        EquipDevTest::SetUp();
        probeWindow(eUI::UI_CommonUIShowTips);
        heroes({hero("h1", 20001, 40)});
        // Every piece at 10 but the weapon: its strengthen to 10 makes the master level 1.
        equipment({piece("w1", kRedWeapon, 9), piece("b1", kRedBody, 10), piece("d1", kRedHead, 10),
                   piece("g1", kRedBelt, 10), piece("bag", kOrangeWeapon, 5), piece("green", kGreenWeapon)});
        lineup({slots("h1", "w1", "b1", "d1", "g1")});
        // This runs with the lineup in place and the weapon still at 9. The starting master level
        // is then the one before the rise, and a later strengthen past 10 counts as a gain.
        StrengthenMasterData::get().initBattleHeroStrengMasterLevel();
        soulCoins(100000);
    }

    // The cast gives null if page 1 is absent or of another type, so a test that may meet this
    // checks the pointer before using it.
    EquipDevStrengthenPage* strengthen(EquipmentDevelopUI& window) {
        return dynamic_cast<EquipDevStrengthenPage*>(window.page(1));
    }
    EquipDevRefinePage* refine(EquipmentDevelopUI& window) {
        return dynamic_cast<EquipDevRefinePage*>(window.page(2));
    }
    // The server's answer: the record first, then the reply.
    void strengthened(pkt::InventoryEquipment record, std::uint8_t uptimes, std::uint8_t bjtimes) {
        // The uuid and level are copied out first, because the record is moved into the push and
        // its string can no longer be relied on for the reply.
        const std::string uuid = record.uuid;
        const auto level = static_cast<std::uint8_t>(record.level);
        equipment({std::move(record)}, "qianghua");
        client().push(PktType::SC_EquipQianghuaRet, pkt::SC_EquipQianghuaRet{uuid, uptimes, level, bjtimes});
    }
    // This reads at most one tip and closes it, so a second call reports only what was shown
    // since. A test can also call it just to clear an earlier tip.
    std::vector<std::string> tipsShown() {
        std::vector<std::string> texts;
        if (auto tip = client().window<ProbeWindowUI>(eUI::UI_CommonUIShowTips)) {
            texts.push_back(tip->opened.get<CommonUIShowTips::Args>(0).text);
            client().close(eUI::UI_CommonUIShowTips);
        }
        return texts;
    }
    // Closing the window after the check resets the state, so in a loop each case sees only the
    // sources that its own press opened.
    bool sourcesOpened() {
        const bool shown = client().isOpen(eUI::UI_DropinfoAcquire);
        client().close(eUI::UI_DropinfoAcquire);
        return shown;
    }
};

TEST_F(DevelopPagesTest, AStrengthenThatRaisesTheMasterLevelLeadsWithTheResonanceLines) {
    auto window = open("w1");
    ASSERT_TRUE(window);
    EquipDevStrengthenPage* page = strengthen(*window);
    ASSERT_NE(page, nullptr);
    // The weapon is at level 9 and the price shown is that of row 10, the level the next step
    // leads to.
    EXPECT_EQ(client().text("//Panel_qh//Text_price"), "10216") << "row 10 for red";
    ASSERT_TRUE(client().tap("//Panel_qh//Button_qh"));
    const auto sent = client().lastSent<pkt::CS_EquipQianghua>(PktType::C2S_EquipQianghua);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->uuid, "w1");
    EXPECT_EQ(sent->times, 1u);
    // The lock starts with the request and does not wait for an answer, so a second tap cannot
    // send again in the meantime.
    EXPECT_FALSE(page->buttonsEnabled());

    // One step with one critical hit takes the weapon from 9 to 11. That passes 10, so the master
    // level rises with the same record.
    strengthened(piece("w1", kRedWeapon, 11), 1, 1);
    // Two resonance lines lead, then come the piece's own gains: 11 - 9 = 2 levels and the attack
    // for both.
    const auto& lines = page->lastLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("装备强化共鸣"), std::string::npos) << "the master's headline first";
    EXPECT_EQ(lines[2], "强化等级+2");
    EXPECT_EQ(lines[3], "攻击+40");
    EXPECT_FALSE(page->critShown()) << "the resonance takes the critical image's place";
    EXPECT_FALSE(page->buttonsEnabled()) << "locked until the effect of the reply ends";
    client().runFor(5);
    EXPECT_TRUE(page->buttonsEnabled());
    // The second number is the player's cap for a piece, twice the player level: 2 * 40 = 80.
    EXPECT_EQ(client().text("//Panel_qh/Panel_cur/Text_row1"), "11/80");
}

TEST_F(DevelopPagesTest, FiveStrengthensWithTwoCriticalOnesOnABagPiece) {
    auto window = open("bag");
    ASSERT_TRUE(window);
    EquipDevStrengthenPage* page = strengthen(*window);
    ASSERT_TRUE(client().tap("//Panel_qh//Button_qh5"));
    EXPECT_EQ(client().lastSent<pkt::CS_EquipQianghua>(PktType::C2S_EquipQianghua)->times, 5u);
    // The summary's gain is 12 - 5 = 7 levels: five steps, two of which brought one level more.
    strengthened(piece("bag", kOrangeWeapon, 12), 5, 2);
    ASSERT_EQ(page->lastLines().size(), 2u) << "a bag piece has no wearer's resonance";
    EXPECT_EQ(page->lastLines()[0], "强化5次, 暴击2次, 等级提升7");
    EXPECT_TRUE(page->critShown());
}

// With player level 5 the cap is 2 * 5 = 10, which the piece at level 10 has reached; with 40 it
// is far off. The single press tests the cap before the price and the five-times press the price
// before the cap, so a piece at the cap with 100 coins gets the cap tip from one button and the
// coin sources from the other.
TEST_F(DevelopPagesTest, ShortCoinsAndTheCapsStopAPressBeforeItsRequest) {
    struct Case {
        const char* name;
        std::int64_t playerLevel;
        std::uint32_t level;
        double coins;
        const char* button;
        bool sent;
        bool sources;
        bool capTip;
    };
    // 3800 coins pay for one step at level 5. The five-times press asks for no more than that, so
    // the request goes out although the money may not last for five.
    const Case cases[] = {
        {"short coins", 40, 5, 100, "//Panel_qh//Button_qh", false, true, false},
        {"five times short of the next price", 40, 5, 100, "//Panel_qh//Button_qh5", false, true, false},
        {"money for one step is enough for five", 40, 5, 3800, "//Panel_qh//Button_qh5", true, false, false},
        {"at twice the player level", 5, 10, 100000, "//Panel_qh//Button_qh", false, false, true},
        {"at twice the player level, five", 5, 10, 100000, "//Panel_qh//Button_qh5", false, false, true},
        // The two buttons test in another order.
        {"at the cap with too few coins, once", 5, 10, 100, "//Panel_qh//Button_qh", false, false, true},
        {"at the cap with too few coins, five", 5, 10, 100, "//Panel_qh//Button_qh5", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::get().level = c.playerLevel;
        soulCoins(c.coins);
        // The same piece is pushed again with the level of the case, since the player, the bag and
        // the send counter are shared by the whole loop.
        equipment({piece("bag", kOrangeWeapon, c.level)}, "updateone");
        auto window = open("bag");
        ASSERT_TRUE(window);
        // The counter runs on across the cases, so the difference to its value before the tap is
        // what this press sent.
        const std::size_t before = client().sentCount(PktType::C2S_EquipQianghua);
        ASSERT_TRUE(client().tap(c.button));
        EXPECT_EQ(client().sentCount(PktType::C2S_EquipQianghua) - before, c.sent ? 1u : 0u);
        EXPECT_EQ(sourcesOpened(), c.sources);
        const std::vector<std::string> tips = tipsShown();
        // The text is compared and not just the presence of a tip, so another message does not
        // pass for the cap.
        EXPECT_EQ(!tips.empty() && tips[0] == GlobalFun::getStrFromCsv(equipdev::kTextStrengthenCap),
                  c.capTip);
        // A sent request leaves the waiting layer up, and it would take the next case's taps. The
        // window is closed as well, so each case opens a fresh one on its own level.
        client().hide(eUI::UI_WAITINGLAYER);
        client().close(eUI::UI_EquipmentDevelopUI);
        client().step();
    }
}

TEST_F(DevelopPagesTest, AtTheStrengthenCapBothButtonsAreOffAndTheMaxTextShows) {
    PlayerData::get().level = 90;
    equipment({piece("bag", kOrangeWeapon, equipdev::EquipGrowLevelLimit::qianghua)}, "updateone");
    auto window = open("bag");
    ASSERT_TRUE(window);
    // This fixed cap switches the buttons off, unlike the cap from the player level, where a press
    // is still possible and answers with a tip.
    EXPECT_FALSE(strengthen(*window)->buttonsEnabled());
    EXPECT_TRUE(client().find("//Panel_qh//Text_max")->isVisible());
    EXPECT_FALSE(client().find("//Panel_qh/Panel_next")->isVisible());
}

TEST_F(DevelopPagesTest, AWaitWithoutAReplyReleasesBothStrengthenButtons) {
    auto window = open("bag");
    ASSERT_TRUE(window);
    EquipDevStrengthenPage* page = strengthen(*window);
    ASSERT_TRUE(client().tap("//Panel_qh//Button_qh"));
    EXPECT_TRUE(page->awaitingReply());
    EXPECT_FALSE(page->buttonsEnabled());
    // The waiting layer gives up (or a refusal ends the wait): it goes without the reply.
    client().hide(eUI::UI_WAITINGLAYER);
    // Hiding the layer does not release the page by itself; it notices the end of the wait in the
    // frames that follow.
    client().step();
    client().step();
    EXPECT_FALSE(page->awaitingReply());
    EXPECT_TRUE(page->buttonsEnabled());

    // With the reply the wait's end changes nothing: the effect releases them.
    ASSERT_TRUE(client().tap("//Panel_qh//Button_qh"));
    // Here the reply arrives before the layer goes. The lock has then passed from the wait to the
    // effect, and the later end of the wait must not open the buttons early.
    strengthened(piece("bag", kOrangeWeapon, 6), 1, 0);
    client().hide(eUI::UI_WAITINGLAYER);
    client().step();
    client().step();
    EXPECT_FALSE(page->buttonsEnabled()) << "still the reply's effect";
}

// ---- refine ----

TEST_F(DevelopPagesTest, AHeldStoneFeedsEveryThreeFramesAndLocksAtTheLevelsNeed) {
    // Orange at refine 0 needs 140: the third of stone 4 reaches it.
    stacks({{40011, 10}});
    // The second argument opens the window on page 2, the refine page.
    auto window = open("bag", 2);
    ASSERT_TRUE(window);
    EquipDevRefinePage* page = refine(*window);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->neededExp(), 140);
    // Touch indexes count from 0, so 3 is stone 4, item 40011, worth 50. Three of them make 150,
    // the first sum to reach 140.
    page->touchBegan(3, {0, 0});
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 1u) << "one at the touch";
    for (int frame = 1; frame <= 3; ++frame) {
        client().step();
    }
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 1u);
    // The first repeat comes on the fourth frame after the touch, later ones three frames apart.
    // Seven frames thus give three requests: at the touch, at frame 4 and at frame 7.
    client().step();
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 2u) << "the fourth frame";
    for (int frame = 1; frame <= 3; ++frame) {
        client().step();
    }
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 3u);
    // This is the page's own count, since no record has come yet. It may run past the need: the
    // level stays at 0 until the server's record raises it.
    EXPECT_EQ(page->currentExp(), 150);
    EXPECT_TRUE(page->waiting());
    EXPECT_FALSE(page->stonesTouchable());
    EXPECT_FALSE(page->holding());
    client().runFor(1);
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 3u) << "locked: nothing more";
    page->touchBegan(0, {0, 0});
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 3u);
    const auto one = client().lastSent<pkt::CS_EquipJinglian>(PktType::C2S_EquipJinglian);
    // A held stone is sent one piece per request, in the field that matches its index.
    EXPECT_EQ(one->jls4, 1u);
    EXPECT_EQ(one->jls1 + one->jls2 + one->jls3, 0u);

    // The server's records: two below the level, then the level-up.
    equipment({piece("bag", kOrangeWeapon, 5, 0, 50)}, "jinglian");
    equipment({piece("bag", kOrangeWeapon, 5, 0, 100)}, "jinglian");
    // Records that stay at refine 0 do not unlock the page; it waits for the one that brings the
    // new level.
    EXPECT_TRUE(page->waiting());
    stacks({{40011, 7}}, "updateone");
    // The third stone makes 150, and 150 - 140 leaves 10 on the new level. The stack went from 10
    // to 7 just before.
    equipment({piece("bag", kOrangeWeapon, 5, 1, 10)}, "jinglian");
    EXPECT_FALSE(page->waiting());
    EXPECT_EQ(page->currentLevel(), 1);
    EXPECT_EQ(page->currentExp(), 10);
    EXPECT_EQ(page->neededExp(), 280);
    EXPECT_EQ(page->lastLines()[0], "精炼成功，精钢剑提升至1阶！");
    // The record ends the wait, but the stones take touches again only after the gain animation
    // has run out.
    client().runFor(5);
    EXPECT_TRUE(page->stonesTouchable()) << "the redraw after the animation";
    EXPECT_EQ(page->barText(), "10/280");
}

TEST_F(DevelopPagesTest, ARefusedFeedLeavesTheBarAtTheItemsExp) {
    stacks({{40008, 3}});
    auto window = open("bag", 2);
    EquipDevRefinePage* page = refine(*window);
    // Stone index 0 is item 40008, worth 5. Releasing at once keeps the hold from repeating, so
    // exactly one request is out.
    page->touchBegan(0, {0, 0});
    page->touchEnded(0);
    EXPECT_EQ(page->currentExp(), 5) << "the bar moves at once";
    EXPECT_EQ(page->feedsInFlight(), 1);
    // The server refuses: its tip ends the wait and no record comes.
    client().hide(eUI::UI_WAITINGLAYER);
    // As on the strengthen page, the refusal is noticed some frames after the layer has gone. The
    // page then drops its own count and takes the item's.
    client().step();
    client().step();
    EXPECT_EQ(page->feedsInFlight(), 0);
    EXPECT_EQ(page->currentExp(), 0) << "the item has none of the 5 the page counted";
    EXPECT_EQ(page->barText(), "0/140");

    // Two feeds out: the first record keeps the page's count, the last one gives the item's.
    page->touchBegan(0, {0, 0});
    page->touchEnded(0);
    page->touchBegan(0, {0, 0});
    page->touchEnded(0);
    EXPECT_EQ(page->currentExp(), 10);
    equipment({piece("bag", kOrangeWeapon, 5, 0, 5)}, "jinglian");
    EXPECT_EQ(page->feedsInFlight(), 1);
    EXPECT_EQ(page->currentExp(), 10) << "a feed is still out";
    client().step();
    client().step();
    EXPECT_EQ(page->currentExp(), 10) << "the record ended the wait: nothing was refused";
    // The record says 8 and not the expected 10, so the check can tell the server's number from
    // the page's own.
    equipment({piece("bag", kOrangeWeapon, 5, 0, 8)}, "jinglian");
    EXPECT_EQ(page->feedsInFlight(), 0);
    EXPECT_EQ(page->currentExp(), 8) << "the server's count wins once nothing is out";
}

TEST_F(DevelopPagesTest, MovingTheFingerOrLeavingThePageStopsTheRepeat) {
    stacks({{40008, 50}});
    auto window = open("bag", 2);
    EquipDevRefinePage* page = refine(*window);
    page->touchBegan(0, {100, 100});
    // Both moves are judged from where the touch began. The first is 10 by 10, about 14 points;
    // the second is 21 points straight down, which is beyond the limit.
    page->touchMoved(0, {110, 110});
    EXPECT_TRUE(page->holding()) << "14 points";
    page->touchMoved(0, {100, 121});
    EXPECT_FALSE(page->holding());
    client().runFor(1);
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 1u);

    // The new touch sends its one request at once. Leaving page 2 while the finger is still down
    // must end the hold, or the hidden page would go on spending stones.
    page->touchBegan(0, {0, 0});
    window->updateShowPageIdx(1);
    client().runFor(1);
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 2u) << "no more once page 2 is left";
}

TEST_F(DevelopPagesTest, AStoneNotHeldOpensItsSources) {
    auto window = open("bag", 2);
    EquipDevRefinePage* page = refine(*window);
    // No stones were pushed, so the touch has nothing to feed. Index 2 belongs to item 40010, and
    // that id is what the source window receives.
    page->touchBegan(2, {0, 0});
    EXPECT_EQ(client().sentCount(PktType::C2S_EquipJinglian), 0u);
    page->touchEnded(2);
    auto sources = client().window<ProbeWindowUI>(eUI::UI_DropinfoAcquire);
    ASSERT_TRUE(sources);
    EXPECT_EQ(sources->opened.get<DropinfoAcquireUI::Args>(0).defineid, 40010);
}

TEST_F(DevelopPagesTest, ReachingARefineSkillsLevelAnnouncesIt) {
    // Refine level 3 of the red weapon activates its first skill.
    equipment({piece("w1", kRedWeapon, 9, 2, 0)}, "updateone");
    auto window = open("w1", 2);
    EquipDevRefinePage* page = refine(*window);
    // Going from 2 to 3 arrives exactly at the skill's level. The line is searched for by the
    // skill's name, so its place among the success lines does not matter.
    equipment({piece("w1", kRedWeapon, 9, 3, 0)}, "jinglian");
    ASSERT_GE(page->lastLines().size(), 2u);
    const auto skill =
        std::find_if(page->lastLines().begin(), page->lastLines().end(),
                     [](const std::string& line) { return line.find("锋锐") != std::string::npos; });
    EXPECT_NE(skill, page->lastLines().end());
    EXPECT_TRUE(client().find("//Button_jlSkill")->isVisible()) << "red shows the skill button";

    // Passing over level 6 with a one-key gain shows no line for it.
    equipment({piece("w1", kRedWeapon, 9, 7, 0)}, "jinglian");
    // The gain runs from 3 to 7, so level 6 is crossed but not the level reached.
    for (const std::string& line : page->lastLines()) {
        EXPECT_EQ(line.find("破甲"), std::string::npos) << line;
    }
}

TEST_F(DevelopPagesTest, TheOneKeyDialogSendsTheStonesOfTheChosenLevels) {
    PlayerData::get().level = 90;
    // Green at 0: 3 of stone 1 and 5 of stone 3 reach two levels.
    stacks({{40008, 3}, {40010, 5}});
    auto window = open("green", 2);
    ASSERT_TRUE(client().tap("//Panel_jl//Button_yjjl"));
    auto dialog = client().window<EquipmentYJJLUI>(eUI::UI_EquipmentYJJL);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maximum(), 2);
    // The dialog starts with one level chosen and fills its need from the smallest stone up: all
    // three of stone 1, then a single stone 3.
    EXPECT_EQ(dialog->counts(), (equipdev::StoneCounts{3, 0, 1, 0}));
    // The text pairs the stones to be spent with those held.
    EXPECT_EQ(dialog->stoneText(0), "3/3");
    // Each line names the stone it spends, smallest first.
    const std::array<const char*, 4> stones{"初级精炼石：", "中级精炼石：", "高级精炼石：", "极品精炼石："};
    for (std::size_t i = 0; i < stones.size(); ++i) {
        EXPECT_EQ(client().text("//Text_stoneName" + std::to_string(i + 1)), stones[i]) << "line " << i + 1;
    }
    // Ten more levels are asked for, but the choice stops at the maximum of 2, which takes all the
    // stones held.
    dialog->addLevelLogic(10);
    EXPECT_EQ(dialog->chosen(), 2);
    EXPECT_EQ(dialog->counts(), (equipdev::StoneCounts{3, 0, 5, 0}));
    EXPECT_EQ(dialog->targetText(), "2级");
    ASSERT_TRUE(client().tap("//Button_ok"));
    const auto sent = client().lastSent<pkt::CS_EquipJinglian>(PktType::C2S_EquipJinglian);
    ASSERT_TRUE(sent.has_value());
    // The whole choice goes out in one request with the counts per stone, unlike the held stone
    // that sends one at a time.
    EXPECT_EQ(sent->jls1, 3u);
    EXPECT_EQ(sent->jls3, 5u);
    EXPECT_TRUE(client().isOpen(eUI::UI_EquipmentYJJL)) << "open until the record";
    // The record with the new level closes the dialog and also updates the refine page behind it.
    equipment({piece("green", kGreenWeapon, 1, 2, 20)}, "jinglian");
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_EquipmentYJJL));
    EXPECT_EQ(refine(*window)->currentLevel(), 2);
}

TEST_F(DevelopPagesTest, TheOneKeyButtonRefusesWhatTheStonesCannotReach) {
    PlayerData::get().level = 80;
    stacks({{40008, 3}});
    auto window = open("green", 2);
    // Being visible and being open are separate tests: at player level 80 the button can be
    // tapped, but the dialog does not come up.
    ASSERT_TRUE(client().tap("//Panel_jl//Button_yjjl")) << "shown from five levels below its open level 85";
    EXPECT_FALSE(client().isOpen(eUI::UI_EquipmentYJJL)) << "function 48 is closed at level 80";
    PlayerData::get().level = 90;
    // This discards a tip left by the first tap, so the last check sees only what the second one
    // says.
    tipsShown();
    ASSERT_TRUE(client().tap("//Panel_jl//Button_yjjl"));
    EXPECT_FALSE(client().isOpen(eUI::UI_EquipmentYJJL));
    // Three of stone 1 give 15, which does not reach even the first level: the dialog test above
    // needed a stone 3 on top of the same three.
    EXPECT_EQ(tipsShown(), (std::vector<std::string>{GlobalFun::getStrFromCsv(equipdev::kTextStonesShort)}));
}

}  // namespace
