#pragma once

// The atlas reward popup `HandBookRewardUI` (`UI_HandBookRewardUI`, camp and quality): the reward of the
// camp and quality and the claim button, enabled only while the reward can be claimed. The claim closes it at
// once; the atlas announces the granted reward when the reply comes.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <cstdint>
#include <optional>

class HandBookRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "handbookRewardBox.csb";
    static constexpr std::size_t kSlots = 4;

    struct Args {
        std::int64_t camp = 1;
        std::int64_t color = 6;
    };

    void init(const UIArgs& args) override;
    engine::ui::Button* claimButton() const { return widgets_->claim; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::Button> claim;
    };
    void build() override;

    Args args_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_HandBookRewardUI, HandBookRewardUI::Args);
