#pragma once

// The guild pray draw: the player's deal state, the rank list and the last exchange, kept for the whole run
// (emptied when another account logs in), and its requests.

#include "app/public/LegionPacket.h"
#include "app/public/config/ConfigTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

// One entry of a reward pool or a box reward.
struct LegionDrawReward {
    std::int64_t type = 0;
    std::int64_t defineid = 0;
    std::int64_t count = 0;
};

class LegionDrawDataPool {
  public:
    static LegionDrawDataPool& get();
    void reset();

    const std::optional<pkt::SC_FactionGetPrayBaseInfoRet>& getInfoData() const { return info_; }
    const std::vector<pkt::RankPlayer>& getRankList() const { return rankList_; }
    const std::vector<int>& getChangeList() const { return changeList_; }
    // The next exchange's price: row change_count + 1 of FactionPrayChange, the last row past the end.
    std::int64_t getCostNum() const;
    bool isCanPlay() const;
    // `FreeDeal` of the guild level's row minus the deals made today.
    std::int64_t leftDeals() const;
    static std::int64_t freeDeal(std::int64_t guildLevel);
    static std::int64_t factionExp(std::int64_t guildLevel);
    // `RewardPool` entry `lucky` (0 to 6) of the guild level's row.
    static std::vector<LegionDrawReward> rewardPool(std::int64_t guildLevel, std::int64_t lucky);
    // The five point boxes of faction_prayreward in row order.
    struct Box {
        std::int64_t defineid = 0;
        std::int64_t integral = 0;
        std::int64_t diamond = 0;
        std::vector<LegionDrawReward> reward;
    };
    static std::vector<Box> boxes();
    // Marks the next base-info reply as one nobody asked for.
    void setSilentFirst(bool value) { silentFirst_ = value; }
    bool silentFirst() const { return silentFirst_; }
    void markAsked() { asked_ = true; }

    void setInfoData(const pkt::SC_FactionGetPrayBaseInfoRet& reply);
    void receivePlayDraw(const pkt::SC_FactionPrayDealCardsRet& reply);
    void receiveChangeDraw(const pkt::SC_FactionPrayChangeCardsRet& reply);
    void receiveGetDraw(const pkt::SC_FactionPrayGetRewardsRet& reply);
    void receiveGetRank(const pkt::SC_FactionPrayRankListRet& reply);
    void receiveOpenRewardBox(const pkt::SC_FactionOpenBox& reply);

  private:
    std::optional<pkt::SC_FactionGetPrayBaseInfoRet> info_;
    std::vector<pkt::RankPlayer> rankList_;
    std::vector<int> changeList_;
    bool silentFirst_ = true;
    bool asked_ = false;
};

void sendGetDrawInfoEvent();
void sendPlayDrawEvent();
void sendChangeDrawEvent();
void sendGetDrawEvent();
void sendGetRankEvent();
void sendOpenBoxEvent(std::int64_t defineid);

namespace LegionDrawMsg {
void registHandlers();
}  // namespace LegionDrawMsg
