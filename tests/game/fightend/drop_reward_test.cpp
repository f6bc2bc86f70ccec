// The drop-reward window: how drops sort onto the cards, where the icons land, and when the tap ends the
// battle.

#include "FightEndFixture.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/fightend/FightEndDropRewardUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fightendtest {
namespace {

// Builds one drop entry. The RewardType constants arrive as 64-bit values while the packet field
// holds 32 bits, so the cast is kept here; a check that reads the field back has to cast its
// constant the same way.
pkt::OneReward reward(std::int64_t type, std::uint32_t id, std::uint32_t count) {
    pkt::OneReward entry;
    entry.RewardType = static_cast<std::uint32_t>(type);
    entry.defineid = id;
    entry.count = count;
    return entry;
}

// The input is deliberately out of order: equipment, item, hero, item. The result has to be sorted
// by kind into heroes, items and equipment, while entries of one kind stay in the order they came.
TEST(DropRewardGroupsTest, HeroesOneIconEachThenItemsThenEquipment) {
    const auto groups = FightEndDropRewardUI::groupDrops(
        {reward(RewardType::equip, 3001, 1), reward(RewardType::commodity, 40100, 2),
         reward(RewardType::partner, 59001, 3), reward(RewardType::commodity, 40101, 1)});
    // The size checks are assertions because the lines after them index into the groups, and
    // indexing past the end of a vector is undefined.
    ASSERT_EQ(groups.size(), 3U);
    ASSERT_EQ(groups[0].size(), 3U) << "a hero of count 3 is three icons";
    // The hero entry of count 3 was split into three entries of count 1. The item of count 2 below
    // stays one entry and keeps its count.
    EXPECT_EQ(groups[0][2].count, 1U);
    ASSERT_EQ(groups[1].size(), 2U);
    EXPECT_EQ(groups[1][0].defineid, 40100U) << "entries keep their order";
    EXPECT_EQ(groups[1][0].count, 2U);
    EXPECT_EQ(groups[2][0].defineid, 3001U);

    // Without a hero no empty group is left at the front: the kinds that are present close up, so
    // a slot number does not by itself tell the kind.
    const auto noHeroes = FightEndDropRewardUI::groupDrops(
        {reward(RewardType::equip, 3001, 1), reward(RewardType::commodity, 40100, 1)});
    ASSERT_EQ(noHeroes.size(), 2U) << "items take slot 1, equipment slot 2";
    EXPECT_EQ(noHeroes[0][0].RewardType, static_cast<std::uint32_t>(RewardType::commodity));
}

TEST(DropRewardPlacesTest, FiveToARowAndEachSlotOnANewRow) {
    // Turns an icon's y back into its row. Rows start at 370 and go down by 115, and adding 0.5
    // before the cast rounds to the nearest row: y = 255 gives 1.0 + 0.5, which is cut to row 1.
    const auto rowOf = [](engine::Vec2 place) {
        return static_cast<int>((370.0f - place.y) / 115.0f + 0.5f);
    };
    // Seven icons take five places in row 0 and two in row 1, so the single icon of the second
    // slot lands in row 2.
    const auto seven = FightEndDropRewardUI::iconPlaces({7, 1});
    EXPECT_EQ(rowOf(seven[0][4]), 0);
    EXPECT_FLOAT_EQ(seven[0][4].x, 85.0f + 115.0f * 4);
    EXPECT_EQ(rowOf(seven[0][5]), 1);
    EXPECT_FLOAT_EQ(seven[0][5].x, 85.0f);
    EXPECT_EQ(rowOf(seven[1][0]), 2) << "the next slot starts below the wrapped row";

    const auto five = FightEndDropRewardUI::iconPlaces({5, 1});
    EXPECT_EQ(rowOf(five[1][0]), 2) << "a full row of five counts a wrap, leaving row 1 empty";

    // Two slots and four icons, the same numbers the window test below produces, so its waits are
    // set around this one second.
    EXPECT_DOUBLE_EQ(FightEndDropRewardUI::armDelay(2, 4), 1.0);
}

TEST_F(FightEndTest, DropRewardArmsWhenTheLastIconHasLandedAndItsTapStopsTheBattle) {
    setBattle(of(eFightType::FT_Dup_Normal));
    // One hero and three item entries make two slots and four icons. The item of count 3 is still
    // a single icon, because only heroes are split.
    const std::vector<pkt::OneReward> drops{
        reward(RewardType::partner, 59001, 1), reward(RewardType::commodity, 40100, 3),
        reward(RewardType::commodity, 40101, 1), reward(RewardType::commodity, 40102, 1)};
    useRealWindow(eUI::UI_DROP_REWARD, "FightEndDropRewardUI");
    client().open(eUI::UI_DROP_REWARD, FightEndDropRewardUI::Args{drops});
    auto window = client().window<FightEndDropRewardUI>(eUI::UI_DROP_REWARD);
    ASSERT_TRUE(window);
    EXPECT_FALSE(visible("//Panel_item3"));
    // Counts the plates by the picture they draw. A node of that name that is not an ImageView
    // casts to null and adds nothing.
    std::size_t blue = 0;
    for (engine::Node* plate : engine::ui::findAllByName(client().find("//Panel_content"), "Image_bg")) {
        const auto* image = dynamic_cast<engine::ui::ImageView*>(plate);
        blue += image != nullptr && image->getRenderFile() == "common/kuangd-lan.png" ? 1 : 0;
    }
    EXPECT_EQ(blue, 2U) << "the two blue (quality 3) potions sit on the blue plate";
    std::vector<std::string> names;
    for (engine::Node* label : engine::ui::findAllByName(client().find("//Panel_content"), "Text_name")) {
        if (const auto* text = dynamic_cast<engine::ui::Text*>(label)) {
            names.push_back(text->getString());
        }
    }
    EXPECT_EQ(names.size(), 4U);
    EXPECT_TRUE(std::find(names.begin(), names.end(), "体力药水") != names.end())
        << "each icon names its item";
    // 0.95 s stops just short of the 1.0 s arming time, and the further 0.2 s goes past it, so the
    // two checks bracket the moment from both sides.
    client().runFor(0.95);
    EXPECT_FALSE(window->isArmed());
    // A tap before arming must be refused. Had it been taken, the window would be closing and the
    // checks that follow would fail.
    EXPECT_FALSE(client().tap("//Panel_bg"));
    client().runFor(0.2);
    EXPECT_TRUE(window->isArmed()) << "2 slots and 4 icons: armed at 1.0 s";
    EXPECT_TRUE(visible("//Panel_item1"));
    EXPECT_TRUE(visible("//Panel_item2"));
    // There are only two groups, so the third card stays hidden after arming as it was before.
    EXPECT_FALSE(visible("//Panel_item3"));
    EXPECT_TRUE(visible("//ProjectNode_text//Image_click_continue"));
    EXPECT_FALSE(client().log().contains("the callback is nil")) << "the hint ends the chain quietly";
    ASSERT_TRUE(client().tap("//Panel_bg"));
    // Gives the closing time to finish before the window and the battle counter are checked.
    client().runFor(0.5);
    EXPECT_FALSE(client().isOpen(eUI::UI_DROP_REWARD));
    EXPECT_EQ(battleOvers, 1);
}

}  // namespace
}  // namespace fightendtest
