#pragma once

// The titles window `DesignationUI` (`UI_Designation`): every title in drop-down sections (DropDownUI), each
// row with its state, time left and action; titles in use with less than a day left count down once a
// second. Its argument is the section opened first (1 when none is given).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DropDownUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace designation {

// The source jump of a title (a row's and the info window's `Button_goto`): tip 110529 outside the title's
// `JumpToTime` or without a source, else the pop-ups close and the `JumpTo` jump runs. True when it jumped.
bool runSourceJump(const DesignationRow& row);
// The quality's colour (`COLOR_ARRAY`), 1-8.
engine::Color4B qualityColour(std::int64_t quality);

}  // namespace designation

class DesignationUI : public GameUI {
  public:
    static constexpr const char* kLayout = "designationList.csb";
    using Args = std::int64_t;

    struct CountDown {
        std::int64_t deltaTime = 0;
        std::int64_t titleid = 0;
        WidgetRef<engine::ui::Text> timeLabel;
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    DropDownUI& dropDown() const { return *dropDownUI; }
    const std::vector<CountDown>& countDowns() const { return timeTab; }
    // The row node of a title; null when it has none.
    engine::Node* rowOfTitle(std::int64_t titleId) const;

  private:
    // The parts of a title row, bound when the row is made.
    struct RowParts {
        WidgetRef<engine::Node> jumpPanel;
        WidgetRef<engine::ui::Text> jump;
        std::array<WidgetRef<engine::ui::Text>, 2> attrs;
        WidgetRef<engine::Node> rank;
        WidgetRef<engine::ui::ImageView> base;
        WidgetRef<engine::ui::ImageView> image;
        WidgetRef<engine::ui::Text> caption;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> server;
        WidgetRef<engine::Node> afterName;
        WidgetRef<engine::Node> timeTitle;
        WidgetRef<engine::ui::Text> timeValue;
        WidgetRef<engine::Node> gotoButton;
        WidgetRef<engine::Node> activeButton;
        WidgetRef<engine::Node> already;
        WidgetRef<engine::Node> dressButton;
    };
    // Null for a node that is not a title row.
    static const RowParts* partsOf(const engine::Node& cell);
    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    void build() override;
    void teardown() override;
    engine::Node::Ptr newHeader(std::size_t section);
    engine::Node::Ptr newRow(const DropDownUI::IndexPath& path);
    void updateRowCell(engine::Node& row, const DropDownUI::IndexPath& path);
    void updateRowCellStatus(std::int64_t titleId, engine::Node& row);
    void toggleSection(std::size_t section);
    void onCellChanged(std::int64_t titleId);

    std::int64_t _section = 1;
    std::vector<CountDown> timeTab;
    double timing = 0;
    std::unique_ptr<DropDownUI> dropDownUI;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr headerModel_;
    engine::Node::Ptr rowModel_;
};
