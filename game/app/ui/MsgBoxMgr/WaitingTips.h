#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The waiting tips `UI_WAITINGTIPS` over a screen-wide touch catcher, until closed. The login queue shows the
// player's place with them.
class WaitingTips : public GameUI {
  public:
    static constexpr const char* kLayout = "common_MessageBoxTips.csb";

    struct Args {
        std::string text{};
    };

    void init(const UIArgs& args) override;
    // The tips stay until they are closed.
    void onShow(const UIArgs& args) override;
    void setTips(const std::string& text);
    const std::string& text() const { return showMsg; }

  private:
    struct Widgets {
        // "Label_content": the established name of the text handle.
        WidgetRef<engine::ui::Text> Label_content;
    };

    void build() override;

    std::string showMsg;
    std::optional<Widgets> widgets_;
};

// Replaces the text of the open tips, or opens them with it (the listener of SHOW_WAITTING_TIPS).
void showWaitingTips(const std::string& text);

HG_WINDOW_ARGS(UI_WAITINGTIPS, WaitingTips::Args);
