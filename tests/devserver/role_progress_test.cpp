// A role's progress on the devserver over the wire: experience climbs the sample level tables with their
// stamina and energy, an item is used by its row, and what an answer announces (a rank-up's diamonds, a
// task's progress and reward, a rename) is what the role's state holds afterwards.

#include "devserver/DevServer.h"
#include "devserver/DevServerDayEvents.h"
#include "devserver/WireClient.h"

#include "app/public/ActivityPagePacket.h"
#include "app/public/ArenaPacket.h"
#include "app/public/AvatarPacket.h"
#include "app/public/BagPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/FactionShopPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/KnightPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/MidasPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/enum/RecycleEnums.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using devserver::DevServer;

// A frame of this type ends a wait just as the awaited reply does, so a request answered only by a
// tip doesn't run the wait to its end. The wait alone therefore doesn't tell which of the two
// came.
constexpr std::uint16_t kTip = packetId(PktType::SC_PlayerChatRespone);
constexpr std::uint16_t kUseReply = packetId(PktType::S2C_InventoryUseItemRet);
constexpr std::uint16_t kHeroes = packetId(PktType::S2C_InventoryPartnerList);

// The fixture account "hero001" (level 12, VIP 0) in the game, on a server of its own.
struct Role {
    // A failed start or login is only recorded, so each test asserts `entered` before it touches
    // the role. The final clear drops the login burst, and later counts and lookups then see only
    // frames that came after entering.
    Role() {
        started = server.start();
        // The short circuit leaves `entered` false without trying a login when the server did not
        // start.
        entered = started && enterFixtureAccount(server, game);
        game.clear();
    }
    // This accessor and the two below dereference their lookup without a check, so they may be
    // called only once the role is in the game. They look the object up anew at each call and
    // reach into the server itself, which lets a test set up or read state without a packet.
    devserver::Session& session() { return *server.latestSession(devserver::Side::Game); }
    devserver::Character& character() { return *server.roleOf(session()); }
    devserver::RoleState& state() { return *server.roleState(session()); }

    // Sends one request and waits for its reply or a tip. True means that either came, so a caller
    // that needs the reply itself must still check what `last` returns.
    template <engine::net::Schema S>
    bool ask(PacketId request, const S& msg, std::uint16_t reply) {
        // Without this clear, a reply of the same type left from an earlier request would satisfy
        // the wait at once, and `last` could return the old answer.
        game.clear();
        game.send(packetId(request), msg);
        return game.pump([&] { return game.count(reply) > 0 || game.count(kTip) > 0; });
    }
    // Collects the levels of the level-up frames since the last clear, in the order they arrived.
    // A frame that doesn't decode is skipped, so it shows up as a missing level in the caller's
    // comparison.
    std::vector<std::uint32_t> levelUps() const {
        std::vector<std::uint32_t> levels;
        for (const engine::net::Frame& frame : game.frames()) {
            pkt::SC_LevelUp up;
            std::string error;
            if (frame.typeId == packetId(PktType::SC_LevelUp) &&
                engine::net::decodePayload(frame.payload, up, error)) {
                levels.push_back(up.level);
            }
        }
        return levels;
    }

    // The server is declared before the client because `game{server}` needs it already built.
    // Members are destroyed in reverse order, so the client also goes first; swapping the two
    // would break both.
    DevServer server;
    WireClient game{server};
    bool started = false;
    bool entered = false;
};

TEST(RoleProgress, ExperienceClimbsTheLevelTableOneRowAtATimeWithItsStaminaAndEnergy) {
    // From level 12 with no experience; `partnershengji` asks 500 for 13, 600 for 14, ... 1200 for 20, the
    // top; each of these `levelup` rows brings 6 stamina and 3 energy.
    struct Case {
        // Granted in one call, however many levels it spans.
        std::uint32_t exp;
        std::uint32_t level;
        // What remains after each level passed has taken its price.
        std::uint32_t left;
        // The levels expected in the popups, in order. The size also serves as the number of
        // levels gained when stamina and energy are checked.
        std::vector<std::uint32_t> popups;
    };
    // 499 is one short of level 13 and 500 pays for it exactly. 1150 pays 500 and 600, leaving 50
    // at level 14. The million pays 500 + 600 + ... + 1200 = 6800 for eight levels, and the other
    // 993200 stays with the role at the top level.
    const Case cases[] = {
        {499, 12, 499, {}},
        {500, 13, 0, {13}},
        {1150, 14, 50, {13, 14}},
        {1'000'000, 20, 1'000'000 - 6800, {13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        // A fresh role for each case, since experience and levels would otherwise carry over and
        // the table's numbers all start from level 12 with nothing.
        Role role;
        ASSERT_TRUE(role.entered);
        // Both are read before the grant, so the checks below measure only what the levels add:
        // for 1150 that is 2 levels, 12 stamina and 6 energy.
        const std::uint32_t stamina = role.state().stamina;
        const std::uint32_t energy = role.state().energy;
        // The grant is a direct call on the server, so there is no reply to wait for. The hero
        // list is awaited instead; it follows the level-ups, so they are in by the time it is
        // seen.
        role.server.gainExperience(role.session(), role.character(), c.exp);
        ASSERT_TRUE(role.game.waitFor(kHeroes)) << c.exp;
        const auto levels = static_cast<std::uint32_t>(c.popups.size());
        EXPECT_EQ(role.character().level, c.level) << c.exp;
        EXPECT_EQ(role.state().exp, c.left) << c.exp;
        EXPECT_EQ(role.levelUps(), c.popups) << "one level-up per level passed, for " << c.exp;
        EXPECT_EQ(role.state().stamina, stamina + 6 * levels) << c.exp;
        EXPECT_EQ(role.state().energy, energy + 3 * levels) << c.exp;
        const auto record = role.game.last<pkt::SC_InventoryPartnerList>(kHeroes);
        // Fatal because `items[0]` is read below. A single entry also shows that only the main
        // hero was sent, not the whole list.
        ASSERT_EQ(record->items.size(), 1u);
        EXPECT_EQ(record->operate, "updateone");
        EXPECT_EQ(record->items[0].uuid, role.server.heroesOf(role.character()).front().uuid)
            << "the main hero";
        EXPECT_EQ(record->items[0].level, c.level);
        EXPECT_EQ(record->items[0].curexp, c.left) << "the bar shows the experience the role holds";
        EXPECT_EQ(role.game.count(packetId(PktType::S2C_PartnerUpgrade)), 0)
            << "no upgrade reply, which the growth window would take for its own";
        // The 499 case passes no level and has no popup whose place could be compared.
        if (levels > 0) {
            const std::vector<std::uint16_t> ids = role.game.ids();
            const auto first = [&](std::uint16_t id) {
                // Gives the position of the first frame with this id, or the number of frames if
                // there is none. A missing counter update or level-up thus sorts last and fails
                // its comparison.
                return std::find(ids.begin(), ids.end(), id) - ids.begin();
            };
            // Only the first frame of each type is compared, so when several levels are passed
            // this fixes the order at the start of the run and not between every pair.
            EXPECT_LT(first(packetId(PktType::S2C_PlayerAutoInc)), first(packetId(PktType::SC_LevelUp)))
                << "the popup reads the counters with the level's gains already in";
            EXPECT_LT(first(packetId(PktType::SC_LevelUp)), first(kHeroes))
                << "the level-up comes while the client still holds the old level";
        }
    }
}

TEST(RoleProgress, ACheckpointWinGivesTheExperienceItsResultShows) {
    Role role;
    ASSERT_TRUE(role.entered);
    // The wait is on the hero list and not on the result, so the result must already be in when
    // that list arrives; otherwise the assertion below fails.
    ASSERT_TRUE(role.ask(PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101}, kHeroes));
    const auto result = role.game.last<pkt::S2C_DupResult>(packetId(PktType::S2C_DupResult));
    ASSERT_TRUE(result && result->WinFlag);
    EXPECT_GT(result->Exp, 0u);
    // The role starts with no experience, so the two are equal as long as the result stays under
    // the 500 that level 13 costs. A larger reward would be split into a level and a remainder.
    EXPECT_EQ(role.state().exp, result->Exp);
}

TEST(RoleProgress, AnItemIsUsedByItsRowAndAUseThatCannotBeMadeIsRefusedWithCodeFive) {
    constexpr std::uint32_t kStamina = RewardType::stamina;
    constexpr std::uint32_t kEnergy = RewardType::jingli;
    struct Case {
        const char* what;
        std::uint32_t item;
        std::uint32_t held;
        // Counted from 1 for a choose-one box, so 3 is its third entry; 0 where the item offers no
        // choice.
        std::uint32_t selectpos;
        // Uses asked for in a single request, which may exceed `held` to provoke a refusal.
        std::uint32_t count;
        std::uint32_t staminaBefore;
        // Code of every result; the gains of one use.
        std::uint8_t code;
        // A request for several uses repeats these gains in each result, so the total is this list
        // times `count`.
        std::vector<pkt::OneInvReward> once;
    };
    // The three pills show the sums: three results of 25 take stamina from 80 to 155 and the stack
    // from 3 to 0. The two rows for item 40200 differ only in the chosen position, and the refused
    // rows expect code 5 with no gains.
    const Case cases[] = {
        {"stamina potion", 40100, 2, 0, 1, 80, 0, {{kStamina, 0, 25}}},
        {"energy potion", 40101, 1, 0, 1, 80, 0, {{kEnergy, 0, 10}}},
        {"three stamina pills at once", 40003, 3, 0, 3, 80, 0, {{kStamina, 0, 25}}},
        {"a gift box",
         40202,
         1,
         0,
         1,
         80,
         0,
         {{RewardType::bind, 0, 8888}, {RewardType::commodity, 40100, 2}}},
        {"a choose-one box's third entry", 40200, 1, 3, 1, 80, 0, {{RewardType::partner, 21002, 1}}},
        {"a choose-one box's empty entry", 40200, 1, 2, 1, 80, 5, {}},
        {"an item not held", 40100, 0, 0, 1, 80, 5, {}},
        {"more than held", 40100, 1, 0, 2, 80, 5, {}},
        {"an item without a use row", 40001, 5, 0, 1, 80, 5, {}},
        {"stamina at its over-limit", 40100, 1, 0, 1, 500, 5, {}},
    };
    for (const Case& c : cases) {
        Role role;
        ASSERT_TRUE(role.entered);
        // Written straight into the state and ahead of the snapshot, so `before` already includes
        // the setup and any difference comes from the use.
        role.state().items[c.item] = c.held;
        role.state().stamina = c.staminaBefore;
        // This is a copy, while `after` below refers to the live state; taking a reference here
        // too would compare the state with itself.
        const devserver::RoleState before = role.state();
        ASSERT_TRUE(role.ask(PktType::C2S_InventoryUseItem,
                             pkt::CS_InventoryUseItem{c.item, c.selectpos, c.count, 0}, kUseReply))
            << c.what;
        const auto reply = role.game.last<pkt::SC_InventoryUseItemRet>(kUseReply);
        ASSERT_TRUE(reply) << c.what;
        const devserver::RoleState& after = role.state();
        // A refusal still comes as the normal reply, with one result even when two uses were asked
        // for. The `continue` matters, as the checks further down expect one result per use and a
        // spent stack.
        if (c.code != 0) {
            ASSERT_EQ(reply->uselist.size(), 1u) << c.what;
            EXPECT_EQ(reply->uselist[0].errorcode, c.code) << c.what;
            EXPECT_TRUE(reply->uselist[0].getlist.empty()) << c.what;
            // The whole map is compared, so the zero entry that the setup makes for an item not
            // held must also survive the refusal.
            EXPECT_EQ(after.items, before.items) << c.what << ": nothing is spent";
            EXPECT_EQ(after.stamina, before.stamina) << c.what;
            continue;
        }
        ASSERT_EQ(reply->uselist.size(), c.count) << c.what << ": one result per use";
        // Sums the gains by type over all results. A type that was not gained reads as 0 here,
        // which lets the same state checks run for every case: the stamina potion, for example,
        // must leave energy and coins as they were.
        std::map<std::uint32_t, std::uint32_t> gained;
        for (const auto& result : reply->uselist) {
            EXPECT_EQ(result.errorcode, 0) << c.what;
            // The sizes must agree before the loop indexes both lists with the same `i`.
            ASSERT_EQ(result.getlist.size(), c.once.size()) << c.what;
            for (std::size_t i = 0; i < c.once.size(); ++i) {
                EXPECT_EQ(result.getlist[i].type, c.once[i].type) << c.what;
                EXPECT_EQ(result.getlist[i].defineid, c.once[i].defineid) << c.what;
                EXPECT_EQ(result.getlist[i].count, c.once[i].count) << c.what;
                gained[result.getlist[i].type] += result.getlist[i].count;
            }
        }
        // What the reply shows is what the state holds.
        EXPECT_EQ(after.stamina, before.stamina + gained[kStamina]) << c.what;
        EXPECT_EQ(after.energy, before.energy + gained[kEnergy]) << c.what;
        EXPECT_DOUBLE_EQ(after.money.at(RewardType::bind),
                         before.money.at(RewardType::bind) + gained[RewardType::bind])
            << c.what;
        // A stack used up is gone, as the client drops it.
        const auto left = after.items.find(c.item);
        // A missing entry counts as 0, so the three pills pass with 3 - 3 = 0, and a potion used
        // from a stack of 2 must leave 1.
        EXPECT_EQ(left == after.items.end() ? 0 : left->second, c.held - c.count) << c.what;
        // Among these cases only the gift box gives an item, two of 40100, so the id and the 2
        // below are tied to its row in the table. The box and its contents are different items,
        // which keeps this check apart from the stack check above.
        if (gained[RewardType::commodity] > 0) {
            const auto held = before.items.find(40100);
            EXPECT_EQ(after.items.at(40100), (held == before.items.end() ? 0 : held->second) + 2) << c.what;
        }
        if (gained[RewardType::partner] > 0) {
            bool owned = false;
            // The use result names the hero by `defineid` alone, so the role's heroes are searched
            // for that value and not for a uuid.
            for (const auto& [uuid, hero] : role.server.growthHeroesOf(role.character())) {
                owned = owned || hero.defineid == 21002;
            }
            EXPECT_TRUE(owned) << c.what << ": the chosen hero joins the role's heroes";
        }
    }
}

TEST(RoleProgress, AnArenaRankUpGivesTheDiamondsItsWindowShows) {
    Role role;
    ASSERT_TRUE(role.entered);
    ASSERT_TRUE(role.ask(PktType::C2S_ArenaPlayerList, pkt::C2S_ArenaPlayerList{},
                         packetId(PktType::S2C_ArenaPlayerList)));
    const auto list = role.game.last<pkt::S2C_ArenaPlayerList>(packetId(PktType::S2C_ArenaPlayerList));
    ASSERT_TRUE(list && !list->List.empty());
    // The first listed opponent is the one challenged, and its id and robot flag go back exactly
    // as the list gave them.
    const pkt::ArenaPlayerInfo& best = list->List.front();
    // Read before the battle, because the reward is already in the balance by the time its window
    // is announced.
    const double diamonds = role.state().money[RewardType::liquan];
    ASSERT_TRUE(role.ask(PktType::C2S_ArenaEnterBattle,
                         pkt::C2S_ArenaEnterBattle{best.PlayerID, best.Robot, false},
                         packetId(PktType::S2C_ArenaHighestRankReward)));
    const auto cue =
        role.game.last<pkt::S2C_ArenaHighestRankReward>(packetId(PktType::S2C_ArenaHighestRankReward));
    // Rules out the case where the wait ended on a tip and no rank-up was announced.
    ASSERT_TRUE(cue);
    ASSERT_EQ(cue->Reward.size(), 1u);
    EXPECT_EQ(cue->Reward[0].RewardType, static_cast<std::uint32_t>(RewardType::liquan))
        << "the rank-up window names its reward diamonds";
    EXPECT_GT(cue->Reward[0].Count, 0u);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], diamonds + cue->Reward[0].Count);
}

TEST(RoleProgress, ARecruitCountsForItsDailyTaskWhoseClaimGivesWhatItShows) {
    Role role;
    ASSERT_TRUE(role.entered);
    constexpr std::uint16_t kTaskPush = packetId(PktType::S2C_MissionCDInfo);
    // The wait is on the task's progress push and not on the recruit's own reply, since the push
    // is what shows that the recruit was counted.
    ASSERT_TRUE(role.ask(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 1}, kTaskPush));
    const auto progress = role.game.last<pkt::S2C_MissionCDInfo>(kTaskPush);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->DefineID, 1004u) << "招募英雄1次";
    EXPECT_EQ(progress->State, 2) << "done, ready to claim";
    EXPECT_EQ(progress->Param, std::vector<std::uint32_t>{1});

    // Taken after the recruit and before the claim, so anything the recruit itself cost or gave
    // stays out of the comparison.
    const double coins = role.state().money[RewardType::bind];
    const std::uint32_t potions = role.state().items[40100];
    ASSERT_TRUE(role.ask(PktType::C2S_GetMissionCDReward, pkt::C2S_GetMissionCDReward{4, 1004},
                         packetId(PktType::S2C_GetMissionCDReward)));
    const auto claimed =
        role.game.last<pkt::S2C_GetMissionCDReward>(packetId(PktType::S2C_GetMissionCDReward));
    ASSERT_TRUE(claimed);
    double shownCoins = 0;
    std::uint32_t shownPotions = 0;
    // The reply may list several rewards, so coins and potions are added up and other types are
    // passed over.
    for (const pkt::MissionCDRewardItem& item : claimed->Reward) {
        shownCoins += item.RewardType == RewardType::bind ? item.Count : 0;
        shownPotions += item.RewardType == RewardType::commodity && item.DefineID == 40100 ? item.Count : 0;
    }
    // Without this, a reply that showed no coins would agree with a state that gained none.
    EXPECT_GT(shownCoins, 0);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], coins + shownCoins);
    EXPECT_EQ(role.state().items[40100], potions + shownPotions);
}

// A snatch achievement's row shows the first reward of its band (`mission_cd_reward`, the fixture's level 12
// at reset); the claim pays that and no more, and a row not yet done or already claimed pays nothing.
TEST(RoleProgress, ASnatchAchievementsClaimPaysTheRewardItsRowShowsAndOnlyOnce) {
    Role role;
    ASSERT_TRUE(role.entered);
    constexpr std::uint16_t kClaimed = packetId(PktType::S2C_GetMissionCDReward);
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/mission_cd_reward.json");
    // With exceptions turned off, a file that is missing or malformed yields a discarded value,
    // and the array check below then fails the test cleanly.
    const nlohmann::json bands = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(bands.is_array());
    std::vector<pkt::MissionCDRewardItem> band;
    // Each matching row replaces the one before, so the last row at or below level 12 wins. This
    // needs the task's rows in ascending level: with levels 1, 10 and 20, the row for 10 would
    // remain.
    for (const nlohmann::json& row : bands) {
        if (row.value("MissionID", 0) == 4001 && row.value("Level", 0) <= 12) {
            band.clear();
            for (const nlohmann::json& item : row["Reward"]) {
                band.push_back({item.value("type", 0u), item.value("goods", 0u), item.value("count", 0u)});
            }
        }
    }
    // Two entries are the minimum because `band[1]` stands below for the part of the band that
    // must not be paid.
    ASSERT_GE(band.size(), 2u) << "a band of more than the row shows";
    const pkt::MissionCDRewardItem shown = band.front();
    // Items are held by id and everything else by reward type; both come back as double so that
    // one comparison serves either kind.
    const auto holding = [&](const pkt::MissionCDRewardItem& item) {
        return item.RewardType == RewardType::commodity
                   ? static_cast<double>(role.state().items[item.DefineID])
                   : role.state().money[item.RewardType];
    };
    // The wait also ends on a tip, in which case the returned reply is empty; each caller
    // therefore asserts it before reading.
    const auto claim = [&](std::uint32_t type, std::uint32_t task) {
        EXPECT_TRUE(
            role.ask(PktType::C2S_GetMissionCDReward, pkt::C2S_GetMissionCDReward{type, task}, kClaimed));
        return role.game.last<pkt::S2C_GetMissionCDReward>(kClaimed);
    };
    const double before = holding(shown);
    // The unpaid check needs this to be a different holding from the first entry's. If both named
    // the same one, paying the first would move this balance too.
    const double beforeRest = holding(band[1]);

    // The claim is made before any progress is counted. The refusal comes as the usual claim reply
    // with `DefineID` 0 and no rewards, not as a tip.
    const auto early = claim(5001, 4001);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->DefineID, 0u) << "own one treasure: not done yet";
    EXPECT_TRUE(early->Reward.empty());
    EXPECT_DOUBLE_EQ(holding(shown), before);

    // Adds the single count of task type 5001 that row 4001 needs, directly on the server, so no
    // treasure has to be won first.
    devserver::countTask(role.server, role.session(), 5001, 1);
    const auto paid = claim(5001, 4001);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->DefineID, 4001u);
    ASSERT_EQ(paid->Reward.size(), 1u) << "only what the row shows";
    // As tuples, type, id and count are checked together, and a right count of the wrong item
    // can't pass.
    EXPECT_EQ(std::make_tuple(paid->Reward[0].RewardType, paid->Reward[0].DefineID, paid->Reward[0].Count),
              std::make_tuple(shown.RewardType, shown.DefineID, shown.Count));
    EXPECT_DOUBLE_EQ(holding(shown), before + shown.Count);
    EXPECT_DOUBLE_EQ(holding(band[1]), beforeRest) << "the band's other rewards are not shown, so not paid";

    const auto again = claim(5001, 4001);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->DefineID, 0u) << "claimed";
    // The balance is still only one reward above the start, which shows that the repeated claim
    // paid nothing.
    EXPECT_DOUBLE_EQ(holding(shown), before + shown.Count);
}

TEST(RoleProgress, ARenameIsPricedByTheRenamesMadeAndRefusedWithTheReasonShown) {
    Role role;
    ASSERT_TRUE(role.entered);
    constexpr std::uint16_t kRenamed = packetId(PktType::S2C_ChangeName);
    // Enough for two renames but not a third: the first costs 200 and the second 400, which leaves
    // 100.
    role.state().money[RewardType::liquan] = 700;
    struct Case {
        std::string name;
        bool done;
        std::string tip;
        double diamondsAfter;
    };
    // The rows run in order on one role and build on each other. The second row asks for the name
    // the first has just taken, and the refused rows in between must leave the price of the next
    // rename at 400. The overlong name has 13 characters.
    const Case cases[] = {
        {"新名字", true, "", 500},        {"新名字", false, "该名字已被使用", 500},
        {"", false, "请输入角色名", 500}, {"一二三四五六七八九十一二三", false, "角色名过长", 500},
        {"第二个名字", true, "", 100},    {"第三个名字", false, "钻石不足，请充值", 100},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(role.ask(PktType::C2S_ChangeName, pkt::C2S_ChangeName{1, c.name}, kRenamed)) << c.name;
        const auto reply = role.game.last<pkt::S2C_ChangeName>(kRenamed);
        ASSERT_TRUE(reply) << c.name;
        // A refusal uses the same reply as a success, with the flag down and the reason in
        // `ErrorTip`.
        EXPECT_EQ(reply->Sucess, c.done) << c.name;
        EXPECT_EQ(reply->ErrorTip, c.tip) << c.name;
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::liquan], c.diamondsAfter) << c.name;
    }
    EXPECT_EQ(role.character().name, "第二个名字");
    // Six requests were made, but only the two that succeeded count.
    EXPECT_EQ(role.state().renames, 2u);

    // A new login is told the name and the renames made.
    WireClient again(role.server);
    // This client's frames are not cleared after the login, so the burst can be read from them
    // below.
    ASSERT_TRUE(enterFixtureAccount(role.server, again));
    EXPECT_EQ(again.last<pkt::S2C_InitData>(packetId(PktType::S2C_InitData))->name, "第二个名字");
    // Several common-data frames may arrive, each with several slots, so one match anywhere is
    // enough.
    bool counted = false;
    for (const engine::net::Frame& frame : again.frames()) {
        pkt::SC_PlayerComData comData;
        std::string error;
        if (frame.typeId == packetId(PktType::SC_PlayerComData) &&
            engine::net::decodePayload(frame.payload, comData, error)) {
            for (const pkt::OneComData& slot : comData.datalist) {
                counted = counted || (slot.dpos == 3 && slot.dnumber == 2);
            }
        }
    }
    EXPECT_TRUE(counted) << "the renames made travel in common-data slot 3";
}

TEST(RoleProgress, ADailySignInGivesTheRewardsOfItsDaysRow) {
    Role role;
    // The constructor has already cleared the first login's burst, so the same client logs in
    // again to receive the sign data.
    ASSERT_TRUE(enterFixtureAccount(role.server, role.game));
    const auto data = role.game.last<pkt::SC_SignData>(packetId(PktType::SC_SignData));
    ASSERT_TRUE(data && !data->list.empty());
    const pkt::SignOneData normal = data->list.front();
    ASSERT_EQ(normal.signtype, 1);
    ASSERT_GT(normal.curtimes, normal.alreaydtimes) << "the fixture role may sign today";
    // A copy of the full state, since which items and currencies will change is known only once
    // the table row is read.
    const devserver::RoleState before = role.state();
    ASSERT_TRUE(role.ask(PktType::CS_SignUp, pkt::CS_SignUp{1, normal.alreaydtimes, normal.curtimes},
                         packetId(PktType::SC_SignUpOk)));
    ASSERT_EQ(role.game.last<pkt::SC_SignUpOk>(packetId(PktType::SC_SignUpOk))->errorcode, 0u);
    // The day's row of the sample table (`signenc`), the one the client's popup shows.
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/signenc.json");
    // Rows are keyed by the day's number as text, so a `curtimes` of 3 selects the row "3".
    const nlohmann::json row = nlohmann::json::parse(in, nullptr, false)[std::to_string(normal.curtimes)];
    const nlohmann::json rewards = row.value("1", nlohmann::json::array());
    // An empty or absent reward list would let the loop below pass without checking anything.
    ASSERT_FALSE(rewards.empty());
    // Each reward is compared with the snapshot on its own, so this suits a row that names an item
    // or currency once; two entries for the same one would have to be summed first.
    for (const nlohmann::json& reward : rewards) {
        const auto type = reward["enctype"].get<std::uint32_t>();
        const auto id = reward["id"].get<std::uint32_t>();
        const auto num = reward["num"].get<std::uint32_t>();
        if (type == RewardType::commodity) {
            const auto held = before.items.find(id);
            EXPECT_EQ(role.state().items[id], (held == before.items.end() ? 0 : held->second) + num) << id;
        } else {
            const auto held = before.money.find(type);
            EXPECT_DOUBLE_EQ(role.state().money[type], (held == before.money.end() ? 0 : held->second) + num)
                << type;
        }
    }
}

TEST(RoleProgress, AMidasPrayGivesTheCoinsItsRecordShows) {
    Role role;
    ASSERT_TRUE(role.entered);
    const double coins = role.state().money[RewardType::bind];
    const double coupons = role.state().money[RewardType::unbind];
    ASSERT_TRUE(role.ask(PktType::C2S_MidasTouchPray, pkt::C2S_MidasTouchPray{},
                         packetId(PktType::S2C_MidasTouchPray)));
    const auto pray = role.game.last<pkt::S2C_MidasTouchPray>(packetId(PktType::S2C_MidasTouchPray));
    ASSERT_TRUE(pray);
    // The record is read only after the pray is known to have succeeded.
    ASSERT_EQ(pray->RetCode, 0u);
    EXPECT_GT(pray->Record.Bind, 0u);
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], coins + pray->Record.Bind);
    // The record also carries the price, so the coupons must fall by exactly the amount it shows,
    // even if that is 0.
    EXPECT_DOUBLE_EQ(role.state().money[RewardType::unbind], coupons - pray->Record.Unbind);
}

// Requests that had no answer before: each gets the reply its sender awaits (or a tip where it is refused).
TEST(RoleProgress, TheRequestsOfTheRoleShopsAndDungeonsGetTheirAwaitedReplies) {
    Role role;
    ASSERT_TRUE(role.entered);
    // The compose and decompose requests further down use up these two stacks, ten of 40008 and
    // one of 41002, so both are expected to end at 0.
    role.state().items[41002] = 1;
    role.state().items[40008] = 10;
    const std::uint32_t made = role.state().items[40011];
    // Stricter than `ask`: the awaited reply itself must have come, and a tip alone doesn't count.
    // Every call clears the earlier frames, so a reply has to be inspected before the next request
    // is sent.
    const auto answered = [&role](PacketId request, auto msg, PacketId reply) {
        return role.ask(request, msg, packetId(reply)) && role.game.count(packetId(reply)) > 0;
    };
    EXPECT_TRUE(answered(PktType::CS_AvatarList, pkt::CS_AvatarList{}, PktType::SC_AvatarListRet));
    EXPECT_TRUE(
        answered(PktType::CS_ChangeAvatar, pkt::CS_ChangeAvatar{20001, 0}, PktType::SC_ChangeAvatarRet));
    EXPECT_TRUE(
        answered(PktType::C2S_ChangeAvatarBox, pkt::C2S_ChangeAvatarBox{0}, PktType::S2C_ChangeAvatarBox));
    EXPECT_EQ(role.game.last<pkt::S2C_ChangeAvatarBox>(packetId(PktType::S2C_ChangeAvatarBox))->Ret, 3u)
        << "the default frame is in use";
    EXPECT_TRUE(
        answered(PktType::C2S_ChangeAvatarBox, pkt::C2S_ChangeAvatarBox{1}, PktType::S2C_ChangeAvatarBox));
    EXPECT_EQ(role.game.last<pkt::S2C_ChangeAvatarBox>(packetId(PktType::S2C_ChangeAvatarBox))->Ret, 2u)
        << "the VIP 1 frame waits for VIP 1";
    EXPECT_TRUE(answered(PktType::CS_LookPlayer, pkt::CS_LookPlayer{role.character().guid, false},
                         PktType::SC_LookPlayer));
    EXPECT_TRUE(answered(PktType::C2S_ChapterInfo, pkt::C2S_ChapterInfo{1, 11001}, PktType::S2C_ChapterInfo));
    EXPECT_TRUE(answered(PktType::C2S_GetCheckPointInfo, pkt::C2S_GetCheckPointInfo{1, 101},
                         PktType::S2C_GetCheckPointInfo));
    EXPECT_TRUE(answered(PktType::C2S_GetFoeInvasionData, pkt::C2S_GetFoeInvasionData{},
                         PktType::S2C_GetFoeInvasionData));
    EXPECT_TRUE(
        answered(PktType::CS_CommodityCompose, pkt::CS_CommodityCompose{1, 1}, PktType::SC_CommodityCompose));
    const auto composed = role.game.last<pkt::SC_CommodityCompose>(packetId(PktType::SC_CommodityCompose));
    EXPECT_EQ(composed->err, 0);
    EXPECT_EQ(role.state().items[40008], 0u) << "the recipe's ten materials are spent";
    EXPECT_EQ(role.state().items[40011], made + composed->Rewards.at(0).count);
    EXPECT_TRUE(
        answered(PktType::CS_JxItemDepose, pkt::CS_JxItemDepose{41002, 1}, PktType::SC_JxItemDeposeRet));
    EXPECT_EQ(role.state().items[41002], 0u);
    EXPECT_TRUE(answered(PktType::C2S_OpenShop, pkt::CS_OpenShop{1}, PktType::S2C_OpenShop));
    EXPECT_TRUE(answered(PktType::CS_ShopBuyGoods, pkt::CS_ShopBuyGoods{1, 1}, PktType::SC_ShopBuyGoodsOk));
    // A refresh is answered with the same packet as opening the shop. The clear inside `ask` keeps
    // the earlier opening from passing as this answer.
    EXPECT_TRUE(answered(PktType::CS_ShopRefresh, pkt::CS_ShopRefresh{1}, PktType::S2C_OpenShop));
    EXPECT_TRUE(answered(PktType::CS_ZYZJ_buy, pkt::CS_ZYZJ_buy{21001}, PktType::SC_ZYZJ_buyRet));
    EXPECT_TRUE(
        answered(PktType::CS_MarketBuyAllGoods, pkt::CS_MarketBuyAllGoods{9}, PktType::SC_MarketBuyAllOk));
    EXPECT_TRUE(
        answered(PktType::CS_FactionShopOpen, pkt::CS_FactionShopOpen{}, PktType::SC_FactionShopOpenRet));
    EXPECT_EQ(role.game.last<pkt::SC_FactionShopOpenRet>(packetId(PktType::SC_FactionShopOpenRet))->errorcode,
              1u)
        << "no guild";
    EXPECT_TRUE(answered(PktType::CS_MarkItem, pkt::CS_MarkItem{1, 40100}, PktType::SC_MarkItem));
    EXPECT_TRUE(
        answered(PktType::C2S_GetMissionCDData, pkt::C2S_GetMissionCDData{}, PktType::S2C_GetMissionCDData));
}

}  // namespace

TEST(RoleProgress, ARecruitedHeroIsListedByTheNextLoginBurst) {
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::liquan] = 100;
    ASSERT_TRUE(role.ask(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 1}, packetId(PktType::SC_ZhaoJiang)));
    // Read from the same wait as the recruit's reply, so the hero list must have arrived by the
    // time that reply is seen.
    const auto added = role.game.last<pkt::SC_InventoryPartnerList>(kHeroes);
    ASSERT_TRUE(added && added->operate == "updateone" && added->items.size() == 1u);
    // Kept as a copy to compare with the hero that the second login lists.
    const pkt::InventoryPartner recruit = added->items.front();
    ASSERT_TRUE(role.state().heroes.contains(recruit.uuid));

    WireClient again(role.server);
    ASSERT_TRUE(enterFixtureAccount(role.server, again));
    std::vector<pkt::InventoryPartner> burst;
    for (const engine::net::Frame& frame : again.frames()) {
        pkt::SC_InventoryPartnerList list;
        std::string error;
        if (frame.typeId == kHeroes && engine::net::decodePayload(frame.payload, list, error) &&
            list.operate == "updateall") {
            // Only the full list counts, as an `updateone` would name a single hero. If more than
            // one full list came, the last would be kept.
            burst = list.items;
        }
    }
    ASSERT_FALSE(burst.empty());
    EXPECT_EQ(burst.front().uuid, role.character().guid + "-hero") << "the main hero stays first";
    EXPECT_EQ(burst.front().level, role.character().level);
    const auto listed = std::find_if(burst.begin(), burst.end(), [&](const pkt::InventoryPartner& hero) {
        return hero.uuid == recruit.uuid;
    });
    // Fatal because the iterator is dereferenced next.
    ASSERT_NE(listed, burst.end()) << "the recruit is still the role's at the next login";
    EXPECT_EQ(listed->defineid, recruit.defineid);
    // With the recruit already found, equal sizes show that no hero is listed twice or left out.
    EXPECT_EQ(burst.size(), role.state().heroes.size());
}

TEST(RoleProgress, ADecomposedPieceIsLeftOutOfTheNextLoginBurst) {
    Role role;
    ASSERT_TRUE(role.entered);
    role.state().money[RewardType::unbind] = 1000;
    constexpr std::uint16_t kEquipment = packetId(PktType::S2C_InventoryEquipmentList);
    std::string gone;
    // A copy taken before anything is decomposed, so the loop isn't disturbed by the removal and
    // the size still gives the original count at the end.
    const std::vector<pkt::InventoryEquipment> pieces = role.server.equipmentOf(role.character());
    // The pieces are tried in turn, because one that can't be decomposed is answered with a tip.
    // The loop stops at the first success, so exactly one piece is gone.
    for (const pkt::InventoryEquipment& piece : pieces) {
        role.game.clear();
        role.game.send(
            packetId(PktType::CS_RecycleConfirm),
            pkt::CS_RecycleConfirm{static_cast<std::uint8_t>(RecycleType::ZhuangBeiFenJie), {piece.uuid}});
        ASSERT_TRUE(role.game.pump([&] {
            return role.game.count(packetId(PktType::SC_RecycleOk)) > 0 || role.game.count(kTip) > 0;
        }));
        if (role.game.count(packetId(PktType::SC_RecycleOk)) > 0) {
            gone = piece.uuid;
            break;
        }
    }
    ASSERT_FALSE(gone.empty()) << "a piece outside the lineup is decomposed";

    WireClient again(role.server);
    ASSERT_TRUE(enterFixtureAccount(role.server, again));
    const auto burst = again.last<pkt::SC_InventoryEquipmentList>(kEquipment);
    // It must be the full list, or the missing piece would prove nothing.
    ASSERT_TRUE(burst && burst->operate == "updateall");
    EXPECT_EQ(burst->items.size(), pieces.size() - 1) << "the other pieces stay";
    // The size alone would also fit if a different piece had been removed, so the uuid is looked
    // for as well.
    EXPECT_TRUE(std::none_of(burst->items.begin(), burst->items.end(),
                             [&](const pkt::InventoryEquipment& piece) { return piece.uuid == gone; }))
        << "the decomposed piece is not the role's any more";
}
