#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The chart list's attribute filter `ShenHeChapterSelectUI` (`UI_SHENHE_CHAPTER_SELECT_UI`): one attribute of
// the chapter's charts at most; confirming sends the choice to the list.
class ShenHeChapterSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "shenhe_doutu_select.csb";

    struct Args {
        std::int64_t chapter = 1;
    };

    // Every attribute of any level of the chapter's charts but the four base percentages, by weight.
    static std::vector<std::string> offered(std::int64_t chapter);

    void init(const UIArgs& args) override;
    void toggle(const std::string& attribute);
    void confirm();
    const std::vector<std::string>& names() const { return names_; }
    const std::string& selected() const { return selected_; }

  private:
    void build() override;
    void drawChecks();

    Args args_;
    std::vector<std::string> names_;
    std::string selected_;
    struct Widgets {
        // One per attribute row, in row order.
        std::vector<WidgetRef<engine::ui::CheckBox>> checks;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SHENHE_CHAPTER_SELECT_UI, ShenHeChapterSelectUI::Args);
