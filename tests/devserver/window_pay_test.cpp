// A win pays what its window announced: for the tower's difficulties, a daily dungeon difficulty, a training
// land's conquest and the team dungeon's challenges, the rewards the client's window reads from its tables
// before the fight are what the role's holdings gain after it, and what a result window lists.

#include "devserver/DevServer.h"
#include "devserver/DevServerTeamDup.h"
#include "devserver/DevServerTower.h"
#include "devserver/WireClient.h"

#include "app/public/ChapterPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/JinDiPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GroupDup/GroupDupTables.h"
#include "app/ui/GroupDup/GroupDupWinRewards.h"
#include "app/ui/Shen_JZDnew/SjzdDifficultyPay.h"
#include "app/ui/jindixiulian/JinDiTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace window_pay {
namespace {

constexpr std::uint8_t kDaily = 3;
constexpr std::uint32_t kDailyNormal = 301;

// A reward: its type, definition id and count.
struct Gain {
    std::uint32_t type = 0;
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    bool operator==(const Gain&) const = default;
};
void PrintTo(const Gain& gain, std::ostream* out) {
    *out << gain.type << "-" << gain.id << "-" << gain.count;
}

// What the window announced: the gains, and what the fight takes of stamina and adds to the team score.
struct Announced {
    std::vector<Gain> gains;
    std::uint32_t stamina = 0;
    std::uint32_t teamScore = 0;
};

struct Holdings {
    std::map<std::uint32_t, double> money;
    std::map<std::uint32_t, std::uint32_t> items;
    std::uint32_t stamina = 0;
    std::uint32_t teamScore = 0;
};

Holdings holdingsOf(FixtureRole& role) {
    return {role.state().money, role.state().items, role.state().stamina,
            devserver::teamdup::roleState(role.server, role.character().guid).score};
}

// The win of the team dungeon's difficulty as its win window counts it, with the row's items.
Announced teamDupWin(std::uint32_t dupid, bool group) {
    const gamedata::GongzhanshenjieRow row = gamedata::groupDupRowOf(dupid);
    const GroupDupWinRewards won = groupDupWinRewards(row.integral, row.currency, false, group);
    Announced shown;
    shown.teamScore = static_cast<std::uint32_t>(won.score + won.scoreBonus);
    shown.gains.push_back(
        {RewardType::soulcrystal, 0, static_cast<std::uint32_t>(won.crystals + won.crystalBonus)});
    for (const gamedata::RewardEntry& entry : row.item) {
        if (entry.RewardType == RewardType::commodity) {
            shown.gains.push_back({RewardType::commodity, static_cast<std::uint32_t>(entry.DefineID),
                                   static_cast<std::uint32_t>(entry.Count)});
        }
    }
    return shown;
}

std::optional<Announced> towerWin(FixtureRole& r, std::uint8_t difficulty) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    const auto won = r.ask<pkt::SC_Sjzd_BattleEnd>(PktType::CS_Sjzd_Battle, pkt::CS_Sjzd_Battle{difficulty},
                                                   PktType::SC_Sjzd_BattleEnd);
    if (!won || !won->success) {
        return std::nullopt;
    }
    const SjzdDifficultyPay pay = sjzdDifficultyPay(difficulty);
    return Announced{{{RewardType::bind, 0, static_cast<std::uint32_t>(pay.soulCoins)},
                      {RewardType::wm, 0, static_cast<std::uint32_t>(pay.honour)}}};
}

// A three-star sweep of stage 1, which the role once won with three stars: the stage row of the sweep window
// shows the result's soul coins and honour.
std::optional<Announced> towerSweep(FixtureRole& r) {
    r.ask<pkt::SC_Sjzd_GetLayerDetailInfo>(PktType::CS_Sjzd_EnterLayer, pkt::CS_Sjzd_EnterLayer{1},
                                           PktType::SC_Sjzd_GetLayerDetailInfo);
    devserver::tower::roleOf(r.server, r.character().guid).everStars[1] = {3};
    const auto swept = r.ask<pkt::SC_Sjzd_BattleEnd>(
        PktType::CS_Sjzd_SanXingSaoDang, pkt::CS_Sjzd_SanXingSaoDang{true, 0}, PktType::SC_Sjzd_BattleEnd);
    if (!swept || !swept->success) {
        return std::nullopt;
    }
    Announced shown;
    for (const pkt::FightEndEnc& entry : swept->enclist) {
        shown.gains.push_back({entry.enctype, 0, entry.num});
    }
    const SjzdDifficultyPay pay = sjzdDifficultyPay(kSjzdDifficulties);
    EXPECT_EQ(shown.gains,
              (std::vector<Gain>{{RewardType::wm, 0, static_cast<std::uint32_t>(pay.honour)},
                                 {RewardType::bind, 0, static_cast<std::uint32_t>(pay.soulCoins)}}))
        << "a three-star sweep pays as difficulty 3";
    return shown;
}

struct Case {
    const char* what;
    // Makes the window's action; what the window announced for it, or nothing when the win is missing.
    std::function<std::optional<Announced>(FixtureRole&)> play;
};

const Case kCases[] = {
    {"the tower's difficulty 1 of stage 1", [](FixtureRole& r) { return towerWin(r, 1); }},
    {"the tower's difficulty 2 of stage 1", [](FixtureRole& r) { return towerWin(r, 2); }},
    {"the tower's difficulty 3 of stage 1", [](FixtureRole& r) { return towerWin(r, 3); }},
    {"the tower's three-star sweep of stage 1", towerSweep},
    // The difficulty window's reward list, and the stamina its page shows; the result window lists the
    // first entry of what the result carries, which must be what was paid.
    {"the daily dungeon's first difficulty",
     [](FixtureRole& r) -> std::optional<Announced> {
         const gamedata::DailyDifficulty* difficulty = nullptr;
         const gamedata::DailyGroups* groups = gamedata::dailyGroups();
         if (groups == nullptr) {
             return std::nullopt;
         }
         for (const gamedata::DailyGroup& group : *groups) {
             if (const auto found = group.CheckPointAttached.find(kDailyNormal);
                 found != group.CheckPointAttached.end()) {
                 difficulty = &found->second;
             }
         }
         const auto* checkpoint = gamedata::loader().row<gamedata::DupCheckPointRow>(kDailyNormal);
         const auto won = r.ask<pkt::S2C_DupResult>(
             PktType::C2S_EnterDup, pkt::C2S_EnterDup{kDaily, kDailyNormal}, PktType::S2C_DupResult);
         if (difficulty == nullptr || checkpoint == nullptr || !won || !won->WinFlag) {
             return std::nullopt;
         }
         Announced shown;
         shown.stamina = static_cast<std::uint32_t>(checkpoint->Stamina);
         for (const gamedata::RewardEntry& reward : difficulty->Reward) {
             shown.gains.push_back({static_cast<std::uint32_t>(reward.RewardType),
                                    static_cast<std::uint32_t>(reward.DefineID),
                                    static_cast<std::uint32_t>(reward.Count)});
         }
         std::vector<Gain> listed;
         for (const pkt::DupResultItems& item : won->Items) {
             listed.push_back({item.RewardType, item.DefineID, item.Count});
         }
         EXPECT_EQ(listed, shown.gains) << "the result window lists what the win paid";
         EXPECT_EQ(won->Coins, 0u);
         EXPECT_EQ(won->Exp, 0u);
         return shown;
     }},
    {"the training land 1's conquest",
     [](FixtureRole& r) -> std::optional<Announced> {
         const auto conquered =
             r.ask<pkt::SC_GainJinDi>(PktType::CS_GainJinDi, pkt::CS_GainJinDi{1}, PktType::SC_GainJinDi);
         const JdxlRow* land = JinDiTables::landRow(1);
         if (!conquered || land == nullptr) {
             return std::nullopt;
         }
         Announced shown;
         for (const gamedata::RewardRecord& reward : land->enc) {
             shown.gains.push_back({static_cast<std::uint32_t>(reward.enctype),
                                    static_cast<std::uint32_t>(reward.id),
                                    static_cast<std::uint32_t>(reward.num)});
         }
         return shown;
     }},
    {"the team dungeon's single challenge",
     [](FixtureRole& r) -> std::optional<Announced> {
         r.game.clear();
         r.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 1, 0});
         if (!r.game.waitFor(packetId(PktType::SC_TeamDupResult))) {
             return std::nullopt;
         }
         const auto result = r.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult));
         EXPECT_EQ(result->dupid, 1u) << "the win window shows difficulty 1's rewards";
         EXPECT_EQ(result->isgroup, 0);
         return teamDupWin(1, false);
     }},
    // A room filled by the seek's robot: the group bonus of a fifth, rounded up.
    {"the team dungeon's room challenge",
     [](FixtureRole& r) -> std::optional<Announced> {
         const auto room = r.ask<pkt::SC_TeamDupSeek>(PktType::CS_TeamDupSeek, pkt::CS_TeamDupSeek{1},
                                                      PktType::SC_TeamDupSeek);
         if (!room || room->errorcode != 0) {
             return std::nullopt;
         }
         r.game.clear();
         r.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{room->guid, 1, 1});
         if (!r.game.waitFor(packetId(PktType::SC_TeamDupResult))) {
             return std::nullopt;
         }
         const auto result = r.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult));
         EXPECT_EQ(result->isgroup, 1);
         return teamDupWin(1, true);
     }},
};

TEST(WindowPay, EachWinPaysWhatItsWindowAnnounced) {
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FixtureRole role;
        ASSERT_TRUE(role.entered);
        const Holdings before = holdingsOf(role);
        const std::optional<Announced> shown = c.play(role);
        ASSERT_TRUE(shown) << "the win and the window's table rows";
        ASSERT_FALSE(shown->gains.empty());
        Holdings expected = before;
        expected.stamina -= shown->stamina;
        expected.teamScore += shown->teamScore;
        for (const Gain& gain : shown->gains) {
            if (gain.type == RewardType::commodity) {
                expected.items[gain.id] += gain.count;
            } else {
                ASSERT_GE(gain.type, static_cast<std::uint32_t>(RewardType::unbind)) << "a money kind";
                expected.money[gain.type] += gain.count;
            }
        }
        const Holdings after = holdingsOf(role);
        EXPECT_EQ(after.money, expected.money);
        EXPECT_EQ(after.items, expected.items);
        EXPECT_EQ(after.stamina, expected.stamina);
        EXPECT_EQ(after.teamScore, expected.teamScore);
    }
}

// Without a reward time left the team dungeon's win names no difficulty, so its window shows no reward, and
// nothing is paid.
TEST(WindowPay, ATeamDungeonWinWithoutARewardTimeShowsAndPaysNothing) {
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    FixtureRole role;
    ASSERT_TRUE(role.entered);
    devserver::teamdup::roleState(role.server, role.character().guid).rwtimes = 0;
    const Holdings before = holdingsOf(role);
    role.game.clear();
    role.game.send(packetId(PktType::CS_TeamDupBeginBattle), pkt::CS_TeamDupBeginBattle{"", 1, 0});
    ASSERT_TRUE(role.game.waitFor(packetId(PktType::SC_TeamDupResult)));
    EXPECT_EQ(role.game.last<pkt::SC_TeamDupResult>(packetId(PktType::SC_TeamDupResult))->dupid, 0u);
    const Holdings after = holdingsOf(role);
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.teamScore, before.teamScore);
}

}  // namespace
}  // namespace window_pay
