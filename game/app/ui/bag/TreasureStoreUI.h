/*
 * Declares the window that is also the delegate of its own table: the view asks it for cells, and
 * the cells' buttons call back into it. `list_` is the one source for drawing, toggling and
 * pressing, and is replaced on each show. The operated uuid and the closed flag outlive those
 * rebuilds, which lets a show after a jump find the item again.
 */
#pragma once

// The treasure store `TreasureStoreUI` (`UI_TREASURESTORE`): every treasure the player owns, the worn ones
// first, with one action row of development entries (jump 34) and the composition (jump 13). It registers no
// events: every show rebuilds the list from the inventory and restores the operated row.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/HeroStoreParts.h"
#include "app/ui/bag/StoreListParts.h"
#include "app/ui/bag/TreasureStoreRules.h"
#include "app/ui/common/UITableViewEx.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class TreasureStoreUI : public GameUI, public UITableViewExDelegate {
  public:
    static constexpr const char* kLayout = "treasure_TreasureMainLayer.csb";

    using ActionRow = StoreListParts::ActionRow;
    using TreasureRow = std::variant<TreasureStoreRules::TreasureEntry, ActionRow>;
    // The values index `Cell::buttons`, so a new entry needs a matching name in `bindCell` and a
    // larger array.
    enum class Button { strengthen, refine, soul, compose, spirit };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void getInvantoryData(std::int64_t kind);
    // `row` counts only when `fromTop` is false.
    void reloadData(bool fromTop = true, std::size_t row = 0);
    // `showNoGoodsUI` with page type 4.
    void IsShowNODataPanel(std::int64_t count);
    void toggleActionRow(std::size_t row);
    void press(Button button);

    const std::vector<TreasureRow>& rows() const { return list_.rows; }
    // Valid only once `build` has filled `widgets_`.
    std::string countText() const { return widgets_->count->getString(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
    struct AttrSlot {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> value;
    };
    struct Cell {
        WidgetRef<engine::Node> treasurePart;
        WidgetRef<engine::Node> actionPart;
        StoreListParts::ItemFace face;
        WidgetRef<engine::ui::Text> kind;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> wearer;
        // Slot 0 is for a first attribute, slot 1 for the others.
        std::array<AttrSlot, 2> attrs;
        WidgetRef<engine::Node> refinePanel;
        WidgetRef<engine::ui::Text> refine;
        StoreListParts::Arrows arrows;
        // By `Button`.
        std::array<StoreListParts::ActionButton, 5> buttons;
        // The list position this cell draws, which the arrow and icon handlers use.
        std::size_t row = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Button> add;
    };

    void build() override;
    std::shared_ptr<Cell> bindCell(WidgetBinder& binder);
    void drawCell(Cell& cell, std::size_t row);
    void drawTreasureRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry, std::size_t row);
    void drawActionRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry);
    const TreasureStoreRules::TreasureEntry* actionEntry() const;

    std::int64_t curKind_ = 0;
    // A uuid and not a position, since sorting can move the item between shows. Set by an arrow,
    // an icon or the compose button, cleared by `init`.
    std::optional<std::string> operatorGuid_;
    // Unset until an action row is first opened or closed; false after an opening, true after a
    // closing by its arrow.
    std::optional<bool> operatorMenuHidden_;
    // Its action row changes must go through its own methods, which update the rows, the index and
    // the table view together.
    StoreListParts::ActionRowList<TreasureStoreRules::TreasureEntry,
                                  &TreasureStoreRules::TreasureEntry::treasure>
        list_;
    std::optional<Widgets> widgets_;
    StoreListParts::StoreTable table_;
};
