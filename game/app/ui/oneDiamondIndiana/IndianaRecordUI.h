#pragma once

#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>

// The player's purchase records of the one-diamond draw `IndianaRecordUI` (`UI_IndianaRecordUI`): one row per
// record with the good, the shares bought and their share of all shares.
class IndianaRecordUI : public GameUI {
  public:
    static constexpr const char* kLayout = "indianaRecordLayer.csb";

    void onShow(const UIArgs& args) override;

  private:
    void build() override;

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> rowTemplate;
    };
    std::optional<Widgets> widgets_;
    struct Row {
        DialogParts::RewardSlot slot;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> share;
    };
    std::shared_ptr<CellTable<Row>> cells_;
    engine::ui::TableView::Ptr table_;
};
