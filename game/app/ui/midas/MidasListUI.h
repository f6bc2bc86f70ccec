#pragma once

// What the gold touch's record and shortcut dialogs share: the list of uses, oldest first, one reused cell
// per record over `Panel_tablePanel`, scrolled to the newest once the list outgrows the panel, and the
// dialog's pop-in.

#include "app/public/MidasPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class MidasListUI : public GameUI {
  public:
    engine::ui::TableView* table() const { return table_.get(); }

  protected:
    // Binds the dialog's list and close button; `layout` is the dialog's file.
    WidgetBinder buildList(const std::string& layout);
    void fillList();
    void popIn();
    // A record's cell: its parts, bound once when the table makes the cell, and each showing's draw.
    // A record's cell in the record window; the line is replaced on each draw.
    struct LineCell {
        WidgetRef<engine::Node> panel;
        engine::Node::Ptr line = nullptr;
    };
    // A record's cell in the shortcut window.
    struct UseCell {
        WidgetRef<engine::ui::Text> unbind;
        WidgetRef<engine::ui::Text> bind;
        WidgetRef<engine::ui::Text> up;
    };
    using Cell = std::variant<LineCell, UseCell>;
    virtual Cell bindCell(WidgetBinder& binder) = 0;
    virtual void drawCell(Cell& cell, const pkt::MidasTouchRecord& record) = 0;

    std::string layout_;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> dialog;
    };
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<CellTable<Cell>> cells_;
};

// The record window `MidasRecordUI` (`UI_MidasRecordUI`, no arguments): each use with its time, multiplier,
// price and gain.
class MidasRecordUI : public MidasListUI {
  public:
    static constexpr const char* kLayout = "midas_RecordLayer.csb";
    static constexpr std::int64_t kLineText = 110892;

    // The line of one use: its time as month-day-hour:minute:second in the server's zone, the multiplier
    // label, the coupons paid and the soul coins gained.
    static std::string line(const pkt::MidasTouchRecord& record);
    void onShow(const UIArgs& args) override;

  private:
    // A record's cell; the line is replaced on each draw.

    void build() override;
    Cell bindCell(WidgetBinder& binder) override;
    void drawCell(Cell& cell, const pkt::MidasTouchRecord& record) override;
};

// The shortcut window `MidasShortcutUI` (`UI_MidasShortcutUI`, no arguments): the gold touch in a dialog for
// features short of soul coins: the use button, uses made and allowed, the next price and base, the uses.
class MidasShortcutUI : public MidasListUI {
  public:
    static constexpr const char* kLayout = "midas_ShortcutLayer.csb";
    static constexpr std::int64_t kUpText = 110899;

    void onShow(const UIArgs& args) override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> top;
        WidgetRef<engine::ui::Text> playNum;
        WidgetRef<engine::ui::Text> cost;
        WidgetRef<engine::ui::Text> get;
    };

    void build() override;
    void redraw();
    Cell bindCell(WidgetBinder& binder) override;
    void drawCell(Cell& cell, const pkt::MidasTouchRecord& record) override;

    std::optional<Widgets> top_;
};
