#pragma once

// The story checkpoint window `StoryCheckpointInfoUI` (`UI_STORY_CHECKPOINTINFO`), opened with the checkpoint
// record: the checkpoint's hero, line and drops, the stamina cost with what it yields, the first-win reward,
// and the battle. Story checkpoints share the day's story attempts; each may be fought once a day. Read once,
// when the window is added.

#include "app/public/DupPacket.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>

class StoryCheckpointInfoUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_story_checkpointinfo.csb";
    static constexpr std::size_t kDropSlots = 2;

    // The record is the arguments, so that the jump table opens the window without naming it.
    using Args = pkt::S2C_GetCheckPointInfo;

    void init(const UIArgs& args) override;

    // The day's story attempts left (never below 0).
    static std::int64_t storyAttemptsLeft();

  private:
    struct Drop {
        WidgetRef<engine::ui::ImageView> slot;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> border;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
    };

    void build() override;
    void drawDrops(WidgetBinder& panel);
    void onBattle();

    Args record_;
    const gamedata::DupCheckPointRow* row_ = nullptr;
};
