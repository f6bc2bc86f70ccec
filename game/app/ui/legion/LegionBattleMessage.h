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
    void build() override;
    void redraw();
    void hidePanel();

    engine::Node* panel_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::Node* opPanel_ = nullptr;
    engine::ui::Widget* opBg_ = nullptr;
    engine::Node* pinButton_ = nullptr;
    engine::Node* unpinButton_ = nullptr;
    engine::Node* panelClose_ = nullptr;
    std::optional<std::size_t> openRow_;
};
