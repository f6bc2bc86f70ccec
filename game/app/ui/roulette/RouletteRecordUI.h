#pragma once

#include "app/public/WeekendSignPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Controls.h"
#include "engine/ui/TableView.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// The roulette records `RouletteRecordUI` (`UI_RouletteRecord`): two tabs over the pool's two record lists.
class RouletteRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "roulette_RecordLayer.csb";

    // The row's markup; the player's name is escaped, so it cannot add runs of its own.
    static std::string recordMarkup(const pkt::WeekendSignRecord& record);

    void onShow(const UIArgs& args) override;
    void selectTab(int tab);
    int tab() const { return tab_; }

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> rowTemplate;
        std::array<WidgetRef<engine::ui::CheckBox>, 2> tabs;
    };
    std::optional<Widgets> widgets_;
    int tab_ = 1;
    struct Row {
        WidgetRef<engine::Node> text;
    };
    std::shared_ptr<CellTable<Row>> cells_;
    engine::ui::TableView::Ptr table_;
};
