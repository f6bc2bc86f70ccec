#pragma once

// The activation window `DesignationActiveUI` (`UI_DesignationActive`): activates a title whose item the
// player holds (operation 5); the successful reply closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>

class DesignationActiveUI : public GameUI {
  public:
    static constexpr const char* kLayout = "desination_active.csb";
    using Args = std::int64_t;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    std::int64_t titleId() const { return titleId_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    void build() override;

    std::int64_t titleId_ = 0;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_DesignationActive, DesignationActiveUI::Args);
