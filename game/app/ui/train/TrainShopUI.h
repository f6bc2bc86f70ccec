#pragma once

// The trial shop `TrainShopUI` (`UI_Train_Shop`), opened with a trial chapter id: the chapter's goods with
// their discount, both prices, the purchases left and a buy button each. The order is fixed when the window
// opens; a successful purchase redraws its row (when it is in sight) and shows the award popup.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/train/TrainTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TrainShopUI : public GameUI {
  public:
    static constexpr const char* kLayout = "train_ShopLayer.csb";
    static constexpr std::int64_t kTextLeft = 8194;

    struct Args {
        std::int64_t chapterId = 0;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The sort of the goods when the window opens: goods with purchases left first, then by discount and id.
    static void sortGoods(std::vector<const gamedata::SeaTrialsShopRow*>& goods);
    // The sale tag's picture number: `DisCount` taken to two decimals, times 100, without its fraction.
    static std::int64_t saleTag(double disCount);

    const std::vector<const gamedata::SeaTrialsShopRow*>& goods() const { return goods_; }
    engine::ui::TableView* table() const { return table_.get(); }
    // Presses the buy button of the good at `place` (from 1).
    void buy(int place);

  private:
    struct Cell {
        WidgetRef<engine::ui::ImageView> background;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> sale;
        WidgetRef<engine::ui::Text> oldPrice;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::Text> left;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::Node> soldOut;
        int place = 0;
    };
    // Held behind a pointer: the buy button's handler keeps the cell's address.
    using Row = std::shared_ptr<Cell>;

    void build() override;
    Row bindRow(WidgetBinder& parts);
    void fillRow(Cell& row, const gamedata::SeaTrialsShopRow& good);
    void updateCellInfo();

    Args args_;
    std::vector<const gamedata::SeaTrialsShopRow*> goods_;
    struct Widgets {
        WidgetRef<engine::Node> wind;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr model_;
    std::shared_ptr<CellTable<Row>> rows_;
    engine::ui::TableView::Ptr table_;
    int lastBought_ = 1;
    bool popped_ = false;
};

HG_WINDOW_ARGS(UI_Train_Shop, TrainShopUI::Args);
