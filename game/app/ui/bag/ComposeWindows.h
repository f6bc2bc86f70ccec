#pragma once

// The item compose windows: the recipe list `ItemsComposeMain` (`UI_ITEMS_COMPOSEMAIN`) with one tab per
// `commoditycomposepage` row, and the count dialog `ItemsCompose` (`UI_ITEMS_COMPOSE`) for a
// `commoditycompose` recipe or a `nightfairmix` row, which costs nothing.

#include "app/public/bagsystem/BagTables.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/TemplateTable.h"
#include "app/ui/common/quickuse/ItemsComposeArgs.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemsComposeMain : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "items_compose.csb";
    static constexpr float kTabSpacing = 135;

    struct Args {
        int page = 1;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void onFuncEvent(int index) override;
    int page() const { return page_; }
    const std::vector<const bag::CommodityComposeRow*>& recipes() const { return recipes_; }
    // The compose button of a recipe cell.
    void composeRecipe(std::size_t index);

    // An item shown with its icon, frame and name.
    struct ItemSlot {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
    };
    // The slot of "Image_<prefix>Icon", "Image_<prefix>Frame" and "Label_<prefix>Name".
    static ItemSlot bindItem(WidgetBinder& binder, const std::string& prefix);
    static void showItem(const ItemSlot& slot, std::int64_t rewardType, std::int64_t defineid, bool random);

  private:
    // A cell's parts, bound once when it is made.
    struct Cell {
        WidgetRef<engine::Node> content;
        ItemSlot source;
        ItemSlot product;
        WidgetRef<engine::ui::Text> have;
        WidgetRef<engine::ui::Text> times;
        WidgetRef<engine::ui::ImageView> costIcon;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Widget> compose;
    };

    void build() override;
    void rebuild();
    Cell makeCell(engine::Node& content);
    void drawCell(const Cell& cell, std::size_t index);
    void fillCell(const Cell& cell, const bag::CommodityComposeRow& recipe) const;

    int page_ = 1;
    std::vector<const bag::CommodityComposeRow*> recipes_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::unique_ptr<TemplateTable<Cell>> table_;
    // Where the status bar binds (style 1) on every show.
    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
};

class ItemsCompose : public GameUI {
  public:
    static constexpr const char* kLayout = "quickuse_type_1.csb";

    using Args = ItemsComposeArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::int64_t count() const { return count_; }
    std::int64_t maxCount() const { return maxCount_; }
    void plusOne();
    void max();
    void minus(std::int64_t step);
    void ok();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> costTitle;
        WidgetRef<engine::ui::ImageView> costIcon;
        WidgetRef<engine::ui::Text> max;
        ItemsComposeMain::ItemSlot product;
    };

    void build() override;
    std::int64_t held(std::int64_t showType, std::int64_t defineid) const;
    std::int64_t currency() const;
    std::int64_t unitCost() const;
    void currencyShort() const;
    void redraw();
    void closeAnimated();

    std::int64_t recipeId_ = 0;
    int mode_ = 0;
    const bag::CommodityComposeRow* recipe_ = nullptr;
    std::int64_t maxCount_ = 0;
    std::int64_t count_ = 1;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_ITEMS_COMPOSEMAIN, ItemsComposeMain::Args);
