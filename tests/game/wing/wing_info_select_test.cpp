// The wing chooser's order and its worn wings, and the info window's locked tabs and gem slots.

#include "game/wing/WingFixture.h"
#include "support/WornItem.h"

#include "support/ProbeWindow.h"

#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wing/WingInfoUI.h"

namespace {

using namespace wingtest;

// Fills the inventory with made-up wings, opens the chooser and the info window through the
// client, and checks them by entries, label texts, recorded tips and sent packets. Both tests step
// the client after an open and look the window up afterwards. The hero of position 1 wears a wing
// while the chooser opens for position 2, which tells worn wings from free ones. The develop
// window is a probe, set up before the test body so that its opening can be seen.
class WingInfoSelectTest : public WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        probeWindow(eUI::UI_WingDevelopUI);
    }
    // Wears the wing on the hero of position 1.
    void wear(const std::string& uuid) { wearOnTheOnlyHero(client, FormationPosType::wing, uuid); }
};

TEST_F(WingInfoSelectTest, TheChooserPutsWornWingsFirstThenQualityStarsAndLevel) {
    wings({wing("worn-white", kWhiteWing), wing("five-3-10", kOrangeWing, 10, 1, 0, 3),
           wing("five-2-80", kOrangeWing, 80, 8, 0, 2), wing("green", kGreenWing, 99, 9, 0, 0)},
          "updateall");
    wear("worn-white");
    // The key ranks quality, then stars, then level in one number: 5 x 1000000 + 3 x 100000 + 10 =
    // 5300010. Three stars at level 10 so stay ahead of two stars at level 80, 5200080.
    EXPECT_EQ(WingSelectUI::orderKey(*InventoryData::get().GetWingDataWithUUID("five-3-10")), 5300010);
    EXPECT_EQ(WingSelectUI::orderKey(*InventoryData::get().GetWingDataWithUUID("five-2-80")), 5200080);
    client.open(eUI::UI_WingSelectUI,
                LineupOpen::WingSelect{.partnerpos = 2, .armpos = FormationPosType::wing});
    client.step();
    auto chooser = client.window<WingSelectUI>(eUI::UI_WingSelectUI);
    ASSERT_TRUE(chooser);
    std::vector<std::string> order;
    for (const auto& entry : chooser->entries()) {
        order.push_back(entry.data->data.uuid);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"worn-white", "five-3-10", "five-2-80", "green"}));
    EXPECT_EQ(chooser->entries()[0].wear, 1);

    chooser->choose(0);
    EXPECT_EQ(client.sentCount(PktType::C2S_FormationOperatePacket), 0u) << "a worn wing cannot be chosen";

    // Hiding the worn wings reloads without them; clearing brings them back.
    auto* box = dynamic_cast<engine::ui::CheckBox*>(client.find("//CheckBox_show"));
    ASSERT_NE(box, nullptr);
    box->setSelected(true);
    chooser->reloadData();
    EXPECT_EQ(chooser->entries().size(), 3u);
    box->setSelected(false);
    chooser->reloadData();
    EXPECT_EQ(chooser->entries().size(), 4u);

    // With the worn wing back at index 0, index 1 is five-3-10. The packet's partnerpos 2 is the
    // one the chooser was opened with.
    chooser->choose(1);
    const auto sent = client.lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operate, "up");
    EXPECT_EQ(sent->partnerpos, 2u);
    EXPECT_EQ(sent->uuid, "five-3-10");
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_WingSelectUI));
}

TEST_F(WingInfoSelectTest, TheInfoWindowTipsALockedTabAndOpensAnOpenOne) {
    // Three gem slots for wing 81002: slot 1 is open but empty, slot 4 lies past them and is
    // locked.
    mergeRows("wings_xiangqian", R"({"81002": {"defineid": 81002, "gemstone": 3}})");
    pkt::InventoryWing record = wing("w", kOrangeWing, 20, 2);
    wings({record});
    client.open(eUI::UI_WingInfoUI, LineupOpen::ItemInfo{.uuid = "w", .fromLineup = true});
    client.step();
    auto info = client.window<WingInfoUI>(eUI::UI_WingInfoUI);
    ASSERT_TRUE(info);
    EXPECT_EQ(client.text("//Label_stars"), "0星");
    EXPECT_FALSE(client.find("//Image_star1")->isVisible());
    EXPECT_EQ(client.text("//Panel_gem1//Label_name"), "未镶嵌");
    EXPECT_EQ(client.text("//Panel_gem4//Label_name"), "进阶后解锁");
    tips.clear();
    // Tab 2 needs breakthrough level 5 and the record has 2, so the window stays and gives a tip;
    // tab 1 opens and the develop window takes its place.
    info->develop(2);
    EXPECT_EQ(tips, std::vector<std::string>{"突破等级达到5级开启"});
    EXPECT_TRUE(client.isOpen(eUI::UI_WingInfoUI));
    info->develop(1);
    client.step();
    EXPECT_TRUE(client.isOpen(eUI::UI_WingDevelopUI));
    EXPECT_FALSE(client.isOpen(eUI::UI_WingInfoUI));
}

}  // namespace
