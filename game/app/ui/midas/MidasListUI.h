#pragma once

// What the gold touch's record and shortcut dialogs share: the list of uses, oldest first, one reused cell
// per record over `Panel_tablePanel`, scrolled to the newest once the list outgrows the panel, and the
// dialog's pop-in.

#include "app/public/WanFaPackets.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/TableView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class MidasListUI : public GameUI {
  public:
    engine::ui::TableView* table() const { return table_.get(); }

  protected:
    // Binds the dialog's list and close button; `layout` is the dialog's file.
    WidgetBinder buildList(const std::string& layout);
    void fillList();
    void popIn();
    virtual void drawCell(engine::Node& cell, const pkt::MidasTouchRecord& record) = 0;

    std::string layout_;

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> dialog;
    };
    std::optional<Widgets> widgets_;
    engine::ui::TableView::Ptr table_;
    std::shared_ptr<engine::ui::TableViewCallbacks> delegate_;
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
    void build() override;
    void drawCell(engine::Node& cell, const pkt::MidasTouchRecord& record) override;

    // The line each reused cell shows, replaced on each draw.
    std::map<const engine::Node*, engine::Node::Ptr> lines_;
};

// The shortcut window `MidasShortcutUI` (`UI_MidasShortcutUI`, no arguments): the gold touch in a dialog for
// features short of soul coins: the use button, uses made and allowed, the next price and base, the uses.
class MidasShortcutUI : public MidasListUI {
  public:
    static constexpr const char* kLayout = "midas_ShortcutLayer.csb";
    static constexpr std::int64_t kUpText = 110899;

    void onShow(const UIArgs& args) override;

  private:
    void build() override;
    void redraw();
    void drawCell(engine::Node& cell, const pkt::MidasTouchRecord& record) override;
};
