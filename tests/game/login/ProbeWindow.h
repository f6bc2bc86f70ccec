#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <vector>

// Stands in for the windows of later subsystems that the login road and the player state open: it records
// each opening with its arguments.
class LoginTestProbeUI : public GameUI {
  public:
    struct Opening {
        WindowId id;
        UIArgs args;
    };
    static std::vector<Opening>& openings();
    static std::vector<Opening> openingsOf(WindowId id);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    UIArgs args_;
    bool recorded_ = false;
};
