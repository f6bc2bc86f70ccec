#pragma once

// The side-story checkpoint window `StorySpecialCheckpointInfoUI` (`UI_STORY_SPECIAL_CHECKPOINTINFO`), opened
// from a side-story branch of the story chapter map with the side story's checkpoint and its father chapter:
// the picture, line and drops, and either the battle, the cleared stamp, or a note naming the chapter to
// finish first. No daily attempt check: side stories are not counted against the story attempts.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Button.h"

#include <cstdint>
#include <optional>

class StorySpecialCheckpointInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_story_special_checkpointinfo.csb";
    static constexpr std::size_t kDropSlots = 5;

    struct Args {
        pkt::S2C_GetCheckPointInfo checkpoint;
        ChapterDataPool::ChapterInfo father;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    void drawDrops(WidgetBinder& binder);
    void onBattle();

    Args args_;
    const gamedata::DupCheckPointRow* row_ = nullptr;
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_STORY_SPECIAL_CHECKPOINTINFO, StorySpecialCheckpointInfoUI::Args);
