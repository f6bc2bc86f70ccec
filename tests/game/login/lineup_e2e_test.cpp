// The lineup and the atlas over the devserver: the stored account logs in with the lineup, the atlas record
// and its reward list in the burst, puts its hero into position 2 and a weapon on it, swaps the battle order
// (accepted and refused), levels up during a battle and claims an atlas reward.

#include "game/login/LoginRoadFixture.h"

#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MainModule/StartBarUI.h"
#include "app/ui/handbook/NewHandBookData.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightUI.h"
#include "app/ui/knight/LevelUpPopup.h"
#include "app/ui/knight/LevelupUI.h"

#include "engine/ui/TouchInput.h"
#include "support/FixtureIds.h"

#include <gtest/gtest.h>

namespace {

// The role's free weapon. The picker test also relies on it being the first candidate offered.
constexpr const char* kWeapon = "role-1-1001-weapon-1";

// Checks the lineup on both sides of the wire: what the client's tables hold after a reply, and in
// places what the server keeps. Each test begins with login(), which returns once the main hero is
// known; whatever must already be in place during the login, such as a probe window, a lowered
// atlas need or an event watch, is set up before that call. The first test sends the lineup
// packets directly, and the second reaches the same position 2 through the windows. The other two
// cover the level-up popup and the atlas claim.
class LineupRoadTest : public LoginRoadFixture {
  protected:
    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return getMainPartner() != nullptr; })) << "the burst's lineup";
    }
    // A reference to the live table, so a condition polled by waitFor sees each change as it
    // arrives.
    const FormationTable& store() { return FormationTable::get(); }
};

TEST_F(LineupRoadTest, AHeroAndAWeaponGoIntoPositionTwoAndTheBattleOrderSwaps) {
    login();
    // The value with the main hero alone. Each later step is compared with the one before it, so
    // the hero's share and the weapon's share are checked apart.
    const std::int64_t alone = FormationRuntimeMgr::get().getZDL();
    ASSERT_GT(alone, 0);

    KnightMsg::SendC2S_FormationOperatePacket("up", 2, FormationPosType::partner, kFixtureHero);
    // Sending raises the flag at once, before any reply can have been handled; the slot change
    // from the server lowers it again.
    EXPECT_TRUE(store().getIsUpdating());
    ASSERT_TRUE(waitFor([this] { return store().uuidAt(2, FormationPosType::partner) == kFixtureHero; }));
    EXPECT_FALSE(store().getIsUpdating()) << "the slot change ended the wait";
    const std::int64_t withHero = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(withHero, alone);

    // Watched before the request goes out, so the answer cannot slip past. The list keeps growing
    // as events come, which is why it is held by reference.
    auto& done = watch(EVT::EQUIP_OPERATOR_SUCCESS);
    KnightMsg::SendC2S_FormationOperatePacket("up", 2, FormationPosType::weapon, kWeapon);
    ASSERT_TRUE(waitFor([&] { return !done.empty(); }));
    EXPECT_EQ(done.front().get<std::string>(0), "up");
    EXPECT_EQ(store().uuidAt(2, FormationPosType::weapon), kWeapon);
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), withHero) << "the weapon counts";
    EXPECT_EQ(isFormationEquipment(kWeapon).position, 2);

    auto& answers = watch(EVT::BUZHEN_SWAP_ANSWERED);
    KnightMsg::SendCS_FormationAskBuzhen(1, 2);
    ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
    // Argument 2 of the answer tells whether the swap was accepted: true here, false for the
    // refused one below.
    EXPECT_TRUE(answers[0].get<bool>(2));
    // Swapping slots 1 and 2 exchanges the first two entries and leaves positions 3 to 6 where
    // they were.
    EXPECT_EQ(getBuZhenTable(), (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}));
    // The order has six slots, so 9 is out of range. The server still answers, and the list grows
    // to two entries, which shows that the refusal has arrived before the order is compared again.
    KnightMsg::SendCS_FormationAskBuzhen(1, 9);
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1].get<bool>(2)) << "no battle slot 9";
    EXPECT_EQ(getBuZhenTable(), (std::vector<std::uint32_t>{2, 1, 3, 4, 5, 6}))
        << "a refused swap changes nothing";
    // The handlers are registered under this fixture, so they are removed by event and owner
    // before the test ends.
    EventManager::removeObjectAllFunc(EVT::EQUIP_OPERATOR_SUCCESS, this);
    EventManager::removeObjectAllFunc(EVT::BUZHEN_SWAP_ANSWERED, this);

    // The lineup the server keeps comes back with the next login.
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(server.roleState(*session)->lineup.slots[2][FormationPosType::weapon], kWeapon);
}

// The same road through the windows: the start bar's lineup tab, the add head of position 2, the hero
// picker, then the weapon slot and the equipment picker.
TEST_F(LineupRoadTest, TheLineupScreenPutsAHeroAndAWeaponIntoPositionTwo) {
    login();
    const std::int64_t alone = FormationRuntimeMgr::get().getZDL();
    auto bar = client.window<StartBarUI>(eUI::UI_STARTBAR);
    ASSERT_TRUE(bar);
    // The start bar takes touches once the main city's entrance has played.
    client.runFor(2);
    ASSERT_TRUE(engine::ui::tap(*bar->getBtn(2)));
    auto screen = client.window<KnightUI>(eUI::UI_Knight);
    ASSERT_TRUE(screen);
    client.runFor(1);
    // Position 1 is selected on opening, so the 2 seen after the hero is placed comes from the
    // reply's redraw.
    EXPECT_EQ(screen->selectedPosition(), 1);

    ASSERT_TRUE(client.tap("//Panel_head2//Image_touch"));
    auto heroes = client.window<KnightSelectPartnerUI>(eUI::UI_KnightSelectPartner);
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->request().position, 2);
    // Cells count from 1, so 0 can mean "not found": a hero at index 0 gives cell 1.
    int cell = 0;
    for (std::size_t i = 0; i < heroes->candidates().size(); ++i) {
        if (heroes->candidates()[i].hero->data.uuid == kFixtureHero) {
            cell = static_cast<int>(i) + 1;
        }
    }
    ASSERT_GT(cell, 0) << "the role's hero is offered";
    ASSERT_TRUE(engine::ui::tap(*heroes->getCellBtn(cell)));
    ASSERT_TRUE(waitFor([this] { return store().uuidAt(2, FormationPosType::partner) == kFixtureHero; }));
    EXPECT_FALSE(store().getIsUpdating());
    EXPECT_EQ(screen->selectedPosition(), 2) << "the reply redrew the new hero's position";
    const std::int64_t withHero = FormationRuntimeMgr::get().getZDL();
    EXPECT_GT(withHero, alone);

    client.runFor(1);
    ASSERT_TRUE(client.tap("//Button_1"));
    auto items = client.window<KnightSelectEquipUI>(eUI::UI_KnightSelectEquipment);
    ASSERT_TRUE(items) << "a free weapon waits for the new hero";
    ASSERT_FALSE(items->candidates().empty());
    EXPECT_EQ(items->candidates().front().uuid, kWeapon);
    // Object 1 is the first candidate, the weapon just checked at the front of the list.
    ASSERT_TRUE(engine::ui::tap(*items->getObjectBtn(1)));
    ASSERT_TRUE(waitFor([this] { return store().uuidAt(2, FormationPosType::weapon) == kWeapon; }));
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), withHero) << "the weapon counts";
    EXPECT_FALSE(client.text("//Label_equip_name_1").empty()) << "the slot shows the weapon";
    EXPECT_TRUE(client.isOpen(eUI::UI_AttrTips));
}

TEST_F(LineupRoadTest, ALevelUpDuringABattlePopsUpOnceWhenTheBattleHides) {
    // A probe takes the battle window's id, so opening and closing that window is enough to play
    // the start and end of a battle without fighting one.
    probeWindow(eUI::UI_BATTLE, 2);
    login();
    ASSERT_EQ(PlayerData::get().getLevel(), 12);
    client.open(eUI::UI_BATTLE);
    ASSERT_TRUE(server.pushLevelUp(13));
    // The push only marks the popup as due while the battle window is open, so the flag is set and
    // no popup shows yet.
    ASSERT_TRUE(waitFor([] { return g_getNeedShowLevelUp(); }));
    EXPECT_FALSE(client.isOpen(eUI::UI_LevelupUI));
    client.close(eUI::UI_BATTLE);
    // No wait is needed here: closing the battle window opens the popup within the same call.
    auto popup = client.window<LevelupUI>(eUI::UI_LevelupUI);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->level(), 13);
    // The popup already shows 13, but the player's level is read from the main hero's record,
    // which may arrive later, hence the wait.
    ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() == 13; }))
        << "the main hero's record follows";
    client.close(eUI::UI_LevelupUI);
    // A second battle without a new level-up: it shows that the first popup used up the pending
    // mark.
    client.open(eUI::UI_BATTLE);
    client.close(eUI::UI_BATTLE);
    EXPECT_FALSE(client.isOpen(eUI::UI_LevelupUI)) << "once";
}

TEST_F(LineupRoadTest, AnAtlasRewardIsClaimedOnceTheCountIsReached) {
    // The role's one orange hero of camp 1 is all this reward needs.
    server.setAtlasNeed(1, 5, 1);
    // Watched before login(), because the red point is lit while the main scene is being entered,
    // which happens inside that call.
    auto& redPoints = watch(EVT::UI_RED_POINT_OPEN);
    login();
    ASSERT_TRUE(waitFor([] { return g_getNewHandBookData().rewardInfo().has_value(); }));
    const AtlasInfo orange = g_getNewHandBookData().getHandBookInfo(1, 5);
    EXPECT_EQ(orange.havecnt, 1);
    EXPECT_TRUE(orange.canCollect);
    // The event's key can hold more than one type, and other red points may be reported too.
    // Payloads that do not parse, or whose key is not a window id, count as no match, and one
    // match is enough.
    EXPECT_TRUE(std::any_of(redPoints.begin(), redPoints.end(), [](const EventArgs& args) {
        const auto lit = EventPayload::fromArgs<evt::UI_RED_POINT_OPEN>(args);
        const WindowId* key = lit ? std::get_if<WindowId>(&lit->key) : nullptr;
        return key != nullptr && *key == eUI::UI_HandBookSelectUI;
    })) << "lit at the main-scene entry";

    g_getNewHandBookData().getReward(1, 5);
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonAwardTips); }));
    EXPECT_EQ(g_getNewHandBookData().getHandBookInfo(1, 5).isreward, true);
    // With its one reachable reward claimed, camp 1 has nothing left to collect.
    EXPECT_FALSE(g_getNewHandBookData().checkOneFaction(1));

    // Claimed a second time on purpose. The count of 2 shows that the request reached the server,
    // and the waiting layer going away shows that its answer came back; without both waits the
    // last check could pass before the refusal had been handled.
    g_getNewHandBookData().getReward(1, 5);
    ASSERT_TRUE(waitFor(
        [this] { return server.countReceived(packetId(PktType::C2S_GetHandBookPartnerReward)) == 2; }));
    ASSERT_TRUE(waitFor([] { return !GlobalFun::isUiVisible(eUI::UI_WAITINGLAYER); })) << "the refusal came";
    EXPECT_EQ(g_getNewHandBookData().getHandBookInfo(1, 5).isreward, true) << "the refusal changes nothing";
    EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
}

}  // namespace
