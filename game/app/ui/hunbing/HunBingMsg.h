#pragma once

// The soul-weapon development requests. None checks costs (the windows do); the server answers each with
// `SC_InventorySoulWpList`, whose operate picks the update event the client inventory fires. Only the fast
// strengthen waits for it behind the waiting layer.

#include "app/ui/hunbing/HunBingDataPool.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HunBingMsg {

inline constexpr const char* kModule = "app/ui/hunbing/HunBingMsg";

struct FastMaterial {
    std::int64_t itemid = 0;
    std::int64_t type = 0;
    std::int64_t count = 0;
};

void send_CS_SoulWpQianghua(const std::string& uuid, const HunBingDataPool::ChosenList& chosen,
                            std::uint8_t times = 1);
void send_CS_SoulWpFastQianghua(const std::string& uuid, const std::vector<FastMaterial>& materials);
void send_CS_SoulWpJinJie(const std::string& uuid);
void send_CS_SoulWpUpStar(const std::string& uuid);
// 1 one wash, 2 one step of the one-key wash.
void send_CS_SoulWpWash(const std::string& uuid, std::uint8_t type);
void send_CS_SoulWpCastSoul(const std::string& uuid, std::uint8_t index, std::uint32_t stone);
void send_CS_SoulWpLockAttr(const std::string& uuid, std::uint8_t line);
void send_CS_SoulWpReplace(const std::string& uuid);
// The strongest-ranking list, answered by `SC_SoulWpRankList`.
void send_CS_SoulWpRequestRank();

// Registers the stop-wash handler, which fires STOP_ONEKEY_XILIAN with the uuid, and the ranking list
// handler, which fires HUNBING_STRONGEST_UPDATE with the entries in list order.
void onModuleLoad();

}  // namespace HunBingMsg
