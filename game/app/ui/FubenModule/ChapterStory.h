#pragma once

// The chapter story window `DupStory` (`UI_DUP_STORY`), opened with `Args`
// (chapter id, stage): the start or the end of a main-line chapter's story,
// typed out one character at a time. The new-player guide stays paused while it
// is open; its closing is reported by events the checkpoint map, the demon
// popup and the chapter data pool wait for.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eStoryStage {
inline constexpr std::int64_t SS_Start = 1;
inline constexpr std::int64_t SS_End = 2;
}  // namespace eStoryStage

class DupStory : public GameUI {
  public:
    static constexpr const char* kLayout = "fuben_story.csb";
    // Sent whenever the window is removed, whatever the stage.
    static constexpr const char* kClosedEvent = "dupstoryclose";
    static constexpr double kCharSeconds = 0.055;
    static constexpr double kStampSeconds = 0.2;

    struct Args {
        std::int64_t chapterId = 0;
        std::int64_t stage = eStoryStage::SS_Start;
    };

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    // n in Chinese numerals, for 1 <= n <= 9999.
    static std::string getChapterOrder(int n);

  private:
    struct Widgets {
        WidgetRef<engine::Node> startPanel;
        WidgetRef<engine::Node> endPanel;
        WidgetRef<engine::Node> pass;
        WidgetRef<engine::Node> next;
        WidgetRef<engine::Node> continueHint;
        WidgetRef<engine::ui::Text> storyText;
    };

    void build() override;
    void teardown() override;
    void showStory();
    void finishTyping();
    void showPass();
    void registerClose();
    void closeStory();
    void onTap();

    std::int64_t chapterId = 0;
    std::int64_t stage = eStoryStage::SS_Start;
    std::vector<std::string> charTable;
    std::size_t idx = 0;
    std::string content;
    double deltaTime = 0;
    std::string story_;

    enum class Phase { Typing, Stamping, Waiting, Closed };
    Phase phase_ = Phase::Typing;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_DUP_STORY, DupStory::Args);
