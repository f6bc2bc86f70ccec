#pragma once

// The guild war's message board (`LegionBattleMessage`, `UI_LegionBattleMessage`): the stored board of the
// guild state, pinned message first, each row with its poster, text and age. The leader and deputies open an
// operation panel on a row to pin it or (on the pinned top row) unpin it. The rows are drawn whole from the
// stored board whenever it changes, since the state re-sorts it.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstddef>
#include <optional>
#include <string>

class LegionBattleMessage : public GameUI {
  public:
    static constexpr const char* kLayout = "legion_LegionBattleMessage.csb";
    // Texts of this many characters or more take the two-line box.
    static constexpr std::size_t kTwoLineCharacters = 20;

    // Characters by UTF-8 lead byte; a sequence cut short by the end still counts as one.
    static std::size_t characterCount(const std::string& text);

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Row from 1, as a tap on it does.
    void tapRow(std::size_t row);
    std::optional<std::size_t> openRow() const { return openRow_; }
    void pressPin();
    void pressUnpin();
    void pressPanelClose();

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> opPanel;
        WidgetRef<engine::ui::Widget> opBg;
        WidgetRef<engine::Node> pinButton;
        WidgetRef<engine::Node> unpinButton;
        WidgetRef<engine::Node> panelClose;
    };

    void build() override;
    void redraw();
    void hidePanel();

    std::optional<Widgets> widgets_;
    std::optional<std::size_t> openRow_;
};
