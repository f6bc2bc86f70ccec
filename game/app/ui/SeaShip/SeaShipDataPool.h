#pragma once

// The sea ship's state (`SeaShipDataPool`): the last chest-set record the server accepted. Openings do not
// change it, so the window asks again whenever it opens.

#include "app/public/SeaShipChestPacket.h"

#include <optional>

class SeaShipDataPool {
  public:
    static SeaShipDataPool& get();
    const std::optional<pkt::SC_SeaShipQueryInfo>& getBoxInfo() const { return boxInfo_; }
    void setBoxInfo(const pkt::SC_SeaShipQueryInfo& record) { boxInfo_ = record; }
    void reset() { boxInfo_.reset(); }

  private:
    SeaShipDataPool() = default;
    std::optional<pkt::SC_SeaShipQueryInfo> boxInfo_;
};
