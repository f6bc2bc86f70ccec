#pragma once

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Text.h"

#include <optional>

// The festival explanation window `FestivalActivityExplainUI` (`UI_FestivalActivityExplain`): the current
// festival's explanation text and the end of its exchange time; a touch on the dialog closes it.
class FestivalActivityExplainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "festivalactivity_Explain.csb";

    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    std::optional<Widgets> widgets_;
};
