#pragma once

// The sell windows: `BagSellUI` (`UI_BAGSELL`, heroes, equipment, treasures and hero or equipment fragments,
// one show type per opening), `BagShenShiSellUI` (`UI_ITEMS_SELL`, wing gems) and the quality chooser
// `SellByPinJi` (`UI_SELLBYPINJI`). The player marks entries; the window totals the money and sends one sell
// request for all of them. The reply (registered with the inventory messages) removes what was sold and
// fires UPDATE_SELECTCOLOR, on which an open sell window rebuilds.

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/common/TemplateTable.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SellWindow : public GameUI {
  public:
    struct Args {
        // One of the kinds the window sells.
        std::int64_t showType = ItemShowType::partner;
    };

    void init(const UIArgs& args) override;

    std::int64_t showType() const { return showType_; }
    const std::vector<BagViewRules::SellEntry>& entries() const { return entries_; }
    const std::map<std::string, std::int64_t>& selection() const { return selection_; }
    std::int64_t moneyTotal() const;
    virtual std::int64_t countTotal() const;
    // A tap on the entry's cell.
    void toggle(std::size_t index);
    void sell();

  protected:
    void build() override;
    virtual std::string layout() const = 0;
    virtual std::string titleImage() const = 0;
    // The flag key of an entry: its quality, for gems its level.
    virtual std::int64_t flagOf(const BagViewRules::SellEntry& entry) const { return entry.quality; }
    virtual void confirmAndSend() { send(); }
    void send();

    // The window's own layout, for a derived window's extra controls.
    WidgetBinder& binder() { return *binder_; }

  private:
    // A cell's parts, bound once when it is made.
    struct Cell {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> info1;
        WidgetRef<engine::ui::Text> info2;
        WidgetRef<engine::ui::Text> price;
        WidgetRef<engine::ui::CheckBox> select;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::ui::Text> count;
    };

    void rebuild(std::map<std::int64_t, bool> flags);
    void redrawTotals();
    Cell makeCell(engine::Node& content);
    void drawCell(const Cell& cell, std::size_t index);
    void fillCell(const Cell& cell, const BagViewRules::SellEntry& entry) const;

    std::int64_t showType_ = 0;
    std::vector<BagViewRules::SellEntry> entries_;
    std::map<std::string, std::int64_t> selection_;
    std::map<std::int64_t, bool> flags_;
    std::optional<Widgets> widgets_;
    std::optional<WidgetBinder> binder_;
    std::unique_ptr<TemplateTable<Cell>> table_;
};

class BagSellUI : public SellWindow {
  public:
    static constexpr const char* kLayout = "bag_BagSellLayer.csb";

  protected:
    std::string layout() const override { return kLayout; }
    std::string titleImage() const override;
};

class BagShenShiSellUI : public SellWindow {
  public:
    static constexpr const char* kLayout = "bag_BagShenShiSellLayer.csb";

    std::int64_t countTotal() const override;
    void answerConfirm(bool yes);

  protected:
    void build() override;
    std::string layout() const override { return kLayout; }
    std::string titleImage() const override { return "ui/text/txt-common/shenshichushou.png"; }
    std::int64_t flagOf(const BagViewRules::SellEntry& entry) const override { return entry.quality; }
    void confirmAndSend() override;

  private:
    // Its own handles, beside the sell window's.
    struct Widgets {
        WidgetRef<engine::Node> confirmPanel;
    };
    std::optional<Widgets> widgets_;
};

class SellByPinJi : public GameUI {
  public:
    using Args = SellWindow::Args;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<std::int64_t>& rows() const { return rows_; }
    bool ticked(std::size_t row) const { return row < ticked_.size() && ticked_[row]; }
    void tapRow(std::size_t row);
    void confirm();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        std::vector<WidgetRef<engine::ui::CheckBox>> boxes;
    };

    void build() override;

    std::int64_t showType_ = 0;
    std::vector<std::int64_t> rows_;
    std::vector<bool> ticked_;
    std::optional<std::size_t> asking_;
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_SELLBYPINJI, SellByPinJi::Args);
