#pragma once

// The list pieces the stores share: a table of cloned rows with a blank row after the last, one action row
// kept right under a chosen item, the parts every item row has, and the count and buttons of a fragment row.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/StoreTable.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace StoreListParts {

// The guide's handles on the shown rows' buttons: the expand arrow of row number n (from 1), button n of the
// last drawn action row.
class GuideButtons {
  public:
    void arrow(std::size_t row, engine::ui::Widget& widget) {
        arrows_.insert_or_assign(static_cast<int>(row + 1), widget);
    }
    template <class Actions>
    void actions(const Actions& buttons) {
        actions_.clear();
        for (const auto& action : buttons) {
            actions_.emplace_back(*action.button);
        }
    }
    engine::ui::Widget* arrow(int n) const;
    engine::ui::Widget* action(int n) const;

  private:
    std::map<int, WidgetRef<engine::ui::Widget>> arrows_;
    std::vector<WidgetRef<engine::ui::Widget>> actions_;
};

// The icon, its quality background and frame, and the name every item row shows.
struct ItemFace {
    WidgetRef<engine::ui::ImageView> iconBg;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    WidgetRef<engine::ui::Text> name;
};
ItemFace bindItemFace(WidgetBinder& binder);
// The background of the quality, the icon and frame pictures, and the name in the quality's colour.
void drawItemFace(const ItemFace& face, std::int64_t quality, const std::string& icon,
                  const std::string& frame, const std::string& name);
// `common/` and the quality's frame; "" outside 1 to 8.
std::string qualityFrame(std::int64_t quality);

// The arrow pair of an item row: expand while no action row is under it, collapse while one is.
struct Arrows {
    WidgetRef<engine::ui::Button> expand;
    WidgetRef<engine::ui::Button> collapse;

    void show(bool actionBelow) const {
        expand->setVisible(!actionBelow);
        collapse->setVisible(actionBelow);
    }
    // Either arrow runs `toggle` at its touch end.
    void onToggle(const std::function<void()>& toggle) const;
};
Arrows bindArrows(WidgetBinder& binder);

// A button of an action row and the label on it.
struct ActionButton {
    WidgetRef<engine::ui::Button> button;
    WidgetRef<engine::ui::Text> label;
};
// Button i is the node `name(i)`, its label the button's `label`.
template <std::size_t N, class Name>
std::array<ActionButton, N> bindActions(GameUI& store, WidgetBinder& binder, Name&& name, const char* label) {
    return partsOf<ActionButton, N>([&](std::size_t i) {
        const std::string node = name(i);
        engine::ui::Button& button = binder.ref<engine::ui::Button>(node);
        WidgetBinder parts(store, button, binder.layout() + " " + node);
        return ActionButton{button, parts.ref<engine::ui::Text>(label)};
    });
}
// A click on button i runs `press(i)`.
template <std::size_t N>
void onPress(const std::array<ActionButton, N>& actions, const std::function<void(std::size_t)>& press) {
    for (std::size_t i = 0; i < N; ++i) {
        actions[i].button->addClickEventListener([press, i](engine::ui::Widget*) { press(i); });
    }
}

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
    ItemFace face;
    WidgetRef<engine::ui::Text> count;
    WidgetRef<engine::ui::Button> quick;
    WidgetRef<engine::ui::Button> compose;
    WidgetRef<engine::ui::Button> source;
    WidgetRef<engine::ui::Text> notEnough;
    // The hero store's second source button; no other store's row has one.
    std::optional<WidgetRef<engine::ui::Button>> lowerSource;
    std::size_t row = 0;
};
FragmentCell bindFragmentCell(WidgetBinder& binder);

// Writes "count/need" and shows the buttons the kind's rule gives.
void drawFragmentCount(const FragmentCell& cell, HeroStoreRules::FragmentRow kind, std::int64_t count,
                       std::int64_t need);

// Composes one item from the fragment unless the bag of `bagKind` is full (that check tells the player).
void composeFrom(const bag::StackRecord& fragment, std::int64_t bagKind);

}  // namespace StoreListParts
