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
    static constexpr float kBlankRowHeight = 100;

    using ActionRow = StoreListParts::ActionRow;
    using TreasureRow = std::variant<TreasureStoreRules::TreasureEntry, ActionRow>;
    enum class Button { strengthen, refine, soul, compose, spirit };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void onHide() override;

    void getInvantoryData(std::int64_t kind);
    void reloadData(bool fromTop = true, std::size_t row = 0);
    // `showNoGoodsUI` with page type 4.
    void IsShowNODataPanel(std::int64_t count);
    void toggleActionRow(std::size_t row);
    void press(Button button);

    const std::vector<TreasureRow>& rows() const { return list_.rows; }
    std::string countText() const { return widgets_->count->getString(); }

    std::optional<std::size_t> numberOfCellsInTableView(engine::ui::TableView* table) override;
    std::optional<engine::Size> cellSizeForTable(engine::ui::TableView* table, std::size_t index) override;
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table, std::size_t index) override;

  private:
    struct Cell {
        engine::Node* treasurePart = nullptr;
        engine::Node* actionPart = nullptr;
        engine::ui::ImageView* iconBg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* kind = nullptr;
        engine::ui::Text* level = nullptr;
        engine::ui::Text* wearer = nullptr;
        std::array<engine::Node*, 2> attrPanels{};
        std::array<engine::ui::Text*, 2> attrNames{};
        std::array<engine::ui::Text*, 2> attrValues{};
        engine::Node* refinePanel = nullptr;
        engine::ui::Text* refine = nullptr;
        engine::ui::Button* expand = nullptr;
        engine::ui::Button* collapse = nullptr;
        std::array<engine::ui::Button*, 5> buttons{};
        std::array<engine::ui::Text*, 5> tips{};
        std::size_t row = 0;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Button> add;
    };

    void build() override;
    void drawTreasureRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry, std::size_t row);
    void drawActionRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry);
    const TreasureStoreRules::TreasureEntry* actionEntry() const;

    std::int64_t curKind_ = 0;
    std::optional<std::string> operatorGuid_;
    std::optional<bool> operatorMenuHidden_;
    StoreListParts::ActionRowList<TreasureStoreRules::TreasureEntry,
                                  &TreasureStoreRules::TreasureEntry::treasure>
        list_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr template_;
    std::unique_ptr<UITableViewEx> table_;
};
