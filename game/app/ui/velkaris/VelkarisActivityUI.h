#pragma once

#include "app/ui/GameUI/GameUI.h"

#include <optional>

// The season announcement `VelkarisActivityUI` (`UI_VELKARIS_ACTIVITYUI`): shown by the pass's entry while
// the player's pass is not active yet; its activate button asks for the pass, whose main-data reply opens it.
class VelkarisActivityUI : public GameUI {
  public:
    static constexpr const char* kLayout = "VelkarisActivityUI.csb";

    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
};
