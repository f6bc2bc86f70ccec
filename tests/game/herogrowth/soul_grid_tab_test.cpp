// The soul grid tab and its two dialogs: selection rules, trainings and their refusals, auto mode over
// several replies, the activation of a new soul grid, and the soul wash's locks and price.

#include "game/herogrowth/GrowthFixture.h"

#include "app/public/HeroTalentPacket.h"
#include "app/public/PYPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/WJHunGeShowAllUI.h"
#include "app/ui/wujiangchengzhang/WJHunGeUI.h"
#include "app/ui/wujiangchengzhang/WJHunGeXiHunUI.h"
#include "app/ui/wujiangchengzhang/WujiangchengzhangWindowIds.h"

#include "engine/ui/Button.h"

#include <sstream>
#include <string>

namespace growthtest {
namespace {

// Seven star positions and soul grid kinds 1 (common) and 2 (rare), levels 1-5, one stone per training.
std::string cultivationTable(const char* key, double gain, bool grids) {
    // The id is base × 1000 + level, and the total grows evenly by ten gains a level. With a gain
    // of 1 a star at level 2 is worth 20; with 0.001 a grid at level 5 is worth 0.05.
    std::ostringstream rows;
    rows << "{";
    bool first = true;
    for (int base = 1; base <= (grids ? 2 : 7); ++base) {
        for (int level = 1; level <= 5; ++level) {
            // The comma is written in front of each row but the first, since JSON allows none
            // after the last. A rarity is added to the level-1 rows of the grid table alone: 4 for
            // kind 2, 2 for kind 1.
            rows << (first ? "" : ",") << "\"" << base * 1000 + level
                 << "\": {\"defineid\": " << base * 1000 + level << ", \"addvalue\": {\"" << key
                 << "\": " << gain << "}, \"maxvalue_total\": {\"" << key << "\": " << gain * 10 * level
                 << "}, \"maxvalue\": {\"" << key << "\": " << gain * 10
                 << "}, \"maxexp\": 10, \"addexp\": 2, \"use\": [[10, 40313, 1]]"
                 << (grids && level == 1 ? (base == 2 ? ", \"israre\": 4" : ", \"israre\": 2") : "") << "}";
            first = false;
        }
    }
    rows << "}";
    return rows.str();
}

// Builds the hero "orange" with stars at positions 1, 2, 3 and so on in list order, and one
// level-1 grid per kind, all without experience. Two empty lists still give one growth entry
// without content, so pylist[0] can be used, unlike a hero that has no growth entry set here.
pkt::InventoryPartner withGrowth(std::vector<int> starLevels, std::vector<std::uint8_t> gridKinds) {
    pkt::InventoryPartner h = hero("orange", 21001, 60);
    pkt::PYData data;
    for (std::size_t i = 0; i < starLevels.size(); ++i) {
        data.starlist.push_back(
            {static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(starLevels[i]), 0});
    }
    for (const std::uint8_t kind : gridKinds) {
        data.hungelist.push_back({kind, 1, 0});
    }
    h.pylist = {data};
    return h;
}

class SoulGridTabTest : public GrowthTest {
  public:
    void SetUp() override {
        GrowthTest::SetUp();
        data_->table("partnerpystar", cultivationTable("atk", 1, false));
        data_->table("partnerpyhunge", cultivationTable("crichance", 0.001, true));
    }
    // The hero under test must keep the uuid "orange", because the line-up, the tab and the
    // replies below all refer to it by that name.
    void open(pkt::InventoryPartner h) {
        heroes({hero("main-1", 20001, 80), std::move(h)});
        lineup({"main-1", "orange"});
        openGrowth("orange", 3);
    }
    std::shared_ptr<WJHunGeUI> tab() { return client().window<WJHunGeUI>(eUI::UI_WJHUNGE); }
    std::size_t starsSent() { return client().sentCount(PktType::CS_PY_UpStar); }
    // The server's answer to a star training: the new record first, then the reply.
    void answerStar(pkt::InventoryPartner after, std::uint8_t pos) {
        heroes({std::move(after)}, "pystar");
        client().push(PktType::SC_PY_UpStar, pkt::SC_PY_UpStar{0, "orange", pos});
    }
};

TEST_F(SoulGridTabTest, AHeroWithoutProgressShowsLevelZeroAndNoSoulGrids) {
    // This hero is built without withGrowth, so no star or grid entry is given. The tab has to
    // fill in level 0 and the inactive label by itself, and the wash is refused with a tip instead
    // of a window.
    open(hero("orange", 21001, 60));
    EXPECT_EQ(tab()->selectedStar(), 1);
    EXPECT_EQ(client().text("//Image_star_1/Text_star_lv"), "LV0");
    EXPECT_EQ(client().text("//Image_slot_3/Text_slot_lv"), "未激活");
    ASSERT_TRUE(client().tap("//Button_xihun"));
    EXPECT_EQ(tip(), "Vashtor，激活魂格后才能进行此操作！");
    EXPECT_FALSE(client().isOpen(eUI::UI_WJHUNGE_XIHUN));
}

TEST_F(SoulGridTabTest, StarsRiseInStepAndOnlyTheLowestMayTrain) {
    open(withGrowth({2, 2, 1, 1, 1, 1, 1}, {}));
    EXPECT_EQ(tab()->selectedStar(), 3) << "the first star below the highest level";
    // Five stones are in the bag, so the refusal below cannot come from a lack of material. Star 1
    // is at level 2 while others are at 1, and it has to wait for them.
    stacks({{40313, 5}});
    tab()->selectStar(1);
    EXPECT_FALSE(tab()->sendMessageStar());
    EXPECT_EQ(tip(), "当前星灵不能继续培养，请培养其他星灵");
    EXPECT_EQ(starsSent(), 0u);

    const std::array<hunge::Entry, 7> top{
        {{1, 5, 0}, {2, 5, 0}, {3, 5, 0}, {4, 5, 0}, {5, 5, 0}, {6, 5, 0}, {7, 5, 0}}};
    // With no star below the highest level there is nothing to catch up, and the search falls back
    // to position 1 even when every star is at level 5.
    EXPECT_EQ(hunge::getFirstStarUpPos(top), 1) << "all equal: position 1";
}

TEST_F(SoulGridTabTest, ALockedSlotNamesTheColourItNeeds) {
    // Three grids fill slots 1 to 3, which makes slot 4 the first locked one. Selecting it gives a
    // tip and leaves the star selection in place; slot 3 switches the tab over to grids.
    open(withGrowth({1, 1, 1, 1, 1, 1, 1}, {1, 1, 2}));
    tab()->selectSlot(4);
    EXPECT_EQ(tip(), "需要激活橙色魂格");
    EXPECT_EQ(tab()->kind(), WJHunGeUI::Kind::Star) << "nothing else changes";
    tab()->selectSlot(3);
    EXPECT_EQ(tab()->kind(), WJHunGeUI::Kind::Hunge);
    EXPECT_EQ(tab()->selectedSlot(), 3);
}

TEST_F(SoulGridTabTest, EveryShowingReadsTheHeroItIsShownFor) {
    open(withGrowth({2, 2, 1, 1, 1, 1, 1}, {}));
    ASSERT_EQ(tab()->selectedStar(), 3);
    // The second hero's first star below its highest level is 5, while the first hero's was 3. A
    // selection carried over from the first hero would still read 3.
    pkt::InventoryPartner other = withGrowth({1, 1, 1, 1, 0, 0, 0}, {});
    other.uuid = "other";
    heroes({other}, "updateone");
    EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{record("other"), 3, std::nullopt});
    EXPECT_EQ(tab()->selectedStar(), 5) << "the tab was made again for the other hero";
}

TEST_F(SoulGridTabTest, ShortMaterialsOpenTheirSourcesInsteadOfARequest) {
    open(withGrowth({}, {}));
    stacks({{40313, 0}});
    ASSERT_TRUE(client().tap("//Button_PeiYang"));
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_EQ(starsSent(), 0u);
}

TEST_F(SoulGridTabTest, AutoModeTrainsUntilTheMaterialsRunOut) {
    open(withGrowth({}, {}));
    stacks({{40313, 3}});
    // A missing button gives a marker text with its name instead of a null access, so a failed
    // comparison says which button was not found.
    const auto title = [this](const char* button) {
        const auto* shown = dynamic_cast<engine::ui::Button*>(client().find(std::string("//") + button));
        return shown != nullptr ? shown->getTitleText() : std::string("<no ") + button + ">";
    };
    EXPECT_EQ(title("Button_PeiYang"), "培养");
    EXPECT_EQ(title("Button_PeiYangAuto"), "自动培养");
    // Switching the mode on sends the first training at once, before any reply.
    tab()->toggleAuto(WJHunGeUI::Kind::Star);
    ASSERT_EQ(starsSent(), 1u);
    EXPECT_EQ(title("Button_PeiYangAuto"), WJHunGeUI::kCancelAuto) << "while it runs, auto offers to end";
    EXPECT_EQ(title("Button_LianHunAuto"), WJHunGeUI::kCancelAuto);
    // Each pass plays one reply with 2 more experience and one stone fewer: 2 with 2 held, 4 with
    // 1, 6 with 0. The first two replies lead to a further request, the third finds no stone,
    // which makes three requests with the one from the start. The experience stays below the row's
    // 10, so the star remains at level 0.
    for (int exp = 2, held = 2; held >= 0; exp += 2, --held) {
        pkt::InventoryPartner after = withGrowth({}, {});
        after.pylist[0].starlist = {{1, 0, static_cast<std::uint16_t>(exp)}};
        // The stock is lowered before the reply, because the mode decides on its next training
        // after the reply and has to find the new count.
        stacks({{40313, static_cast<std::uint32_t>(held)}});
        answerStar(after, 1);
        client().runFor(2);
    }
    EXPECT_EQ(starsSent(), 3u) << "three trainings, then the stones ran out";
    EXPECT_TRUE(client().isOpen(eUI::UI_DropinfoAcquire));
    EXPECT_FALSE(tab()->autoOn());
    EXPECT_EQ(title("Button_PeiYangAuto"), "自动培养") << "the mode over, the buttons' own labels are back";
    EXPECT_EQ(title("Button_LianHunAuto"), "自动炼魂");
}

TEST_F(SoulGridTabTest, AStarReplyThatAddsASoulGridPlaysTheActivationOnce) {
    // Star 7 is the last one at level 0. Its training brings the row to level 1, and the answer's
    // record carries a first grid that the old one lacked.
    open(withGrowth({1, 1, 1, 1, 1, 1, 0}, {}));
    ASSERT_EQ(tab()->selectedStar(), 7);
    stacks({{40313, 5}});
    ASSERT_TRUE(tab()->sendMessageStar());
    answerStar(withGrowth({1, 1, 1, 1, 1, 1, 1}, {1}), 7);
    ASSERT_TRUE(client().runUntil([&] { return tab()->activationPlaying(); }, 5));
    EXPECT_FALSE(tab()->autoOn());
    // The tab is polled until the animation ends, with 20 seconds as the limit, so the test does
    // not depend on its exact length.
    ASSERT_TRUE(client().runUntil([&] { return !tab()->activationPlaying(); }, 20))
        << "seven lights end headless";
    EXPECT_EQ(client().text("//Image_slot_1/Text_slot_lv"), "LV1");
}

TEST_F(SoulGridTabTest, TheSoulWashLeavesOneGridUnlockedAndPricesEveryLock) {
    open(withGrowth({1, 1, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}));
    client().open(eUI::UI_WJHUNGE_XIHUN, WJHunGeXiHunUI::Args{"orange"});
    auto wash = client().window<WJHunGeXiHunUI>(eUI::UI_WJHUNGE_XIHUN);
    ASSERT_TRUE(wash);
    EXPECT_EQ(wash->needed(), 1);
    // The price is one stone plus one for each lock, so four locks raise it from 1 to 5. The ticks
    // come out of slot order, and locked() has to keep them as they came.
    for (std::size_t slot : {4, 1, 3, 5}) {
        wash->tick(slot, true);
    }
    EXPECT_EQ(wash->needed(), 5);
    wash->tick(2, true);
    EXPECT_EQ(tip(), "至少保留一个魂格不锁定") << "the fifth lock is refused";
    EXPECT_EQ(wash->locked(), (std::vector<std::int64_t>{4, 1, 3, 5}));

    // Five of 40314 cover the price of 5, so a shortage cannot be what holds the request back.
    stacks({{40314, 5}});
    wash->wash();
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIMsgBox)) << "the unlocked grid 2 is rare";
    EXPECT_EQ(client().sentCount(PktType::CS_PY_RandomHunge), 0u);
    client().close(eUI::UI_CommonUIMsgBox);

    // Unlocking slot 5 first makes room for slot 2, as four locks are the most that five grids
    // allow. Slot 2 then joins at the end of the list, and the grid left open is a common one.
    wash->tick(5, false);
    wash->tick(2, true);
    wash->wash();
    const auto sent = client().lastSent<pkt::CS_PY_RandomHunge>(PktType::CS_PY_RandomHunge);
    ASSERT_TRUE(sent) << "every rare grid is locked: no question";
    EXPECT_EQ(sent->lockpos, (std::vector<std::uint8_t>{4, 1, 3, 2}));

    client().push(PktType::SC_PY_RandomHunge, pkt::SC_PY_RandomHunge{3, "orange", {}, {}});
    EXPECT_EQ(tip(), "失败, 错误码：3");
}

TEST_F(SoulGridTabTest, TheOverviewSumsTheStarsAndShowsEachGridBesideItsFullValue) {
    const pkt::InventoryPartner grown = withGrowth({2, 1}, {2});
    heroes({grown});
    const auto sums = WJHunGeShowAllUI::starSums(*record("orange"));
    // Star 1 at level 2 gives 20 and star 2 at level 1 gives 10. "def" has no star here but must
    // still be present with 0, since at() throws for a missing key.
    EXPECT_DOUBLE_EQ(sums.at("atk"), 20 + 10);
    EXPECT_DOUBLE_EQ(sums.at("def"), 0);
    // Kind 2 at level 5 has a total of 0.001 × 10 × 5 = 0.05, shown as 5%. The 7 adds nothing at
    // that level, so the value and the full value agree.
    const std::string line = WJHunGeShowAllUI::gridLine(2, 5, 7);
    EXPECT_NE(line.find("暴击+5%"), std::string::npos) << "at level 5 the value is the full value: " << line;
    EXPECT_NE(line.find("5%满"), std::string::npos) << line;
}

}  // namespace
}  // namespace growthtest
