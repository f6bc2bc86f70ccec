// The refine and forging skill windows: which skills they list, with which unlock condition, and which are
// highlighted as unlocked.

#include "game/equipdev/EquipDevFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/EquipDevSkillUI.h"

#include <gtest/gtest.h>

namespace {

using namespace equipdevtest;

// Opens a skill window with chosen arguments and reads back both its line data and the colours
// drawn for them.
class SkillWindowsTest : public EquipDevTest {
  protected:
    template <class Window>
    std::shared_ptr<Window> show(WindowId id, EquipSkillListUI::Args args) {
        // A client step runs between opening and fetching the window. Callers assert the returned
        // pointer before using it.
        client().open(id, args);
        client().step();
        return client().window<Window>(id);
    }
    static constexpr engine::Color4B kHighlight{255, 255, 0, 255};
};

// The line count is the smaller of the skill list and the stages of that kind of piece. Seven
// skills give five lines, repeated ids included, and the soul weapon's two skills give none. The
// definitions must be merged before a window opens, since it gets just the define id.
TEST_F(SkillWindowsTest, TheRefineWindowListsAsManyAsSkillsAndStagesBothHold) {
    mergeEquipment(R"({
        "19101": {"defineid": 19101, "name": "七技剑", "typeid": "equip", "pos": "weapon", "color": 7,
                  "jlskills": [601, 602, 603, 604, 601, 602, 603]},
        "19102": {"defineid": 19102, "name": "魂兵", "typeid": "soulwp", "pos": "soulwp", "color": 6,
                  "jlskills": [601, 602]},
        "19103": {"defineid": 19103, "name": "灵宝", "typeid": "fabao", "pos": "atkfabao", "color": 6,
                  "jlskills": [601, 602]}
    })");
    struct Case {
        std::int64_t defineid;
        std::size_t lines;
    };
    for (const Case& c : {Case{19101, 5}, Case{kRedWeapon, 3}, Case{19102, 0}, Case{19103, 2}}) {
        auto window =
            show<EquipmentSBSkillUI>(eUI::UI_EquipmentSBSkill, {.defineid = c.defineid, .jllevel = 4});
        ASSERT_TRUE(window) << c.defineid;
        EXPECT_EQ(window->lines().size(), c.lines) << c.defineid;
        EXPECT_EQ(window->shownLines(), c.lines) << c.defineid;
        // Every case reuses the same window id, so the window is closed and the client stepped
        // before the next one opens.
        client().close(eUI::UI_EquipmentSBSkill);
        client().step();
    }
}

// The comparison is inclusive: at refine level 6 the skill that unlocks at 6 is already lit. The
// third line is checked just for not being yellow, which leaves its own colour free.
TEST_F(SkillWindowsTest, RefineSkillsUpToTheRefineLevelAreHighlighted) {
    auto window = show<EquipmentSBSkillUI>(eUI::UI_EquipmentSBSkill, {.defineid = kRedWeapon, .jllevel = 6});
    ASSERT_TRUE(window);
    // Fatal on purpose, because the checks below index three lines.
    ASSERT_EQ(window->lines().size(), 3u);
    EXPECT_EQ(window->lines()[0].unlockLevel, 3);
    EXPECT_EQ(window->lines()[1].unlockLevel, 6);
    EXPECT_EQ(window->lines()[0].name, "锋锐");
    EXPECT_EQ(window->lines()[0].desc, "攻击+100（精炼3级激活）");
    EXPECT_EQ(window->lineColour(0), kHighlight);
    EXPECT_EQ(window->lineColour(1), kHighlight);
    EXPECT_NE(window->lineColour(2), kHighlight);
    EXPECT_EQ(window->headerText(), "6级");
}

// A stage is five forging levels, so line i unlocks at 5 x (i + 1): 5, 10, 15, 20 and 25. Level 12
// passes the first two, and the header splits it into 12 / 5 = 2 stages and 2 levels.
TEST_F(SkillWindowsTest, TheForgingWindowOfAWeaponListsItsFiveStagesAndLightsTwoAtLevelTwelve) {
    auto window = show<EquipmentDJSkillUI>(eUI::UI_EquipmentDJSkill, {.defineid = kRedWeapon, .djlevel = 12});
    ASSERT_TRUE(window);
    const auto& lines = window->lines();
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].unlockLevel, static_cast<std::int64_t>(5 * (i + 1)));
        EXPECT_NE(lines[i].desc.find("煅金至" + std::to_string(i + 1) + "阶开启"), std::string::npos)
            << lines[i].desc;
        // The flag and the drawn colour are checked separately, so a line whose data is right but
        // whose highlight is not still fails.
        EXPECT_EQ(lines[i].unlocked, i < 2) << i;
        EXPECT_EQ(window->lineColour(i) == kHighlight, i < 2) << i;
    }
    EXPECT_EQ(lines[4].skill, 21005) << "the last stage's own skill for weapons";
    EXPECT_EQ(window->headerText(), "2阶2级");
}

}  // namespace
