// The guild war over the devserver, as a leader lives it: the guild founded and grown, signed up on Monday
// of a war week, its own towers shown, the fights of Tuesday reached through the matching window and the
// war map, an enemy tower attacked and the fight played to its result and back to the tower. Also the war
// closing under open war windows, the server's fight refusals, and the attack purchase.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerLegion.h"
#include "devserver/DevServerLegionWar.h"

#include "app/public/LegionPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleAtkHero.h"
#include "app/ui/legion/LegionBattleCity.h"
#include "app/ui/legion/LegionBattleFightEnd.h"
#include "app/ui/legion/LegionBattleMain.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionBattleSearch.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "game/legionwar/WarWeek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Server times (UTC+8) of the war week that starts on Monday 21 December 2026.
constexpr std::int64_t kMonday0901 = 1797814860;
// Half an hour (1800 s) before kTuesday1000, and 24 hours 29 minutes after kMonday0901.
constexpr std::int64_t kTuesday0930 = 1797903000;
// Upper bound for playing a whole fight to its result. The other runUntil waits in these tests
// need no more than 20.
constexpr double kVirtualLimit = 300;
// Indexes both the server's money of the role and the client's MoneyBag, which are separate
// copies.
constexpr std::uint8_t kUnbind = RewardType::unbind;

// Builds the war up in stages, each relying on the one before: enterAsLeader gives a grown guild
// on Monday, reachTheMap signs it up and carries it into Tuesday's fights, openEnemyTower goes on
// to an enemy tower. The helpers use fatal assertions, so tests wrap them in
// ASSERT_NO_FATAL_FAILURE; otherwise a failed stage would return and the test would carry on from
// a half-built state.
class LegionWarRoadTest : public LoginRoadFixture {
  protected:
    LegionActor& legion() { return g_getLegionActor(); }
    // Looks the guild up on each call through the player's id. Call it only once the guild is
    // founded, as the result is dereferenced after a non-fatal check.
    devserver::LegionGuild& guild() {
        devserver::LegionGuild* own = devserver::legion::guildOf(server, PlayerData::get().guid);
        EXPECT_NE(own, nullptr);
        return *own;
    }
    // Resolves the newest game session each time, so it needs a logged-in client.
    devserver::RoleState& role() { return *server.roleState(*server.latestSession(devserver::Side::Game)); }
    // Counts exact matches with the text as it stands without arguments. Tips pile up over a test,
    // so repeated checks compare with a count taken earlier.
    int count(std::int64_t textId) const {
        return static_cast<int>(std::count(tips.begin(), tips.end(), gamedata::getConsStr(textId)));
    }
    // Treats the disappearance of the waiting layer as the sign that outstanding requests have
    // been answered.
    bool settled() {
        return waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
    }

    // A leader of a level-4 guild of 21 members at level 40, on Monday 09:01 of the war week.
    void enterAsLeader() {
        // Pinned before the login, so that whatever the client loads while entering already
        // belongs to Monday of the war week.
        engine::Clock::setFixed(static_cast<double>(kMonday0901));
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(settled()) << "the burst's replies";
        ASSERT_TRUE(server.pushLevelUp(40));
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() >= 40; }));
        // The result is ignored on purpose: the level-up window may or may not appear within the
        // limit. The close that follows keeps it from covering the windows under test.
        waitFor([this] { return client.isOpen(eUI::UI_LevelupUI); }, 2);
        client.close(eUI::UI_LevelupUI);
        role().money[kUnbind] = 5000;
        // Writing the server's money directly sends nothing to the client, so both copies are set
        // to the same amount before the guild is founded.
        PlayerData::get().MoneyBag[kUnbind] = 5000;
        LegionMsg::createLegion("铁骑营", 101);
        ASSERT_TRUE(waitFor([this] { return legion().isHaveLegion(); })) << "the guild is founded";
        devserver::legion::addRecruits(server, guild(), 20, 40);
        // Edits the server's guild only. The level reaches the client with the base info and the
        // head count with the member list, which is why both are requested and both are awaited.
        // The count of 21 is the founder plus 20 recruits.
        guild().base.faclevel = 4;
        LegionMsg::getLegionBaseInfo();
        LegionMsg::getMemberList();
        ASSERT_TRUE(waitFor([this] { return legion().getLv() == 4 && legion().getMemberCnt() == 21; }));
        ASSERT_TRUE(legion().isOwner());
    }

    // Signed up, then the fights of Tuesday reached through the matching window: the war map is open.
    void reachTheMap() {
        ASSERT_NO_FATAL_FAILURE(enterAsLeader());
        client.open(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = true, .city = std::nullopt});
        ASSERT_TRUE(client.tap("//Button_1"));
        ASSERT_TRUE(waitFor([this] { return legion().isSetFormation() && legion().battle().cityInfo; }));
        // The sign-up window has to go first, because it would not hand over to the matching
        // window when the fights begin. The own city fetched next opens one that does.
        client.close(eUI::UI_LegionBattleCity);
        // The entrance's way into the own city in JOIN.
        LegionBattleMsg::getSelfCityDef();
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleCity); }));
        // The clock moves before the push, so that the client handles the new state at a time that
        // fits it.
        engine::Clock::setFixed(static_cast<double>(kTuesday0930));
        ASSERT_TRUE(devserver::legion::pushWarState(server, LEGION_BATTLE_STATE::BATTLE));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleSearch); }));
        // The matching window runs more than five ticks before it gives way to the map by itself,
        // hence the longer limit.
        ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_LegionBattleMain); }, 20));
        ASSERT_TRUE(settled());
    }

    // From the map, the enemy guild at war place 2 and its left tower.
    void openEnemyTower() {
        auto map = client.window<LegionBattleMain>(eUI::UI_LegionBattleMain);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->cities().size(), 3u);
        // Cities are listed from index 0 while war places start at 1, so index 1 is the guild at
        // place 2, the one enemy(2) returns.
        ASSERT_TRUE(engine::ui::tap(*map->cities()[1]));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleCity); }));
        ASSERT_TRUE(settled());
        auto city = client.window<LegionBattleCity>(eUI::UI_LegionBattleCity);
        ASSERT_TRUE(engine::ui::tap(*city->tower(1)));
        ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleAtkHero); }));
        ASSERT_TRUE(settled());
    }

    // The strongest formal member of the enemy guild at war place 2 that defends the tower type.
    std::string firstDefender(std::uint8_t type) {
        // Holds pointers into the guild's member list, valid only while that list is unchanged.
        // Position 4 is left out, as those entries are not formal members.
        std::vector<const pkt::OneFactionMember*> members;
        for (const auto& member : enemy(2).members) {
            if (member.memposition != 4) {
                members.push_back(&member);
            }
        }
        // Stable, so members of equal strength keep their order in the guild's list and the pick
        // stays predictable.
        std::stable_sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->zdl > b->zdl; });
        // Each tower takes the next four members by strength: type 1 starts at index 0, type 2 at
        // index 4. Types start at 1, and at() throws when the guild has too few formal members.
        return members.at((type - 1u) * 4)->memid;
    }
    // Takes the war place counted from 1, as the client and its packets do, and turns it into an
    // index of the matched list. It works only after matching has filled that list.
    devserver::LegionGuild& enemy(std::size_t place) {
        return *devserver::legion::guildById(server, devserver::legion::state(server).matched.at(place - 1));
    }
};

TEST_F(LegionWarRoadTest, SignUpShowsTheOwnTowersAndTheFightsOpenTheMap) {
    ASSERT_NO_FATAL_FAILURE(enterAsLeader());
    client.open(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = true, .city = std::nullopt});
    ASSERT_TRUE(client.find("//PanelSingUp")->isVisible());
    ASSERT_TRUE(client.tap("//Button_1"));
    // The settling wait is nested behind the city check, so it starts only once the sign-up reply
    // has filled in the city.
    ASSERT_TRUE(waitFor([this] { return legion().battle().cityInfo.has_value() && settled(); }));
    EXPECT_EQ(count(151012), 1);
    EXPECT_EQ(client.find("//PanelSingUp"), nullptr) << "the panel is taken out of the layout";
    EXPECT_TRUE(guild().signedUp);
    EXPECT_EQ(client.text("//btnLeft//lbPer"), "17500/17500");
    EXPECT_EQ(client.text("//btnMid//lbPer"), "65000/65000");
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(client.find("//btnMid//pro"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);

    // Opened in NONE for the sign-up, this window does not hand over; the own city of JOIN does.
    client.close(eUI::UI_LegionBattleCity);
    LegionBattleMsg::getSelfCityDef();
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleCity) && settled(); }));
    engine::Clock::setFixed(static_cast<double>(kTuesday0930));
    ASSERT_TRUE(devserver::legion::pushWarState(server, LEGION_BATTLE_STATE::BATTLE));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_LegionBattleSearch); }));
    auto search = client.window<LegionBattleSearch>(eUI::UI_LegionBattleSearch);
    // Taken before the matching runs, to show that the battle info is not requested while it is
    // still going on.
    const int infoBefore = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleInfo));
    // Half a second past the fifth tick and short of the sixth, so the check does not sit on a
    // tick's edge.
    client.runFor(5.5);
    EXPECT_TRUE(client.isOpen(eUI::UI_LegionBattleCity)) << "five ticks: still matching";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleInfo)), infoBefore);
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_LegionBattleMain); }, 20));
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleCity));
    EXPECT_FALSE(client.isOpen(eUI::UI_LegionBattleSearch));

    auto map = client.window<LegionBattleMain>(eUI::UI_LegionBattleMain);
    ASSERT_EQ(map->cities().size(), 3u);
    const auto& matched = devserver::legion::state(server).matched;
    // The map keeps the server's matching order, and each city's tag is its place counted from 1,
    // not its index.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* enemyGuild = devserver::legion::guildById(server, matched[i]);
        EXPECT_EQ(static_cast<engine::ui::Text*>(engine::ui::findByName(map->cities()[i].get(), "//lbLegion"))
                      ->getString(),
                  enemyGuild->base.facname);
        EXPECT_EQ(map->cities()[i]->getTag(), static_cast<int>(i + 1));
    }
    EXPECT_EQ(client.text("//lbDesc1"), gamedata::getConsStr(151018, {1}));
    EXPECT_EQ(client.text("//lbAtkTime"), "5");
}

TEST_F(LegionWarRoadTest, AnAttackOnATowerPlaysAndReturnsToTheTower) {
    ASSERT_NO_FATAL_FAILURE(reachTheMap());
    ASSERT_NO_FATAL_FAILURE(openEnemyTower());
    auto tower = client.window<LegionBattleAtkHero>(eUI::UI_LegionBattleAtkHero);
    // The bar fills by animation, so its value means something only after that has ended.
    ASSERT_TRUE(client.runUntil([&] { return !tower->animating(); }, 5));
    EXPECT_FLOAT_EQ(static_cast<float>(tower->barPercent()), 100);
    ASSERT_TRUE(tower->slotLive(1));

    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(tower->frameNode.get(), "//hero1")));
    // Either window counts as the start, since the opening animation may still be showing or may
    // already have given way to the battle.
    ASSERT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the fight reply came";
    const auto sent = server.lastReceived<pkt::CS_FactionPvp_Battle>(packetId(PktType::CS_FactionPvp_Battle));
    ASSERT_TRUE(sent.has_value());
    // The request names the target in three steps: city at place 2, tower type 1 and the slot of
    // hero1, all counted from 1.
    EXPECT_EQ(sent->index, 2);
    EXPECT_EQ(sent->bulidingtype, 1);
    EXPECT_EQ(sent->playerindex, 1);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_LEGION_BATTLE);

    ASSERT_TRUE(
        client.runUntil([this] { return client.isShown(eUI::UI_LegionBattleFightEnd); }, kVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    auto end = client.window<LegionBattleFightEnd>(eUI::UI_LegionBattleFightEnd);
    EXPECT_TRUE(end->win());
    // Read before the result is dismissed, because that tap is what triggers the single new city
    // request expected below.
    const int citiesBefore = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleCityDefenseInfo));
    ASSERT_TRUE(tapAway(eUI::UI_LegionBattleFightEnd, "Panel_bg"));
    // Checked without any wait, so 4 can only be the client's own deduction from the 5 it started
    // with.
    EXPECT_EQ(legion().getBatAtkTimes(), 4) << "lowered at once, before the city reply";
    // The window object is the one taken before the fight. It outlives the battle and is refreshed
    // in place, with the beaten defender's slot no longer live.
    ASSERT_TRUE(waitFor([&] { return !tower->slotLive(1) && settled(); })) << "the tower's lineup again";
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleCityDefenseInfo)),
              citiesBefore + 1);
    EXPECT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_LegionBattleAtkHero); }, 5))
        << "back at the tower once the battle is over";
    // One win takes 1250 off the tower and leaves 16250, which the label and the bar (about 92.86
    // percent) must then agree with.
    EXPECT_EQ(enemy(2).towers[1].def, 17500u - 1250u);
    EXPECT_EQ(client.text("//lbTower"),
              gamedata::getConsStr(151045, {gamedata::getConsStr(151030), 16250, 17500}));
    EXPECT_TRUE(tower->slotLive(2));
    // The city reply has now replaced the local value. Still 4 and not 3, so the attack is not
    // deducted twice.
    EXPECT_EQ(legion().getBatAtkTimes(), 4) << "the server's count";
    ASSERT_TRUE(client.runUntil([&] { return !tower->animating(); }, 5));
    EXPECT_NEAR(tower->barPercent(), 16250.0 / 17500 * 100, 0.01);
}

TEST_F(LegionWarRoadTest, TheEndOfTheDaysFightsClosesTheWarWindowsWithOneTip) {
    ASSERT_NO_FATAL_FAILURE(reachTheMap());
    ASSERT_NO_FATAL_FAILURE(openEnemyTower());
    ASSERT_TRUE(client.isOpen(eUI::UI_LegionBattleMain));
    ASSERT_TRUE(client.isOpen(eUI::UI_LegionBattleCity));
    // Twelve hours after 10:00, which is 22:00 on the same Tuesday.
    engine::Clock::setFixed(static_cast<double>(kTuesday1000 + 12 * 3600));
    ASSERT_TRUE(devserver::legion::pushWarState(server, LEGION_BATTLE_STATE::RESET_FORMATION));
    // Only the map is waited for. The remaining windows are checked straight afterwards, so they
    // have to close along with it and not some time later.
    ASSERT_TRUE(waitFor([this] { return !client.isOpen(eUI::UI_LegionBattleMain); }));
    for (const WindowId id : std::initializer_list<WindowId>{
             eUI::UI_LegionBattleCity, eUI::UI_LegionBattleAtkHero, eUI::UI_LegionBattleSearch}) {
        EXPECT_FALSE(client.isOpen(id)) << static_cast<int>(id);
    }
    // Map, city and tower were all open, yet the player is told only once.
    EXPECT_EQ(count(151072), 1);
}

TEST_F(LegionWarRoadTest, EachFightRefusalTipsAndOnlyTheChangedOnesFetchAgain) {
    ASSERT_NO_FATAL_FAILURE(reachTheMap());
    ASSERT_NO_FATAL_FAILURE(openEnemyTower());
    // The cases share one server and run in order, so each arrange first undoes what the previous
    // one set: the second gives the attacks back, the third restores the tower. Reordering them
    // would let an earlier refusal hide the expected one.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::uint8_t tower;
        std::int64_t tip;
        bool fetchesAgain;
    };
    const Case cases[] = {
        {"no attacks left",
         [this] { devserver::legion::state(server).roleWar[PlayerData::get().guid].attacksLeft = 0; }, 1,
         151071, false},
        {"tower destroyed",
         [this] {
             devserver::legion::state(server).roleWar[PlayerData::get().guid].attacksLeft = 5;
             enemy(2).towers[2].state = 1;
         },
         2, 151069, true},
        {"defender beaten",
         [this] {
             enemy(2).towers[2].state = 0;
             // Beaten defenders are kept by guild and tower type. The strongest defender is the
             // one added, matching slot 1, which the fight below asks for.
             devserver::legionwar::state(server).beaten[{enemy(2).base.facid, 2}].push_back(firstDefender(2));
         },
         2, 151070, true},
        {"central tower closed", [] {}, 4, 151046, false},
    };
    for (const Case& c : cases) {
        c.arrange();
        const int cities = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleCityDefenseInfo));
        const int towers = server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleFormationInfo));
        const int before = count(c.tip);
        // Sent directly instead of through the windows, so that the server is the one that
        // refuses.
        LegionBattleMsg::startFight(2, c.tower, 1);
        ASSERT_TRUE(waitFor([&] { return count(c.tip) == before + 1 && settled(); })) << c.name;
        // The condition never holds, so this simply runs the client for 0.3 to let a follow-up
        // fetch go out. Without it, a refusal that must not fetch again would be checked too early
        // to prove anything.
        waitFor([] { return false; }, 0.3);
        EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleCityDefenseInfo)),
                  cities + (c.fetchesAgain ? 1 : 0))
            << c.name;
        EXPECT_EQ(server.countReceived(packetId(PktType::CS_FactionPvp_GetBattleFormationInfo)),
                  towers + (c.fetchesAgain ? 1 : 0))
            << c.name;
        EXPECT_FALSE(client.isOpen(eUI::UI_BATTLE)) << c.name;
        EXPECT_TRUE(client.isShown(eUI::UI_LegionBattleAtkHero)) << c.name;
    }
}

TEST_F(LegionWarRoadTest, BoughtAttacksCostThePriceListAndStopAtItsEnd) {
    ASSERT_NO_FATAL_FAILURE(reachTheMap());
    struct Case {
        std::uint8_t count;
        double price;
        int attacksAfter;
        int boughtAfter;
    };
    // 100, 200, 300, 500, then 800 each; 32 in all.
    const Case cases[] = {
        {2, 300, 7, 2}, {2, 800, 9, 4},   {27, 27 * 800, 36, 31},
        {2, 0, 36, 31}, {1, 800, 37, 32}, {1, 0, 37, 32},
    };
    role().money[kUnbind] = 100000;
    // The first purchase costs 100 + 200, the second 300 + 500, and the 27 after that 800 each,
    // which brings the total to 31. Asking for 2 more would pass 32 and is refused as a whole, not
    // cut down to 1; a single one still goes through. Attacks start at 5 and rise by what was
    // bought: 7, 9, 36, 37.
    for (const Case& c : cases) {
        const double before = role().money[kUnbind];
        if (c.price > 0) {
            EXPECT_EQ(legion().calcBuyBatPrice(c.count), static_cast<std::int64_t>(c.price))
                << "the client quotes what the server charges";
        }
        const int replies = server.countReceived(packetId(PktType::CS_FactionPvp_BuyAttackCount));
        LegionBattleMsg::buyTimes(c.count);
        // A refused purchase leaves the bought count as it was, so waiting for that count alone
        // would pass before the request was even handled. The server's receive count makes sure it
        // was.
        ASSERT_TRUE(waitFor([&] {
            return server.countReceived(packetId(PktType::CS_FactionPvp_BuyAttackCount)) == replies + 1 &&
                   settled();
        }));
        ASSERT_TRUE(waitFor([&] { return legion().getBattleBuyCnt() == c.boughtAfter; })) << int(c.count);
        EXPECT_EQ(before - role().money[kUnbind], c.price) << int(c.count);
        EXPECT_EQ(legion().getBatAtkTimes(), c.attacksAfter) << int(c.count);
    }
    // Coupons short: refused, nothing charged.
    role().money[kUnbind] = 0;
    // Starts the price list over, so that the lack of money is the only reason left to refuse.
    devserver::legion::state(server).roleWar[PlayerData::get().guid].bought = 0;
    LegionBattleMsg::buyTimes(1);
    // The client still holds 32 from the loop, so reading 0 shows that a refusal also brings it
    // the server's count.
    ASSERT_TRUE(waitFor([this] { return legion().getBattleBuyCnt() == 0 && settled(); }));
    EXPECT_EQ(legion().getBatAtkTimes(), 37);
    EXPECT_EQ(role().money[kUnbind], 0);
}

}  // namespace
