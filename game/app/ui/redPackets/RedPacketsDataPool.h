#pragma once

// The server-wide red packets (`RedPacketsDataPool`): the event record, the falling-packet queue, the packet
// being opened, the two rank lists, the give-out kind and its cooldown, and top button 17. The cooldown and
// the kind last for the run; the record, the opened packet and the rank lists go with the overlay.

#include "app/public/CommonPacketCore.h"
#include "app/public/RedPacketPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/redPackets/RedPackets.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A charge achievement (`RedPacketChargeReward`).
struct RedPacketChargeRewardRow {
    static constexpr std::string_view kTable = "RedPacketChargeReward";
    std::int64_t defineid = 0;
    std::int64_t Type = 0;
    std::int64_t Param = 0;
    std::string achieve;
    std::vector<gamedata::RewardEntry> Reward;
};
HG_CONFIG_ROW(RedPacketChargeRewardRow, defineid, Type, Param, achieve, Reward);

namespace RedPacketsDataPool {

inline constexpr int kTopButton = 17;
// One more than the minute so the first tick after the request still reads 60.
inline constexpr std::int64_t kGiveOutCooldown = 61;
inline constexpr double kTimerLife = 43200;
inline constexpr int kShowerSize = 10;
// Shown for a giver whose icon names no hero head.
inline constexpr std::string_view kDefaultHeadIcon = "1";

void setInfoData(const pkt::S2C_SendRedPacketInfo& record);
void setOpenState(const pkt::S2C_UpdateRedPacketOpenState& push);
void updateChargeValue(const pkt::S2C_UpdateRedPacketChargeValue& push);
void updateBest(const pkt::S2C_UpdateRedPacketBest& push);
void updateTriggerItem(const pkt::S2C_UpdateRedPacketTriggerItem& push);
void updateRedPacket(const pkt::S2C_GiveOutRedPacket& push);
void receiveRedPacket(const pkt::S2C_ReceiveRedPacket& reply);
void receiveChargeReward(const pkt::S2C_GetRedPacketChargeReward& reply);

// Nothing before the first record (and after the overlay is removed).
const std::optional<pkt::S2C_SendRedPacketInfo>& getInfoData();
std::uint32_t getEndTime();
const std::vector<pkt::RedPacketBest>& getBest();
const std::optional<pkt::RedPacketItem>& getCurPacket();
// List 1 or 2; nothing before its reply.
const std::optional<pkt::SC_GetSortData>& getRankList(int list);
void resetRankLists();

bool rewardIsGeted(std::int64_t defineId);
bool checkRedPoint();
std::size_t getTriggerNumById(std::uint32_t kind);

void setIsOpen(bool open);
void endEvent();
void showTips();
void touchPacket();
void openPacket();
void clearRedPackets();

void saveSendIndex(int kind);
int getSaveIndex();
void sendPacketsEvent();
void startCD();
std::int64_t getCD();
void endCD();
void startTimer();
void updateTime();

void delTriggerItem(std::string_view uuid);
void checkRedBtnState();
void sendGetRankListEvent();

// The head image of a packet's giver: "knight/<Icon>.png" under the icon folder. `Icon` comes from another
// player, so only a number names a file; anything else shows the default head.
std::string headIconPath(std::string_view icon);
// One line of the best-receivers ticker (text 110872): colour, name and amount. The name is another
// player's, so it is escaped before it enters the markup.
std::string bestLine(const pkt::RedPacketBest& best);

// The whole pool, for an account change.
void reset();

}  // namespace RedPacketsDataPool
