#pragma once

// The treasure snatch's fight record `FaBaoData`: the last single-snatch reply, which the result dispatch
// checks for and the snatch result windows read. Written by the snatch reply (TreasureMsg), emptied when the
// main scene is left.

#include "app/public/InventoryPacket.h"

#include <optional>

class FaBaoData {
  public:
    static FaBaoData& get();

    // The last `S2C_FabaoMulctPkResult` with `errorcode` 0 of a single snatch; nothing before the first.
    std::optional<pkt::S2C_FabaoMulctPkResult> data;

    void reset() { *this = FaBaoData(); }

  private:
    FaBaoData() = default;
};
