#pragma once

#include "app/public/VoucherPacket.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/SignInViews.h"

#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

// The voucher log `DaiJinQuanLogUI` (`UI_DAIJINQUAN_LOG`): the server's records in the order sent.
class DaiJinQuanLogUI : public GameUI {
  public:
    static constexpr const char* kLayout = "daiJinQuanLog";

    // The platform's full local date and time ("%c").
    static std::string logTime(std::uint32_t seconds);

    void onShow(const UIArgs& args) override;
    const std::vector<pkt::OneDJQLog>& records() const { return records_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    struct Cell {
        WidgetRef<engine::ui::Text> amount;
        WidgetRef<engine::ui::Text> time;
    };
    void build() override;

    std::optional<Widgets> widgets_;
    engine::Node::Ptr model_;
    std::shared_ptr<CellTable<Cell>> cells_;
    engine::ui::TableView::Ptr table_;
    std::vector<pkt::OneDJQLog> records_;
};
