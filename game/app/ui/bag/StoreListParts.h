#pragma once

// The list pieces the item stores share: one action row kept right under a chosen item, and the count and
// buttons of a fragment row.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace StoreListParts {

// The row under the item at list position `index`.
struct ActionRow {
    std::size_t index = 0;
};

// Redraws the rows on screen, so that every row's arrows follow the one action row.
void refreshDrawnRows(engine::ui::TableView& view);

// A store list of items and at most one action row, kept in step with the table view that shows it. `Item` is
// the entry's record pointer member; the record's uuid names the item across rebuilds.
template <class Entry, auto Item>
struct ActionRowList {
    using Row = std::variant<Entry, ActionRow>;

    std::vector<Row> rows;
    std::optional<std::size_t> actionRow;

    std::optional<std::size_t> rowOf(const std::string& uuid) const {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto* entry = std::get_if<Entry>(&rows[i]);
            if (entry != nullptr && (entry->*Item)->data.uuid == uuid) {
                return i;
            }
        }
        return std::nullopt;
    }

    void removeActionRow(engine::ui::TableView& view) {
        if (!actionRow) {
            return;
        }
        const std::size_t at = *actionRow + 1;
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(at));
        actionRow.reset();
        view.removeCellAtIndex(at);
    }

    // Without an item of the uuid no action row is left open; `closedByHand` turns false when one opens.
    void openActionRowUnder(const std::string& uuid, engine::ui::TableView& view,
                            std::optional<bool>& closedByHand) {
        removeActionRow(view);
        const std::optional<std::size_t> row = rowOf(uuid);
        if (!row) {
            return;
        }
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(*row + 1), ActionRow{*row});
        actionRow = *row;
        view.insertCellAtIndex(*row + 1);
        closedByHand = false;
    }

    // The arrow of the item at `row`: closes its open action row, else opens one under it. The item becomes
    // the chosen one. False, and nothing done, when `row` holds no item.
    bool toggleActionRow(std::size_t row, engine::ui::TableView& view, std::optional<std::string>& chosen,
                         std::optional<bool>& closedByHand) {
        const Entry* entry = row < rows.size() ? std::get_if<Entry>(&rows[row]) : nullptr;
        if (entry == nullptr) {
            return false;
        }
        const std::string uuid = (entry->*Item)->data.uuid;
        chosen = uuid;
        if (actionRow == row) {
            removeActionRow(view);
            closedByHand = true;
        } else {
            openActionRowUnder(uuid, view, closedByHand);
        }
        refreshDrawnRows(view);
        return true;
    }

    const Entry* actionEntry() const {
        if (!actionRow || *actionRow >= rows.size()) {
            return nullptr;
        }
        return std::get_if<Entry>(&rows[*actionRow]);
    }
};

inline engine::ui::Widget::TouchCallback onTouchEnd(std::function<void()> action) {
    return [action = std::move(action)](engine::ui::Widget*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) {
            action();
        }
    };
}

// The two tabs `Button_tab1` and `Button_tab2`, each with its check labels and red point.
std::shared_ptr<CheckPageUI> createTabs(GameUI& store, CheckPageHost& host, WidgetBinder& binder);

// The widgets every store's fragment row has; `row` is the list position it draws.
struct FragmentCell {
    engine::ui::ImageView* iconBg = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* count = nullptr;
    engine::ui::Button* quick = nullptr;
    engine::ui::Button* compose = nullptr;
    engine::ui::Button* source = nullptr;
    engine::ui::Text* notEnough = nullptr;
    std::size_t row = 0;
};
FragmentCell bindFragmentCell(WidgetBinder& binder);

// The parts of a fragment row that follow its count; a row without a button leaves it null.
struct FragmentCount {
    engine::ui::Text* count = nullptr;
    engine::ui::Button* quick = nullptr;
    engine::ui::Button* compose = nullptr;
    engine::ui::Text* notEnough = nullptr;
    engine::ui::Button* source = nullptr;
    engine::ui::Button* lowerSource = nullptr;
};

// Writes "count/need" and shows the buttons the kind's rule gives.
void drawFragmentCount(const FragmentCount& parts, HeroStoreRules::FragmentRow kind, std::int64_t count,
                       std::int64_t need);

// Composes one item from the fragment unless the bag of `bagKind` is full (that check tells the player).
void composeFrom(const bag::StackRecord& fragment, std::int64_t bagKind);

}  // namespace StoreListParts
