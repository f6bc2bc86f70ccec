// The soul-weapon road over the devserver: a soul weapon is strengthened with auto-filled stones, gains
// several levels by the one-key strengthen, and is washed by the one-key loop until the server stops it.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerEquipDev.h"
#include "devserver/DevServerSoulWp.h"

#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/hunbing/HunBingMainUI.h"
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/ui/hunbing/HunBingXiLianUI.h"
#include "app/ui/hunbing/HunBingYJJLUI.h"

#include <gtest/gtest.h>

namespace {

class HunBingRoadTest : public LoginRoadFixture {
  protected:
    // A role at level 80 holding stones, wash stones and coupons, and one soul weapon with two wash lines.
    bool arm() {
        devserver::Character* role = logInToMainCity();
        if (role == nullptr) {
            return false;
        }
        role->level = 80;
        PlayerData::get().level = 80;
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        devserver::RoleState* state = server.roleState(*session);
        state->money[RewardType::unbind] += 5000;
        server.send(*session, packetId(PktType::S2C_PlayerMoneyModify),
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint8_t>(RewardType::unbind), 5000});
        pkt::InventorySoulWp weapon{};
        weapon.defineid = 14001;
        weapon.uuid = "soul-1";
        weapon.qhlevel = 1;
        weapon.washs = {{2, "atk", 100, false}, {3, "def", 50, false}};
        return devserver::equipDev::pushKit(server, {{40682, 3}, {40687, 20}, {40679, 300}}, 0) &&
               devserver::soulwp::giveSoulWeapon(server, weapon) &&
               waitFor([] { return InventoryData::get().GetHunbingDataWithUUID("soul-1") != nullptr; }) &&
               waitFor(
                   [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40679) == 300; });
    }
    bag::SoulWpPtr weapon() { return InventoryData::get().GetHunbingDataWithUUID("soul-1"); }
};

TEST_F(HunBingRoadTest, StrengthenThenOneKeyStrengthenRaiseTheLevel) {
    ASSERT_TRUE(arm());
    client.open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = "soul-1"});
    auto window = client.window<HunBingMainUI>(eUI::UI_HunBingMainUI);
    ASSERT_NE(window, nullptr);
    window->pressAuto();
    ASSERT_FALSE(window->autoMode());
    EXPECT_EQ(window->previewExp(), 3 * 10 + 2 * 100) << "the tens first, then two hundreds";
    window->pressAuto();
    ASSERT_TRUE(waitFor([this] { return weapon()->data.qhlevel == 2; }))
        << "230 experience: level 1 needs 100, level 2 needs 200";
    EXPECT_EQ(weapon()->data.qhexp, 130u);
    EXPECT_EQ(window->record()->data.qhlevel, 2);
    EXPECT_TRUE(window->autoMode());
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40682), 0);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40687), 18);

    window->pressOneKey();
    auto dialog = client.window<HunBingYJJLUI>(eUI::UI_HunBingYjUI);
    ASSERT_NE(dialog, nullptr);
    dialog->step(1);
    dialog->step(1);
    EXPECT_EQ(dialog->requested(), 3);
    // Levels 2, 3 and 4 need 200 + 300 + 400 less the 130 gathered: 770, eight hundreds.
    EXPECT_EQ(dialog->current().spend[2], 8);
    dialog->confirm();
    ASSERT_TRUE(waitFor([this] { return weapon()->data.qhlevel == 5; }));
    EXPECT_EQ(weapon()->data.qhexp, 30u);
    ASSERT_TRUE(idle());
    EXPECT_FALSE(client.isOpen(eUI::UI_HunBingYjUI));
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40687), 10);
    EXPECT_EQ(window->record()->data.qhlevel, 5);
}

TEST_F(HunBingRoadTest, TheOneKeyWashLoopsUntilTheServerStopsItAndTheResultIsAccepted) {
    ASSERT_TRUE(arm());
    devserver::soulwp::state(server).stopLoopAfter = 3;
    client.open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = "soul-1", .page = HunBingMainUI::xilian});
    auto window = client.window<HunBingMainUI>(eUI::UI_HunBingMainUI);
    ASSERT_NE(window, nullptr);
    window->pressWash();
    auto wash = client.window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    ASSERT_NE(wash, nullptr);

    wash->touchRow(2);
    ASSERT_TRUE(waitFor([this] { return weapon()->data.washs[1].bLock; }));
    const double coupons = PlayerData::get().getUnbind();
    wash->pressOneKey();
    ASSERT_TRUE(wash->looping());
    ASSERT_TRUE(waitFor([&] { return !wash->looping(); }, 15)) << "the server stops the loop";
    EXPECT_FALSE(wash->cancelFace());
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40679), 300 - 3)
        << "three washes of the one unlocked line";
    EXPECT_EQ(PlayerData::get().getUnbind(), coupons - 3 * 50) << "one lock costs 50 coupons a wash";
    ASSERT_TRUE(weapon()->data.isreplace);
    EXPECT_TRUE(wash->replaceShown());
    const pkt::WashAttr waiting = weapon()->data.preattr[0];

    wash->pressReplace();
    ASSERT_TRUE(waitFor([this] { return !weapon()->data.isreplace; }));
    EXPECT_EQ(weapon()->data.washs[0].attrvalue, waiting.attrvalue);
    EXPECT_EQ(weapon()->data.washs[1].attrvalue, 50) << "the locked line keeps its value";
    EXPECT_FALSE(wash->replaceShown());
    EXPECT_EQ(window->record()->data.washs[0].attrvalue, waiting.attrvalue)
        << "the development window follows";
}

}  // namespace
