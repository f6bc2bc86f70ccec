#pragma once

// The milestone box window `MidasBoxUI` (`UI_MidasBoxUI`, opened with the box 1, 2 or 3): previews the box of
// 10, 20 or 30 uses and claims it once that many uses are made.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

class MidasBoxUI : public GameUI {
  public:
    static constexpr const char* kLayout = "midas_BoxLayer.csb";
    static constexpr std::int64_t kCountText = 110229;

    struct Args {
        int index = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    std::uint32_t milestone() const { return milestone_; }

  private:
    void build() override;

    std::uint32_t milestone_ = 10;
    struct Widgets {
        WidgetRef<engine::Node> dialog;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_MidasBoxUI, MidasBoxUI::Args);
