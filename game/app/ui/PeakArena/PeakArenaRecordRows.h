#pragma once

// A list of match rows, both sides drawn with the common head display; rows are bound once when the list
// grows and reused, surplus rows removed. Shared by the cheer record and the battle record.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/PeakArena/PeakArenaView.h"

#include "engine/ui/ListView.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PeakArenaRecordRows {
  public:
    struct Side {
        PeakArenaView::Head head;
        WidgetRef<engine::ui::Text> name;
        // The battle record's rows have a level, the power record's the cheer count and mark.
        std::optional<WidgetRef<engine::ui::Text>> level;
        std::optional<WidgetRef<engine::ui::Text>> count;
        WidgetRef<engine::Node> sheng;
        std::optional<WidgetRef<engine::Node>> bet;
    };
    struct Row {
        WidgetRef<engine::Node> node;
        std::array<Side, 2> sides;
        // Only the power record's rows have a title.
        std::optional<WidgetRef<engine::ui::Text>> title{};
        std::size_t index = 0;
    };

    // The list's first item becomes the model. `onWatch` (index of the row) is bound to "//Button_watch"
    // when given.
    void bind(GameUI& window, engine::ui::ListView& list, std::string what,
              std::function<void(std::size_t)> onWatch = {});
    // Exactly n rows.
    std::vector<Row>& fit(std::size_t n);

    // Both sides of a pair; `decided` gives the side with more wins the win badge and the other a beaten
    // head, equal wins leave both plain.
    static void drawPair(Row& row, const PeakArenaRounds::Pair& pair, bool decided);

  private:
    GameUI* window_ = nullptr;
    // The window's bound list; none before `bind`.
    std::optional<WidgetRef<engine::ui::ListView>> list_;
    std::string what_;
    std::function<void(std::size_t)> onWatch_;
    std::vector<Row> rows_;
};
