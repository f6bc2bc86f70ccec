#pragma once

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The wing conversion window `UI_MIRROR_TO_WING`: the source wing beside its pair on the comparison tabs the
// source has opened, both sides with the source's levels; convert opens the confirmation.
class MirrorToKnightWingUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mirror_target_wing";
    static constexpr std::size_t kRows = 7;
    // One row of a side: caption and value.
    using Row = std::pair<std::string, std::string>;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    int shownTab() const { return shownTab_; }
    bool tabShown(int tab) const { return widgets_->tabs.at(static_cast<std::size_t>(tab - 1))->isVisible(); }
    // The rows of a tab for one side (0 source, 1 target), at most seven.
    std::vector<Row> rowsFor(int tab, int side) const;
    const std::array<std::vector<Row>, 2>& shownRows() const { return shownRows_; }
    void showTab(int tab);
    void convert();

  private:
    struct Side {
        std::array<WidgetRef<engine::ui::Text>, kRows> captions;
        std::array<WidgetRef<engine::ui::Text>, kRows> values;
        WidgetRef<engine::Node> panel;
    };
    struct Widgets {
        WidgetRef<engine::ui::Widget> convert;
        std::array<WidgetRef<engine::ui::Widget>, 5> tabs;
        std::array<WidgetRef<engine::ui::Text>, 5> tabTitles;
        std::array<Side, 2> sides;
        WidgetRef<engine::Node> topBar;
    };

    void build() override;
    const bag::WingsRow* sideRow(int side) const;

    std::optional<Widgets> widgets_;
    bag::WingPtr source_;
    int shownTab_ = 0;
    std::array<std::vector<Row>, 2> shownRows_;
};
