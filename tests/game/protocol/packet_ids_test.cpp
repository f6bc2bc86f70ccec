/*
 * Checks the packet id table as a whole and the lookups built on it. Most tests walk
 * packetIdTable() and compare each entry's number, name, kind and alias mark with the other
 * entries and with packetId(), packetName(), packetIdByName() and packetIdKind(). The same rules
 * are also held by packetIdProblems(), which runs once on the real table and then on small
 * hand-made tables that break one rule each. The tests share no state, so they can run in any
 * order.
 */
#include "app/public/BagPacket.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/PacketEnum.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(PacketIds, EveryNumberBelongsToOneNameExceptDeclaredAliases) {
    std::map<std::uint16_t, const PacketIdEntry*> firstOf;
    std::set<std::string_view> names;
    for (const PacketIdEntry& entry : packetIdTable()) {
        EXPECT_NE(entry.id, 0) << entry.name << ": 0 is no message id";
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " stands twice in the table";
        // emplace keeps the entry already stored, so slot is the first holder of the number
        // whether or not this one was inserted. An alias must therefore stand after its first name
        // in the table.
        const auto [slot, fresh] = firstOf.emplace(entry.id, &entry);
        if (entry.alias) {
            EXPECT_FALSE(fresh) << entry.name << " is marked as an alias but its id " << entry.id
                                << " has no first name";
            EXPECT_EQ(slot->second->kind, entry.kind) << entry.name;
        } else {
            EXPECT_TRUE(fresh) << entry.name << " reuses id " << entry.id << " of " << slot->second->name;
        }
    }
}

TEST(PacketIds, HeartbeatIdsAreOneAndTwo) {
    // A sent 1 shows no waiting layer and a received 2 skips the reply waits: exactly the heartbeat's pair.
    EXPECT_EQ(packetId(PktType::S2C_Ping), 1);
    EXPECT_EQ(packetId(PktType::C2S_Ping), 2);
    EXPECT_EQ(packetName(1), "S2C_Ping");
    EXPECT_EQ(packetName(2), "C2S_Ping");
}

TEST(PacketIds, ExactlyTheSendOnceIdsLieBelowTheRepeatLimit) {
    // The game messages that join the login ids below the limit. A further game message sent once
    // has to be added here as well.
    const std::set<std::string_view> sendOnceGameIds = {"S2C_Ping", "C2S_Ping", "CS_ZrkDelOrder",
                                                        "CS_AppStoreRestore"};
    std::size_t loginIds = 0;
    for (const PacketIdEntry& entry : packetIdTable()) {
        const bool sendOnce = entry.kind == PacketIdKind::Login || sendOnceGameIds.contains(entry.name);
        // Comparing two booleans tests both sides: an ordinary game message at 400 fails, and so
        // does a login id at or above the limit.
        EXPECT_EQ(entry.id < kFirstRepeatedPacketId, sendOnce)
            << entry.name << " (" << entry.id << ") is on the wrong side of " << kFirstRepeatedPacketId;
        loginIds += entry.kind == PacketIdKind::Login ? 1 : 0;
    }
    // Counts table entries of the login kind, so adding or removing one means changing this
    // number.
    EXPECT_EQ(loginIds, 17u) << "every login-phase id has a number";
    EXPECT_LT(packetId(EScriptPacketType::EPacket_CS_Login), kFirstRepeatedPacketId);
    EXPECT_LT(packetId(EScriptPacketType::EPacket_SC_RandomName), kFirstRepeatedPacketId);
    EXPECT_GE(packetId(PktType::CS_OpenKFDlg), kFirstRepeatedPacketId);
}

TEST(PacketIds, LoginAndGameIdsNeverShareANumber) {
    std::map<std::uint16_t, PacketIdKind> kinds;
    for (const PacketIdEntry& entry : packetIdTable()) {
        const auto [slot, fresh] = kinds.emplace(entry.id, entry.kind);
        // The first entry seen with a number fixes its kind, and later entries with that number
        // are held to it.
        EXPECT_EQ(slot->second, entry.kind) << entry.name << " shares " << entry.id << " across kinds";
        EXPECT_EQ(packetIdKind(entry.id), entry.kind) << entry.name;
    }
}

TEST(PacketIds, NamesAndNumbersLookEachOtherUp) {
    for (const PacketIdEntry& entry : packetIdTable()) {
        // A name that is not found gives nullopt, which never equals a number, so a missing name
        // fails here too.
        ASSERT_EQ(packetIdByName(entry.name), entry.id) << entry.name;
        // A number gives back only its first name, so the way back from number to name cannot hold
        // for an alias.
        if (!entry.alias) {
            EXPECT_EQ(packetName(entry.id), entry.name);
        }
    }
    EXPECT_EQ(packetIdByName("EPacket_CS_Login"), packetId(EScriptPacketType::EPacket_CS_Login));
    EXPECT_EQ(packetIdByName("S2C_InventoryList"), packetId(PktType::S2C_InventoryList));
    EXPECT_EQ(packetIdByName("SC_InventoryList"), std::nullopt)
        << "that schema travels under S2C_InventoryList";
    // Lookups that find nothing still answer: packetIdByName() and packetIdKind() with nullopt,
    // packetLabel() with a text that carries the number.
    EXPECT_EQ(packetIdByName(""), std::nullopt);
    EXPECT_EQ(packetName(0), "");
    EXPECT_EQ(packetIdKind(0), std::nullopt);
    EXPECT_EQ(packetLabel(1), "S2C_Ping (1)");
    EXPECT_EQ(packetLabel(9), "unknown id 9");
}

TEST(PacketIds, TheReplayAwaitsTheIdReportsArriveUnder) {
    // Both enumerators have one number. Looking up either name gives that number, but the number
    // gives only S2C_BattleQueue.
    EXPECT_EQ(packetId(PktType::SC_BattleReply), packetId(PktType::S2C_BattleQueue));
    EXPECT_EQ(packetName(packetId(PktType::SC_BattleReply)), "S2C_BattleQueue");
    EXPECT_EQ(packetIdByName("SC_BattleReply"), packetId(PktType::S2C_BattleQueue));
}

TEST(PacketIds, TheGatheredTableKeepsTheRules) {
    // The modules declare their ids apart; only the gathered table shows two of them given one number.
    EXPECT_EQ(packetIdProblems(packetIdTable()), std::vector<std::string>{});
    // An empty or half-gathered table could satisfy the rule check above, so the size is tested as
    // well.
    EXPECT_GT(packetIdTable().size(), 1000u);
}

TEST(PacketIds, TheNextFreeIdFollowsTheHighest) {
    std::uint16_t highest = 0;
    for (const PacketIdEntry& entry : packetIdTable()) {
        highest = std::max(highest, entry.id);
    }
    // The next id is one past the highest and gaps are not filled: ids 1, 2 and 600 would give
    // 601.
    EXPECT_EQ(nextFreePacketId(), highest + 1);
}

// Compares the full text of each problem, so rewording a message in packetIdProblems() means
// changing the cases here.
TEST(PacketIds, EachBrokenRuleIsNamed) {
    using enum PacketIdKind;
    const PacketIdEntry ping{"S2C_Ping", 1, Game, false};
    const PacketIdEntry login{"EPacket_CS_Login", 10, Login, false};
    const PacketIdEntry open{"CS_Open", 600, Game, false};
    struct Case {
        std::vector<PacketIdEntry> table;
        std::string problem;  // "" for none
    };
    // A second entry at 600 is a clash when plain and fine when marked as an alias. The last case
    // asks nextFreePacketId() for its number because that value moves whenever the real table
    // grows.
    const std::vector<Case> cases = {
        {{ping, login, open}, ""},
        {{ping, open, {"CS_Other", 600, Game, false}}, "CS_Other (600): the id is given to CS_Open too"},
        {{ping, login, {"EPacket_Other", 10, Login, false}},
         "EPacket_Other (10): the id is given to EPacket_CS_Login too"},
        {{open, {"CS_Open", 601, Game, false}}, "CS_Open (601): the name is given twice"},
        {{{"CS_Zero", 0, Game, false}}, "CS_Zero (0): 0 is no message id"},
        {{{"CS_Early", 400, Game, false}}, "CS_Early (400): ids below 523 are for the messages sent once"},
        {{{"EPacket_Late", 700, Login, false}},
         "EPacket_Late (700): a message sent once has an id below 523"},
        {{open, {"SC_Second", 600, Game, true}}, ""},
        {{open, {"SC_Stray", 602, Game, true}}, "SC_Stray: an alias of 602, which no message has"},
        {{login, {"SC_Across", 10, Game, true}}, "SC_Across: an alias across kinds"},
        {{{"CS_Ahead", nextFreePacketId(), Game, false}},
         "CS_Ahead (" + std::to_string(nextFreePacketId()) + "): the id is not below the next free id " +
             std::to_string(nextFreePacketId()) + ", which moves on past it"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = packetIdProblems(c.table);
        if (c.problem.empty()) {
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.table.back().name;
        } else {
            // Comparing whole vectors also rejects extra reports: CS_Zero has id 0, which is below
            // 523 too, yet only the zero rule may be named.
            EXPECT_EQ(problems, std::vector<std::string>{c.problem});
        }
    }
}

}  // namespace
