#pragma once

// The glaze cave's state (`KuangDongLiuLiDataPoll`): the last entry reply patched like the mine's, its own
// countdowns and timer, the glaze-cave state value (1 inside, 2 barred, else free to try; -1 before any), the
// entry intent of the player's own touch and the rewards of the last won cave battle.

#include "app/public/CommonPacketCore.h"
#include "app/public/MysteryMinePacket.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongMapPool.h"

#include <cstdint>
#include <optional>
#include <vector>

class KuangDongLiuLiDataPoll final : public KuangDongMapPool<pkt::SC_LiuliEnter> {
  public:
    static constexpr std::int64_t kInside = 1;
    static constexpr std::int64_t kBarred = 2;

    static KuangDongLiuLiDataPoll& get();

    void setLiuLiData(const pkt::SC_LiuliEnter& state);
    const std::optional<pkt::SC_LiuliEnter>& getLiuLiData() const { return state_; }
    template <class Reply>
    void updateLiuLiData(const Reply& reply) {
        updateCell(reply);
    }

    void setLiuLiState(std::int64_t state) { liuliState_ = state; }
    std::int64_t getLiuLiState() const { return liuliState_; }
    void setEnterState(bool intent) { enterIntent_ = intent; }
    bool getEnterState() const { return enterIntent_; }
    void setBattleRewards(std::vector<pkt::OneReward> rewards) { battleRewards_ = std::move(rewards); }
    const std::optional<std::vector<pkt::OneReward>>& getBattleRewards() const { return battleRewards_; }

    void reset();

  private:
    KuangDongLiuLiDataPoll() = default;
    EvtId cdEvent() const override { return EVT::LIULIDONG_UPDATECD; }
    EvtId timesEvent() const override { return EVT::LIULIDONG_UPDATETIMES; }
    void sendRefresh() const override;

    std::int64_t liuliState_ = -1;
    bool enterIntent_ = false;
    std::optional<std::vector<pkt::OneReward>> battleRewards_;
};
