/*
 * Declares the result window and the data a caller must hand it: the entries come ready for
 * display, and the window keeps its own copy for building the rows.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `UI_SHENJIANGGEGETITEMUI`: what a long forging made, five to a row.
class ShenJiangGetItem : public GameUI {
  public:
    static constexpr const char* kLayout = "shenjiangge_getItem";

    struct Entry {
        std::int64_t count = 0;
        std::int64_t defineid = 0;
        // The forging page passes 0 here when the reward type has no show type.
        std::int64_t showType = 0;
        std::string icon;
        std::string name;
        std::int64_t color = 0;
        std::int64_t rewardType = 0;
    };
    struct Args {
        std::vector<Entry> entries;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Tells how many slots hold an entry, not how many exist: 7 for seven entries in two rows.
    std::size_t slotsShown() const { return shown_; }

  private:
    void build() override;

    Args args_;
    struct Widgets {
        WidgetRef<engine::Node> content;
    };
    std::optional<Widgets> widgets_;
    std::size_t shown_ = 0;
};

HG_WINDOW_ARGS(UI_SHENJIANGGEGETITEMUI, ShenJiangGetItem::Args);
