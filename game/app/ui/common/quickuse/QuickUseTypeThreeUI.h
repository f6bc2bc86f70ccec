#pragma once

// Quick-use window three `QuickUseTypeThreeUI` (`UI_QuickUseTypeThree`, opened with the item's definition
// id): for a box whose `commoditysuse` row lets the player choose (usetype 4), pick one of its two to four
// options and a count, then use them in one request. Option N is column `itemN`.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QuickUseTypeThreeUI : public GameUI {
  public:
    static constexpr const char* kLayout = "quickuse_type_3.csb";
    static constexpr std::size_t kLeastOptions = 2;
    static constexpr std::size_t kMostOptions = 4;

    struct Option {
        std::int64_t number = 0;  // the column number, sent as `selectpos`
        std::int64_t rewardType = 0;
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };

    struct Args {
        // The box to choose from.
        std::int64_t defineid = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<Option>& options() const { return options_; }
    std::int64_t selected() const { return selected_; }
    std::int64_t count() const { return count_; }
    std::int64_t cap() const { return cap_; }
    void select(std::int64_t number);

  private:
    // A cell of the shown panel with its option number.
    struct Cell {
        std::int64_t number = 0;
        WidgetRef<engine::ui::CheckBox> select;
    };
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        std::vector<Cell> cells{};
    };

    void build() override;
    void plusOne();
    void toMax();
    void minus(std::int64_t step, bool clamp);
    void ok();
    void closeAnimated();
    void redraw();

    std::int64_t defineid_ = 0;
    std::vector<Option> options_;
    std::int64_t selected_ = 1;
    std::int64_t count_ = 1;
    std::int64_t cap_ = 0;
    bool filled_ = false;

    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_QuickUseTypeThree, QuickUseTypeThreeUI::Args);
