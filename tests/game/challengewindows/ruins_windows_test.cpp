// The ruins map, target and box windows on a client in the main scene, fed by pushed replies.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsInfoUI.h"
#include "app/ui/ancientRuins/AncientRuinsMainUI.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsRewardUI.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "game/challengewindows/RuinsTargets.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// An id of 0 with no HP is how the cases write an empty slot. Quality is the same for every hero,
// so no check here can depend on it.
pkt::VoidBattleFieldPartner hero(std::uint32_t id, double cur, double max, bool main = false) {
    pkt::VoidBattleFieldPartner partner;
    partner.DefineID = id;
    partner.CurHP = cur;
    partner.MaxHP = max;
    partner.MainPartner = main;
    partner.Quality = 3;
    return partner;
}

// Twelve targets, all locked but those given open or beaten.
pkt::S2C_VoidBattleFieldData run(const std::vector<int>& open, const std::vector<int>& beaten = {},
                                 std::uint8_t boxes = 0) {
    // The counters and targets get fixed values, so a case changes just the fields it is about and
    // the expected texts can be traced back here: level 30 gives "Lv.30", icon 7 gives
    // "icon/knight/7.png", and 3 battles give "3".
    pkt::S2C_VoidBattleFieldData state;
    state.CycleTime = 1;
    state.BattleCount = 3;
    state.BoxRewardCount = boxes;
    for (int index = 1; index <= AncientRuinsDataPool::kTargetCount; ++index) {
        pkt::VoidBattleFieldTarget target;
        target.Name = "守卫" + std::to_string(index);
        target.Level = 30;
        target.Color = 9;
        target.Icon = 7;
        // Each target starts with a leader alone, without an id or HP. Cases that look at heroes
        // or HP replace this list.
        target.FightList = {hero(0, 0, 0, true)};
        state.Target.push_back(target);
    }
    // Target numbers count from 1 and the vector from 0, so {3, 4} marks slots 2 and 3. A number
    // must lie between 1 and kTargetCount, because operator[] does not check it.
    for (const int index : open) {
        state.Target[static_cast<std::size_t>(index - 1)].Passed = kRuinsOpen;
    }
    // Runs after the open targets, so a number given in both lists ends up beaten.
    for (const int index : beaten) {
        state.Target[static_cast<std::size_t>(index - 1)].Passed = kRuinsBeaten;
    }
    return state;
}

// Feeds the windows with pushed packets, so a case can set up a state directly instead of fighting
// its way to it. The player, battle and event singletons are shared by the whole process, which is
// why TearDown puts back what the cases change.
class RuinsWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // The first maximum is the row count of the loaded vip table, so it follows the table
        // data.
        GlobaVar::setCountedMaxima(static_cast<int>(gamedata::loader().getTable("vip")->size()), 0);
        // Copies the tip's text while the event is being handled, so a case can still compare it
        // after the tip has gone. The listener is registered under this, which is the key TearDown
        // removes it by.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The probes must be in place before a case triggers these windows. A probe keeps the
        // arguments it was opened with, which the coupon case reads back.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_CommonAwardTips, eUI::UI_BuZhen}) {
            probeWindow(probe);
        }
        client_->step();
    }
    void TearDown() override {
        // The listener captures this and reads client_, so it has to go before the client is
        // destroyed at the end.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        PlayerData::get().MoneyBag.clear();
        PlayerData::get().vip.reset();
        BattleDataPool::get().setBattleType(eFightType::None);
        client_.reset();
    }
    void receive(const pkt::S2C_VoidBattleFieldData& state) {
        // The step lets the client handle the packet, so callers can look at the pool and the
        // windows as soon as this returns.
        client_->push(PktType::S2C_VoidBattleFieldData, state);
        client_->step();
    }
    void openWindow(WindowId id) {
        // Accepts a window that is up even when open() gives no result or false. The checks below
        // are what prove it can be used.
        ASSERT_TRUE(client_->open(id).value_or(false) || client_->isOpen(id)) << eUIToString(id);
        // Past the pop-in, so taps land where the widgets stand.
        client_->runFor(0.5);
        auto window = client_->window(id);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
    }
    bool visible(std::string_view path) {
        // An absent node also gives false. Where the difference matters, a case compares find()
        // with nullptr instead.
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    std::string text(std::string_view path) { return client_->text(path); }
    // Gives 0 for an empty list and also when the node is missing or is no ListView, so a check
    // for a positive count covers both.
    std::size_t boxItems() {
        auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_items"));
        return list == nullptr ? 0 : list->getItemCount();
    }
    // Changes the record alone and sends no event, so an open window does not learn of it until
    // the case sends EVT::UPDATE_PRO.
    static void setVip(std::int64_t level) {
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }

    std::unique_ptr<TestClient> client_;
    // Texts of the tips shown so far, in the order they appeared.
    std::vector<std::string> tips_;
};

TEST_F(RuinsWindowsTest, TheBoxWindowShowsTheHintOfTheNextBoxWithItsPriceAndContents) {
    // The hint is the number of the one panel that may be visible. Cost and times are compared for
    // hint 2 alone and stay empty in the other rows.
    struct Case {
        std::vector<int> beaten;
        std::uint8_t opened;
        int hint;
        std::string cost, times;
    };
    // Hint 1 is the free first box, 2 a paid one, 3 all five opened, 4 nothing to claim yet.
    // Beating 10 or 11 is enough to claim, beating 1 to 3 is not. With one box opened the next
    // costs 60 and 5 - 1 = 4 remain; with four opened it costs 240 and one remains. The last row
    // has boxes opened but no target beaten, and hint 4 must win over a price.
    for (const Case& c : std::vector<Case>{{{10}, 0, 1, "", ""},
                                           {{10}, 1, 2, "60", "(还可以开启4次)"},
                                           {{11}, 4, 2, "240", "(还可以开启1次)"},
                                           {{10, 11, 12}, 5, 3, "", ""},
                                           {{1, 2, 3}, 0, 4, "", ""},
                                           {{}, 2, 4, "", ""}}) {
        receive(run({}, c.beaten, c.opened));
        openWindow(eUI::UI_AncientRuinsRewardUI);
        const std::string label = "opened " + std::to_string(c.opened);
        // Checks all four panels, so a second hint left showing fails as well as a missing one.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(visible("//Panel_hint" + std::to_string(i)), i == c.hint) << label << " hint " << i;
        }
        // A box can be opened under hints 1 and 2. The contents are also shown under hint 4, as a
        // preview of what is not claimable yet.
        EXPECT_EQ(visible("//Button_open"), c.hint <= 2) << label;
        EXPECT_EQ(visible("//ListView_items"), c.hint != 3) << label;
        if (c.hint != 3) {
            EXPECT_EQ(boxItems(), 10u) << label;
        }
        if (c.hint == 2) {
            EXPECT_EQ(text("//Text_cost"), c.cost) << label;
            EXPECT_EQ(text("//Text_times"), c.times) << label;
        }
        // Closing makes the next row open the window anew on its own state.
        client_->close(eUI::UI_AncientRuinsRewardUI);
        client_->step();
    }
}

TEST_F(RuinsWindowsTest, OpeningABoxChecksTheCouponsFirstAndTheFirstBoxIsFree) {
    struct Case {
        std::uint8_t opened;
        double coupons;
        bool sent;
    };
    // The rows sit on the edges: the first box goes through with 0 coupons, the second costs 60,
    // so 59 fails and exactly 60 passes, and the fifth costs 240, so 239 fails.
    for (const Case& c : std::vector<Case>{{0, 0, true}, {1, 59, false}, {1, 60, true}, {4, 239, false}}) {
        receive(run({}, {10}, c.opened));
        PlayerData::get().MoneyBag[MoneyType::unbind] = c.coupons;
        openWindow(eUI::UI_AncientRuinsRewardUI);
        // The client lives through all the rows, so its counter keeps growing and the check needs
        // the difference.
        const std::size_t before = client_->sentCount(PktType::C2S_VoidBattleFieldGetBoxReward);
        const std::string label = std::to_string(c.opened) + " opened, " + std::to_string(c.coupons);
        ASSERT_TRUE(client_->tap("//Button_open")) << label;
        client_->step();
        EXPECT_EQ(client_->sentCount(PktType::C2S_VoidBattleFieldGetBoxReward) - before, c.sent ? 1u : 0u)
            << label;
        // Exactly one of the two happens: the request goes out or the shortage window opens.
        EXPECT_EQ(client_->isOpen(eUI::UI_ShopGoldNotEnough), !c.sent) << label;
        if (c.sent) {
            // The box request awaits its reply: answer it, so the waiting layer goes.
            pkt::S2C_VoidBattleFieldGetBoxReward reply;
            reply.BoxRewardCount = static_cast<std::uint8_t>(c.opened + 1);
            client_->push(PktType::S2C_VoidBattleFieldGetBoxReward, reply);
            client_->step();
            client_->close(eUI::UI_CommonAwardTips);
        } else {
            auto probe = client_->window<ProbeWindowUI>(eUI::UI_ShopGoldNotEnough);
            ASSERT_TRUE(probe);
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // wrong argument fails at the ASSERT below.
            const auto* args = std::any_cast<ShopGoldNotEnoughUI::Args>(&probe->opened.raw(0));
            ASSERT_NE(args, nullptr);
            EXPECT_EQ(args->title, std::optional<std::string>("礼券不足，请充值"));
            // The diamonds' kind would replace that title with the diamonds' and lead away from the recharge.
            EXPECT_NE(args->moneyType, std::optional<std::int64_t>(RewardType::liquan)) << label;
            client_->close(eUI::UI_ShopGoldNotEnough);
        }
        client_->close(eUI::UI_AncientRuinsRewardUI);
        client_->step();
    }
}

TEST_F(RuinsWindowsTest, EachBoxReplyRedrawsTheWindowForTheNextBoxUntilTheFifth) {
    // Beating 12 alone makes the boxes claimable, and none is opened yet.
    receive(run({}, {12}, 0));
    // Far more than the 240 of the dearest box seen in these cases, so coupons play no part here.
    PlayerData::get().MoneyBag[MoneyType::unbind] = 10000;
    openWindow(eUI::UI_AncientRuinsRewardUI);
    // The replies are pushed without a tap on the button, so the redraw is shown to follow from
    // the reply's count and not from the click.
    for (std::uint8_t opened = 1; opened <= 5; ++opened) {
        pkt::S2C_VoidBattleFieldGetBoxReward reply;
        reply.BoxRewardCount = opened;
        reply.Award = {pkt::VoidBattleFieldAwardItem{4, 40100, 1}};
        client_->push(PktType::S2C_VoidBattleFieldGetBoxReward, reply);
        client_->step();
        // The award probe is closed each round so that it does not stay over the box window.
        client_->close(eUI::UI_CommonAwardTips);
        // After replies 1 to 4 a paid box is still next. After the fifth the list is hidden, so
        // its length is no longer compared.
        if (opened < 5) {
            EXPECT_EQ(boxItems(), 10u) << "the list is replaced, never added to";
            // The cast matters for the message: a std::uint8_t would be printed as a character.
            EXPECT_TRUE(visible("//Panel_hint2")) << int(opened);
        }
    }
    EXPECT_TRUE(visible("//Panel_hint3"));
    EXPECT_FALSE(visible("//ListView_items"));
    EXPECT_FALSE(visible("//Button_open"));
}

TEST_F(RuinsWindowsTest, TheMapDrawsLockedBeatenAndOpenTargetsTheCountersAndTheBox) {
    // Targets 5 to 9 stay locked, so one map holds all three kinds. Beating 10 to 12 makes the box
    // claimable while all five are already opened, which sets the two conditions for its picture
    // against each other.
    pkt::S2C_VoidBattleFieldData state = run({3, 4}, {1, 2, 10, 11, 12}, 5);
    // Index 3 is target 4. The tags must come out as typed and not be taken as markup.
    state.Target[3].Name = "<b>名</b>";
    // The two heroes hold 501 of 2000 HP, which is 25.05% and shows as 26%. The seventh entry is
    // the hidden weapon; its 1000000 of 1 would push the result far beyond that if it were
    // counted.
    state.Target[3].FightList = {hero(1, 500, 1000, true),
                                 hero(2, 1, 1000),
                                 hero(0, 0, 0),
                                 hero(0, 0, 0),
                                 hero(0, 0, 0),
                                 hero(0, 0, 0),
                                 hero(9, 1000000, 1)};
    state.PayResetCount = 0;
    receive(state);
    openWindow(eUI::UI_AncientRuinsMainUI);
    // Locked: cover with fog from target 4 on; beaten: cover with skull; open: the panel.
    EXPECT_TRUE(visible("//Panel_cover2//Image_skull"));
    // A beaten target shows its cover in place of the panel, so the panel must be gone.
    EXPECT_FALSE(visible("//Panel_target2"));
    EXPECT_TRUE(visible("//Panel_target3"));
    EXPECT_TRUE(visible("//Panel_target4"));
    EXPECT_FALSE(visible("//Panel_cover4//Image_fog"));
    EXPECT_TRUE(visible("//Panel_cover5"));
    EXPECT_TRUE(visible("//Panel_cover5//Image_fog"));
    EXPECT_EQ(text("//Panel_target4//Text_name"), "<b>名</b>");
    EXPECT_EQ(text("//Panel_target4//Text_level"), "Lv.30");
    EXPECT_EQ(text("//Panel_target4//Text_hp"), "26%") << "the hidden weapon's HP is left out";
    EXPECT_EQ(text("//Text_battleCount"), "3");
    auto* box = dynamic_cast<engine::ui::ImageView*>(client_->find("//Image_box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRenderFile(), "ancientRuins/baoxiang2.png") << "all five opened wins over claimable";

    // The flag says whether a box is claimable, the number how many are opened: claimable with two
    // opened gives picture 3, not claimable gives picture 1.
    EXPECT_EQ(AncientRuinsMainUI::boxImage(true, 2), "ancientRuins/baoxiang3.png");
    EXPECT_EQ(AncientRuinsMainUI::boxImage(false, 0), "ancientRuins/baoxiang1.png");
    struct Scroll {
        float inner, view, panel, first, percent;
    };
    // The scrollable range is inner minus view: 2000 - 760 = 1240. The first panel gives 100, the
    // bottom. A panel at 1000 stands 850 above it, leaving 390 of 1240, about 31.5%. At 1800 the
    // distance of 1650 exceeds the range and is held at 0. Content of 700 in a view of 760 cannot
    // scroll and gives 0, with no division by a negative range showing through.
    for (const Scroll& s : std::vector<Scroll>{{2000, 760, 150, 150, 100},
                                               {2000, 760, 1800, 150, 0},
                                               {2000, 760, 1000, 150, 390.0f / 1240 * 100},
                                               {700, 760, 500, 150, 0}}) {
        EXPECT_FLOAT_EQ(AncientRuinsMainUI::scrollPercent(s.inner, s.view, s.panel, s.first), s.percent)
            << s.panel;
    }
}

TEST_F(RuinsWindowsTest, ALockedTargetAmongTheFirstThreeHasNoFogAndNoOpenTargetScrollsToTheLast) {
    receive(run({}, {}));
    openWindow(eUI::UI_AncientRuinsMainUI);
    EXPECT_TRUE(visible("//Panel_cover2"));
    // Compared with nullptr on purpose: the first covers have no fog node at all, which visible()
    // could not tell from a hidden one.
    EXPECT_EQ(client_->find("//Panel_cover2//Image_fog"), nullptr);
    // With nothing open there is no target to aim at, and the index falls to the last one.
    EXPECT_EQ(AncientRuinsDataPool::get().getTargetIndex(), 12);
    auto window = client_->window<AncientRuinsMainUI>(eUI::UI_AncientRuinsMainUI);
    // Target 12 stands at the top of the map: no scrolling down at all.
    EXPECT_FLOAT_EQ(window->scrolledPercent(), 0);
}

TEST_F(RuinsWindowsTest, TouchingATargetWithoutChallengesLeftShowsTheTipAndOpensNothing) {
    pkt::S2C_VoidBattleFieldData state = run({1});
    // Target 1 is open, so the missing challenges are the one reason left for refusing the tap.
    state.BattleCount = 0;
    receive(state);
    openWindow(eUI::UI_AncientRuinsMainUI);
    ASSERT_TRUE(client_->tap("//Panel_target1//Panel_model"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_AncientRuinsInfoUI));
    // Comparing the whole vector also proves that the tip was shown once and that no other came
    // with it.
    EXPECT_EQ(tips_, std::vector<std::string>{AncientRuinsMainUI::kNoBattlesTip});
}

TEST_F(RuinsWindowsTest, AVipRiseRaisesTheResetsLeftWithoutANewState) {
    // Set before the map opens, so the first count is drawn for level 0.
    setVip(0);
    pkt::S2C_VoidBattleFieldData state = run({1});
    state.ResetCount = 1;
    receive(state);
    openWindow(eUI::UI_AncientRuinsMainUI);
    EXPECT_EQ(text("//Text_resetCount"), "0");
    setVip(3);
    // No packet is pushed after the rise. The counter has to be worked out again from the stored
    // state on this event.
    EventManager::sendEvent(EVT::UPDATE_PRO);
    client_->step();
    const std::int64_t allowed = AncientRuinsDataPool::paidResetsAllowed(3).value_or(0);
    // If the row allowed 0, the last check would pass on the unchanged "0" and prove nothing.
    ASSERT_GT(allowed, 0) << "the sample viptimes row 3 allows paid resets";
    EXPECT_EQ(text("//Text_resetCount"), std::to_string(allowed));
}

TEST_F(RuinsWindowsTest, TheTargetWindowShowsTheLeaderTheHeroesAndTheHiddenWeapon) {
    pkt::S2C_VoidBattleFieldData state = run({2});
    // Index 1 is target 2. The leader's 999 of 1000 is 99.9% and the second hero's 1 of 3 is
    // 33.3%; both round up, to 100% and 34%.
    state.Target[1].FightList = {hero(1, 999, 1000, true), hero(99999, 1, 3)};
    receive(state);
    openWindow(eUI::UI_AncientRuinsMainUI);
    // Goes through the map instead of openWindow, so the index the map hands over is tested too.
    ASSERT_TRUE(client_->tap("//Panel_target2//Panel_model"));
    client_->step();
    auto window = client_->window<AncientRuinsInfoUI>(eUI::UI_AncientRuinsInfoUI);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->bindMisses().empty()) << ::testing::PrintToString(window->bindMisses());
    EXPECT_EQ(window->index(), 2);
    EXPECT_EQ(text("//Text_victory"), "8~16");
    EXPECT_EQ(text("//Panel_hero1//Text_hp"), "100%") << "999 of 1000 rounds up";
    auto* leader = dynamic_cast<engine::ui::ImageView*>(client_->find("//Panel_hero1//Image_icon"));
    ASSERT_NE(leader, nullptr);
    // The 7 is the target's Icon from run(), not the hero's DefineID, which is 1.
    EXPECT_EQ(leader->getRenderFile(), "icon/knight/7.png") << "the leading hero shows the target's icon";
    EXPECT_EQ(text("//Panel_hero2//Text_hp"), "34%");
    auto* unknown = dynamic_cast<engine::ui::ImageView*>(client_->find("//Panel_hero2//Image_icon"));
    EXPECT_EQ(unknown->getRenderFile(), "icon/knight/0.png") << "a hero without a table row";
    // The fight list has two entries, so slots 3 to 6 have no hero and must hide both the icon and
    // the bar.
    for (int slot = 3; slot <= 6; ++slot) {
        EXPECT_FALSE(visible("//Panel_hero" + std::to_string(slot) + "//Image_icon")) << slot;
        EXPECT_FALSE(visible("//Panel_hero" + std::to_string(slot) + "//LoadingBar_hp")) << slot;
    }
    // The weapon is the seventh entry of a fight list, and this list ends at the second.
    EXPECT_FALSE(visible("//Panel_weapon//Image_icon"));
}

}  // namespace
