// What a reply shows is what the role holds: its daily tasks start unbegun and pay the band of the level
// they show, the arena shows its own lineup's power, and a skipped guide is sent back finished.

#include "devserver/DevServer.h"
#include "devserver/WireClient.h"

#include "app/public/ArenaPacket.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/ChapterPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/GuidePacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/OneDiamondPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PubCardPacket.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/WeekTargetPacket.h"
#include "app/public/WeekendSignPacket.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace replies_from_state {
namespace {

// Plays a role against an in-process dev server, sending client packets and comparing the replies
// with the state the server keeps. A Role reads the frames of its login through inBurst and makes
// later requests with ask, while its state and character accessors give the server's side of the
// comparison. The claims and purchases run from one table: the role's state is copied, the
// requests are made, and changeOf nets the difference against the row's expected Change. Tests
// that depend on time hold a FixedClock declared before the Role, so that the login already sees
// the chosen second.
constexpr std::uint32_t kPotion = 40100;

// The clock stands at a second of the test's choosing while it lives.
struct FixedClock {
    // The clock is set through static calls, so it is shared by the whole process. A test may call
    // setFixed again while the guard lives; the destructor still hands back the system clock, even
    // when an ASSERT leaves the test early.
    explicit FixedClock(double seconds) { engine::Clock::setFixed(seconds); }
    ~FixedClock() { engine::Clock::useSystemClock(); }
    // A copy's destructor would return the system clock while the first guard still expects the
    // fixed one.
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
};
constexpr std::uint32_t kHeroSlot = 1;

// The fixture account "hero001" in the game at `level`, on a server of its own, with the frames of its login.
struct Role : FixtureRole {
    // The callback sets the level before the login, which is why the login's task packet already
    // shows it. Level is captured by value, and the default of 12 is what the tests that build a
    // plain Role count on.
    explicit Role(std::uint32_t level = 12)
        : FixtureRole([level](devserver::DevServer& fresh) {
              // If the account or its role is not found the level stays as the fixture has it, and
              // the tests that compare the shown level then fail.
              if (devserver::Account* account = fresh.accounts().byName("hero001");
                  account != nullptr && account->roleOn(1) != nullptr) {
                  account->roleOn(1)->level = level;
              }
          }),
          burst(game.frames()) {}
    // Gives the first login frame of this type that decodes as S. A frame of the right type that
    // does not decode is passed over, and nullopt means none was found. Replies to later requests
    // are not searched, since burst is a copy taken at construction.
    template <engine::net::Schema S>
    std::optional<S> inBurst(PacketId type) const {
        for (const engine::net::Frame& frame : burst) {
            S msg;
            std::string error;
            if (frame.typeId == packetId(type) && engine::net::decodePayload(frame.payload, msg, error)) {
                return msg;
            }
        }
        return std::nullopt;
    }

    // Filled after the FixtureRole base is built, so game already holds the login's frames by
    // then.
    std::vector<engine::net::Frame> burst;
};

TEST(RepliesFromState, ANewRolesDailyTasksAreUnbegunAndShowItsOwnLevel) {
    Role role;
    ASSERT_TRUE(role.entered);
    const auto tasks = role.inBurst<pkt::S2C_GetMissionCDData>(PktType::S2C_GetMissionCDData);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->PlayerLevelWhenReset, 12u) << "the level the rewards are chosen by is the role's";
    EXPECT_EQ(tasks->Score, 0u);
    std::vector<std::uint32_t> daily;
    for (const pkt::MissionCDGroupData& group : tasks->Container) {
        for (const pkt::S2C_MissionCDInfo& task : group.List) {
            EXPECT_EQ(task.State, 1) << task.DefineID << ": nothing was done yet";
            // The progress is a list with one counter, so an empty list would fail here just as a
            // counter of 1 would.
            EXPECT_EQ(task.Param, std::vector<std::uint32_t>{0}) << task.DefineID;
            // State and progress are checked for the tasks of all groups, but only group 1 goes
            // into the list compared below.
            if (group.Group == 1) {
                daily.push_back(task.DefineID);
            }
        }
    }
    // The comparison is of whole vectors, so an extra task, a missing one or another order fails.
    EXPECT_EQ(daily, (std::vector<std::uint32_t>{1001, 1003, 1004, 1005}))
        << "the elite task opens with the elite dungeon at level 50, 1006 at level 40";

    // One normal dungeon fight is one of 1001's three.
    ASSERT_TRUE(role.ask<pkt::SC_BattleReply>(PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101},
                                              PktType::S2C_BattleQueue));
    // The task's progress arrives as a packet of its own beside the battle reply, so it is looked
    // up among the received frames, after the fight has been answered.
    const auto progress = role.game.last<pkt::S2C_MissionCDInfo>(packetId(PktType::S2C_MissionCDInfo));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->DefineID, 1001u);
    EXPECT_EQ(progress->State, 1);
    EXPECT_EQ(progress->Param, std::vector<std::uint32_t>{1});
    // The counter stands at 1 of 3. A refused claim is still answered, with DefineID 0 in place of
    // 1001, so the reply must exist before its content is judged.
    const auto early = role.ask<pkt::S2C_GetMissionCDReward>(PktType::C2S_GetMissionCDReward,
                                                             pkt::C2S_GetMissionCDReward{1, 1001},
                                                             PktType::S2C_GetMissionCDReward);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->DefineID, 0u) << "a task in progress is not claimable";
}

TEST(RepliesFromState, OnDayOneOfTheOpeningEventOnlyItsFirstLoginRowIsDone) {
    // Rows 1, 5 and 9 are the logins of days 1, 2 and 3; the fixture's event is on its first day.
    Role role;
    ASSERT_TRUE(role.entered);
    const auto data = role.inBurst<pkt::SC_Day7Data>(PktType::SC_Day7Data);
    ASSERT_TRUE(data);
    // Reading a row that was not sent gives 0 from the map, which is neither claimable nor in
    // progress, so a missing row fails the checks below too.
    std::map<std::uint32_t, std::uint32_t> shows;
    for (const pkt::Day7DataItem& item : data->datalist) {
        shows[item.defineid] = item.show;
    }
    constexpr std::uint32_t kClaimable = 1;
    constexpr std::uint32_t kInProgress = 3;
    EXPECT_EQ(shows[1], kClaimable);
    EXPECT_EQ(shows[5], kInProgress) << "day 2 has not come";
    EXPECT_EQ(shows[9], kInProgress);
    EXPECT_EQ(shows[2], kInProgress) << "no dungeon was fought";
    // Claims row 5, which was just seen in progress. The refusal comes as a normal reply whose
    // process is -1.
    const auto early = role.ask<pkt::SC_Day7GetEnc>(PktType::CS_Day7GetEnc, pkt::CS_Day7GetEnc{2, 1, 5, 0},
                                                    PktType::SC_Day7GetEnc);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->oneenc.process, -1) << "refused";
}

TEST(RepliesFromState, ADailyTaskPaysTheBandOfTheLevelItShows) {
    // `mission_cd_reward` of 1004: from level 1 5000 coins and a potion, from 30 10000 and two.
    struct Case {
        std::uint32_t level;
        double coins;
        std::uint32_t potions;
    };
    // The two levels lie on either side of the band limit at 30, so a reward taken from a fixed
    // band would fail one of them.
    for (const Case& c : {Case{12, 5000, 1}, Case{35, 10000, 2}}) {
        Role role(c.level);
        ASSERT_TRUE(role.entered);
        const auto tasks = role.inBurst<pkt::S2C_GetMissionCDData>(PktType::S2C_GetMissionCDData);
        ASSERT_TRUE(tasks);
        EXPECT_EQ(tasks->PlayerLevelWhenReset, c.level);
        // This request is what completes task 1004. It has to come before the balances are read,
        // or anything it changed itself would be counted as the task's pay.
        ASSERT_TRUE(role.ask<pkt::SC_ZhaoJiang>(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 1},
                                                PktType::SC_ZhaoJiang));
        const double coins = role.state().money[RewardType::bind];
        const std::uint32_t potions = role.state().items[kPotion];
        const auto claimed = role.ask<pkt::S2C_GetMissionCDReward>(PktType::C2S_GetMissionCDReward,
                                                                   pkt::C2S_GetMissionCDReward{4, 1004},
                                                                   PktType::S2C_GetMissionCDReward);
        ASSERT_TRUE(claimed);
        // A refused claim would carry 0 here, and the sums below would then mean nothing, so the
        // test stops.
        ASSERT_EQ(claimed->DefineID, 1004u) << c.level;
        double shownCoins = 0;
        std::uint32_t shownPotions = 0;
        // Coins are known by the reward type alone, but a potion needs both the commodity type and
        // its id, since other items share that type. Entries of the same kind are added up: at
        // level 35 the sums must come to 10000 and 2.
        for (const pkt::MissionCDRewardItem& item : claimed->Reward) {
            shownCoins += item.RewardType == RewardType::bind ? item.Count : 0;
            shownPotions +=
                item.RewardType == RewardType::commodity && item.DefineID == kPotion ? item.Count : 0;
        }
        EXPECT_DOUBLE_EQ(shownCoins, c.coins) << c.level;
        EXPECT_EQ(shownPotions, c.potions) << c.level;
        // The same amounts are checked twice, once as the reply shows them and here as the role's
        // balance moved, so a reward that is shown but not paid fails.
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], coins + c.coins) << c.level;
        EXPECT_EQ(role.state().items[kPotion], potions + c.potions) << c.level;
    }
}

TEST(RepliesFromState, TheArenaShowsTheRolesOwnLineupPower) {
    // The main hero at level 12 (growth row 1001) is worth 2139; the fixture's partner at level 1 (row
    // 4311) 1890 more.
    Role role;
    ASSERT_TRUE(role.entered);
    // Asks for the list anew at each call, so the second call sees the changed lineup. No reply
    // and a list without the role both come back as nullopt.
    const auto ownPower = [&role]() -> std::optional<double> {
        const auto list = role.ask<pkt::S2C_ArenaPlayerList>(
            PktType::C2S_ArenaPlayerList, pkt::C2S_ArenaPlayerList{}, PktType::S2C_ArenaPlayerList);
        if (!list) {
            return std::nullopt;
        }
        const std::string guid = role.character().guid;
        const auto own =
            std::find_if(list->List.begin(), list->List.end(),
                         [&guid](const pkt::ArenaPlayerInfo& entry) { return entry.PlayerID == guid; });
        return own != list->List.end() ? std::optional<double>(own->Power) : std::nullopt;
    };
    const auto alone = ownPower();
    ASSERT_TRUE(alone) << "the role is on its own list";
    EXPECT_DOUBLE_EQ(*alone, 2139);
    // Takes the last of the role's heroes as the partner, so the expected 1890 depends on the
    // fixture keeping that hero at the end of the list.
    const std::string partner = role.server.heroesOf(role.character()).back().uuid;
    ASSERT_TRUE(role.ask<pkt::FormationOneUpdatePacket>(
        PktType::C2S_FormationOperatePacket, pkt::C2S_FormationOperatePacket{"up", 2, kHeroSlot, partner},
        PktType::S2C_PlayerFormationOneChange));
    const auto paired = ownPower();
    ASSERT_TRUE(paired);
    // 2139 + 1890 = 4029, the sum of the two heroes with nothing added for the pairing.
    EXPECT_DOUBLE_EQ(*paired, 2139 + 1890) << "the power follows the lineup";

    // The team dungeon's room shows its captain by the same power.
    ASSERT_TRUE(role.ask<pkt::SC_TeamDupCreateTeam>(
        PktType::CS_TeamDupCreateTeam, pkt::CS_TeamDupCreateTeam{1}, PktType::SC_TeamDupCreateTeam));
    const auto room = role.ask<pkt::SC_TeamDupMain>(PktType::CS_TeamDupMain, pkt::CS_TeamDupMain{},
                                                    PktType::SC_TeamDupMain);
    ASSERT_TRUE(room && !room->team.empty());
    EXPECT_DOUBLE_EQ(room->team.front().zdl, 2139 + 1890);
}

TEST(RepliesFromState, ASkippedGuideIsSentBackFinishedAndTheStoryFlagsStay) {
    Role role;
    ASSERT_TRUE(role.entered);
    // A story talk's flag shares the guide's set.
    role.game.send(packetId(PktType::CS_ChangeGuideData), pkt::CS_ChangeGuideData{2001});
    const auto state = role.ask<pkt::SC_InitGuideData>(PktType::CS_SkipGuideData, pkt::CS_SkipGuideData{},
                                                       PktType::SC_InitGuideData);
    ASSERT_TRUE(state) << "the client keeps the current step until a state finds every step finished";
    // Flags are packed 32 to a word from 1 upwards: flag n is bit (n - 1) % 32 of word (n - 1) /
    // 32. For 2001 that is 2000 = 62 * 32 + 16, so word 62 and bit 16, and at least 63 words are
    // needed before list[62] may be read.
    ASSERT_GE(state->list.size(), 63u);
    // 0x1FFFF has its lowest 17 bits set, one for each step from 1 to 17.
    EXPECT_EQ(state->list[0] & 0x1FFFFu, 0x1FFFFu) << "the guide's steps 1 to 17";
    // The shift drops those 17 bits and leaves the 15 above them, which must stay clear; filling
    // the whole word with ones would fail here.
    EXPECT_EQ(state->list[0] >> 17, 0u) << "no position the guide does not have";
    EXPECT_NE(state->list[62] & (1u << 16), 0u) << "the story talk stays played";
    EXPECT_EQ(state->list, role.character().guide) << "the state the role holds";
}

TEST(RepliesFromState, APlantedCrystalIsHarvestedOnceItHasGrownItsTime) {
    // The fixture's well grows a crystal in 21600 s and holds one crystal for slot 1.
    const FixedClock clock(1'800'000'000);
    Role role;
    ASSERT_TRUE(role.entered);
    const auto planted =
        role.ask<pkt::SC_YHZJ_Plant>(PktType::CS_YHZJ_Plant, pkt::CS_YHZJ_Plant{1}, PktType::SC_YHZJ_Plant);
    ASSERT_TRUE(planted);
    ASSERT_EQ(planted->errorcode, 0);
    // The same request is made at three points, so only the clock and the earlier harvest can
    // change its answer.
    const auto harvest = [&role] {
        return role.ask<pkt::SC_YHZJ_Gain>(PktType::CS_YHZJ_Gain, pkt::CS_YHZJ_Gain{1},
                                           PktType::SC_YHZJ_Gain);
    };
    const auto early = harvest();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->errorcode, 1) << "still growing";
    // 21500 s after planting, which leaves 21600 - 21500 = 100 s to grow.
    engine::Clock::setFixed(1'800'000'000 + 21600 - 100);
    const auto info = role.ask<pkt::SC_YHZJ_OpenDlg>(PktType::CS_YHZJ_OpenDlg, pkt::CS_YHZJ_OpenDlg{},
                                                     PktType::SC_YHZJ_OpenDlg);
    ASSERT_TRUE(info && !info->CrystalList.empty());
    EXPECT_EQ(info->CrystalList.front().oktime, 100) << "the time it still has to grow";
    // Exactly the full growing time, so the limit is inclusive: the crystal is ripe at 21600 s,
    // not a second later.
    engine::Clock::setFixed(1'800'000'000 + 21600);
    const auto ripe = harvest();
    ASSERT_TRUE(ripe);
    EXPECT_EQ(ripe->errorcode, 0);
    EXPECT_EQ(ripe->yhzjscore, 20);
    // The clock has not moved since the successful harvest, so the refusal comes from the crystal
    // being gone. The code is the same 1 as for one still growing.
    const auto again = harvest();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->errorcode, 1) << "harvested once";
}

// What a claim or purchase changed of the role's money and items.
struct Change {
    // Both maps hold differences, negative for what was spent. An entry that did not move is left
    // out, which lets two changes be compared map by map.
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::int64_t> items;
    bool operator==(const Change&) const = default;
};

// Nets two snapshots of a role, after minus before. The order of the arguments matters: swapped, a
// purchase would look like a gain.
Change changeOf(const devserver::RoleState& before, const devserver::RoleState& after) {
    Change change;
    for (const auto& [type, balance] : after.money) {
        const auto old = before.money.find(type);
        // A type the role did not hold before counts from 0. With 1000 before and 600 after, the
        // entry is -400; a balance that stayed the same adds none.
        if (const double moved = balance - (old != before.money.end() ? old->second : 0); moved != 0) {
            change.money[type] = moved;
        }
    }
    // The first loop walks what is held afterwards, so a type that vanished is caught here: 1000
    // before and no entry after gives -1000. One that vanished at 0 is no change.
    for (const auto& [type, balance] : before.money) {
        if (!after.money.contains(type) && balance != 0) {
            change.money[type] = -balance;
        }
    }
    // Adding all counts after and subtracting all counts before covers ids found on one side only.
    // A potion count going from 3 to 5 nets 2, and one going from 1 to no entry nets -1.
    std::map<std::uint32_t, std::int64_t> items;
    for (const auto& [id, count] : after.items) {
        items[id] += count;
    }
    for (const auto& [id, count] : before.items) {
        items[id] -= count;
    }
    // Ids whose counts cancel out stay in the working map at 0 and must not reach the result, or
    // the comparison with an expected change would fail.
    for (const auto& [id, moved] : items) {
        if (moved != 0) {
            change.items[id] = moved;
        }
    }
    return change;
}

// Makes the failure message readable, for example "item 40101: 2; ". A change with nothing in it
// gives an empty text.
std::string describe(const Change& change) {
    std::string text;
    for (const auto& [type, moved] : change.money) {
        text += "money " + std::to_string(type) + ": " + std::to_string(moved) + "; ";
    }
    for (const auto& [id, moved] : change.items) {
        text += "item " + std::to_string(id) + ": " + std::to_string(moved) + "; ";
    }
    return text;
}

constexpr std::uint32_t kRare = 40101;
constexpr std::uint32_t kPills = 40004;

// Each request the role makes, what its reply must show, and what the role must then hold more or less.
struct Shown {
    std::string name;
    // Makes the requests and returns true only if the replies show what they should. What the role
    // holds is left to the caller to compare.
    std::function<bool(Role&)> ask;
    // The whole difference, not a part of it: whatever else moves makes the row fail.
    Change expected;
};

// Each row runs on a role of its own that starts with 1000 coupons (RewardType::unbind), so rows
// do not depend on one another or on their order.
const Shown kShown[] = {
    {"an opening event row claimed",
     [](Role& r) {
         const auto got = r.ask<pkt::SC_Day7GetEnc>(PktType::CS_Day7GetEnc, pkt::CS_Day7GetEnc{1, 1, 1, 0},
                                                    PktType::SC_Day7GetEnc);
         return got && got->oneenc.process != -1;
     },
     {{{RewardType::bind, 10000}}, {{kPotion, 2}, {kRare, 1}}}},
    {"two of the opening event's shop row 1 bought (40 coupons each for a rare potion)",
     [](Role& r) {
         const auto bought = r.ask<pkt::SC_Day7BuyOneRet>(PktType::CS_Day7BuyOne, pkt::CS_Day7BuyOne{1, 0, 2},
                                                          PktType::SC_Day7BuyOneRet);
         // After the first purchase 920 coupons are left and four more would cost 160, so this
         // refusal is not for want of money. The expected -80 also shows that the refused request
         // took nothing.
         const auto past = r.ask<pkt::SC_Day7BuyOneRet>(PktType::CS_Day7BuyOne, pkt::CS_Day7BuyOne{1, 0, 4},
                                                        PktType::SC_Day7BuyOneRet);
         return bought && bought->err == 0 && past && past->err != 0;
     },
     {{{RewardType::unbind, -80}}, {{kRare, 2}}}},
    {"a share lottery's ten shares (40000 coupons over 1000 shares)",
     [](Role& r) {
         // One share costs 40000 / 1000 = 40 coupons, so ten cost 400. RealBuyCount must show that
         // all ten were granted.
         const auto bought =
             r.ask<pkt::SC_PddBuy>(PktType::CS_PddBuy, pkt::CS_PddBuy{10, 1}, PktType::SC_PddBuy);
         return bought && bought->errorcode == 0 && bought->RealBuyCount == 10;
     },
     {{{RewardType::unbind, -400}}, {}}},
    {"a week target box reached (kind 1 at 150000, its first box at 100000)",
     [](Role& r) {
         const auto box = r.ask<pkt::SC_WeekTargetOpenBox>(
             PktType::CS_WeekTargetOpenBox, pkt::CS_WeekTargetOpenBox{1, 1}, PktType::SC_WeekTargetOpenBox);
         // Kind 2 has not reached its first box. Its refusal has to leave the role untouched, so
         // the 50 coupons and the potion come from the first request alone.
         const auto far = r.ask<pkt::SC_WeekTargetOpenBox>(
             PktType::CS_WeekTargetOpenBox, pkt::CS_WeekTargetOpenBox{2, 1}, PktType::SC_WeekTargetOpenBox);
         return box && box->errorcode == 0 && far && far->errorcode != 0;
     },
     {{{RewardType::unbind, 50}}, {{kPotion, 1}}}},
    {"the weekend wheel's first stage (attained at 0; the third wants 300 of the role's 60)",
     [](Role& r) {
         // The refused stage is asked first and answers with encno 0. The draw after it must still
         // land where the role's first draw does.
         const auto third = r.ask<pkt::SC_WeekendSignRet>(PktType::CS_WeekendSign, pkt::CS_WeekendSign{3},
                                                          PktType::SC_WeekendSignRet);
         const auto first = r.ask<pkt::SC_WeekendSignRet>(PktType::CS_WeekendSign, pkt::CS_WeekendSign{1},
                                                          PktType::SC_WeekendSignRet);
         // The first draw stops at slot 3 of stage 1: 12 coupons.
         return third && third->encno == 0 && first && first->encno == 3;
     },
     {{{RewardType::unbind, 12}}, {}}},
    {"a pub deal and two cards turned (free, then 10 coupons)",
     [](Role& r) {
         // The cards can be turned once they are dealt. The first turn costs nothing and the
         // second 10 coupons, and each adds one item to the role.
         const auto dealt = r.ask<pkt::SC_PubDealCard>(PktType::CS_PubDealCard, pkt::CS_PubDealCard{},
                                                       PktType::SC_PubDealCard);
         const auto one = r.ask<pkt::SC_PubOpenCard>(PktType::CS_PubOpenCard, pkt::CS_PubOpenCard{3},
                                                     PktType::SC_PubOpenCard);
         const auto two = r.ask<pkt::SC_PubOpenCard>(PktType::CS_PubOpenCard, pkt::CS_PubOpenCard{6},
                                                     PktType::SC_PubOpenCard);
         return dealt && dealt->errorcode == 0 && one && one->errorcode == 0 && two && two->errorcode == 0;
     },
     {{{RewardType::unbind, -10}}, {{kPotion, 1}, {40001, 1}}}},
    {"a bounty challenge won (15 prestige and 4 cultivation pills)",
     [](Role& r) {
         const auto won = r.ask<pkt::S2C_SubmitArenaChallenge>(PktType::C2S_SubmitArenaChallenge,
                                                               pkt::C2S_SubmitArenaChallenge{"bounty-1", ""},
                                                               PktType::S2C_SubmitArenaChallenge);
         // The reply's 15 and 4 are the same amounts the role must then have gained, which ties
         // what is shown to what is held.
         return won && won->Sucess && won->JJCScore == 15 && won->PeiYangDan == 4;
     },
     {{{RewardType::sw, 15}}, {{kPills, 4}}}},
};

TEST(RepliesFromState, WhatAClaimOrPurchaseShowsIsWhatTheRoleHolds) {
    // A Tuesday at 14:00 in the server's zone: the bounty contest runs.
    const FixedClock clock(1'799'128'800);
    for (const Shown& c : kShown) {
        Role role;
        ASSERT_TRUE(role.entered) << c.name;
        // Given before the snapshot is taken, so that the grant itself is not counted as a change.
        role.state().money[RewardType::unbind] = 1000;
        // This has to be a copy. A reference would follow the role, and the difference would
        // always come out empty.
        const devserver::RoleState before = role.state();
        if (!c.ask(role)) {
            // Records the failure and goes on with the next row, where an ASSERT would end the
            // test and hide the results of the rows after it.
            ADD_FAILURE() << c.name << ": not answered as shown";
            continue;
        }
        const Change change = changeOf(before, role.state());
        EXPECT_EQ(change, c.expected) << c.name << ": " << describe(change);
    }
}

}  // namespace
}  // namespace replies_from_state
