#pragma once

#include "app/ui/GameUI.h"

// The waiting layer `UI_WAITINGLAYER`, shown while a request awaits its reply: (no-reconnect flag). After
// 25 s without the reply it hides itself and, on the main scene, opens the reconnect box as its child, so
// that closing that box (reconnecting) shows the layer again with a fresh time-out.
class WaitingLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "common_WaitingLayer.csb";
    static constexpr double kTimeoutSeconds = 25;

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    // Starts the time-out of this showing unless the flag is set.
    void updateData();
    void runOver();
    bool noReconnect() const { return NoReconnect; }

  private:
    bool NoReconnect = false;
    bool shown_ = false;
    engine::Node::Ptr root_;
};
