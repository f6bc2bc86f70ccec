#pragma once

// The mysterious mine's state (`KuangDongDataPoll`): the last `SC_SMMine` patched by the cell, count and
// purchase replies, the dig and attack countdowns, the open flag, the red point with its quick entry, the dig
// maximum and the three ranking lists. Kept for the run; only another account clears it.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"
#include "app/ui/kuangdong/KuangDongEvents.h"
#include "app/ui/kuangdong/KuangDongMapPool.h"

#include <cstdint>
#include <optional>
#include <vector>

class KuangDongDataPoll final : public KuangDongMapPool<pkt::SC_SMMine> {
  public:
    static constexpr std::int64_t kFunction = 100;
    static constexpr std::int64_t kBaseDiggMax = 10;
    static constexpr std::int64_t kAttackMax = 10;

    static KuangDongDataPoll& get();

    // Stores the state whatever its code, sets the countdowns, sends `KUANGDONG_UPDATMAP` and checks the red
    // point.
    void setSMKDData(const pkt::SC_SMMine& state);
    // Nothing before the first state.
    const std::optional<pkt::SC_SMMine>& getSMKDData() const { return state_; }
    std::uint32_t getCurLayer() const { return state_ ? state_->CurrLayer : 0; }
    template <class Reply>
    void updateSMKDData(const Reply& reply) {
        updateCell(reply);
    }

    // False while the server reports the mine closed; true before any state.
    void isOpen(bool open) { open_ = open; }
    bool getIsOpen() const { return open_; }

    // 10 plus `smkdmaxdigg` of the first slot of lineup position 1, for both maps.
    std::int64_t getMaxDiggNum() const;
    // Function 100 open, a state held, the mine open and a dig or an attack left; then also posts the
    // quick entry, which is never withdrawn.
    bool checkRedpoint() const;

    // `SMKD_1` opens the ranking window after storing its list.
    void setDroopRankinfo(const pkt::SC_GetSortData& reply);
    void setMiddleRankinfo(const pkt::SC_GetSortData& reply) { middle_ = reply.sortlist; }
    void setHighRankinfo(const pkt::SC_GetSortData& reply) { high_ = reply.sortlist; }
    const std::vector<pkt::SortData>& getDroopRankinfo() const { return droop_; }
    const std::vector<pkt::SortData>& getMiddleRankinfo() const { return middle_; }
    const std::vector<pkt::SortData>& getHighRankinfo() const { return high_; }

    void reset();

  private:
    KuangDongDataPoll() = default;
    EvtId cdEvent() const override { return EVT::KUANGDONG_UPDATECD; }
    EvtId timesEvent() const override { return EVT::KUANGDONG_UPDATETIMES; }
    void sendRefresh() const override;

    bool open_ = true;
    std::vector<pkt::SortData> droop_;
    std::vector<pkt::SortData> middle_;
    std::vector<pkt::SortData> high_;
};
