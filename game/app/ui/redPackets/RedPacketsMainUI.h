#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Widget.h"

#include <array>
#include <cstddef>
#include <memory>

// The falling-packet overlay `RedPacketsMainUI` (`UI_RedPackets_MainUI`) over the main city screen: a shower
// is ten copies of one packet, started 0.9 s apart, each falling across the screen in 5.1 s; any copy claims
// the first queued packet.
class RedPacketsMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "redPackets_MainLayer";
    static constexpr double kFallSeconds = 5.1;
    static constexpr double kNextSeconds = 0.9;

    int packetIndex() const { return index_; }
    int landed() const { return endCount_; }
    engine::ui::Widget* packet(std::size_t i) const { return copies_[i].get(); }

  private:
    void build() override;
    void teardown() override;
    void startMove(int i);
    void endMove();

    // The falling packets, copies of the layout's model made here.
    std::array<std::shared_ptr<engine::ui::Widget>, 10> copies_{};
    int index_ = 1;
    int endCount_ = 1;
};
