// The soul-weapon road over the devserver: a soul weapon is strengthened with auto-filled stones, gains
// several levels by the one-key strengthen, and is washed by the one-key loop until the server stops it; the
// strongest ranking lists every role's best soul weapon.

#include "game/login/LoginRoadFixture.h"

#include "devserver/Accounts.h"
#include "devserver/DevServerArena.h"
#include "devserver/DevServerEquipDev.h"
#include "devserver/DevServerSoulWp.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/SoulWeaponPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/hunbing/HunBingMainUI.h"
#include "app/ui/hunbing/HunBingMsg.h"
#include "app/ui/hunbing/HunBingStrongestUI.h"
#include "app/ui/hunbing/HunBingXiLianUI.h"
#include "app/ui/hunbing/HunBingYJJLUI.h"
#include "app/ui/hunbing/HunbingWindowIds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Plays the soul-weapon windows against the devserver, so a press travels to the server and its
// answer must come back before a check can hold. The tests call arm() for a logged-in role with
// materials, open a window, press its controls and wait on the client's inventory. Where a test
// has to set up or predict a result, it reads or writes the server's state directly through the
// fixture's server.
class HunBingRoadTest : public LoginRoadFixture {
  protected:
    // A role at level 80 holding stones, wash stones and coupons, and one soul weapon with two wash lines.
    bool arm() {
        devserver::Character* role = logInToMainCity();
        if (role == nullptr) {
            return false;
        }
        // The level is written on the server's role and on the client's PlayerData, because
        // nothing here sends the client a packet about it. Both sides must agree, since the level
        // limits how far a soul weapon can be strengthened.
        role->level = 80;
        PlayerData::get().level = 80;
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        devserver::RoleState* state = server.roleState(*session);
        // Writing the state sends nothing by itself, so the packet after it tells the client about
        // the same 5000 coupons.
        state->money[RewardType::unbind] += 5000;
        server.send(*session, packetId(PktType::S2C_PlayerMoneyModify),
                    pkt::SC_PlayerMoneyModify{static_cast<std::uint8_t>(RewardType::unbind), 5000});
        pkt::InventorySoulWp weapon{};
        weapon.defineid = 14001;
        weapon.uuid = "soul-1";
        weapon.qhlevel = 1;
        weapon.washs = {{2, "atk", 100, false}, {3, "def", 50, false}};
        // The chain stops at the first failure, and arm() then returns false. The two waits matter
        // because the gifts arrive as messages: without them a test could dereference a soul
        // weapon the client does not have yet.
        return devserver::equipDev::pushKit(server, {{40682, 3}, {40687, 20}, {40679, 300}}, 0) &&
               devserver::soulwp::giveSoulWeapon(server, weapon) &&
               waitFor([] { return InventoryData::get().GetHunbingDataWithUUID("soul-1") != nullptr; }) &&
               waitFor(
                   [] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40679) == 300; });
    }
    // Looks the soul weapon up afresh on every call, so a check after a reply reads the current
    // record. The result is null while the client holds no "soul-1", so use it only after arm()
    // has succeeded.
    bag::SoulWpPtr weapon() { return InventoryData::get().GetHunbingDataWithUUID("soul-1"); }
};

// The expected numbers form one chain. 230 experience pays the 100 of level 1 and leaves 130 at
// level 2. Three more levels cost 900, so 770 is missing, eight hundreds give 800, and 30 is left
// at level 5.
TEST_F(HunBingRoadTest, StrengthenThenOneKeyStrengthenRaiseTheLevel) {
    ASSERT_TRUE(arm());
    client.open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = "soul-1"});
    auto window = client.window<HunBingMainUI>(eUI::UI_HunBingMainUI);
    ASSERT_NE(window, nullptr);
    // The first press only fills the five slots and leaves auto mode; the second press sends what
    // was filled.
    window->pressAuto();
    ASSERT_FALSE(window->autoMode());
    EXPECT_EQ(window->previewExp(), 3 * 10 + 2 * 100) << "the tens first, then two hundreds";
    window->pressAuto();
    ASSERT_TRUE(waitFor([this] { return weapon()->data.qhlevel == 2; }))
        << "230 experience: level 1 needs 100, level 2 needs 200";
    EXPECT_EQ(weapon()->data.qhexp, 130u);
    EXPECT_EQ(window->record()->data.qhlevel, 2);
    EXPECT_TRUE(window->autoMode());
    // The three tens are used up here, which is why the one-key plan further down can spend
    // nothing but hundreds.
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40682), 0);
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40687), 18);

    window->pressOneKey();
    auto dialog = client.window<HunBingYJJLUI>(eUI::UI_HunBingYjUI);
    ASSERT_NE(dialog, nullptr);
    // The dialog opens asking for one level, so two steps make three.
    dialog->step(1);
    dialog->step(1);
    EXPECT_EQ(dialog->requested(), 3);
    // Levels 2, 3 and 4 need 200 + 300 + 400 less the 130 gathered: 770, eight hundreds.
    EXPECT_EQ(dialog->current().spend[2], 8);
    dialog->confirm();
    ASSERT_TRUE(waitFor([this] { return weapon()->data.qhlevel == 5; }));
    EXPECT_EQ(weapon()->data.qhexp, 30u);
    // The level can change before the dialog has finished closing, so the test lets the client
    // settle before it looks at the window.
    ASSERT_TRUE(idle());
    EXPECT_FALSE(client.isOpen(eUI::UI_HunBingYjUI));
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40687), 10);
    EXPECT_EQ(window->record()->data.qhlevel, 5);
}

// One line is locked before the loop starts, so each wash costs one stone for the open line and 50
// coupons for the lock. Three washes therefore take 3 stones and 150 coupons.
TEST_F(HunBingRoadTest, TheOneKeyWashLoopsUntilTheServerStopsItAndTheResultIsAccepted) {
    ASSERT_TRUE(arm());
    // Makes the server end the loop after three washes, which gives the costs below a fixed
    // number.
    devserver::soulwp::state(server).stopLoopAfter = 3;
    client.open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = "soul-1", .page = HunBingMainUI::xilian});
    auto window = client.window<HunBingMainUI>(eUI::UI_HunBingMainUI);
    ASSERT_NE(window, nullptr);
    window->pressWash();
    auto wash = client.window<HunBingXiLianUI>(eUI::UI_HunBingXiLianUI);
    ASSERT_NE(wash, nullptr);

    // Rows count from one, so row 2 is washs[1], the defence line of 50.
    wash->touchRow(2);
    ASSERT_TRUE(waitFor([this] { return weapon()->data.washs[1].bLock; }));
    // Read after the lock has been confirmed and before the loop, so the difference measured later
    // belongs to the washes alone.
    const double coupons = PlayerData::get().getUnbind();
    wash->pressOneKey();
    ASSERT_TRUE(wash->looping());
    // The loop washes about once a second and its first tick sends nothing, so three washes need
    // several seconds and the wait gets a longer limit.
    ASSERT_TRUE(waitFor([&] { return !wash->looping(); }, 15)) << "the server stops the loop";
    EXPECT_FALSE(wash->cancelFace());
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::nomalcom, 40679), 300 - 3)
        << "three washes of the one unlocked line";
    EXPECT_EQ(PlayerData::get().getUnbind(), coupons - 3 * 50) << "one lock costs 50 coupons a wash";
    ASSERT_TRUE(weapon()->data.isreplace);
    EXPECT_TRUE(wash->replaceShown());
    // Copied before the result is accepted, because the accept may change the waiting lines on the
    // record.
    const pkt::WashAttr waiting = weapon()->data.preattr[0];

    wash->pressReplace();
    ASSERT_TRUE(waitFor([this] { return !weapon()->data.isreplace; }));
    EXPECT_EQ(weapon()->data.washs[0].attrvalue, waiting.attrvalue);
    EXPECT_EQ(weapon()->data.washs[1].attrvalue, 50) << "the locked line keeps its value";
    EXPECT_FALSE(wash->replaceShown());
    EXPECT_EQ(window->record()->data.washs[0].attrvalue, waiting.attrvalue)
        << "the development window follows";
}

// Another role's soul weapons stand beside the player's; a role without any is left out, and each role shows
// only its strongest. The rank button asks once; the pages follow the server's order, the strongest first.
TEST_F(HunBingRoadTest, TheRankButtonListsEachRolesStrongestSoulWeapon) {
    devserver::Account& rivalAccount = server.accounts().create("rival-account", "");
    // The guid is kept as a string; it is the key for the rival's soul weapons and later finds the
    // role again among the accounts.
    const std::string rival = server.accounts().createRole(rivalAccount, 2, "青云剑客", 1, 0).guid;
    devserver::Account& idleAccount = server.accounts().create("idle-account", "");
    server.accounts().createRole(idleAccount, 2, "空手客", 1, 0);
    // The rival's two soul weapons pull in opposite directions: one has advance 7 with a single
    // wash line, the other advance 2 with three lines. Only a ranking that puts advance first
    // picks the former.
    pkt::InventorySoulWp strong{};
    strong.defineid = 14002;
    strong.uuid = "rival-a";
    strong.jjlevel = 7;
    strong.washs = {{3, "atk", 10, false}};
    pkt::InventorySoulWp weak = strong;
    weak.uuid = "rival-b";
    weak.jjlevel = 2;
    weak.washs = {{3, "atk", 10, false}, {3, "atk", 10, false}, {3, "atk", 10, false}};
    devserver::soulwp::state(server).roles[rival] = {{weak.uuid, weak}, {strong.uuid, strong}};
    ASSERT_TRUE(arm());
    // Advance 14 against none on "soul-1" makes this the player's strongest, while the window
    // below is opened on "soul-1". The ranking must therefore not follow the weapon on show.
    pkt::InventorySoulWp best{};
    best.defineid = 14001;
    best.uuid = "soul-0";
    best.jjlevel = 14;
    best.washs = {{2, "atk", 100, false}, {3, "def", 50, false}, {4, "atk", 10, false}};
    ASSERT_TRUE(devserver::soulwp::giveSoulWeapon(server, best));

    devserver::Character* mine = server.roleOf(*server.latestSession(devserver::Side::Game));
    devserver::Character* theirs = nullptr;
    // Both loops go by reference, so the pointer leads to the server's own role and not to a copy.
    for (devserver::Account& account : server.accounts().all()) {
        for (devserver::Character& role : account.roles) {
            theirs = role.guid == rival ? &role : theirs;
        }
    }
    ASSERT_TRUE(mine != nullptr && theirs != nullptr);
    const double myPower = devserver::lineupPower(server, *mine);
    const double theirPower = devserver::lineupPower(server, *theirs);
    // The page checks expect the player first and the rival second, so the test stops here if the
    // powers would not give that order.
    ASSERT_GT(myPower, theirPower) << "the player's lineup stands, the rival's is the template's";

    client.open(eUI::UI_HunBingMainUI, HunBingMainUI::Args{.uuid = "soul-1", .page = HunBingMainUI::xilian});
    ASSERT_TRUE(client.tap("//Button_rank"));
    ASSERT_TRUE(client.isOpen(eUI::UI_HunBingStrongestUI));
    auto ranking = client.window<HunBingStrongestUI>(eUI::UI_HunBingStrongestUI);
    ASSERT_NE(ranking, nullptr);
    ASSERT_TRUE(waitFor([&] { return ranking->pageCount() > 0; }));
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_SoulWpRequestRank)), 1);
    ASSERT_EQ(ranking->pageCount(), 2u) << "the role without a soul weapon is left out";

    EXPECT_EQ(client.text("//Label_name"), "破军魂兵+2 【精通】") << "soul-0, not soul-1";
    EXPECT_EQ(client.text("//Label_power"), GlobalFun::GetWan(myPower));
    EXPECT_EQ(client.text("//PageView_pages//Label_player"), mine->name);
    std::string myServer;
    for (const nlohmann::json& entry : server.serverList()) {
        // An entry that does not match leaves the name as it was. The check for an empty name
        // after the loop keeps an empty label from passing as a match.
        myServer = entry.value("serverid", 0u) == mine->gsid ? entry.value("name", std::string()) : myServer;
    }
    EXPECT_FALSE(myServer.empty());
    EXPECT_EQ(client.text("//PageView_pages//Label_server"), myServer);
    EXPECT_FALSE(ranking->leftShown());
    ASSERT_TRUE(ranking->rightShown());
    // With two pages, one tap reaches the last one: the left arrow appears, the right one goes,
    // and the same label paths now read the rival's page.
    ASSERT_TRUE(client.tap("//Button_right"));
    EXPECT_EQ(client.text("//Label_name"), "天罡魂兵+1 【初识】")
        << "the higher advance beats more wash lines";
    EXPECT_EQ(client.text("//Label_power"), GlobalFun::GetWan(theirPower));
    EXPECT_TRUE(ranking->leftShown());
    EXPECT_FALSE(ranking->rightShown());
}

}  // namespace
