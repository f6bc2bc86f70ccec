#pragma once

// The first-win window `StoryCheckpointFirstWinDropUI` (`UI_STORY_FIRST_DROP`), shown once after the first
// win of a story checkpoint: its hero, its name one character a label, and the diamonds of its first-win
// reward. A tap anywhere closes it.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

class StoryCheckpointFirstWinDropUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_first_win_drop.csb";
    static constexpr int kNameLabels = 9;
    static constexpr const char* kDiamonds = " 钻石";

    struct Args {
        std::int64_t checkpointId = 0;
    };

    void init(const UIArgs& args) override;

  private:
    void build() override;

    Args args_;
};

HG_WINDOW_ARGS(UI_STORY_FIRST_DROP, StoryCheckpointFirstWinDropUI::Args);
