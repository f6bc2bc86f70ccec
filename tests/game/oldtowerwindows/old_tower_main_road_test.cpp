// The old tower's window over the devserver: a floor group fought floor by floor with the battles played,
// the group reward claim after the third floor's playback, the bonus offer and its choice; the end of a run
// and its resets.

#include "game/login/LoginRoadFixture.h"
#include "support/ProbeWindow.h"

#include "devserver/DevServerOldTower.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/SjzdTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDEvents.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/shenjinzhidi/ShenjinzhidiWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Plays the old tower's main window against a devserver whose role record the tests can edit
// directly. SetUp logs in, finds the server's role, puts probes in place of the follow-up windows
// and starts counting battle-over and open events. A test changes the server's record, brings it
// to the client with open() or pushed(), then taps widgets or sends messages and waits for the
// windows and SjzdState to follow. Answers arrive later than the action, so event and packet
// counts are taken before it and compared afterwards.
class OldTowerMainRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        // A fatal assertion inside a called function only leaves that function. The wrapper makes
        // SetUp stop too, so nothing below runs without a login.
        ASSERT_NO_FATAL_FAILURE(enterForDungeons());
        ASSERT_TRUE(idle()) << "the login burst answered";
        devserver::Session* session = server.latestSession(devserver::Side::Game);
        ASSERT_NE(session, nullptr);
        role_ = server.roleOf(*session);
        ASSERT_NE(role_, nullptr);
        // The tests ask of these windows at most whether they are open, and close them again. None
        // of their widgets is read.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_SJZDPreview, eUI::UI_SJZDGetENC, eUI::UI_SJZDChooseProp, eUI::UI_SJZDSecret,
                 eUI::UI_SJZDShowProp, eUI::UI_SJZDDisPlayENC, eUI::UI_ShopGoldNotEnough}) {
            probeWindow(id);
        }
        // This handler's parameter type selects the event. The next one takes the base EventArgs
        // and so has to name its event.
        EventManager::registEvent(EventHandler([this](const evt::BATTLE_OVER&) { ++battlesOver_; }), this);
        EventManager::registEvent(EVT::OPEN_SJZD, EventHandler([this](const EventArgs&) { ++opens_; }), this);
    }
    void TearDown() override {
        // Both handlers hold this fixture, and each test gets a new one. Left registered, they
        // would be called on a destroyed object by a later test's events.
        EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
        EventManager::removeObjectAllFunc(EVT::OPEN_SJZD, this);
    }

    // Gives the server's own record by reference, so a write counts for the server at once. The
    // client learns of it only with the next packet. Needs role_ from SetUp.
    devserver::OldTowerRole& serverTower() { return devserver::oldtower::roleState(server, role_->guid); }
    std::shared_ptr<SJZDMainUI> window() { return client.window<SJZDMainUI>(eUI::UI_SJZDMain); }
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<engine::ui::Text*>(client.find("//" + name));
        return label != nullptr ? label->getString() : "<none>";
    }
    engine::ui::Widget* widget(const std::string& name) {
        return dynamic_cast<engine::ui::Widget*>(client.find("//" + name));
    }
    // The server's record pushed unasked, as the tower opens.
    bool pushed() {
        // The window may still be shown from an earlier push. Only a higher count proves that this
        // record has arrived.
        const int before = opens_;
        return devserver::oldtower::pushOpen(server, role_->guid) &&
               waitFor([this, before] { return opens_ > before && client.isShown(eUI::UI_SJZDMain); });
    }
    // Asks for the tower as the player's client does, then lets the traffic settle. With the
    // window already shown the first wait ends at once, so pushed() is the one to use for a
    // changed record.
    bool open() {
        SendGamePacket(pkt::CS_OpenSjzd{});
        return waitFor([this] { return client.isShown(eUI::UI_SJZDMain); }) && idle();
    }
    // The current floor fought at these stars, its battle played through to its end.
    bool fight(std::uint32_t stars) {
        const int before = battlesOver_;
        SJZDMsg::sendBattle(stars);
        return tapThroughTalksUntil(
            [&] {
                // The condition also acts: on each check it taps the background of a win or lose
                // window that has come up, so that the flow can go on to the battle-over event.
                for (const WindowId result : {eUI::UI_SJZD_WIN, eUI::UI_SJZD_LOSE}) {
                    if (auto shown = client.window(result)) {
                        if (engine::Node* bg = engine::ui::findByName(shown->frameNode.get(), "//Panel_Bg")) {
                            engine::ui::tap(*bg);
                        }
                    }
                }
                return battlesOver_ > before;
            },
            600);
    }
    // Counts the stars of one slot whose picture is the lit one. A star that cannot be found
    // counts as unlit, so after a floor won at 3 stars only a full set gives 3.
    int lit(int slot) {
        int count = 0;
        for (int s = 1; s <= 3; ++s) {
            const std::string name = "Image_star" + std::to_string(slot) + "_" + std::to_string(s);
            auto* star = dynamic_cast<engine::ui::ImageView*>(client.find("//" + name));
            count += star != nullptr && star->getRenderFile() == SJZDMainUI::kStarLit ? 1 : 0;
        }
        return count;
    }

    devserver::Character* role_ = nullptr;
    int battlesOver_ = 0;
    // Both counters only rise during a test. Compare them with a value taken earlier, not with a
    // fixed number.
    int opens_ = 0;
};

TEST_F(OldTowerMainRoadTest, AFloorGroupEndsInItsClaimAndTheChosenBonusShows) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(window());
    // Place 1: the first floor to fight, two floors ahead, no star panels.
    EXPECT_EQ(text("Label_floor1"), gamedata::getConsStr(SJZDMainUI::kTextFloor, {1}));
    EXPECT_EQ(text("Label_floor3"), gamedata::getConsStr(SJZDMainUI::kTextFloor, {3}));
    // Only slot 1 can be touched and keeps its colours. Slots 2 and 3 are greyed until their turn
    // comes.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(client.find("//Panel_stars" + std::to_string(i))->isVisible()) << "slot " << i;
        EXPECT_EQ(widget("Panel_floor" + std::to_string(i))->isTouchEnabled(), i == 1) << "slot " << i;
        EXPECT_EQ(widget("Image_figure" + std::to_string(i))->isGrayed(), i > 1) << "slot " << i;
    }

    std::int64_t previewed = 0;
    EventManager::registEvent(
        EventHandler([&previewed](const evt::OPEN_SJZD_PREVIEW& e) { previewed = e.monsterId; }), this);
    // No wait follows the tap: the preview opens and its event is delivered before tap() returns.
    ASSERT_TRUE(client.tap("//Panel_floor1"));
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDPreview));
    EXPECT_EQ(previewed, gamedata::loader().row<gamedata::SjzdMonsterRow>(1)->monsterid);
    // The handler writes to a local variable and TearDown does not remove this event, so it has to
    // go before the test body ends.
    EventManager::removeObjectAllFunc(EVT::OPEN_SJZD_PREVIEW, this);
    client.close(eUI::UI_SJZDPreview);

    ASSERT_TRUE(fight(3));
    // The battle-over event can come before the tower is back on top, so its widgets are read only
    // after this wait.
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_SJZDMain); }));
    EXPECT_TRUE(client.find("//Panel_stars1")->isVisible());
    EXPECT_EQ(lit(1), 3);
    EXPECT_TRUE(widget("Panel_floor2")->isTouchEnabled());
    EXPECT_FALSE(widget("Panel_floor1")->isTouchEnabled());
    EXPECT_EQ(text("Label_curStar"), "3");
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDGetENC)) << "the group is not complete";

    // Floors 2 and 3 bring the total to 3 + 2 + 1 = 6 stars, the sum checked below.
    ASSERT_TRUE(fight(2));
    ASSERT_TRUE(fight(1));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SJZDGetENC); }))
        << "the third floor's playback ends in the claim";
    EXPECT_EQ(text("Label_floor1"), gamedata::getConsStr(SJZDMainUI::kTextFloor, {4})) << "the next group";
    EXPECT_EQ(text("Label_curStar"), "6");
    client.close(eUI::UI_SJZDGetENC);

    // The test has closed the claim window, so the claim goes out as a message. The server's
    // answer brings the bonus offers.
    SJZDMsg::sendGetEnc();
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_SJZDChooseProp); })) << "the bonus offers";
    ASSERT_TRUE(SjzdState::get().sjzdprop.has_value());
    ASSERT_EQ(SjzdState::get().sjzdprop->attrlist.size(), 3u);
    client.close(eUI::UI_SJZDChooseProp);

    // The offer alone gives no bonus. This label stays until the choice below has been answered.
    EXPECT_TRUE(client.find("//Label_noBonus")->isVisible());
    SJZDMsg::sendChooseProp(2);
    ASSERT_TRUE(waitFor([this] { return text("Label_leftStar") == "2"; })) << "6 stars less the 4 it cost";
    EXPECT_FALSE(client.find("//Label_noBonus")->isVisible());
    EXPECT_EQ(text("Label_bonus1"), GlobalFun::ProtyName("def") + "+5%");
    // One choice fills one line, so the second bonus line stays hidden.
    EXPECT_FALSE(client.find("//Label_bonus2")->isVisible());
    ASSERT_TRUE(client.tap("//Panel_bonus"));
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDShowProp));
}

TEST_F(OldTowerMainRoadTest, ALostFloorEndsTheRunAndAResetStartsAgain) {
    // Both fields are set on the server before the fight, so that the lost battle's answer already
    // carries the end of the run and the secret offer.
    serverTower().loseNext = true;
    serverTower().secret = {100, 60, 1, 1, 5, 0};
    ASSERT_TRUE(open());
    // The battle is lost although 2 stars were asked for. fight() still returns true, as it waits
    // only for the end.
    ASSERT_TRUE(fight(2));
    ASSERT_TRUE(waitFor([this] { return client.find("//Panel_end")->isVisible(); }));
    // Floor 1 was the one lost, so the count of cleared floors is 0.
    EXPECT_EQ(text("Label_talk"), gamedata::getConsStr(SJZDMainUI::kTextFloorsCleared, {0}));
    EXPECT_FALSE(client.find("//Panel_floor1")->isVisible());
    EXPECT_TRUE(client.isOpen(eUI::UI_SJZDSecret)) << "the offer the end brought opens once";
    // The client clears the mark when it opens the offer. Otherwise a later refresh, such as the
    // one after the reset, could open it again.
    EXPECT_EQ(SjzdState::get().sjzd->showsecret, 0);
    client.close(eUI::UI_SJZDSecret);

    const int resets = server.countReceived(packetId(PktType::CS_SjzdReset));
    ASSERT_TRUE(client.tap("//Button_reset"));
    ASSERT_TRUE(waitFor([this] { return client.find("//Panel_floor1")->isVisible(); })) << "a new run";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_SjzdReset)), resets + 1);
    EXPECT_FALSE(client.find("//Panel_end")->isVisible());
    EXPECT_FALSE(client.isOpen(eUI::UI_SJZDSecret));
}

TEST_F(OldTowerMainRoadTest, TheEndPanelAndTheResetsFollowTheRecord) {
    // One server record and what the end panel must show for it. The last three flags stand for
    // the labels of a free reset, a paid one and none left.
    struct Case {
        const char* name;
        std::uint32_t currlevel;
        std::uint8_t freetimes;
        std::uint8_t unfreetimes;
        std::string talk;
        bool enabled;
        bool freeShown, priceShown, noMoreShown;
    };
    // currlevel is the next floor to fight, so 7 means 6 cleared and 49 lies past the last floor.
    // A free reset goes before a paid one: with 1 and 1 only the free label shows, with 0 and 2
    // only the price, with 0 and 0 the button is disabled.
    const std::vector<Case> cases = {
        {"every floor cleared", 49, 1, 1, gamedata::getConsStr(SJZDMainUI::kTextAllCleared), true, true,
         false, false},
        {"six floors, paid resets only", 7, 0, 2, gamedata::getConsStr(SJZDMainUI::kTextFloorsCleared, {6}),
         true, false, true, false},
        {"no resets left", 7, 0, 0, gamedata::getConsStr(SJZDMainUI::kTextFloorsCleared, {6}), false, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devserver::OldTowerRole& tower = serverTower();
        tower.ended = true;
        tower.currlevel = c.currlevel;
        tower.freetimes = c.freetimes;
        tower.unfreetimes = c.unfreetimes;
        // The window stays open from one case to the next, so each case has to wait for its own
        // record.
        ASSERT_TRUE(pushed());
        EXPECT_TRUE(client.find("//Panel_end")->isVisible());
        EXPECT_EQ(text("Label_talk"), c.talk);
        EXPECT_TRUE(client.find("//Button_reset")->isVisible());
        EXPECT_EQ(widget("Button_reset")->isEnabled(), c.enabled);
        EXPECT_EQ(client.find("//Label_freeReset")->isVisible(), c.freeShown);
        EXPECT_EQ(client.find("//Panel_resetPrice")->isVisible(), c.priceShown);
        EXPECT_EQ(client.find("//Label_noReset")->isVisible(), c.noMoreShown);
    }
    // No case sets the price, so this is the one the server's record starts with. The label keeps
    // its text although the last case hides its panel.
    EXPECT_EQ(text("Label_resetPrice"), "50");
}

TEST_F(OldTowerMainRoadTest, AResetIsRefusedDuringARunAndWithoutTheCouponsForAPaidOne) {
    // Recording has to start before the tap whose tip is looked for.
    recordTextTips();
    ASSERT_TRUE(open());
    ASSERT_TRUE(client.find("//Button_reset")->isVisible()) << "the one-key entry is not displayed yet";
    const int resets = server.countReceived(packetId(PktType::CS_SjzdReset));
    ASSERT_TRUE(client.tap("//Button_reset"));
    ASSERT_TRUE(idle());
    EXPECT_NE(std::find(tips.begin(), tips.end(), gamedata::getConsStr(SJZDMainUI::kTextResetDuringRun)),
              tips.end());

    devserver::OldTowerRole& tower = serverTower();
    tower.ended = true;
    tower.freetimes = 0;
    tower.resetmoney = 50;
    // The purse is changed on the client only, one short of the price of 50. The refusal therefore
    // comes from the client's own check, before a packet is sent.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 49;
    ASSERT_TRUE(pushed());
    ASSERT_TRUE(client.tap("//Button_reset"));
    EXPECT_TRUE(client.isOpen(eUI::UI_ShopGoldNotEnough));
    ASSERT_TRUE(idle());
    // The count dates from before the first tap, so it covers both refusals: the one during the
    // run and the one for lack of coupons.
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_SjzdReset)), resets) << "nothing is sent";
    client.close(eUI::UI_ShopGoldNotEnough);

    // Exactly the price is enough, so the same tap now sends the reset.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 50;
    ASSERT_TRUE(client.tap("//Button_reset"));
    ASSERT_TRUE(waitFor(
        [this, resets] { return server.countReceived(packetId(PktType::CS_SjzdReset)) == resets + 1; }));
}

TEST_F(OldTowerMainRoadTest, TheSweepIsOfferedUpToTheBestThreeStarFloor) {
    // Functions 39 and 61 open by the VIP route.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 10;
    // The floor to fight is 1. A best floor of 0 lies below it and leaves nothing to sweep, while
    // 1 is the lowest value that allows a sweep.
    for (const std::uint16_t best : {std::uint16_t{0}, std::uint16_t{1}}) {
        SCOPED_TRACE(best);
        serverTower().MaxStarLevel = best;
        ASSERT_TRUE(pushed());
        ASSERT_TRUE(client.find("//Button_sweep")->isVisible());
        ASSERT_TRUE(idle()) << "waiting layer";
        ASSERT_TRUE(client.tap("//Button_sweep"));
        ASSERT_TRUE(client.isOpen(eUI::UI_CommonUIMsgBox)) << (tips.empty() ? "" : tips.back());
        const std::string boxText = text("Label_content");
        if (best == 0) {
            EXPECT_EQ(boxText, SJZDMainUI::kSweepTooHigh);
            EXPECT_FALSE(visible("//Button_yes")) << "one button";
            ASSERT_TRUE(client.tap("//Button_ok"));
            // The box must be gone before the next round, which expects a new one with another
            // text.
            ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_CommonUIMsgBox); }));
            continue;
        }
        // The best three-star floor equals the floor to fight: the confirmation names it.
        EXPECT_EQ(boxText, "当前可自动扫荡至第1关（系统自动选择加成BUFF），确定扫荡？");
        const int asked = server.countReceived(packetId(PktType::CS_Sjzd_SanXingShaoDang));
        ASSERT_TRUE(client.tap("//Button_yes"));
        ASSERT_TRUE(waitFor([] { return SjzdState::get().threeStar; })) << "confirmed as the box closes";
        ASSERT_TRUE(waitFor([this, asked] {
            return server.countReceived(packetId(PktType::CS_Sjzd_SanXingShaoDang)) == asked + 1;
        }));
        // The order is flag, request, answer. Only the answer moves the floor from 1 to 2, and the
        // record is tested for presence before it is read.
        ASSERT_TRUE(waitFor([] { return SjzdState::get().sjzd && SjzdState::get().sjzd->currlevel == 2; }))
            << "floor 1 swept";
        ASSERT_TRUE(SjzdState::get().yijianresult.has_value());
        // The results are keyed by floor number, so the swept floor 1 has one entry.
        EXPECT_EQ(SjzdState::get().yijianresult->count(1), 1u);
    }
}

TEST_F(OldTowerMainRoadTest, OneKeyThreeStarsNeedsTheGroupsLastFloorPowerAndNoPendingChoice) {
    // Function 39 opens by the VIP route.
    PlayerData::get().vip = VipRecord{};
    PlayerData::get().vip->level = 10;
    ASSERT_TRUE(open());
    ASSERT_TRUE(client.find("//Button_oneKey")->isVisible());
    // Row 3 is the last floor of the first group, and its nd3 is the power the one-key run asks
    // for.
    const auto* last = gamedata::loader().row<gamedata::SjzdMonsterRow>(3);
    ASSERT_NE(last, nullptr);
    // A precondition of the test: a stronger role would pass the power check and the tip would
    // never come.
    ASSERT_LT(FormationRuntimeMgr::get().getZDL(), last->nd3) << "the sample role is too weak for floor 3";
    const int sent = server.countReceived(packetId(PktType::CS_SjzdYiJianSanXing));

    // A pending choice: no reaction at all, not even the power tip.
    SjzdState::get().sjzdprop = pkt::SC_ChooseProp{{{1, 2}}};
    ASSERT_TRUE(client.tap("//Button_oneKey"));
    ASSERT_TRUE(idle());
    // No tip shows that the pending choice is looked at before the power.
    EXPECT_EQ(std::count(tips.begin(), tips.end(), gamedata::getConsStr(SJZDMainUI::kTextTooWeak)), 0);

    SjzdState::get().sjzdprop.reset();
    ASSERT_TRUE(client.tap("//Button_oneKey"));
    ASSERT_TRUE(idle());
    // With the choice gone the same tap gets as far as the power check and gives exactly one tip.
    EXPECT_EQ(std::count(tips.begin(), tips.end(), gamedata::getConsStr(SJZDMainUI::kTextTooWeak)), 1);
    // A refused run must not leave its flag set, as the clearing window relies on it.
    EXPECT_FALSE(SjzdState::get().yijian);
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_SjzdYiJianSanXing)), sent) << "nothing is sent";
}

}  // namespace
