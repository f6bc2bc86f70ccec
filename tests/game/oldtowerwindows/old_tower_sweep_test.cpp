// The old tower's three-star clearing window over the devserver: floor by floor, the window stays on top
// through every floor result, the list grows by floor, group reward and (sweep only) bonus items, and the run
// ends at the best three-star floor or at the group's end.

#include "game/login/LoginRoadFixture.h"
#include "support/ProbeWindow.h"

#include "devserver/DevServerOldTower.h"

#include "app/global/EventManager.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/shenjinzhidi/SJZDSanXingUI.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Runs the three-star clearing window from its first request to its finish button. A run starts
// from the tower's sweep button, from a one-key request or from a result made up on the client.
// The window then asks for floor after floor by itself, and runToFinish() watches that it stays
// shown until the end. The tests compare the requests the server counted with the items listed,
// then check that closing the window clears the run's state in SjzdState and offers a bonus choice
// only after a one-key run.
class OldTowerSweepTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterForDungeons());
        ASSERT_TRUE(idle()) << "the login burst answered";
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        role_ = server.roleOf(*session);
        ASSERT_NE(role_, nullptr);
        for (const WindowId id : std::initializer_list<WindowId>{eUI::UI_SJZDChooseProp, eUI::UI_SJZDGetENC,
                                                                 eUI::UI_SJZDSecret}) {
            probeWindow(id);
        }
        // Functions 39 and 61 open by the VIP route.
        PlayerData::get().vip = VipRecord{};
        // Set on the client's record after the login, so that the login's own data does not
        // overwrite it.
        PlayerData::get().vip->level = 10;
    }

    devserver::OldTowerRole& serverTower() { return devserver::oldtower::roleState(server, role_->guid); }
    // With the tower already shown the first wait ends at once. A test that changes the record in
    // between has to wait for the new values itself.
    bool openTower() {
        SendGamePacket(pkt::CS_OpenSjzd{});
        return waitFor([this] { return client.isShown(eUI::UI_SJZDMain); }) && idle();
    }
    engine::ui::ListView* list() {
        return dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
    }
    // The names of the listed items, in order.
    std::vector<std::string> listed() {
        // Stays empty when there is no list, so a missing window shows up as a failed comparison
        // and not as a crash.
        std::vector<std::string> names;
        if (engine::ui::ListView* items = list()) {
            for (std::size_t k = 0; k < items->getItemCount(); ++k) {
                names.push_back(items->getItem(k)->getName());
            }
        }
        return names;
    }
    // Counts everything received so far, so the tests compare it with a value taken before the
    // run.
    int sweepsSent() const { return server.countReceived(packetId(PktType::CS_Sjzd_SanXingShaoDang)); }
    int oneKeysSent() const { return server.countReceived(packetId(PktType::CS_SjzdYiJianSanXing)); }
    // Runs until the finish button shows; false as soon as the window is not shown on any frame between.
    bool runToFinish() {
        // The wait ends in two ways: the window was lost, or the finish button shows with the
        // waiting layer gone. Both make done true, so the last line looks at the window again to
        // tell them apart.
        const bool done = client.runUntil(
            [&] {
                if (!client.isShown(eUI::UI_SJZDSanXing)) {
                    return true;
                }
                engine::Node* finish = client.find("//Button_finish");
                return finish != nullptr && finish->isVisible() && !client.isShown(eUI::UI_WAITINGLAYER);
            },
            60);
        return done && client.isShown(eUI::UI_SJZDSanXing);
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(OldTowerSweepTest, TheSweepClearsFloorByFloorUpToTheBestThreeStarFloor) {
    // Each case gives the best three-star floor, the requests expected and the items listed. With
    // a best of 4, floors 1 to 3 add one item each, the end of the group adds its reward and the
    // bonus picked, and floor 4 adds the sixth item and ends the run: 4 requests.
    const struct {
        std::uint16_t best;
        int requests;
        std::vector<std::string> items;
    } cases[] = {
        // The first floor already reaches the best: one floor and the end.
        {1, 1, {"Panel_floorItem"}},
        {4,
         4,
         {"Panel_floorItem", "Panel_floorItem", "Panel_floorItem", "Panel_groupItem", "Panel_propItem",
          "Panel_floorItem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        // The case before has moved the server past floor 1. A fresh record puts the run back to
        // its start before the new best floor is set.
        serverTower() = devserver::OldTowerRole{};
        serverTower().MaxStarLevel = c.best;
        ASSERT_TRUE(openTower());
        // The tower window may already show from the case before: wait for this case's record.
        ASSERT_TRUE(waitFor([&c] {
            const auto& tower = SjzdState::get().sjzd;
            return tower && tower->MaxStarLevel == c.best && tower->currlevel == 1;
        }));
        ASSERT_TRUE(idle());
        ASSERT_TRUE(client.tap("//Button_sweep"));
        ASSERT_TRUE(client.isOpen(eUI::UI_CommonUIMsgBox));
        ASSERT_TRUE(idle());
        // Taken before the confirmation, because the first request follows from that tap.
        const int before = sweepsSent();
        ASSERT_TRUE(client.tap("//Button_yes")) << client.text("//Label_content");
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDSanXing); }));
        auto window = client.window<sjzdsanxingUI>(eUI::UI_SJZDSanXing);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->oneKey());
        ASSERT_TRUE(runToFinish()) << "the window stays on top through every floor result";
        EXPECT_EQ(sweepsSent() - before, c.requests);
        EXPECT_EQ(listed(), c.items);
        EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER)) << "closed at the end";
        EXPECT_FALSE(visible("//Label_sweeping"));
        // Only the longer run completes a group, so only there is item 3 the group reward.
        if (c.best == 4) {
            engine::ui::ListView* items = list();
            auto* desc =
                dynamic_cast<engine::ui::Text*>(engine::ui::findByName(items->getItem(3), "//Label_desc"));
            ASSERT_NE(desc, nullptr);
            // Floors 1 to 3 with 9 stars, three for each floor.
            EXPECT_EQ(desc->getString(), gamedata::getConsStr(sjzdsanxingUI::kTextGroup, {1, 3, 9}));
            auto* title =
                dynamic_cast<engine::ui::Text*>(engine::ui::findByName(items->getItem(0), "//Label_title"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getString(), gamedata::getConsStr(sjzdsanxingUI::kTextFloor, {1}));
        }

        ASSERT_TRUE(client.tap("//Button_finish"));
        ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDSanXing); }));
        // The flag and the results belong to one run. Left over, they would reach into the next
        // one.
        EXPECT_FALSE(SjzdState::get().threeStar);
        EXPECT_FALSE(SjzdState::get().yijianresult.has_value());
        EXPECT_FALSE(client.isOpen(eUI::UI_SJZDChooseProp)) << "the sweep picked its bonus itself";
    }
}

TEST_F(OldTowerSweepTest, AFloorThatNeverComesEndsTheRunAtTheWaitsTimeOut) {
    // The client has to receive 4 first, or it would not offer the sweep. The server's value is
    // lowered only afterwards, and the client keeps the old one.
    serverTower().MaxStarLevel = 4;
    ASSERT_TRUE(openTower());
    // The server now refuses the sweep without a word.
    serverTower().MaxStarLevel = 0;
    ASSERT_TRUE(client.tap("//Button_sweep"));
    ASSERT_TRUE(idle());
    const int before = sweepsSent();
    ASSERT_TRUE(client.tap("//Button_yes"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDSanXing); }));
    ASSERT_TRUE(waitFor([&] { return sweepsSent() == before + 1; }));
    EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER)) << "touches kept away while the floor is due";
    // One second short of the limit the layer must still be up. The two seconds below then carry
    // the clock to one second past it.
    client.runFor(WaitingLayer::kTimeoutSeconds - 1);
    EXPECT_TRUE(client.isShown(eUI::UI_WAITINGLAYER));

    client.runFor(2);
    EXPECT_FALSE(client.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_TRUE(client.isOpen(eUI::UI_CommonReconnectMsgBox)) << "the time-out of every waiting layer";
    EXPECT_TRUE(visible("//Button_finish")) << "the player can leave";
    EXPECT_FALSE(visible("//Label_sweeping"));
    // Gives a repeated request time to appear before the count is checked.
    client.runFor(1);
    EXPECT_EQ(sweepsSent(), before + 1) << "nothing more asked for";
    auto window = client.window<sjzdsanxingUI>(eUI::UI_SJZDSanXing);
    ASSERT_NE(window, nullptr);
    // The reconnect box is still open, so the run is ended by the window's own method and not by a
    // tap on its button.
    window->finish();
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDSanXing); }));
    EXPECT_FALSE(SjzdState::get().threeStar);
}

TEST_F(OldTowerSweepTest, OneKeyThreeStarsClearsTheRestOfTheGroupAndThenOffersTheChoice) {
    ASSERT_TRUE(openTower());
    // The power check lies with the tower window; the run itself starts as that window starts it.
    SjzdState::get().yijian = true;
    client.open(eUI::UI_SJZDSanXing, true);
    // Taken before the send below, so the test's own first request is part of the count.
    const int before = oneKeysSent();
    SJZDMsg::sendYiJianSanXing();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDSanXing); }));
    ASSERT_TRUE(runToFinish());
    // The test asked for the first floor and the window for the other two. No best floor is set
    // here, so it is the end of the group that stops the run.
    EXPECT_EQ(oneKeysSent() - before, 3);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Panel_floorItem", "Panel_floorItem", "Panel_floorItem",
                                                  "Panel_groupItem"}))
        << "no bonus item: the player picks it";
    // Put into the client's state just before the end. Closing a one-key run opens the choice when
    // an offer is waiting.
    SjzdState::get().sjzdprop = pkt::SC_ChooseProp{{{1, 2}}};
    ASSERT_TRUE(client.tap("//Button_finish"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SJZDChooseProp); }));
    EXPECT_FALSE(SjzdState::get().yijian);
}

TEST_F(OldTowerSweepTest, AFloorsItemsShowItsOutcomesAndAWeakGroupStillGetsTheFirstTier) {
    ASSERT_TRUE(openTower());
    SjzdState& state = SjzdState::get();
    ASSERT_TRUE(state.sjzd.has_value());
    // These edits touch the client's copy only, and no sweep is asked of the server. The window
    // works from this record and the result made up below.
    state.sjzd->MaxStarLevel = 3;
    state.sjzd->fanbei = 2;
    state.threeStar = true;
    client.open(eUI::UI_SJZDSanXing);
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDSanXing); }));
    SjzdSweepFloor floor;
    // The third value is the amount shown. The last one is the outcome: 2 gives the first reward
    // its word, 0 leaves the second without one.
    floor.rewards = {{1, RewardType::bind, 100, 2}, {1, RewardType::wm, 50, 0}};
    // Two stars in the group: below the three of tier 1, which it still gets.
    floor.startotal = 2;
    floor.randattrname = "atk";
    floor.randattrvar = 5;
    floor.randpos = 2;
    // The key is the floor. Floor 3 closes the group and equals the best floor set above, so this
    // one result yields the floor, group and bonus items and also ends the run.
    state.yijianresult = SjzdSweepLog{{3, floor}};
    const int before = sweepsSent();
    // Stands for a server answer: the log is already in the state when the event tells the window
    // about it.
    EventManager::sendEvent(evt::SJZD_SanXing{*state.yijianresult});
    ASSERT_TRUE(runToFinish()) << "floor 3 reaches the best three-star floor";
    EXPECT_EQ(sweepsSent(), before) << "the run ended: nothing more is asked";
    ASSERT_EQ(listed(), (std::vector<std::string>{"Panel_floorItem", "Panel_groupItem", "Panel_propItem"}));

    engine::ui::ListView* items = list();
    // Looks inside one item only, since items of the same kind repeat the same widget names.
    const auto in = [&](std::size_t k, const std::string& name) {
        return engine::ui::findByName(items->getItem(k), "//" + name);
    };
    const auto textOf = [&](std::size_t k, const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(in(k, name));
        return label != nullptr ? label->getString() : std::string("<none>");
    };
    EXPECT_TRUE(in(0, "Label_double")->isVisible()) << "double rewards";
    EXPECT_EQ(textOf(0, "Label_num1"), "100");
    EXPECT_TRUE(in(0, "Label_baoji1")->isVisible());
    EXPECT_EQ(textOf(0, "Label_baoji1"), gamedata::getConsStr(110075));
    EXPECT_FALSE(in(0, "Label_baoji2")->isVisible()) << "no outcome, no word";

    // Floors 1 to 3 and the 2 stars from startotal.
    EXPECT_EQ(textOf(1, "Label_desc"), gamedata::getConsStr(sjzdsanxingUI::kTextGroup, {1, 3, 2}));
    EXPECT_TRUE(in(1, "Panel_slot1")->isVisible());
    EXPECT_EQ(textOf(1, "Label_count"), gamedata::getConsStr(sjzdsanxingUI::kTextCount, {3000}))
        << "tier 1 of sjzdenc row 3";
    for (const char* slot : {"Panel_slot2", "Panel_slot3", "Panel_slot4"}) {
        EXPECT_FALSE(in(1, slot)->isVisible()) << slot << ": the tier has one reward";
    }
    EXPECT_EQ(textOf(2, "Label_price"), "6星");
    // Only the end of the label is compared, because the attribute's name comes before it. "+5%"
    // is three single-byte characters, so the cut is right after a name in any script.
    EXPECT_EQ(textOf(2, "Label_prop").substr(textOf(2, "Label_prop").size() - 3), "+5%");

    ASSERT_TRUE(client.tap("//Button_finish"));
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_SJZDSanXing); }));
    // The bonus was already picked during the sweep, unlike in the one-key run.
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDChooseProp)) << "a sweep never offers the choice";
}

}  // namespace
