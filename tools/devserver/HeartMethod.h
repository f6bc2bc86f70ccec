#pragma once

// The heart method as the local server keeps it: one record per hero (level, breakthrough level, rows, the
// switch cooldown) and the two privileges of the role, awaiting payment or bought.

#include "devserver/StateJson.h"

#include "app/public/CommonPacketNightFair.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devserver {

struct HeartMethodHero {
    std::uint32_t level = 1;
    std::uint32_t breach = 0;
    std::uint32_t attrendtime = 0;
    std::vector<pkt::HearSystype> rows;
};
HG_DEVSERVER_FIELDS(HeartMethodHero, level, breach, attrendtime, rows);

struct HeartMethodPrivilege {
    // 0 none, 1 awaiting payment until `deadline`, 2 bought until `endtime`.
    int state = 0;
    std::uint32_t deadline = 0;
    std::uint32_t endtime = 0;
};
HG_DEVSERVER_FIELDS(HeartMethodPrivilege, state, deadline, endtime);

struct HeartMethodRole {
    std::map<std::string, HeartMethodHero> heroes;
    std::map<std::uint8_t, HeartMethodPrivilege> privileges;
};
HG_DEVSERVER_STATE(HeartMethodRole, "HeartMethodRole", heroes, privileges);

// The stock ids a refine draws from, in turn.
inline constexpr std::uint16_t kHeartMethodStocks[] = {1, 2, 3};
inline constexpr std::uint32_t kHeartMethodPayWindow = 900;
inline constexpr std::uint32_t kHeartMethodPrivilegeDays = 30;
inline constexpr std::uint32_t kHeartMethodSwitchCooldown = 60;

inline constexpr std::uint32_t kTalentMaxLevel = 5;
inline constexpr std::uint32_t kTalentResetItem = 40446;
inline constexpr std::uint32_t kTalentResetPrice = 500;
inline constexpr std::uint32_t kDeificationTop = 24;
inline constexpr std::uint32_t kDeificationStone = 40352;

}  // namespace devserver
