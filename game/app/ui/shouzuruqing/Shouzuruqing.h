#pragma once

#include "app/global/HookBag.h"
#include "app/ui/GameUI/WindowId.h"

// The demon invasion and the world boss (their windows, records and messages); this header is all the rest
// of the client may use of it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Declared in WorldBossPacket.h, which only this feature includes.
namespace pkt {
struct SC_MonsterUpCome;
struct SC_MonsterUpRequestPkRet;
}  // namespace pkt

// The demon invasion's last attack, as the result window reads it; its damage read as a number.
struct GlMonsterFightResult {
    std::uint32_t errorcode = 0;
    std::string ownerid;
    double hurthp = 0;
    std::uint32_t getmoney = 0;
    std::uint32_t getgx = 0;
    std::uint32_t getzg = 0;

    // An unreadable damage text is logged and reads as 0.
    static GlMonsterFightResult from(const pkt::SC_MonsterUpRequestPkRet& reply);
};

// The demon invasion's fight context `GlMonsterFightData`: the attack kind the player chose, which the
// battle's demon addition intro reads, and the last successful attack reply, which the result window reads.
// Emptied when the main scene is left.
struct GlMonsterFightDataRecord {
    // 1 ordinary attack, 2 full-force attack; set when the fight is requested.
    int pvmtype = 1;
    // The last reply with `errorcode` 0; nothing before the first.
    std::optional<GlMonsterFightResult> data;

    void reset() { *this = GlMonsterFightDataRecord(); }
};

GlMonsterFightDataRecord& GlMonsterFightData();

// The demon invasion's global tables: the risen demons by owner (`GlMonsterUpData`: the player's own and
// those shared with him) and the merit rewards claimed today (`GlGxGet`). Both are emptied when the main
// scene is left.

struct GlMonsterUpRecord {
    // Row of the `MonsterUprising` table.
    std::uint32_t upid = 0;
    std::string ownerid;
    std::uint8_t shared = 0;
    double maxhp = 0;
    double curhp = 0;
    std::string ownername;
    std::uint32_t cretime = 0;
    std::uint32_t monsterlevel = 0;
    std::uint32_t onwerdefid = 0;  // (sic)
    // When it escapes; nothing before its lifetime is known.
    std::optional<std::int64_t> endTime;
    // Damage and attacker of the last attack reported.
    double hurthp = 0;
    std::string atkname;
    // Set by the demon's death message.
    bool isDead = false;

    // The message with its hit points read as numbers (an unreadable text is logged and reads as 0).
    static GlMonsterUpRecord from(const pkt::SC_MonsterUpCome& msg);
};

// By owner id.
std::map<std::string, GlMonsterUpRecord>& GlMonsterUpData();
// The `MonsterReward` ids claimed today.
std::set<std::int64_t>& GlGxGet();

// Requests the demon list; every reply after the first request opens the list window.
void CSMonsterUpRequestList();

// True when a merit reward is claimable; posts quick entry `SZRQ` status 1 (its click is jump 11) or
// withdraws it.
bool haveGxAward();
// True when a merit or a world-boss reward is claimable; posts quick entry `SJBS` status 2 (its click opens
// the world boss with its reward layer) while the world boss has rewards and function 42 is open, withdraws
// it otherwise.
bool moshen_checkShowRedPoint();

namespace shouzuruqing {

// The world boss: its function opened, its window (with the reward layer), the camp picked for its
// formation, and whether a fight's result is held for the result window.
bool worldBossActivated();
void openWorldBoss(bool showRewardLayer = false);
void selectWorldBossFormation(int camp);
bool hasWorldBossFightEnd();
// The demon invasion's special period now, if one runs.
std::optional<int> demonSpecialTime();

// What the common table message (`SC_PlayerComTable`, read here) hands the features built above it, one hook
// per operation. Each starts as a logged no-op and is replaced by the owning feature when it loads.
struct Ports : hookbag::PortSet {
    // The opening fund's returned and collected reward lists (`g_setFundbackData`, `g_setFundRwdData`).
    HG_PORT(openingFundLists,
            void(const std::vector<std::uint32_t>& fundBack, const std::vector<std::uint32_t>& fundRewards));
};

Ports& ports();

}  // namespace shouzuruqing

HG_WINDOW_ARGS(UI_MOSHENTIPS, GlMonsterUpRecord);
