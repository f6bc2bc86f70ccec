#pragma once

// The bag of stackable items `InventoryUI` (`UI_INVENTORY`): three tabs (items with costumes, awakening
// items, wing gems), each a list with one cell per item held and the actions that fit the tab.

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/TemplateTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class InventoryUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "bag_Baglayer.csb";
    static constexpr int kPages = 3;

    // The first two tabs, as every opener names them.
    struct Args {
        std::vector<BagTab> tabs{{"tab1", ItemShowType::nomalcom}, {"tab2", ItemShowType::jxcom}};
    };

    void onShow(const UIArgs& args) override;
    void onHide() override;

    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    int page() const { return page_; }
    const std::vector<bag::StackPtr>& list() const { return list_; }
    // The guide's hook: the single-action button of the cell at the index (1-based).
    engine::ui::Widget* getObjectBtn(int index) const;
    // The cell buttons: middle (single), right, batch.
    void pressMiddle(std::size_t index);
    void pressRight(std::size_t index);
    void pressBatch(std::size_t index);

  private:
    // A cell's parts, bound once when it is made.
    struct Cell {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> describe;
        WidgetRef<engine::ui::Button> middle;
        WidgetRef<engine::ui::Button> right;
        WidgetRef<engine::ui::Button> batch;
    };
    struct Widgets {
        // Where the status bar binds (style 2) on every show.
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> atlas;
        WidgetRef<engine::Node> back;
        WidgetRef<engine::Node> compose;
        WidgetRef<engine::Node> cooking;
        WidgetRef<engine::Node> sell;
    };

    void build() override;
    void selectPage(int page);
    void setList(std::vector<bag::StackPtr> list);
    void emptyCheck() const;
    void useItem(const bag::StackRecord& item, bool batch);
    void activateBadge(const bag::StackRecord& item);
    void onItemChanged(const evt::USE_ITEM_CHANGED& changed);
    Cell makeCell(engine::Node& content);
    void drawCell(const Cell& cell, std::size_t index);
    void fillCell(const Cell& cell, std::size_t index);

    int page_ = 1;
    bool awakeningOpen_ = true;
    std::vector<bag::StackPtr> list_;
    std::map<std::int64_t, std::size_t> positions_;
    std::int64_t listType_ = 0;
    std::shared_ptr<CheckPageUI> tabs_;
    std::optional<Widgets> widgets_;
    std::unique_ptr<TemplateTable<Cell>> table_;
};
