// What a reply shows is what the role holds: its daily tasks start unbegun and pay the band of the level
// they show, the arena shows its own lineup's power, and a skipped guide is sent back finished.

#include "devserver/DevServer.h"
#include "devserver/WireClient.h"

#include "app/public/ArenaPacket.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace replies_from_state {
namespace {

constexpr std::uint32_t kPotion = 40100;
constexpr std::uint32_t kHeroSlot = 1;

// The fixture account "hero001" in the game at `level`, on a server of its own.
struct Role {
    explicit Role(std::uint32_t level = 12) {
        started = server.start();
        devserver::Account* account = server.accounts().byName("hero001");
        if (started && account != nullptr && account->roleOn(1) != nullptr) {
            account->roleOn(1)->level = level;
        }
        entered = started && enterFixtureAccount(server, game);
        burst = game.frames();
    }
    devserver::Session& session() { return *server.latestSession(devserver::Side::Game); }
    devserver::Character& character() { return *server.roleOf(session()); }
    devserver::RoleState& state() { return *server.roleState(session()); }

    template <engine::net::Schema Reply, engine::net::Schema Request>
    std::optional<Reply> ask(PktType request, const Request& msg, PktType reply) {
        game.clear();
        game.send(packetId(request), msg);
        if (!game.waitFor(packetId(reply))) {
            return std::nullopt;
        }
        return game.last<Reply>(packetId(reply));
    }
    template <engine::net::Schema S>
    std::optional<S> inBurst(PktType type) const {
        for (const engine::net::Frame& frame : burst) {
            S msg;
            std::string error;
            if (frame.typeId == packetId(type) && engine::net::decodePayload(frame.payload, msg, error)) {
                return msg;
            }
        }
        return std::nullopt;
    }

    devserver::DevServer server;
    WireClient game{server};
    std::vector<engine::net::Frame> burst;
    bool started = false;
    bool entered = false;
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
            EXPECT_EQ(task.Param, std::vector<std::uint32_t>{0}) << task.DefineID;
            if (group.Group == 1) {
                daily.push_back(task.DefineID);
            }
        }
    }
    EXPECT_EQ(daily, (std::vector<std::uint32_t>{1001, 1002, 1003, 1004, 1005})) << "1006 opens at level 40";

    // One normal dungeon fight is one of 1001's three.
    ASSERT_TRUE(role.ask<pkt::SC_BattleReply>(PktType::C2S_EnterDup, pkt::C2S_EnterDup{1, 101},
                                              PktType::S2C_BattleQueue));
    const auto progress = role.game.last<pkt::S2C_MissionCDInfo>(packetId(PktType::S2C_MissionCDInfo));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->DefineID, 1001u);
    EXPECT_EQ(progress->State, 1);
    EXPECT_EQ(progress->Param, std::vector<std::uint32_t>{1});
    const auto early = role.ask<pkt::S2C_GetMissionCDReward>(PktType::C2S_GetMissionCDReward,
                                                             pkt::C2S_GetMissionCDReward{1, 1001},
                                                             PktType::S2C_GetMissionCDReward);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->DefineID, 0u) << "a task in progress is not claimable";
}

TEST(RepliesFromState, ADailyTaskPaysTheBandOfTheLevelItShows) {
    // `mission_cd_reward` of 1004: from level 1 5000 coins and a potion, from 30 10000 and two.
    struct Case {
        std::uint32_t level;
        double coins;
        std::uint32_t potions;
    };
    for (const Case& c : {Case{12, 5000, 1}, Case{35, 10000, 2}}) {
        Role role(c.level);
        ASSERT_TRUE(role.entered);
        const auto tasks = role.inBurst<pkt::S2C_GetMissionCDData>(PktType::S2C_GetMissionCDData);
        ASSERT_TRUE(tasks);
        EXPECT_EQ(tasks->PlayerLevelWhenReset, c.level);
        ASSERT_TRUE(role.ask<pkt::SC_ZhaoJiang>(PktType::CS_ZhaoJiang, pkt::CS_ZhaoJiang{1, 1},
                                                PktType::SC_ZhaoJiang));
        const double coins = role.state().money[RewardType::bind];
        const std::uint32_t potions = role.state().items[kPotion];
        const auto claimed = role.ask<pkt::S2C_GetMissionCDReward>(PktType::C2S_GetMissionCDReward,
                                                                   pkt::C2S_GetMissionCDReward{4, 1004},
                                                                   PktType::S2C_GetMissionCDReward);
        ASSERT_TRUE(claimed);
        ASSERT_EQ(claimed->DefineID, 1004u) << c.level;
        double shownCoins = 0;
        std::uint32_t shownPotions = 0;
        for (const pkt::MissionCDRewardItem& item : claimed->Reward) {
            shownCoins += item.RewardType == RewardType::bind ? item.Count : 0;
            shownPotions +=
                item.RewardType == RewardType::commodity && item.DefineID == kPotion ? item.Count : 0;
        }
        EXPECT_DOUBLE_EQ(shownCoins, c.coins) << c.level;
        EXPECT_EQ(shownPotions, c.potions) << c.level;
        EXPECT_DOUBLE_EQ(role.state().money[RewardType::bind], coins + c.coins) << c.level;
        EXPECT_EQ(role.state().items[kPotion], potions + c.potions) << c.level;
    }
}

TEST(RepliesFromState, TheArenaShowsTheRolesOwnLineupPower) {
    // The main hero at level 12 (growth row 1001) is worth 2139; the fixture's partner at level 1 (row
    // 4311) 1890 more.
    Role role;
    ASSERT_TRUE(role.entered);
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
    const std::string partner = role.server.heroesOf(role.character()).back().uuid;
    ASSERT_TRUE(role.ask<pkt::FormationOneUpdatePacket>(
        PktType::C2S_FormationOperatePacket, pkt::C2S_FormationOperatePacket{"up", 2, kHeroSlot, partner},
        PktType::S2C_PlayerFormationOneChange));
    const auto paired = ownPower();
    ASSERT_TRUE(paired);
    EXPECT_DOUBLE_EQ(*paired, 2139 + 1890) << "the power follows the lineup";
}

TEST(RepliesFromState, ASkippedGuideIsSentBackFinishedAndTheStoryFlagsStay) {
    Role role;
    ASSERT_TRUE(role.entered);
    // A story talk's flag shares the guide's set.
    role.game.send(packetId(PktType::CS_ChangeGuideData), pkt::CS_ChangeGuideData{2001});
    const auto state = role.ask<pkt::SC_InitGuideData>(PktType::CS_SkipGuideData, pkt::CS_SkipGuideData{},
                                                       PktType::SC_InitGuideData);
    ASSERT_TRUE(state) << "the client keeps the current step until a state finds every step finished";
    ASSERT_GE(state->list.size(), 63u);
    EXPECT_EQ(state->list[0] & 0xFFFFu, 0xFFFFu) << "the guide's steps 1 to 16";
    EXPECT_EQ(state->list[0] >> 16, 0u) << "no position the guide does not have";
    EXPECT_NE(state->list[62] & (1u << 16), 0u) << "the story talk stays played";
    EXPECT_EQ(state->list, role.character().guide) << "the state the role holds";
}

}  // namespace
}  // namespace replies_from_state
