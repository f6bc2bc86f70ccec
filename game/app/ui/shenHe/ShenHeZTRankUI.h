#pragma once

#include "app/public/ShenHePacket.h"
#include "app/ui/GameUI/GameUI.h"

#include <string>

// The chart ranking `ShenHeZTRankUI` (`UI_SHENHE_ZHENTUBANG_UI`, argument the ranking reply), this server's
// list in the server's order. Names go into plain labels.
class ShenHeZTRankUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_RankLayer.csb";

    // The player's place ("1", "2", ...) or "未上榜".
    static std::string rankOf(const pkt::SC_ShenHeSortRet& ranking, const std::string& playerId);

    void init(const UIArgs& args) override;

  private:
    void build() override;

    pkt::SC_ShenHeSortRet ranking_;
};
