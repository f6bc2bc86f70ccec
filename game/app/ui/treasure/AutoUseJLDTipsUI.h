#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Controls.h"

#include <cstdint>
#include <optional>

// Confirms a one-key snatch of a treasure (`UI_AutoUseJLDTips`), with the choice whether the server may
// spend energy items when the energy runs short.
class AutoUseJLDTipsUI : public GameUI {
  public:
    static constexpr const char* kLayout = "treasure_autoUseJLDTips";
    static constexpr std::int64_t kTextAsk = 110678;

    struct Args {
        // The target treasure.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    bool autouse() const { return widgets_->check->isSelected(); }
    void setAutouse(bool on) { widgets_->check->setSelected(on); }
    // Starts the run when the energy or (with auto-use) an energy item allows a snatch, else offers energy.
    void confirm();

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::CheckBox> check;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_AutoUseJLDTips, AutoUseJLDTipsUI::Args);
