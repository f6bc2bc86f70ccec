#pragma once

#include "app/ui/GameUI/GameUI.h"

#include <optional>

// The waiting layer `UI_WAITINGLAYER`, shown while a request awaits its reply. After 25 s without the reply
// it hides itself and, on the main scene, opens the reconnect box as its child, so that closing that box
// (reconnecting) shows the layer again with a fresh time-out. On the login road it gives the connection up
// instead, which shows the road's box; the next try connects anew.
class WaitingLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "common_WaitingLayer.csb";
    static constexpr double kTimeoutSeconds = 25;

    struct Args {
        // Never times out.
        bool noReconnect = false;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    // Starts the time-out of this showing unless the flag is set.
    void updateData();
    void runOver();
    bool noReconnect() const { return NoReconnect; }

  private:
    struct Widgets {
        // What the time-out runs on.
        WidgetRef<engine::Node> root;
    };

    void build() override;

    bool NoReconnect = false;
    bool shown_ = false;
    std::optional<Widgets> widgets_;
};
