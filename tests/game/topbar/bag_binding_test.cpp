// The bag and the compose list bind the status bar in their show step, in the styles their screens use.

#include "TopBarFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/InventoryUI.h"

namespace topbartest {
namespace {

TEST_F(TopBarTest, TheBagBindsStyleTwoAndTheComposeListStyleOneOnEveryShow) {
    PlayerData::get().AutoIncValue[RewardType::stamina].curcount = 12;
    ASSERT_EQ(client_.open(eUI::UI_INVENTORY), true);
    auto bag = client_.window(eUI::UI_INVENTORY);
    EXPECT_EQ(TopBarUI::get().host(), bag.get());
    EXPECT_EQ(TopBarUI::get().boundStyle(), 2);
    EXPECT_EQ(slotText(1, "Label_value"), "12/100");

    ASSERT_EQ(client_.open(eUI::UI_ITEMS_COMPOSEMAIN), true);
    EXPECT_EQ(TopBarUI::get().host(), client_.window(eUI::UI_ITEMS_COMPOSEMAIN).get());
    EXPECT_EQ(TopBarUI::get().boundStyle(), 1);

    client_.close(eUI::UI_ITEMS_COMPOSEMAIN);
    ASSERT_TRUE(client_.isShown(eUI::UI_INVENTORY)) << "the compose list hid the bag and gave it back";
    EXPECT_EQ(TopBarUI::get().host(), bag.get()) << "the bag shown again did not take the bar back";
    EXPECT_EQ(TopBarUI::get().boundStyle(), 2);
}

}  // namespace
}  // namespace topbartest
