// stand-in: challenge dungeons
#pragma once

// Stand-in for the ancient ruins' data pool (the challenge dungeons feature will own it): the red state with
// its two quick entries, the entry flag of the field-data reply, and the ranking list.

#include "app/public/CommonPacketCore.h"

#include <optional>

class AncientRuinsDataPool {
  public:
    static AncientRuinsDataPool& get();

    // Posts quick entry `YGYJ` while battles are left, else `ZCCZ` while a reset remains, withdrawing the
    // other; true while either holds.
    bool checkRedpoint();
    // With true the coming field-data reply opens the ruins window.
    void setEntryAncient(bool flag) { entryAncient = flag; }
    bool getEntryAncient() const { return entryAncient; }
    // Keeps the list and opens `UI_AncientRuinsRankUI`.
    void receiveRankList(const pkt::SC_GetSortData& reply);

    // What the field data would tell.
    int battlesLeft = 0;
    bool resetLeft = false;
    bool entryAncient = false;
    std::optional<pkt::SC_GetSortData> rankList;

    void reset() { *this = AncientRuinsDataPool(); }

  private:
    AncientRuinsDataPool() = default;
};

// Requests the field data (`C2S_EntryVoidBattleField`, awaiting `S2C_VoidBattleFieldData`).
void sendEntryVoidBattleFieldEvent();
