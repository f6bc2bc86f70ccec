// The guild war's windows against pushed replies: the map's cities by the number of matched guilds, the
// city's towers and taps, the matching window's hand-over, the tower attack's slots, bar and fight request,
// the fight result's close, and the daily result's schedule lines.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/Chat.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleAtkHero.h"
#include "app/ui/legion/LegionBattleBattleEnd.h"
#include "app/ui/legion/LegionBattleCity.h"
#include "app/ui/legion/LegionBattleFightEnd.h"
#include "app/ui/legion/LegionBattleMain.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionBattleSearch.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"
#include "game/legionwar/WarWeek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Server times (UTC+8) of the war week that starts on Monday 21 December 2026.
constexpr std::int64_t kMonday1200 = 1797825600;

// Enemy guilds get ids from 101 up and names numbered from 1, so a city can be matched to its
// entry. The three scores are one apart (`score`, `score + 1`, `score + 2`), which lets a case
// tell which of them a label shows.
pkt::SC_FactionPvp_GetBattleInfo warInfo(std::size_t guilds, std::uint32_t score = 10) {
    pkt::SC_FactionPvp_GetBattleInfo info{};
    for (std::size_t i = 1; i <= guilds; ++i) {
        info.info.push_back({static_cast<std::uint32_t>(100 + i), 1, "敌会" + std::to_string(i), 3, 101});
    }
    info.factionscore = score;
    info.selftotalscore = score + 1;
    info.selfdailyscore = score + 2;
    info.battletimes = 5;
    return info;
}

// The left-over attacks are fixed at 3, the number that `//lbAtkTime` has to show.
pkt::SC_FactionPvp_GetBattleCityDefenseInfo city(std::vector<pkt::FactionPvpCityDefenseInfo> towers) {
    pkt::SC_FactionPvp_GetBattleCityDefenseInfo reply{};
    reply.info = std::move(towers);
    reply.battletimes = 3;
    return reply;
}

// An `id` of "0" stands for an empty place and a `defense` of 0 for a beaten defender; the tower
// cases build their lineups from these two conventions.
pkt::FactionPvpFormationInfo defender(const std::string& id, std::uint8_t defense) {
    pkt::FactionPvpFormationInfo one{};
    one.playerid = id;
    one.name = "守" + id;
    one.color = 3;
    one.zdl = 12345;
    one.defense = defense;
    one.avatar = 1;
    return one;
}

// Starts each case in the main scene as the owner of a guild whose war is in BATTLE. Cases then
// push server replies themselves and look at the windows, the tips and the requests that result.
class LegionWarWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        PlayerData::reload();
        // `hold` lists a member under this same id, which is how the actor can find the player's
        // own position in the guild.
        PlayerData::get().guid = "me";
        PlayerData::get().level = 50;
        engine::Clock::setFixed(static_cast<double>(kTuesday1000));
        // Tips are collected rather than shown, so that a case can count them by their text.
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // The cases never look inside these three windows; at most they ask whether
        // UI_CommonBuyTimesUI is open.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_CommonBuyTimesUI, eUI::UI_BATTLE_BEFORE_ANIM, eUI::UI_LegionBattleAward}) {
            probeWindow(id);
        }
        // The default for the cases. One that needs another war state or position calls `hold`
        // again.
        hold(LEGION_BATTLE_STATE::BATTLE, LegionPosition::Owner);
    }
    void TearDown() override {
        // The chat case registers its listeners under `this`, and they refer to vectors local to
        // that case. Removing them here also covers a case that left early on a failed ASSERT.
        EventManager::removeObjectAllFunc(EVT::CHAT_SLOTEVENT, this);
        EventManager::removeObjectAllFunc(EVT::CHAT_SET_CHANNEL, this);
        // The actor is reached through a global function, so the attack index, attack count and
        // last fight of one case would otherwise be there for the next.
        g_clearLegionActor();
    }
    LegionActor& legion() { return g_getLegionActor(); }
    // Sets the war state and the player's position. The state travels as a pushed packet, while
    // the member list is put straight on the actor with the player as its one member. It may be
    // called again in the middle of a case, with windows open.
    void hold(int state, int position) {
        pkt::SC_FactionBaseInfo info{};
        info.facid = 42;
        info.facname = "本会";
        info.faclevel = 4;
        info.pvpactivitystate = static_cast<std::uint8_t>(state);
        push(PktType::SC_FactionBaseInfo, info);
        pkt::OneFactionMember me{};
        me.memid = "me";
        me.memlevel = 50;
        me.memposition = static_cast<std::uint8_t>(position);
        legion().setMemberList({me});
    }
    // The reply, then the waiting layer of what it asked on is dropped: nothing answers in these cases.
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        // The step after the push lets the reply be handled and its window open before the waiting
        // layer is closed; the second step lets that close take effect before the case taps
        // anything.
        client_.push(type, msg);
        client_.step();
        client_.close(eUI::UI_WAITINGLAYER);
        client_.step();
    }
    // Compares whole texts, so it suits tips whose table text takes no parameters. `tips_` is not
    // cleared between steps, so the count runs from the start of the case: an unchanged count
    // means that no further tip came.
    int tipCount(std::int64_t id) const {
        return static_cast<int>(std::count(tips_.begin(), tips_.end(), gamedata::getConsStr(id)));
    }
    // Gives null both when the path finds nothing and when the node found is not a text.
    engine::ui::Text* label(const std::shared_ptr<GameUI>& window, const std::string& path) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(window->frameNode.get(), path));
    }

    TestClient client_;
    std::vector<std::string> tips_;
};

TEST_F(LegionWarWindowsTest, TheMapPlacesOneCityPerMatchedGuildUpToFour) {
    // `at` holds the expected places in city order, on a design area of 640 by 960.
    struct Case {
        std::size_t guilds;
        std::vector<LegionBattleMain::Point> at;
    };
    // The layout depends on the count, not just on the city's number: city 2 stands at (513, 509)
    // among three and at (519, 541) among four. No guilds and five guilds both give a map without
    // cities.
    const Case cases[] = {
        {0, {}},
        {1, {{513, 509}}},
        {3, {{323, 644}, {513, 509}, {312, 324}}},
        {4, {{323, 644}, {519, 541}, {523, 292}, {250, 279}}},
        {5, {}},
    };
    for (const Case& c : cases) {
        // The guild count doubles as the score, so the title bar check at the end of the round
        // proves that this round's reply was used.
        push(PktType::SC_FactionPvp_GetBattleInfo, warInfo(c.guilds, static_cast<std::uint32_t>(c.guilds)));
        auto map = client_.window<LegionBattleMain>(eUI::UI_LegionBattleMain);
        ASSERT_NE(map, nullptr) << c.guilds;
        // Fatal on a mismatch, because the loop below indexes `cities()` by the expected count.
        ASSERT_EQ(map->cities().size(), c.at.size()) << c.guilds;
        // Positions are relative to the buttons' parent, so its size is the scale. With no cities
        // there is no parent to ask, and the zero size goes unused because the loop does not run.
        const engine::Size area =
            map->cities().empty() ? engine::Size{} : map->cities()[0]->getParent()->getContentSize();
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            engine::ui::Button* button = map->cities()[i].get();
            // Scales the design point to the real area: x 513 of 640 on a parent 1280 wide would
            // be expected at 1026.
            EXPECT_NEAR(button->getPosition().x, c.at[i].x / 640 * area.width, 0.01) << c.guilds << " " << i;
            EXPECT_NEAR(button->getPosition().y, c.at[i].y / 960 * area.height, 0.01) << c.guilds << " " << i;
            auto* name = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(button, "//lbLegion"));
            EXPECT_EQ(name->getString(), "敌会" + std::to_string(i + 1));
        }
        EXPECT_EQ(label(map, "//lbAllScore")->getString(), std::to_string(c.guilds))
            << "the title bar's scores";
        // An open map keeps its cities when another reply comes, so each count needs a freshly
        // opened map.
        client_.close(eUI::UI_LegionBattleMain);
        client_.step();
    }
}

TEST_F(LegionWarWindowsTest, TheMapAsksForTheTouchedCityAndKeepsItsCitiesOnALaterReply) {
    push(PktType::SC_FactionPvp_GetBattleInfo, warInfo(3));
    auto map = client_.window<LegionBattleMain>(eUI::UI_LegionBattleMain);
    ASSERT_EQ(map->cities().size(), 3u);
    // The vector counts from 0 and the protocol from 1, so the second button has to ask for city
    // 2. The actor records the same number, which later tower and fight requests use.
    ASSERT_TRUE(engine::ui::tap(*map->cities()[1]));
    const auto asked = client_.lastSent<pkt::CS_FactionPvp_GetBattleCityDefenseInfo>(
        PktType::CS_FactionPvp_GetBattleCityDefenseInfo);
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->index, 2);
    EXPECT_EQ(legion().getAtkIndex(), 2);
    // Tip 151051 belongs to the own city's button, tapped at the end of this case; here the count
    // must still be zero.
    EXPECT_EQ(tipCount(151051), 0) << "an enemy city is no copy of the own city's action";

    // A reply with one guild reaches a map already showing three cities. The cities stay and the
    // scores change: 77 is the guild's score, and 78 is `selftotalscore`, one above it.
    push(PktType::SC_FactionPvp_GetBattleInfo, warInfo(1, 77));
    EXPECT_EQ(map->cities().size(), 3u);
    EXPECT_EQ(label(map, "//lbAllScore")->getString(), "77");
    EXPECT_EQ(label(map, "//lbSingleScore")->getString(), "78");
    ASSERT_TRUE(client_.tap("//btnHall"));
    EXPECT_EQ(tipCount(151051), 1);
}

TEST_F(LegionWarWindowsTest, ReturnFromTheMapHidesTheChatShortcutOnlyWhenTheBubbleIsOff) {
    std::vector<bool> slots;
    // This listener takes the typed event, while the channel listener below takes the event's id
    // and reads its argument by position.
    EventManager::registEvent(EventHandler([&](const evt::CHAT_SLOTEVENT& e) { slots.push_back(e.on); }),
                              this);
    std::vector<int> channels;
    EventManager::registEvent(
        EVT::CHAT_SET_CHANNEL,
        EventHandler([&](const EventArgs& args) { channels.push_back(args.get<int>(1)); }), this);
    for (const char* bubble : {"0", "1"}) {
        // Stored before the map opens, so that both the opening and the return see this round's
        // setting.
        GlobalFun::SaveKey("ChatBubble", bubble);
        // Cleared before the push, so the list covers the opening and the return together. With
        // "0" a true is followed by a false; with "1" the true stands alone. `channels` is not
        // cleared and gathers one entry per round.
        slots.clear();
        push(PktType::SC_FactionPvp_GetBattleInfo, warInfo(2));
        ASSERT_TRUE(client_.tap("//btnReturn"));
        client_.step();
        EXPECT_FALSE(client_.isOpen(eUI::UI_LegionBattleMain));
        EXPECT_EQ(slots,
                  (std::string(bubble) == "0" ? std::vector<bool>{true, false} : std::vector<bool>{true}))
            << bubble;
    }
    // The chat turns to the guild's channel, `CT_Faction`.
    EXPECT_EQ(channels, (std::vector<int>{2, 2}));
}

TEST_F(LegionWarWindowsTest, CityTowersShowTheirDefenceAndTheCentralOneOpensAfterAnotherFalls) {
    // The reply carries no city number, so the window's later request must take city 2 from the
    // actor.
    legion().setAtkIndex(2);
    // Tower 1 is at half its defence, 8750 of 17500, and tower 4, the central one, is down to its
    // last point. No tower is marked fallen in the last field, which keeps the central one closed.
    push(PktType::SC_FactionPvp_GetBattleCityDefenseInfo,
         city({{1, 8750, 4, 0}, {2, 24000, 4, 0}, {3, 31500, 4, 0}, {4, 1, 4, 0}}));
    auto window = client_.window<LegionBattleCity>(eUI::UI_LegionBattleCity);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(label(window, "//btnLeft//lbPer")->getString(), "8750/17500");
    auto bar = [&](const char* tower) {
        return dynamic_cast<engine::ui::LoadingBar*>(engine::ui::findByName(window->frameNode.get(), tower))
            ->getPercent();
    };
    EXPECT_FLOAT_EQ(bar("//btnLeft//pro"), 50);
    EXPECT_FLOAT_EQ(bar("//btnMid//pro"), 0) << "1 of 65000 rounds down";
    EXPECT_EQ(label(window, "//lbAtkTime")->getString(), "3");

    // The count is taken before the refused tap: the tap has to show the tip and leave the number
    // of lineup requests as it was.
    const std::size_t before = client_.sentCount(PktType::CS_FactionPvp_GetBattleFormationInfo);
    ASSERT_TRUE(engine::ui::tap(*window->tower(4)));
    EXPECT_EQ(tipCount(151060), 1);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetBattleFormationInfo), before);

    // Tower 1 has now fallen, with defence 0 and its last field 1. That one fall is enough to open
    // the central tower, whose own entry is unchanged.
    push(PktType::SC_FactionPvp_GetBattleCityDefenseInfo,
         city({{1, 0, 4, 1}, {2, 24000, 4, 0}, {3, 31500, 4, 0}, {4, 1, 4, 0}}));
    EXPECT_EQ(client_.window(eUI::UI_LegionBattleCity), window) << "refreshed in place";
    ASSERT_TRUE(engine::ui::tap(*window->tower(4)));
    const auto asked = client_.lastSent<pkt::CS_FactionPvp_GetBattleFormationInfo>(
        PktType::CS_FactionPvp_GetBattleFormationInfo);
    ASSERT_TRUE(asked.has_value());
    // The city comes from the actor's attack index and the tower from the tapped button.
    EXPECT_EQ(asked->index, 2);
    EXPECT_EQ(asked->bulidingtype, 4);
    // Still 1 from the first tap, so the accepted tap gave no refusal.
    EXPECT_EQ(tipCount(151060), 1);
}

TEST_F(LegionWarWindowsTest, OnlyTheLeaderOrADeputySignsUp) {
    // The default state is replaced before the window opens, since the panel is for a guild that
    // has not signed up yet.
    hold(LEGION_BATTLE_STATE::NONE, LegionPosition::Member);
    engine::Clock::setFixed(static_cast<double>(kMonday1200));
    client_.open(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = true, .city = std::nullopt});
    ASSERT_TRUE(client_.tap("//Button_1"));
    // A plain member's tap ends in a tip, and no sign-up request leaves the client.
    EXPECT_EQ(tipCount(151044), 1);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_SignUp), 0u);

    // A deputy's window on another device: the panel goes without the tip.
    hold(LEGION_BATTLE_STATE::NONE, LegionPosition::Deputy);
    // The JOIN state arrives by itself, with no sign-up sent from this client. The open window has
    // to drop its panel on the state alone, without tip 151012 and without asking for the city's
    // defence.
    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::JOIN});
    EXPECT_EQ(client_.find("//PanelSingUp"), nullptr);
    EXPECT_EQ(tipCount(151012), 0);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetCityDefenseInfo), 0u);
}

TEST_F(LegionWarWindowsTest, TheMatchingWindowWaitsForTheFightsPastTheSixthSecond) {
    hold(LEGION_BATTLE_STATE::JOIN, LegionPosition::Owner);
    client_.open(eUI::UI_LegionBattleSearch);
    auto search = client_.window<LegionBattleSearch>(eUI::UI_LegionBattleSearch);
    // The state stays JOIN for 8.5 seconds, so the count passes 6 without a hand-over. The check
    // is a lower bound because the exact tick at which the run stops does not matter.
    client_.runFor(8.5);
    EXPECT_GE(search->ticks(), 7) << "counting on past 6";
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetBattleInfo), 0u);
    push(PktType::SC_FactionPvp_ActivityStateSyn,
         pkt::SC_FactionPvp_ActivityStateSyn{LEGION_BATTLE_STATE::BATTLE});
    // Long enough for one more tick of a second. That tick finds BATTLE, asks for the war
    // information once and closes the window.
    client_.runFor(1.2);
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetBattleInfo), 1u) << "the first tick in BATTLE";
    EXPECT_FALSE(client_.isOpen(eUI::UI_LegionBattleSearch));
}

// Adds the opening of an enemy tower and the tapping of its slots to the war fixture.
class LegionWarTowerTest : public LegionWarWindowsTest {
  protected:
    // Opens tower 2 of city 3. The two numbers differ on purpose: the city is known to the actor
    // alone and the tower comes with the reply, so a request that mixed them up would show.
    std::shared_ptr<LegionBattleAtkHero> openTower(std::uint32_t def,
                                                   std::vector<pkt::FactionPvpFormationInfo> list) {
        legion().setAtkIndex(3);
        pkt::SC_FactionPvp_GetBattleFormationInfo reply{};
        reply.bulidingtype = 2;
        reply.def = def;
        reply.formation = std::move(list);
        push(PktType::SC_FactionPvp_GetBattleFormationInfo, reply);
        return client_.window<LegionBattleAtkHero>(eUI::UI_LegionBattleAtkHero);
    }
    // Slots count from 1, as in `//hero1`. False means that the node was not found or that it took
    // no touch.
    bool tapSlot(const std::shared_ptr<LegionBattleAtkHero>& window, int slot) {
        engine::Node* node = engine::ui::findByName(window->frameNode.get(), "//hero" + std::to_string(slot));
        return node != nullptr && engine::ui::tap(*node);
    }
};

TEST_F(LegionWarTowerTest, EmptyAndBeatenPlacesTakeNoTouchAndTheFightNamesTheServersPlace) {
    // With attacks left, a tap on a live slot leads to a fight and not to the purchase.
    legion().setBatAtkTimes(2);
    // One of each kind: an empty place, a beaten defender and a live one. The fourth slot has no
    // entry at all.
    auto window = openTower(24000, {defender("0", 0), defender("a", 0), defender("b", 3)});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->slotLive(1)) << "an empty place";
    EXPECT_FALSE(window->slotLive(2)) << "a beaten defender";
    EXPECT_TRUE(window->slotLive(3));
    EXPECT_FALSE(window->slotLive(4)) << "no entry";
    EXPECT_TRUE(engine::ui::findByName(window->frameNode.get(), "//hero2//imgDestroy")->isVisible());
    // Three entries fit on one page, so neither page button is shown.
    EXPECT_EQ(window->pageCount(), 1);
    EXPECT_FALSE(engine::ui::findByName(window->frameNode.get(), "//btnPre")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(window->frameNode.get(), "//btnNext")->isVisible());

    ASSERT_TRUE(tapSlot(window, 3));
    const auto fight = client_.lastSent<pkt::CS_FactionPvp_Battle>(PktType::CS_FactionPvp_Battle);
    ASSERT_TRUE(fight.has_value());
    EXPECT_EQ(fight->index, 3);
    EXPECT_EQ(fight->bulidingtype, 2);
    // The place in the server's list, counted from 1 with the empty and beaten ones included.
    // Counting live defenders alone would give 1 for "b".
    EXPECT_EQ(fight->playerindex, 3);
    // The actor keeps the tower that was attacked, because the fight result's close asks for that
    // tower again.
    EXPECT_EQ(legion().getAtkTowerIndex(), 2);
}

TEST_F(LegionWarTowerTest, WithNoAttacksLeftATapBuysInsteadOfFighting) {
    legion().setBatAtkTimes(0);
    // The defender is live, so the slot does take the tap and the lack of attacks alone stops the
    // fight.
    auto window = openTower(24000, {defender("a", 3)});
    ASSERT_TRUE(tapSlot(window, 1));
    EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_Battle), 0u);
    EXPECT_TRUE(client_.isOpen(eUI::UI_CommonBuyTimesUI) || tipCount(110906) == 1)
        << "the purchase, or its refusal when the VIP level allows none";
}

TEST_F(LegionWarTowerTest, TheBarRisesInOneSecondAndFallsInHalfASecond) {
    // The arguments are the old and the new percentage. A rise of 50 points takes the full second,
    // one of 49.9 takes half a second, and a fall takes half a second even over 90 points.
    EXPECT_DOUBLE_EQ(LegionBattleAtkHero::barDuration(0, 50), 1.0);
    EXPECT_DOUBLE_EQ(LegionBattleAtkHero::barDuration(0, 49.9), 0.5);
    EXPECT_DOUBLE_EQ(LegionBattleAtkHero::barDuration(100, 10), 0.5);
    // 24000 is tower 2's full defence, so the bar climbs from 0 to 100. It is still moving after
    // 0.6 seconds and at rest after 1.2.
    auto window = openTower(24000, {defender("a", 3)});
    client_.runFor(0.6);
    EXPECT_TRUE(window->animating()) << "a rise of 100 points takes a second";
    client_.runFor(0.6);
    EXPECT_FALSE(window->animating());
    EXPECT_FLOAT_EQ(static_cast<float>(window->barPercent()), 100);

    // 12000 of 24000 is 50 percent, a fall of 50 points and therefore half a second: above 50
    // after 0.3 seconds, exactly 50 after 0.6.
    LegionEnemyTower lower{.bulidingtype = 2, .def = 12000, .formation = {{defender("a", 0), 1}}};
    // Sent as a client event, not as a packet, while the window is open. The same window has to
    // take both the new lineup and the new defence.
    EventManager::sendEvent(evt::LEGION_REFRESH_TOWER{lower});
    EXPECT_FALSE(window->slotLive(1)) << "rebuilt from the new lineup";
    client_.runFor(0.3);
    EXPECT_TRUE(window->animating());
    EXPECT_GT(window->barPercent(), 50);
    client_.runFor(0.3);
    EXPECT_FALSE(window->animating());
    EXPECT_FLOAT_EQ(static_cast<float>(window->barPercent()), 50);
}

TEST_F(LegionWarWindowsTest, ClosingTheFightResultAsksAgainOnlyInTheFights) {
    struct Case {
        int state;
        bool win;
        int attacksAfter;
        std::size_t requests;
    };
    // Each round starts with 3 attacks. A win in BATTLE uses one up and a defeat does not; outside
    // BATTLE even a win leaves the 3. `requests` counts each of the two queries, for the city and
    // for the tower.
    const Case cases[] = {
        {LEGION_BATTLE_STATE::BATTLE, true, 2, 1},
        {LEGION_BATTLE_STATE::BATTLE, false, 3, 1},
        {LEGION_BATTLE_STATE::RESET_FORMATION, true, 3, 0},
        {LEGION_BATTLE_STATE::JOIN, false, 3, 0},
    };
    for (const Case& c : cases) {
        hold(c.state, LegionPosition::Owner);
        // Set anew in each round, since the round before may have used an attack and the actor
        // lives through the whole case.
        legion().setAtkIndex(2);
        legion().setAtkTowerIndex(3);
        legion().setBatAtkTimes(3);
        pkt::SC_FactionPvp_Battle result{};
        result.result = 1;
        result.hurt = 1750;
        // Stored before the window opens, because the window's own arguments carry nothing but the
        // win flag.
        legion().battle().lastFight = result;
        // One client serves all the rounds, so requests are judged by their increase and not by
        // their total.
        const std::size_t cities = client_.sentCount(PktType::CS_FactionPvp_GetBattleCityDefenseInfo);
        const std::size_t towers = client_.sentCount(PktType::CS_FactionPvp_GetBattleFormationInfo);
        client_.open(eUI::UI_LegionBattleFightEnd, LegionFightEndArgs{.win = c.win});
        auto window = client_.window<LegionBattleFightEnd>(eUI::UI_LegionBattleFightEnd);
        ASSERT_NE(window, nullptr);
        // The window does not take its closing tap from the start, so the case waits until it is
        // armed.
        ASSERT_TRUE(client_.runUntil([&] { return window->isArmed(); }, 10)) << c.state;
        engine::ui::tap(*engine::ui::findByName(window->frameNode.get(), "//Panel_bg"));
        client_.step();
        client_.close(eUI::UI_WAITINGLAYER);
        EXPECT_FALSE(client_.isOpen(eUI::UI_LegionBattleFightEnd));
        EXPECT_EQ(legion().getBatAtkTimes(), c.attacksAfter) << c.state << c.win;
        EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetBattleCityDefenseInfo), cities + c.requests);
        EXPECT_EQ(client_.sentCount(PktType::CS_FactionPvp_GetBattleFormationInfo), towers + c.requests);
        if (c.requests > 0) {
            const auto asked = client_.lastSent<pkt::CS_FactionPvp_GetBattleFormationInfo>(
                PktType::CS_FactionPvp_GetBattleFormationInfo);
            // City 2 and tower 3 are the values set on the actor above; the result packet filled
            // in here names neither.
            EXPECT_EQ(asked->index, 2);
            EXPECT_EQ(asked->bulidingtype, 3);
        }
    }
    // A defeat still wears the tower down, by 210 where a win takes 1750.
    EXPECT_EQ(LegionBattleFightEnd::defenceRemoved(3, true), 1750);
    EXPECT_EQ(LegionBattleFightEnd::defenceRemoved(3, false), 210);
}

TEST_F(LegionWarWindowsTest, TheDailyResultsLinesFollowTheWeekdayAndTheHour) {
    // `day` fills the description line (151035) and `dayName` the line about the next fights
    // (151037).
    struct Case {
        int weekDay;
        int hour;
        bool over;
        int day;
        std::string dayName;
    };
    // Weekdays run from 1 for Monday to 7 for Sunday. On Wednesday the lines move on between 10
    // and 11 o'clock, from day 1 to day 2, and late on Tuesday they already announce Wednesday. On
    // Sunday the day goes from 5 to 6, but the name stays the same.
    const Case cases[] = {
        {3, 10, false, 1, "三"},
        {3, 11, false, 2, "四"},
        {2, 23, false, 1, "三"},
        {7, 9, false, 5, gamedata::getConsStr(150305)},
        {7, 15, false, 6, gamedata::getConsStr(150305)},
    };
    for (const Case& c : cases) {
        const LegionBattleEnd::Schedule lines = LegionBattleEnd::scheduleAt(c.weekDay, c.hour, c.over);
        EXPECT_EQ(lines.desc, gamedata::getConsStr(151035, {c.day})) << c.weekDay << " " << c.hour;
        EXPECT_EQ(lines.next, gamedata::getConsStr(151037, {c.dayName})) << c.weekDay << " " << c.hour;
        EXPECT_FALSE(lines.over);
    }
    // Once the war is over the description stays at day 6, and the next-fight line becomes a fixed
    // text without a day name.
    const LegionBattleEnd::Schedule over = LegionBattleEnd::scheduleAt(7, 22, true);
    EXPECT_TRUE(over.over);
    EXPECT_EQ(over.desc, gamedata::getConsStr(151035, {6}));
    EXPECT_EQ(over.next, gamedata::getConsStr(151050));
}

}  // namespace
