// stand-in: small timed events
#pragma once

// Stand-in for the mysterious mine's open flag (the small timed events feature will own it), used by the
// feature jump 72.

#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRuins.h"

#include <optional>

class KuangDongDataPoll {
  public:
    static KuangDongDataPoll& get();

    // False once the server reported the mine closed; true before any data.
    bool getIsOpen() const { return isOpen; }

    bool isOpen = true;

    // The mode hub's needs: the red state (function 100, data held, open, digs left), which posts quick
    // entry `SMKD` and never withdraws it; the mine data; the three ranking lists of the ranking window.
    bool checkRedpoint();
    const std::optional<pkt::SC_SMMine>& getSMKDData() const { return data; }
    // `SMKD_1`: the first tab's list; opens `UI_KuangDongRankUI`, which starts on that tab.
    void setDroopRankinfo(const pkt::SC_GetSortData& reply);
    void setMiddleRankinfo(const pkt::SC_GetSortData& reply) { middleRank = reply; }
    void setHighRankinfo(const pkt::SC_GetSortData& reply) { highRank = reply; }
    std::optional<pkt::SC_SMMine> data;
    std::optional<pkt::SC_GetSortData> droopRank;
    std::optional<pkt::SC_GetSortData> middleRank;
    std::optional<pkt::SC_GetSortData> highRank;

    void reset() { *this = KuangDongDataPoll(); }

  private:
    KuangDongDataPoll() = default;
};

// Requests the mine data (`CS_SMMine`, awaiting `SC_SMMine`).
void reqGetSMKDData();
